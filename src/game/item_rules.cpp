// The rules table and how a release is held against it.
#include "game/item_rules.h"

#include <algorithm>
#include <string>

#include "game/game_mc.h"
#include "runtime/stage.h"

namespace lk {

namespace {

// The empty clip name makes tryItemRules skip the precondition, so this value never reaches holds,
// which would read its frame 0 and empty label as a label test.
constexpr RuleCondition always{};
// The frame must be 1 or more, because holds takes 0 to mean that the label decides.
constexpr RuleCondition at(std::string_view clip, int frame) { return {clip, frame, {}}; }
// Frame 0 sends holds to the label test. A rule can then wait for a stage of a clip without giving
// a frame number, as on level 13, where item 16 needs board1 at s1 and item 17 needs it at s2.
constexpr RuleCondition atLabel(std::string_view clip, std::string_view label) { return {clip, 0, label}; }
constexpr RuleEffect play2(std::string_view clip) { return {clip, RuleAction::PlayFrom2}; }
constexpr RuleEffect stop2(std::string_view clip) { return {clip, RuleAction::Switch2}; }
constexpr RuleEffect playOn(std::string_view clip) { return {clip, RuleAction::PlayOn}; }

// Every level ends with its door: the level's last item released over the
// closed door opens it, and the door's frame 2 finishes the level.
constexpr ItemRule door(int level, int item) { return {level, {item}, "door", at("door", 1), {play2("door")}}; }

// Level, items, drop target, precondition, effects.
constexpr ItemRule kRules[] = {
    {1, {1}, "board1", at("board1", 1), {play2("board1")}},
    door(1, 2),
    door(2, 3),
    {3, {4}, "board3", at("board3", 1), {play2("board3.m1")}},
    door(3, 5),
    door(4, 6),
    door(5, 7),
    {6, {8}, "board2", at("board2", 1), {play2("board2.board2")}},
    door(6, 9),
    door(7, 10),
    {8, {11}, "board1", atLabel("board1", "s1"), {playOn("board1")}},
    door(8, 12),
    door(9, 13),
    door(10, 14),
    door(11, 15),
    {12, {71}, "board1", at("board1", 1), {stop2("board1")}},
    door(12, 72),
    {13, {18}, "board1", at("board1", 1), {play2("board1")}},
    {13, {16}, "board1", atLabel("board1", "s1"), {playOn("board1")}},
    {13, {17}, "board1", atLabel("board1", "s2"), {playOn("board1")}},
    door(13, 19),
    door(14, 20),
    {15, {21}, "hit1", at("hit1", 1), {play2("hit1")}},
    {15, {22}, "board1", at("board1", 1), {play2("board1.board1")}},
    door(15, 23),
    {16, {24}, "board2", at("board2", 1), {play2("board2.board2")}},
    door(16, 25),
    door(17, 26),
    door(18, 27),
    {19, {28}, "", always, {stop2("remote"), stop2("board3")}},
    door(19, 29),
    {20, {32}, "board1", at("board1", 1), {play2("board1")}},
    door(20, 33),
    {21, {30}, "board1", at("board1", 1), {play2("board1")}},
    door(21, 31),
    {22, {34}, "board1", at("board1", 1), {stop2("board1")}},
    door(22, 35),
    door(23, 36),
    {24, {37}, "board3", at("board3", 1), {play2("board3")}},
    door(24, 38),
    door(25, 39),
    door(26, 40),
    {27, {41}, "board1", at("board1", 1), {play2("board1.m1")}},
    {27, {42, 43}, "board2", always, {playOn("board2")}},
    door(27, 44),
    {28, {45}, "board1", atLabel("board1", "s1"), {playOn("board1")}},
    door(28, 46),
    {29, {47}, "hit1", at("hit1", 1), {play2("hit1")}},
    door(29, 48),
    door(30, 49),
    {31, {50}, "board1", at("board1", 1), {play2("board1")}},
    door(31, 51),
    door(32, 52),
    {33, {53}, "board3", at("board3", 1), {play2("board3")}},
    door(33, 54),
    {34, {55}, "board1", at("board1", 1), {play2("board1")}},
    door(34, 56),
    {35, {57}, "board1", at("board1", 1), {play2("board1")}},
    door(35, 58),
    {36, {59}, "board2", at("board2", 1), {play2("board2")}},
    door(36, 60),
    {37, {61}, "board2", at("board2", 1), {play2("board2")}},
    {37, {62}, "board3", at("board3", 1), {play2("board3")}},
    door(37, 63),
    door(38, 64),
    {39, {65}, "board2", at("board2", 1), {stop2("board2")}},
    door(39, 66),
    door(40, 67),
    {41, {68}, "board1", at("board1", 1), {play2("board1.m1")}},
    {41, {69}, "board1", at("board1", 2), {play2("board1.m1")}},
    door(41, 70),
    door(42, 73),
    {43, {74}, "board2", at("board2", 1), {play2("board2")}},
    door(43, 75),
    {44, {76}, "board1", at("board1", 1), {play2("board1")}},
    door(44, 77),
    {45, {78}, "board3", at("board3", 1), {play2("board3.m1")}},
    door(45, 79),
    {46, {80}, "board2", at("board2.m1", 1), {play2("board2.m1")}},
    {46, {81}, "board2", atLabel("board2.m1", "s1"), {playOn("board2.m1")}},
    door(46, 82),
    {47, {83}, "board2", at("board2", 1), {play2("board2")}},
    door(47, 84),
    {48, {85}, "board1", at("board1", 1), {play2("board1.m1.m1")}},
    {48, {86}, "board2", at("board2", 1), {play2("board2.m1")}},
    door(48, 87),
    {49, {88}, "board1", at("board1", 1), {play2("board1.m1")}},
    door(49, 89),
    door(50, 90),
    {51, {91}, "board3", at("board3", 1), {play2("board3.m1")}},
    door(51, 92),
    {52, {93}, "hit", at("hit", 1), {play2("hit")}},
    door(52, 94),
    {53, {95}, "board3", at("board3", 1), {play2("board3")}},
    door(53, 96),
    {54, {97}, "board3", at("board3", 1), {play2("board3.m1")}},
    door(54, 98),
    {55, {99}, "board3", at("board3", 1), {play2("board3.m1")}},
    {55, {100}, "board3", at("board3", 2), {play2("board3.m1")}},
    door(55, 101),
    door(56, 102),
    {57, {103}, "board1", at("board1", 2), {play2("board1.m1")}},
    door(57, 104),
    {58, {105}, "board1", at("board1", 1), {play2("board1")}},
    door(58, 106),
    {59, {107}, "board1", at("board1", 1), {play2("board1")}},
    door(59, 108),
    door(60, 109),
    {61, {110}, "board1", at("board1", 1), {play2("board1.m1")}},
    door(61, 111),
    door(62, 112),
    {63, {113}, "board1", at("board1", 1), {play2("board1")}},
    door(63, 114),
    {64, {115}, "board1", at("board1", 1), {play2("board1")}},
    door(64, 116),
    {65, {117}, "board1", atLabel("board1", "s1"), {playOn("board1")}},
    door(65, 118),
    {66, {119}, "board3", at("board3", 1), {play2("board3")}},
    door(66, 120),
    door(67, 121),
    door(68, 122),
    {69, {123, 124, 125}, "board3", always, {playOn("board3")}},
    door(69, 126),
    door(70, 127),
};

// Highest level in kRules. It sizes LevelIndex::start and bounds rulesOfLevel, so a rule added for
// level 71 would be out of reach until this grows with it.
constexpr int kRuleLevels = 70;

// Where each level's rules start in kRules (the table is in level order).
struct LevelIndex {
    // Indexed by level: slot 0 is unused, slots 1 to 70 hold first rules, and slot 71 holds the
    // table's end, so start[level + 1] exists for level 70 too.
    std::array<int, kRuleLevels + 2> start{};
    LevelIndex() {
        int i = 0;
        const int n = static_cast<int>(std::size(kRules));
        // One pass is enough because i never moves back, which is why kRules must stay in level
        // order. Level 1 starts at 0; its two rules put start[2] at 2, and the single rule of
        // level 2 puts start[3] at 3. A level without rules would get the same start as the next
        // one, hence an empty range.
        for (int level = 1; level <= kRuleLevels + 1; ++level) {
            while (i < n && kRules[i].level < level) ++i;
            start[level] = i;
        }
    }
};

const LevelIndex& levelIndex() {
    static const LevelIndex index;
    return index;
}

void apply(Clip& clip, RuleAction action) {
    switch (action) {
    case RuleAction::PlayFrom2: clip.gotoAndPlay(2); break;
    case RuleAction::Switch2: clip.gotoAndStop(2); break;
    case RuleAction::PlayOn: clip.play(); break;
    }
}

// The clip a rule names, or null after telling which room lacks it.
Clip* ruleClip(Clip& game, std::string_view path, const ItemRule& rule, int item) {
    // The path is followed from the game clip, so board2.m1 needs both board2 and its child m1.
    // The warning is raised here, and callers just skip the rule on null.
    Clip* c = game.find(path);
    if (!c)
        game.stage().warn("level s" + std::to_string(rule.level) + ": the rule for item " + std::to_string(item) +
                          " needs gameMc." + std::string(path) + ", which the room does not have");
    return c;
}

bool holds(const Clip& clip, const RuleCondition& when) {
    return when.frame > 0 ? clip.frame() == when.frame : clip.label() == when.label;
}

}  // namespace

std::span<const ItemRule> itemRules() { return kRules; }

std::span<const ItemRule> rulesOfLevel(int level) {
    // start has 72 slots, so this test must come before the lookup: level 71 would read start[72],
    // past the end.
    if (level < 1 || level > kRuleLevels) return {};
    const auto& idx = levelIndex();
    // The span looks into the static table and stays valid for the whole run. For level 3 it is
    // subspan(3, 5 - 3), two rules.
    return std::span<const ItemRule>(kRules).subspan(idx.start[level], idx.start[level + 1] - idx.start[level]);
}

// Each rule passes through item, precondition, drop target and presence of the effect clips, in
// that order, and a failure moves on to the next rule. A level number outside 1 to 70 gives no
// rules and the answer false. Preconditions are read when a rule's turn comes, so they see what
// earlier rules of the same release have already moved.
bool tryItemRules(Clip& game, int item, const Clip& proxy) {
    bool fired = false;
    for (const ItemRule& rule : rulesOfLevel(GameMc::levelNumber(game.label()))) {
        if (!rule.takes(item)) continue;
        // The condition's clip may differ from the drop target: item 80 is dropped on board2 but
        // tests board2.m1.
        if (!rule.when.clip.empty()) {
            const Clip* c = ruleClip(game, rule.when.clip, rule, item);
            if (!c || !holds(*c, rule.when)) continue;
        }
        // Item 28 on level 19 has neither condition nor target, so releasing it goes straight to
        // the effects.
        if (!rule.target.empty()) {
            const Clip* t = ruleClip(game, rule.target, rule, item);
            if (!t || !t->hitTestObject(proxy)) continue;
        }
        // Every clip the effects move must be there before any moves.
        std::array<Clip*, 2> moved{};
        // An empty second effect leaves its slot null without clearing this flag; only a named
        // clip that is missing does.
        bool complete = true;
        for (size_t i = 0; i < rule.effects.size(); ++i)
            if (!rule.effects[i].clip.empty() && !(moved[i] = ruleClip(game, rule.effects[i].clip, rule, item)))
                complete = false;
        if (!complete) continue;
        // Reached with all named clips found. Item 28 moves remote and board3 together; with
        // board3 missing, remote would have stayed put as well.
        for (size_t i = 0; i < rule.effects.size(); ++i)
            if (moved[i]) apply(*moved[i], rule.effects[i].action);
        fired = true;
    }
    return fired;
}

}  // namespace lk
