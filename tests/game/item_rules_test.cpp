// The item-use rules table against the rules as the rooms were designed,
// written here as the designers' own tables: first the door item of every
// level, then the other rules in the order they are tried within a level.
// Each row is read from its words ("`m1` of `board3` plays from frame 2"),
// so a wrong path, frame, label, action or order in the table shows as the
// row that differs.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/item_rules.h"
#include "game/items.h"
#include "app/assembly/game_classes.h"

namespace lk {
namespace {

// Level, door item; seven pairs a row.
const char* const kDoorTable = R"(
| "s1" | 2 | "s11" | 15 | "s21" | 31 | "s31" | 51 | "s41" | 70 | "s51" | 92 | "s61" | 111 |
| "s2" | 3 | "s12" | 72 | "s22" | 35 | "s32" | 52 | "s42" | 73 | "s52" | 94 | "s62" | 112 |
| "s3" | 5 | "s13" | 19 | "s23" | 36 | "s33" | 54 | "s43" | 75 | "s53" | 96 | "s63" | 114 |
| "s4" | 6 | "s14" | 20 | "s24" | 38 | "s34" | 56 | "s44" | 77 | "s54" | 98 | "s64" | 116 |
| "s5" | 7 | "s15" | 23 | "s25" | 39 | "s35" | 58 | "s45" | 79 | "s55" | 101 | "s65" | 118 |
| "s6" | 9 | "s16" | 25 | "s26" | 40 | "s36" | 60 | "s46" | 82 | "s56" | 102 | "s66" | 120 |
| "s7" | 10 | "s17" | 26 | "s27" | 44 | "s37" | 63 | "s47" | 84 | "s57" | 104 | "s67" | 121 |
| "s8" | 12 | "s18" | 27 | "s28" | 46 | "s38" | 64 | "s48" | 87 | "s58" | 106 | "s68" | 122 |
| "s9" | 13 | "s19" | 29 | "s29" | 48 | "s39" | 66 | "s49" | 89 | "s59" | 108 | "s69" | 126 |
| "s10" | 14 | "s20" | 33 | "s30" | 49 | "s40" | 67 | "s50" | 90 | "s60" | 109 | "s70" | 127 |
)";

// Level, items, drop target, precondition, effect.
const char* const kOtherRules = R"(
| "s1" | 1 | `board1` | `board1` at frame 1 | `board1` plays from frame 2 |
| "s3" | 4 | `board3` | `board3` at frame 1 | `m1` of `board3` plays from frame 2 |
| "s6" | 8 | `board2` | `board2` at frame 1 | `board2` of `board2` plays from frame 2 |
| "s8" | 11 | `board1` | `board1` at label "s1" | `board1` plays on |
| "s12" | 71 | `board1` | `board1` at frame 1 | `board1` goes to frame 2 and stops |
| "s13" | 18 | `board1` | `board1` at frame 1 | `board1` plays from frame 2 |
| "s13" | 16 | `board1` | `board1` at label "s1" | `board1` plays on |
| "s13" | 17 | `board1` | `board1` at label "s2" | `board1` plays on |
| "s15" | 21 | `hit1` | `hit1` at frame 1 | `hit1` plays from frame 2 |
| "s15" | 22 | `board1` | `board1` at frame 1 | `board1` of `board1` plays from frame 2 |
| "s16" | 24 | `board2` | `board2` at frame 1 | `board2` of `board2` plays from frame 2 |
| "s19" | 28 | anywhere (no hit test) | none | `remote` goes to frame 2 and stops; `board3` goes to frame 2 and stops |
| "s21" | 30 | `board1` | `board1` at frame 1 | `board1` plays from frame 2 |
| "s20" | 32 | `board1` | `board1` at frame 1 | `board1` plays from frame 2 |
| "s22" | 34 | `board1` | `board1` at frame 1 | `board1` goes to frame 2 and stops |
| "s24" | 37 | `board3` | `board3` at frame 1 | `board3` plays from frame 2 |
| "s27" | 41 | `board1` | `board1` at frame 1 | `m1` of `board1` plays from frame 2 |
| "s27" | 42, 43 | `board2` | none | `board2` plays on |
| "s28" | 45 | `board1` | `board1` at label "s1" | `board1` plays on |
| "s29" | 47 | `hit1` | `hit1` at frame 1 | `hit1` plays from frame 2 |
| "s31" | 50 | `board1` | `board1` at frame 1 | `board1` plays from frame 2 |
| "s33" | 53 | `board3` | `board3` at frame 1 | `board3` plays from frame 2 |
| "s34" | 55 | `board1` | `board1` at frame 1 | `board1` plays from frame 2 |
| "s35" | 57 | `board1` | `board1` at frame 1 | `board1` plays from frame 2 |
| "s36" | 59 | `board2` | `board2` at frame 1 | `board2` plays from frame 2 |
| "s37" | 61 | `board2` | `board2` at frame 1 | `board2` plays from frame 2 |
| "s37" | 62 | `board3` | `board3` at frame 1 | `board3` plays from frame 2 |
| "s39" | 65 | `board2` | `board2` at frame 1 | `board2` goes to frame 2 and stops |
| "s41" | 68 | `board1` | `board1` at frame 1 | `m1` of `board1` plays from frame 2 |
| "s41" | 69 | `board1` | `board1` at frame 2 | `m1` of `board1` plays from frame 2 |
| "s43" | 74 | `board2` | `board2` at frame 1 | `board2` plays from frame 2 |
| "s44" | 76 | `board1` | `board1` at frame 1 | `board1` plays from frame 2 |
| "s45" | 78 | `board3` | `board3` at frame 1 | `m1` of `board3` plays from frame 2 |
| "s46" | 80 | `board2` | `m1` of `board2` at frame 1 | `m1` of `board2` plays from frame 2 |
| "s46" | 81 | `board2` | `m1` of `board2` at label "s1" | `m1` of `board2` plays on |
| "s47" | 83 | `board2` | `board2` at frame 1 | `board2` plays from frame 2 |
| "s48" | 85 | `board1` | `board1` at frame 1 | `m1` of `m1` of `board1` plays from frame 2 |
| "s48" | 86 | `board2` | `board2` at frame 1 | `m1` of `board2` plays from frame 2 |
| "s49" | 88 | `board1` | `board1` at frame 1 | `m1` of `board1` plays from frame 2 |
| "s51" | 91 | `board3` | `board3` at frame 1 | `m1` of `board3` plays from frame 2 |
| "s52" | 93 | `hit` | `hit` at frame 1 | `hit` plays from frame 2 |
| "s53" | 95 | `board3` | `board3` at frame 1 | `board3` plays from frame 2 |
| "s54" | 97 | `board3` | `board3` at frame 1 | `m1` of `board3` plays from frame 2 |
| "s55" | 99 | `board3` | `board3` at frame 1 | `m1` of `board3` plays from frame 2 |
| "s55" | 100 | `board3` | `board3` at frame 2 | `m1` of `board3` plays from frame 2 |
| "s57" | 103 | `board1` | `board1` at frame 2 | `m1` of `board1` plays from frame 2 |
| "s58" | 105 | `board1` | `board1` at frame 1 | `board1` plays from frame 2 |
| "s59" | 107 | `board1` | `board1` at frame 1 | `board1` plays from frame 2 |
| "s61" | 110 | `board1` | `board1` at frame 1 | `m1` of `board1` plays from frame 2 |
| "s63" | 113 | `board1` | `board1` at frame 1 | `board1` plays from frame 2 |
| "s64" | 115 | `board1` | `board1` at frame 1 | `board1` plays from frame 2 |
| "s65" | 117 | `board1` | `board1` at label "s1" | `board1` plays on |
| "s66" | 119 | `board3` | `board3` at frame 1 | `board3` plays from frame 2 |
| "s69" | 123, 124, 125 | `board3` | none | `board3` plays on |
)";

