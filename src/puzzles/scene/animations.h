// Scene animations: clips whose only code is a handful of frame actions.
// A FrameScript lists a clip's stop frames, its locked stages F-U-L and the
// effects of given frames; installScript turns it into frame actions. The
// staged animations, the nested animations (animations.cpp), the plain clips
// (plain_clips.cpp) and the tap clips (tap_clips.cpp) are all rows built on it.
// Sections: frame scripts - ScriptedClip - reading rows - the rows - registration
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables.h"
#include "runtime/classes.h"
#include "runtime/clip.h"

namespace lk {

// ---- Frame scripts --------------------------------------------------------

// One locked stage: input off on entering `from`, back on at `unlock`
// (always stop - 1, so the last two frames take taps), stop at `stop`.
struct LockedSpan {
    int from, unlock, stop;
};

// What a frame does besides stopping and the stage lock.
enum class Effect {
    None,
    SeenC1,           // Data.seen_c1 = true
    SeenC2,           // Data.seen_c2 = true
    SwitchParent,     // the clip holding this one goes to frame 2 and stops
    Unlock,           // input on (a nested animation's end, or once more at a stage's end)
    StartAncestor3,   // the clip three levels up plays from frame 2
    Rewind,           // back to frame 1, whose action stops the clip again
    BackToFrame2,     // back to frame 2 and stop there, running its action again
    TapTransparent,   // the clip's own drawings let taps through; its child clips still take them
    Listen,           // the tap clip registers its handler
};

struct FrameEffect {
    int frame;
    Effect effect;
};

struct FrameScript {
    std::vector<int> stops;
    std::vector<LockedSpan> stages;
    std::vector<FrameEffect> effects;  // run in this order, after the stop
    int largestFrame() const;
};

// Installs the frame actions of `script` on `self`. A frame runs, in order:
// stop, lock or unlock for a stage bound, then its effects. `listen` runs for
// Effect::Listen (the tap clips' handler).
void installScript(Clip& self, const FrameScript& script, std::function<void()> listen = {});

// The contract of a scripted class: no children, frames up to the script's largest.
ClassContract scriptContract(const FrameScript& script);

// ---- ScriptedClip -----------------------------------------------------------

// The one behaviour of every class whose code is its frame script alone.
class ScriptedClip : public Behaviour {
public:
    explicit ScriptedClip(std::shared_ptr<const FrameScript> script) : script_(std::move(script)) {}
    void attach(Clip& self) override { installScript(self, *script_); }

private:
    std::shared_ptr<const FrameScript> script_;
};

// Registers the class of the row `r` reads as a ScriptedClip running `script`
// (unless the row is bad, or the class taken: then it is reported).
void addScriptedClass(ClassRegistry& registry, RowReader& r, FrameScript script);

// ---- Reading rows -------------------------------------------------------------

// The effect names of the tables ("SeenC1", "SwitchParent", ...).
Effect readEffect(RowReader& r, const std::string& name, std::string_view key);
// `key`: a list of stages {name, from, unlock, stop}, each a locked span.
std::vector<LockedSpan> readStages(RowReader& r, std::string_view key = "stages");
// `key`: a list of [frame, "Effect"] pairs.
std::vector<FrameEffect> readFrameEffects(RowReader& r, std::string_view key = "effects");
// The largest frame any table row may name; the art check holds it to the symbol.
inline constexpr int kMaxTableFrame = 100000;

// ---- The tables --------------------------------------------------------------

// A clip that waits on frame 1 (and on any other wait frame) and runs its
// stages one after the other: each later stage is started by playing on from
// the stop frame before it. `atEnd` is what the final stop frame does.
struct AnimationRow {
    std::string className;
    std::vector<LockedSpan> stages;
    Effect atEnd = Effect::None;
    std::vector<int> waits = {1};
};

// Shown inside an animation that has already locked input: they play from
// frame 1 at once, never lock, and on their last frame stop and give input back.
struct NestedRow {
    std::string className;
    int last;
    Effect besides = Effect::None;
};

// ---- Registration -----------------------------------------------------------

// The staged and nested animations of scenes.json.
void registerAnimationClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems);

}  // namespace lk
