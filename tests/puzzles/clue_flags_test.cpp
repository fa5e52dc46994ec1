// The flags placed classes raise, as their contracts list them for the room
// checks: every setter of the clue flags and the keypad code flag, and no
// class whose frames only stop. The counts are the room plan's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/assembly/game_classes.h"
#include "puzzles/puzzle_classes.h"

namespace lk {
namespace {

std::vector<std::string> setters(const ClassRegistry& r, const std::string& flag) {
    std::vector<std::string> out;
    for (const auto& [name, entry] : r.entries())
        if (std::count(entry.contract.sets.begin(), entry.contract.sets.end(), flag)) out.push_back(name);
    return out;
}

TEST(ClueFlags, ContractsNameEverySetterAndNoOther) {
    ClassRegistry r;
    registerPlacedClasses(r, projectTables());
    struct Case {
        const char* flag;
        size_t count;
        std::vector<std::string> setters, others;
    };
    const Case cases[] = {
        // Clue pads, the pointer, a clue behind a tap, a tap that records it, a plain clip, an animation's end.
        {"seen_c1",
         43,
         {"Symbol113copy3_2255", "Symbol526_1009", "Symbol157_881", "Symbol260_1244", "Symbol492_1568",
          "Symbol169_921"},
         // A lock whose solved frame only stops, the pad lock, a seen_c2 animation, a keypad.
         {"Symbol37_435", "Tween1copy8_2198", "Symbol324_1747", "Symbol131_719"}},
        {"seen_c2", 3, {"Symbol324_1747", "Symbol44copy_1982", "Symbol59copy_2074"}, {"Symbol101copy_2170"}},
        {"code_c1",
         5,
         {"Symbol131_719", "Symbol297copy_1495", "Symbol4copy5_529", "Symbol52_458", "Tween1copy13_1955"},
         {"Tween1copy17_2285", "Symbol14copy2_1851"}},
    };
    for (const Case& c : cases) {
        const auto found = setters(r, c.flag);
        EXPECT_EQ(found.size(), c.count) << c.flag;
        for (const auto& s : c.setters)
            EXPECT_TRUE(std::count(found.begin(), found.end(), s)) << s << " sets " << c.flag;
        for (const auto& s : c.others)
            EXPECT_FALSE(std::count(found.begin(), found.end(), s)) << s << " sets no " << c.flag;
    }
    EXPECT_EQ(r.entries().size(), 168u) << "the placed classes rooms are built from";
}

}  // namespace
}  // namespace lk
