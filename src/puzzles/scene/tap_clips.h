// Click-to-reveal clips: placed clips that answer a tap on themselves or on a
// child (`m1`, or each of `b1` to `b4`) by opening, turning over or playing,
// by stepping a child through its frames, often showing the room's clue
// (Data.seen_c1). TapClip is the one behaviour of the whole table; its frame
// actions are a frame script (animations.h), and the action of frame
// `listenAt` registers the handler. Handlers hear taps (clicks), never presses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "puzzles/scene/animations.h"
#include "runtime/classes.h"
#include "runtime/clip.h"

namespace lk {

enum class TapOn { Self, M1, EachB };  // EachB: each of the children b1 to b4

enum class TapDoes {
    Switch,           // go to frame 2 and stop
    Start,            // play from frame 2
    StartWhenResting, // start, but only while the clip shows frame 1
    StepSelf,         // step to the next frame and stop
    PlayFrom3,        // play from frame 3
    SeenThenStart,    // set seen_c1, then start
    ForgetThenStart,  // remove the handler, then start
    ToggleB1,         // child b1: frame 1 -> 2 (and seen_c1), otherwise back to 1
    StepM1OrSwitch,   // child m1 at frame 6 or later: switch; otherwise m1 steps on
    StepM2,           // child m2 steps to its next frame
    PlayTapped,       // the tapped child plays on from where it stands; seen_c1
};

struct TapRow {
    std::string className;
    TapOn on;
    TapDoes does;
    FrameScript script;
    int listenAt = 1;  // the frame whose action registers the handler
};

class TapClip : public Behaviour {
public:
    explicit TapClip(std::shared_ptr<const TapRow> row) : row_(std::move(row)) {}
    void attach(Clip& self) override;

private:
    void listen(Clip& self);
    void onTap(Clip& self, Clip& tapped);
    std::shared_ptr<const TapRow> row_;
};

// The tapClips of scenes.json.
void registerTapClipClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems);

}  // namespace lk
