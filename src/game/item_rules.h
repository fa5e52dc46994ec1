// The item-use rules of levels 1 to 70: which item, released over which
// fixture of the room in which state, starts what. One table, in the order
// the rules are tried within each level (every level's door rule is last).
// tryItemRules is the middle step of a release (GameMc::upFun): every rule
// of the level is tried on its own, and it answers whether any fired.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/clip.h"

namespace lk {

// Clip paths below are dotted instance names from the game clip: "board3.m1"
// is the child m1 of board3.
enum class RuleAction : uint8_t {
    PlayFrom2,  // go to frame 2 and play on from there
    Switch2,    // go to frame 2 and stop
    PlayOn,     // play on from the frame it shows
};

struct RuleCondition {
    std::string_view clip;   // empty: no precondition
    int frame = 0;           // > 0: the clip shows this frame
    std::string_view label;  // else: the clip's frame, or the nearest labelled frame before it, has this label
};

struct RuleEffect {
    std::string_view clip;  // empty: no second effect
    RuleAction action = RuleAction::PlayFrom2;
};

struct ItemRule {
    int level;                  // 1..70
    std::array<int, 3> items;   // any of them fires the rule; 0 fills unused places
    std::string_view target;    // the drop target; empty: released anywhere
    RuleCondition when;
    std::array<RuleEffect, 2> effects;

    bool takes(int item) const { return item > 0 && (items[0] == item || items[1] == item || items[2] == item); }
};

std::span<const ItemRule> itemRules();          // all 124, by level
std::span<const ItemRule> rulesOfLevel(int level);  // empty outside 1..70

// Tries the rules of the level the game clip shows on `item`, released with
// its picture `proxy`; runs the effects of every rule that fires. A rule
// whose clips the room lacks is reported and does not fire, so the item
// goes back to its slot instead of vanishing.
bool tryItemRules(Clip& game, int item, const Clip& proxy);

}  // namespace lk
