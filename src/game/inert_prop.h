// A prop that hides nothing (a clock, a crate, a bust, a framed picture)
// but still answers a tap: it shakes a little and plays `nothing_here`, so a
// player who tries it learns at once that it is only decoration. The kit
// binds it as class `inert_prop` on any symbol; it needs no children and no
// frames. It is no puzzle: it never locks input, raises no flag and is no
// placed class of a room's plan.
#pragma once

#include "game/shake.h"
#include "runtime/classes.h"
#include "runtime/clip.h"

namespace lk {

class InertProp : public Behaviour {
public:
    static constexpr const char* kClass = "inert_prop";
    static constexpr const char* kSound = "nothing_here";
    void attach(Clip& self) override;

private:
    Shake wiggle_;
};

void registerInertProp(ClassRegistry& registry);

}  // namespace lk