// Strips spaces and tabs from both ends. The npos check matters for a blank or empty string:
// substr would throw std::out_of_range if it were given npos as its start.
std::string trim(std::string s) {
    const auto b = s.find_first_not_of(" \t");
    const auto e = s.find_last_not_of(" \t");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Splits one table row at its bars, so `| "s1" | 1 |` gives the two cells `"s1"` and `1`. Cell
// text must therefore never contain a bar itself.
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    std::stringstream in(row);
    std::string cell;
    // A row opens with a bar, so this first read takes the empty text before it. Without it every
    // cell index used by the callers would be off by one.
    std::getline(in, cell, '|');  // before the first bar
    while (std::getline(in, cell, '|')) out.push_back(trim(cell));
    // Blanks after the closing bar would read as one more, empty cell. A row that ends right at
    // its bar yields none, since getline fails at the end of the stream.
    if (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

// Keeps just the lines that have a bar in their first column. The raw strings start with a line
// break, so their first line is empty and is dropped here; an indented row would be dropped too.
std::vector<std::string> rowsOf(const char* table) {
    std::vector<std::string> rows;
    std::stringstream in(table);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("|", 0) == 0) rows.push_back(line);
    return rows;
}

// The cell still has its double quotes: skipping the quote and the s, and dropping the closing
// quote, takes three characters off the length. A cell of five characters leaves two digits, here
// 12.
int levelOf(const std::string& cell) { return std::stoi(cell.substr(2, cell.size() - 3)); }  // "\"s12\""

// "`m1` of `m1` of `board1`" -> "board1.m1.m1"
std::string chain(const std::string& words) {
    // The words name the innermost clip first while a path starts at the outermost, so the names
    // are gathered in reading order and joined backwards.
    std::vector<std::string> names;
    std::string rest = trim(words);
    for (;;) {
        // When no " of " is left, find gives npos and substr(0, npos) takes the whole rest, which
        // makes the last name go through the same steps before the loop ends.
        const auto of = rest.find(" of ");
        std::string name = trim(rest.substr(0, of));
        // Drops the backtick on either side. A name must be there: substr(1) on an empty string
        // throws.
        names.push_back(name.substr(1, name.size() - 2));
        if (of == std::string::npos) break;
        rest = rest.substr(of + 4);
    }
    std::string path;
    // The separator is added once the path has something in it, so a single name stays bare:
    // `board1` gives "board1", and "`m1` of `board3`" gives "board3.m1".
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : ".") + *it;
    return path;
}

