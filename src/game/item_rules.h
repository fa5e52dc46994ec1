// The item-use rules of levels 1 to 70: which item, released over which
// fixture of the room in which state, starts what. One table, in the order
// the rules are tried within each level (every level's door rule is last).
// tryItemRules is the middle step of a release (GameMc::upFun): every rule
// of the level is tried on its own, and it answers whether any fired.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace lk {

class ItemTable;
struct GameTables;

// Clip paths below are dotted instance names from the game clip: "board3.m1"
// is the child m1 of board3.
enum class RuleAction : uint8_t {
    PlayFrom2,  // go to frame 2 and play on from there
    Switch2,    // go to frame 2 and stop
    PlayOn,     // play on from the frame it shows
};

struct RuleCondition {
    std::string clip;   // empty: no precondition
    int frame = 0;      // > 0: the clip shows this frame
    std::string label;  // else: the clip's frame, or the nearest labelled frame before it, has this label
};

struct RuleEffect {
    std::string clip;
    RuleAction action = RuleAction::PlayFrom2;
};

struct ItemRule {
    int level = 0;               // 1..70
    std::vector<int> items;      // any of them fires the rule
    std::string target;          // the drop target; empty: released anywhere
    RuleCondition when;
    std::vector<RuleEffect> effects;  // one or more
    std::string where;           // its row in the tables, for messages

    bool takes(int item) const { return item > 0 && std::find(items.begin(), items.end(), item) != items.end(); }
};

inline constexpr int kRuleLevels = 70;  // the levels with item-use rules

// The rules as the tables list them: by level, in the order they are tried.
class RuleTable {
public:
    RuleTable() = default;
    explicit RuleTable(std::vector<ItemRule> rules);  // kept in file order within a level
    const std::vector<ItemRule>& all() const { return rules_; }
    std::span<const ItemRule> ofLevel(int level) const;  // empty outside 1..70

private:
    std::vector<ItemRule> rules_;
    std::vector<std::size_t> start_;  // where each level's rules start in rules_
};

// The rows of rules.json's "rules", their items named by the ids of `items`;
// faults go to `problems`, naming file and row.
RuleTable readRuleTable(const GameTables& tables, const ItemTable& items, std::vector<std::string>& problems);

// Tries the rules of `rules` for the level the game clip shows on `item`,
// released with its picture `proxy`; runs the effects of every rule that
// fires. A rule whose clips the room lacks is reported and does not fire, so
// the item goes back to its slot instead of vanishing.
bool tryItemRules(const RuleTable& rules, Clip& game, int item, const Clip& proxy);

}  // namespace lk
