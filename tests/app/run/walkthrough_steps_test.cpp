// How a room walkthrough's text is cut into steps, and which marks a step's
// picture gets from what its lines touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/walkthrough_steps.h"

namespace lk {
namespace {

// One row of the table for findSteps. The test walks captions and actions by the same index, so a
// row must give one list of action lines for each caption, even where a step has a single action.
struct StepsCase {
    const char* what;
    const char* source;
    const char* intro;
    std::vector<std::string> captions;
    std::vector<std::vector<int>> actions;  // lines of each step's actions
    // Compared as a prefix, so a row may leave off the end of a message but must match it from the
    // line number on.
    std::vector<std::string> problems;      // each held by the problem at its place
};

const StepsCase kStepsCases[] = {
    {"intro, then a step per comment block",
     "# The key is in the cabinet.\n"
     "# Open it.\n"
     "start\n"
     "# Choose room 2.\n"
     "tap gameMc.level_mc.a2\n"
     "expect gameMc.label == \"s2\"\n"
     "# Tap the cabinet\n"
     "#   to bring it close.\n"
     "tap gameMc.board1\n"
     "wait 1s\n"
     "screenshot x.png\n"
     "tap gameMc.board1.ob\n",
     "The key is in the cabinet. Open it.",
     {"Choose room 2.", "Tap the cabinet to bring it close."},
     {{5}, {9, 12}},
     {}},
    {"every kind of action and a repeat, blank lines and CRLF between",
     "start\r\n# Turn the first dial five times.\r\n\r\nrepeat 5 tap gameMc.b1\r\n# Slide.\r\ndrag a b\r\nswipe left\r\n"
     "pressxy 1 2\r\nmovexy 3 4\r\nreleasexy 5 6\r\npress a\r\nmove b\r\nrelease b\r\ntapxy 1 1\r\n",
     "",
     {"Turn the first dial five times.", "Slide."},
     {{4}, {6, 7, 8, 9, 10, 11, 12, 13, 14}},
     {}},
    {"an action with no comment above it",
     "# Intro.\nstart\ngoto inst\ntap gameMc.level_mc.a1\n",
     "Intro.",
     {},
     {},
     {"4: 'tap gameMc.level_mc.a1' is a player action in no step"}},
    {"a comment on a check is no step, and the action after it has none",
     "start\n# Pick it up.\ntap a\n# Now it is held.\nexpect b.frame == 2\ntap c\n# Go on.\ndrag c d\n",
     "",
     {"Pick it up.", "Go on."},
     {{3}, {8}},
     {"6: 'tap c' is a player action in no step"}},
    {"a trailing comment does not caption its line",
     "start\ntap a  # the door\n",
     "",
     {},
     {},
     {"2: 'tap a  # the door' is a player action in no step"}},
    {"no action at all",
     "# Nothing.\nstart\nexpect a.frame == 1\n",
     "Nothing.",
     {},
     {},
     {"3: the walkthrough has no step a player takes"}},
    {"a leave or a wait is not an action", "start\n# Tap it.\ntap a\nleave\nwait 1s\n", "", {"Tap it."}, {{3}}, {}},
};

TEST(WalkthroughSteps, CutsTheTextIntoSteps) {
    for (const StepsCase& c : kStepsCases) {
        SCOPED_TRACE(c.what);
        const WalkthroughSteps got = findSteps(c.source);
        EXPECT_EQ(got.intro, c.intro);
        // The counts are asserted before the loop because it indexes the expected lists by the
        // steps found. A mismatch ends the whole test, so the rows after it are not run.
        ASSERT_EQ(got.steps.size(), c.captions.size());
        for (size_t k = 0; k < got.steps.size(); ++k) {
            EXPECT_EQ(got.steps[k].caption, c.captions[k]);
            EXPECT_EQ(got.steps[k].actions, c.actions[k]);
        }
        ASSERT_EQ(got.problems.size(), c.problems.size());
        for (size_t k = 0; k < got.problems.size(); ++k)
            EXPECT_EQ(got.problems[k].rfind(c.problems[k], 0), 0u) << got.problems[k];
    }
}

// The names after '#' in a walkthrough's paths, against two classes: a lock
// with the id hatch_switches and an item's pick-up with the id gear.
TEST(WalkthroughSteps, NamesClassesByTheirIds) {
    // Two classes get an id and Unnamed_1 keeps none, which is what lets a row tell a library name
    // that must be replaced from one that may stand.
    ClassRegistry classes;
    classes.add("Symbol84_583", {}, nullptr);
    classes.add("Symbol191_572", {}, nullptr);
    classes.add("Unnamed_1", {}, nullptr);
    ASSERT_TRUE(classes.setId("Symbol84_583", "hatch_switches"));
    ASSERT_TRUE(classes.setId("Symbol191_572", "gear"));
    const struct {
        const char* what;
        const char* source;
        // Where a message offers nearest ids, their order counts too: for "geer" gear comes first,
        // one letter away, and for "hatch_switch" hatch_switches does.
        std::vector<std::string> problems;  // in line order, each whole
    } cases[] = {
        {"ids, in any segment and any command",
         "start\n# Tap.\ntap gameMc.#gear.ob\ndrag gameMc.inv1 gameMc.board2.#hatch_switches.b1\n"
         "expect gameMc.board2.#hatch_switches.frame == 2\nrepeat 2 tap #gear\n",
         {}},
        {"a library name where there is an id",
         "start\n# Tap.\ntap gameMc.board2.#Symbol84_583.b1\n",
         {"3: #Symbol84_583 is a class's library name: write its id, #hatch_switches"}},
        {"a class with no id may go by its name", "start\n# Tap.\ntap gameMc.#Unnamed_1\n", {}},
        {"a name that is neither, with the nearest ids",
         "start\n# Tap.\ntap gameMc.#geer.ob\nexpect gameMc.board2.#hatch_switch.b1.frame == 1\n",
         {"3: no class or item 'geer'; nearest: gear, hatch_switches",
          "4: no class or item 'hatch_switch'; nearest: hatch_switches, gear"}},
        {"text and a '#' inside a name are not paths",
         "start\n# Tap.\ntap gameMc.a#b\nexpect gameMc.board1.text == \"#geer\"\n",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(nameProblems(c.source, classes), c.problems);
    }
}

// A negative x in `to` means the touch ends where it began, so `to` becomes a copy of `from`. A
// repeated tap has to pass {-1, -1} itself to reach the repeat argument, and an end point left of
// zero cannot be written with this helper.
StepTouch touch(Touch::Kind kind, Point from, Point to = {-1, -1}, int repeat = 1) {
    return {Touch{kind, from, to.x < 0 ? from : to}, repeat};
}

struct MarksCase {
    const char* what;
    std::vector<StepTouch> touches;
    std::vector<StepMark> marks;
};

using K = Touch::Kind;
using M = StepMark::Kind;

// Numbers appear only when a step leaves more than one mark, and a repeat count follows the
// number: "2 ×3" is the second tap, made three times. Nearby points count as one: the tap at (11,
// 21) joins the ring at (10, 20), which stays put and reads "1, 3", and a press at (100, 100)
// released at (103, 101) is still a ring, not an arrow.
const MarksCase kMarksCases[] = {
    {"one tap: a ring and no number", {touch(K::Tap, {10, 20})}, {{M::Ring, {10, 20}, {10, 20}, ""}}},
    {"a repeated tap: one ring, its count",
     {touch(K::Tap, {10, 20}, {-1, -1}, 5)},
     {{M::Ring, {10, 20}, {10, 20}, "\u00d75"}}},
    {"several taps are numbered in order",
     {touch(K::Tap, {10, 20}), touch(K::Tap, {50, 20}, {-1, -1}, 3), touch(K::Tap, {90, 20})},
     {{M::Ring, {10, 20}, {10, 20}, "1"},
      {M::Ring, {50, 20}, {50, 20}, "2 \u00d73"},
      {M::Ring, {90, 20}, {90, 20}, "3"}}},
    {"taps on one point share a ring",
     {touch(K::Tap, {10, 20}), touch(K::Tap, {50, 20}), touch(K::Tap, {11, 21})},
     {{M::Ring, {10, 20}, {10, 20}, "1, 3"}, {M::Ring, {50, 20}, {50, 20}, "2"}}},
    {"a drag and a swipe are arrows",
     {touch(K::Drag, {100, 700}, {240, 300}), touch(K::Swipe, {240, 400}, {40, 400})},
     {{M::Arrow, {100, 700}, {240, 300}, "1"}, {M::Arrow, {240, 400}, {40, 400}, "2"}}},
    {"a press moved before its release is an arrow to the release",
     {touch(K::Press, {100, 100}), touch(K::Move, {150, 100}), touch(K::Release, {200, 100})},
     {{M::Arrow, {100, 100}, {200, 100}, ""}}},
    {"a press released where it began is a tap",
     {touch(K::Press, {100, 100}), touch(K::Release, {103, 101})},
     {{M::Ring, {100, 100}, {100, 100}, ""}}},
    {"a press the step leaves held shows where it went",
     {touch(K::Press, {100, 100}), touch(K::Move, {100, 300})},
     {{M::Arrow, {100, 100}, {100, 300}, ""}}},
    {"a release of an earlier step's press and a lone move show nothing",
     {touch(K::Move, {5, 5}), touch(K::Release, {100, 100})},
     {}},
};

TEST(WalkthroughSteps, MarksForWhatAStepTouched) {
    for (const MarksCase& c : kMarksCases) {
        SCOPED_TRACE(c.what);
        const auto got = marksFor(c.touches);
        ASSERT_EQ(got.size(), c.marks.size());
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].kind, c.marks[k].kind) << k;
            // Both ends are compared for rings as well, where they must be the same point: that of
            // the first touch, not an average of the touches sharing the ring.
            EXPECT_DOUBLE_EQ(got[k].from.x, c.marks[k].from.x) << k;
            EXPECT_DOUBLE_EQ(got[k].from.y, c.marks[k].from.y) << k;
            EXPECT_DOUBLE_EQ(got[k].to.x, c.marks[k].to.x) << k;
            EXPECT_DOUBLE_EQ(got[k].to.y, c.marks[k].to.y) << k;
            EXPECT_EQ(got[k].label, c.marks[k].label) << k;
        }
    }
}

}  // namespace
}  // namespace lk