// The size test has to come first: sizes are unsigned, so with a tail longer than the string the
// subtraction would wrap to a huge position and compare would throw.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A rule as text, so a failing comparison prints both sides readably.
std::string describe(int level, std::vector<int> items, std::string target, std::string cond,
                     std::vector<std::string> effects) {
    // Both sides of the comparison end in this one format, so any change to it applies to the
    // table and the designers' rows alike. The s3 row for item 4 reads "s3 items 4 | target board3
    // | when board3 frame 1 | do board3.m1:play2".
    std::string s = "s" + std::to_string(level) + " items";
    for (int i : items) s += " " + std::to_string(i);
    s += " | target " + (target.empty() ? std::string("anywhere") : target) + " | when " + cond + " | do";
    for (const auto& e : effects) s += " " + e;
    return s;
}

// Turns a rule of the game's table into the words describeRow produces for a designed row. Item
// slots holding 0 and effects without a clip are left out, so a rule compares by what it really
// names.
std::string describe(const ItemRule& r) {
    std::vector<int> items;
    for (int i : r.items)
        if (i) items.push_back(i);
    std::string cond = "always";
    // A rule without a condition clip is written as "always", matching "none" in the designers'
    // table. With a clip, a frame other than 0 is shown; frame 0 means the condition goes by
    // label.
    if (!r.when.clip.empty())
        cond = std::string(r.when.clip) +
               (r.when.frame ? " frame " + std::to_string(r.when.frame) : " label " + std::string(r.when.label));
    std::vector<std::string> effects;
    for (const auto& e : r.effects) {
        if (e.clip.empty()) continue;
        // Any action besides the first two is shown as playOn, so a new RuleAction needs its own
        // word here or it would compare equal to playing on.
        const char* what = e.action == RuleAction::PlayFrom2 ? "play2"
                           : e.action == RuleAction::Switch2 ? "stop2"
                                                             : "playOn";
        effects.push_back(std::string(e.clip) + ":" + what);
    }
    return describe(r.level, items, std::string(r.target), cond, effects);
}

