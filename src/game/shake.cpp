#include "game/shake.h"

#include <iterator>

#include "runtime/stage.h"

namespace lk {

namespace {

// Offsets from the resting x, each reached in an equal share of the time;
// the last is the resting place itself.
constexpr double kOffsets[] = {4, -4, 3, -2, 0};
constexpr int kSteps = static_cast<int>(std::size(kOffsets));

}  // namespace

void Shake::start(Clip& clip) {
    // A shake whose tween was taken over (something else moved the clip) is
    // over: where the clip stands now is where it rests.
    if (!running_ || !clip.stage().tweens().isTweening(clip)) restX_ = clip.x();
    running_ = true;
    step(clip, 0);
}

void Shake::step(Clip& clip, int index) {
    if (index == kSteps) {
        running_ = false;
        return;
    }
    // The behaviour that owns this shake lives as long as its clip.
    clip.stage().tween(clip, {{TweenProp::X, restX_ + kOffsets[index]}}, kSeconds / kSteps,
                       whileAlive(clip, [this, &clip, index] { step(clip, index + 1); }), Easing::Linear);
}

bool tapTakenInside(const Event& e, const Clip& self) {
    for (const Clip* c = e.target; c && c != &self; c = c->parent())
        if (c->buttonMode() || c->hasListener(EventType::Click) || c->hasListener(EventType::Press)) return true;
    return false;
}

}  // namespace lk
