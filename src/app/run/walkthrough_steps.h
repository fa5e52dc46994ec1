// The steps of a room walkthrough (tests/walkthroughs/sNNN.scn), read from
// its text. A step is a block of comment lines followed directly by a
// player action (tap, press, release, move, tapxy, pressxy, releasexy,
// movexy, drag, swipe, with or without `repeat N`); it holds every line up
// to the next comment block, so `expect`, `wait` and `screenshot` lines may
// sit between its actions. The comments before the first command are the
// room's introduction. An action with no step is reported: each is what a
// player is told to do, in words. Used by the walkthrough pages and by
// `latchkey-run --validate-walkthroughs`, which also checks the names of
// its paths (nameProblems).
#pragma once

#include <string>
#include <vector>

#include "app/run/scenario.h"
#include "platform/step_marks.h"
#include "runtime/classes.h"

namespace lk {

struct WalkStep {
    std::string caption;       // the comment block, as one paragraph
    int captionLine = 0;       // its first line
    std::vector<int> actions;  // the lines of its player actions, in order
};

struct WalkthroughSteps {
    std::string intro;
    std::vector<WalkStep> steps;
    std::vector<std::string> problems;  // "LINE: why", in line order
};

bool isPlayerAction(const std::string& command);
WalkthroughSteps findSteps(const std::string& source);

// "LINE: why" for each `#` segment of a path that a walkthrough should not
// write: a name that is neither a readable id nor a class of `classes` (with
// the nearest ids), or a class written by its library name where it has an
// id. A walkthrough names clips as the room's record does, by ids.
std::vector<std::string> nameProblems(const std::string& source, const ClassRegistry& classes);

// What one line of a step touched, as the script ran (its first run only;
// `repeat` is how many runs the line had).
struct StepTouch {
    Touch touch;
    int repeat = 1;
};

// The marks a step's picture shows: a ring for each tap and each press
// released where it started, an arrow for each drag, swipe and press moved
// before its release. When a step has more than one mark they are numbered
// in order; a repeated line is one mark labelled "×5". Marks at the same
// point share one ring and one label ("1, 3").
std::vector<StepMark> marksFor(const std::vector<StepTouch>& touches);

}  // namespace lk