// Expects the five cells of a kOtherRules row: level, items, target, precondition, effects. Text
// it can't read is reported with ADD_FAILURE, which lets the reading go on, so one run can name
// several bad rows.
std::string describeRow(const std::vector<std::string>& c) {
    std::vector<int> items;
    std::stringstream in(c[1]);
    // stoi skips leading blanks, so "42, 43" needs no trimming and gives 42 and 43.
    for (std::string n; std::getline(in, n, ',');) items.push_back(std::stoi(n));
    // An "anywhere" target becomes the empty string, which is how a rule without a target is
    // passed to describe as well. Other targets are a single clip name and just lose their
    // backticks.
    const std::string target = c[2].rfind("anywhere", 0) == 0 ? "" : c[2].substr(1, c[2].size() - 2);
    std::string cond = "always";
    if (c[3] != "none") {
        // Both markers are 10 characters long. A label also has quotes: starting at 11 skips the
        // opening one, and taking 12 off the length drops the closing one. For `board1` at label
        // "s1" the marker is at 8 and the size is 22, so 2 characters are taken: s1.
        if (const auto at = c[3].find(" at frame "); at != std::string::npos)
            cond = chain(c[3].substr(0, at)) + " frame " + c[3].substr(at + 10);
        else if (const auto lab = c[3].find(" at label "); lab != std::string::npos)
            cond = chain(c[3].substr(0, lab)) + " label " + c[3].substr(lab + 11, c[3].size() - lab - 12);
        else ADD_FAILURE() << "unreadable precondition: " << c[3];
    }
    std::vector<std::string> effects;
    // Effects are separated by semicolons and their order is kept. The s19 row gives
    // "remote:stop2" and then "board3:stop2".
    std::stringstream parts(c[4]);
    for (std::string part; std::getline(parts, part, ';');) {
        part = trim(part);
        // No ending here is the tail of another, so a part matches at most one of them and the
        // order of the entries doesn't matter.
        static const std::pair<const char*, const char*> kActions[] = {
            {" plays from frame 2", "play2"}, {" goes to frame 2 and stops", "stop2"}, {" plays on", "playOn"}};
        bool read = false;
        for (const auto& [words, name] : kActions)
            if (endsWith(part, words)) {
                // What stands before the ending is the clip in words, and chain turns it into a
                // path: "`m1` of `board3` plays from frame 2" becomes "board3.m1:play2".
                effects.push_back(chain(part.substr(0, part.size() - std::string(words).size())) + ":" + name);
                read = true;
            }
        if (!read) ADD_FAILURE() << "unreadable effect: " << part;
    }
    return describe(levelOf(c[0]), items, target, cond, effects);
}

