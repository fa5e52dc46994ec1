/*
 * Answers a click on a bound clip with a shake and a sound, changing no game state here.
 */
#include "game/inert_prop.h"

#include <memory>

#include "core/game_root.h"
#include "runtime/stage.h"

namespace lk {

void InertProp::attach(Clip& self) {
    Clip* me = &self;
    self.on(
        EventType::Click,
        [this, me](Event& e) {
            if (tapTakenInside(e, *me)) return;
            wiggle_.start(*me);
            // With no game root the shake still runs, just silently.
            if (GameRoot* root = GameRoot::of(me->stage())) root->playSound(kSound);
        },
        "nothing_here");
}

void registerInertProp(ClassRegistry& r) {
    // Each call makes a new behaviour, so no two share a `wiggle_`.
    r.add(InertProp::kClass, {{}, 1, {}}, [] { return std::make_unique<InertProp>(); });
}

}  // namespace lk
