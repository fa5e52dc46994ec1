// The busy sign: a press that the input lock drops (a close-up zooming in or
// out, an animation, a lock opening) shows a small ring of dots at the press
// point that turns a little and fades, so the player sees that the tap was
// seen and the game is busy. The press itself stays dropped: the sign only
// listens on the stage, after the press went wherever it went, and never
// takes one. It is the library's `busy_sign`, added to the root as `busySign`
// the first time it shows, above everything and deaf to input. GameMc arms it
// once, when the game clip is built.
#pragma once

#include <memory>

#include "runtime/geometry.h"

namespace lk {

class Clip;
class Stage;

class BusySign {
public:
    static constexpr const char* kSymbol = "busy_sign";
    static constexpr const char* kInstance = "busySign";
    static constexpr double kShownAlpha = 0.8;  // at the press; it fades from here to nothing
    static constexpr double kFadeS = 0.45;
    static constexpr double kTurnDeg = 45;  // one dot of the ring over the fade

    // Watches every press on `game`'s stage for as long as `game` lives.
    static void arm(Clip& game);

    // Whether the input lock dropped a press at `at` that `target` (the clip
    // that took it, or null) got instead: the lock is on, the press landed
    // on what the lock covers, and nothing drawn above that took it.
    static bool dropped(Point at, const Clip* target);

private:
    explicit BusySign(Stage& stage) : stage_(stage) {}
    void show(Point at);

    Stage& stage_;
    bool missingTold_ = false;
};

}  // namespace lk