// Builds the expected rules of each level as text. The rows of kOtherRules go in first, in table
// order, and the door rule is appended after them, which is what makes the test demand the door
// last.
std::map<int, std::vector<std::string>> designedRules() {
    std::map<int, std::vector<std::string>> byLevel;
    // Only the order of rows within one level counts, since they are grouped by level: s21
    // standing before s20 changes nothing, but swapping two s13 rows would.
    for (const auto& row : rowsOf(kOtherRules)) {
        const auto c = cells(row);
        byLevel[levelOf(c[0])].push_back(describeRow(c));
    }
    std::map<int, int> doors;
    for (const auto& row : rowsOf(kDoorTable)) {
        const auto c = cells(row);
        // Cells come in pairs of level and item, 14 to a row, and the bound i + 1 keeps a lone
        // last cell from being read as half a pair.
        for (size_t i = 0; i + 1 < c.size(); i += 2) doors[levelOf(c[i])] = std::stoi(c[i + 1]);
    }
    // The door table gives just a level and an item because the rest is the same for each door:
    // dropped on door, at frame 1, playing from frame 2. Indexing byLevel also creates levels that
    // have no other rule, such as s2.
    for (const auto& [level, item] : doors)
        byLevel[level].push_back(describe(level, {item}, "door", "door frame 1", {"door:play2"}));
    return byLevel;
}

TEST(ItemRules, EveryLevelHasTheDesignedRulesInOrderWithItsDoorLast) {
    const GameTables tables = projectTables();
    const RuleTable& rules = *tables.rules;
    const auto designed = designedRules();
    // Each of the 70 levels has a door, so a door row lost or misread shows up here before any
    // rules are compared.
    ASSERT_EQ(designed.size(), 70u);
    size_t total = 0;
    for (int level = 1; level <= 70; ++level) {
        std::vector<std::string> have;
        for (const ItemRule& r : rules.ofLevel(level)) have.push_back(describe(r));
        const auto it = designed.find(level);
        // Has to be an ASSERT, since the next line dereferences the iterator.
        ASSERT_NE(it, designed.end()) << "s" << level;
        // Compares whole lists, so a missing, extra or reordered rule fails as well as a changed
        // one.
        EXPECT_EQ(have, it->second) << "level s" << level;
        total += have.size();
    }
    // 124 is the 70 door rules plus the 54 rows of kOtherRules; a rule added by design changes
    // this count and the one below.
    EXPECT_EQ(total, 124u);
    // The loop sees just levels 1 to 70. The total over all rules must agree with it, or some rule
    // sits under a level the loop never asks for.
    EXPECT_EQ(rules.all().size(), 124u) << "rules outside levels 1..70";
    EXPECT_TRUE(rules.ofLevel(0).empty());
    EXPECT_TRUE(rules.ofLevel(71).empty());
}

// Each item is used by exactly one rule, in the level the item table gives.
TEST(ItemRules, EachItemIsUsedOnceInItsOwnLevel) {
    const GameTables tables = projectTables();
    const ItemTable& items = *tables.items;
    // Lists the level of each rule that names an item, with repeats kept. An unused item has an
    // empty list and one used twice has two entries, so neither equals the single level expected
    // below.
    std::map<int, std::vector<int>> levelsUsing;
    for (const ItemRule& r : tables.rules->all())
        for (int i : r.items)
            if (i) levelsUsing[i].push_back(r.level);
    ASSERT_EQ(items.rows().size(), size_t(kItemCount));
    std::set<std::string> classes;
    // Items are numbered from 1 without gaps, in row order, which leaves 0 free to mark an empty
    // slot in a rule.
    for (size_t n = 0; n < items.rows().size(); ++n) {
        const ItemRow& row = items.rows()[n];
        EXPECT_EQ(row.item, int(n) + 1);
        EXPECT_TRUE(classes.insert(row.className).second) << "class " << row.className << " named twice";
        EXPECT_EQ(levelsUsing[row.item], std::vector<int>{row.level}) << "item " << row.item;
        EXPECT_EQ(items.itemOfClass(row.className), row.item);
        EXPECT_EQ(items.itemOfId(row.id), row.item);
    }
    // A class that belongs to no item must give 0, the same value that rules use for no item.
    EXPECT_EQ(items.itemOfClass("Symbol180_984"), 0);
}

}  // namespace
}  // namespace lk
