// Private to the runtime: how clips are built from symbols and how a frame is
// entered. Entering a frame is one ordered step that the rest of the game
// relies on:
//   1. the frame's timeline children are created (or kept, or thrown away),
//   2. the clip's own frame action runs,
//   3. the children created in step 1 run their frame-1 actions, each before
//      its own new children, in stacking order.
// A jump a clip asks of itself during its own action is applied when that
// action returns, never in the middle of it.
#pragma once

#include <memory>
#include <vector>

#include "runtime/clip.h"

namespace lk {

struct Clip::Internal {
    // A clip of `symbol` with its frame-1 children built and its behaviour
    // attached; its frame-1 actions are still to run (runInitial).
    static std::shared_ptr<Clip> build(Stage& stage, const Symbol* symbol, const std::string& name = {});
    // Runs the frame-1 actions of a new clip and its new children, once.
    static void runInitial(Clip& c);
    // Moves the playhead to `frame` (clamped) and runs the ordered step above.
    // With `force` the step runs even when the playhead is already there.
    static void enterFrame(Clip& c, int frame, bool play, bool force = false);
    // The same for the frame of a label; a label the timeline lacks is
    // reported and the playhead stays where it is.
    static void enterLabel(Clip& c, const std::string& label, bool play);
    // One frame of playback: the next frame, wrapping after the last.
    static void advance(Clip& c);
    // Creates, keeps and removes timeline children for the current frame and
    // moves motion-tweened ones; returns the children it created.
    static std::vector<std::shared_ptr<Clip>> syncTimeline(Clip& c);
    static void runAction(Clip& c, int frame);
};

}  // namespace lk
