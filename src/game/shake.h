// A short side-to-side shake of a clip about where it rests: how the room
// says "not like that" to a tap (the locked door, a prop that hides nothing).
// It moves only x, a few pixels, for about a fifth of a second, and always
// ends where it started; input stays on throughout. The door's and the inert
// prop's behaviours each own one.
#pragma once

#include "runtime/clip.h"

namespace lk {

class Shake {
public:
    static constexpr double kSeconds = 0.2;  // the whole shake, all its steps

    // Shakes `clip`. A tap mid-shake starts it again from the same resting
    // place, so quick taps never walk the clip away from it.
    void start(Clip& clip);

private:
    void step(Clip& clip, int index);
    double restX_ = 0;
    bool running_ = false;
};

// Whether a tap that reached `self` was taken by a part of it that answers
// taps of its own (room 71's door holds its bolt pads): such a tap is that
// part's, not a knock on `self`.
bool tapTakenInside(const Event& e, const Clip& self);

}  // namespace lk
