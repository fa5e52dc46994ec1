// The clips every level frame holds besides its room: the door, and the top
// bar's restart and back buttons.
#include "game/door_and_top_bar.h"

#include "core/game_root.h"
#include "game/game_mc.h"
#include "runtime/stage.h"

namespace lk {

// Door (Symbol180_984): frame 1 closed; reaching frame 2 finishes the level.
void Door::attach(Clip& self) {
    Clip* me = &self;
    self.setFrameAction(1, [me] { me->stop(); });
    self.setFrameAction(2, [me] {
        me->stop();
        if (GameMc* g = GameMc::of(me->stage())) g->gonext_fun();
    });
    // A tap says the door is locked; it opens nothing, sets nothing and
    // leaves input on, so the player can go straight on looking for the key.
    self.on(
        EventType::Click,
        [this, me](Event& e) {
            if (me->frame() != 1 || tapTakenInside(e, *me)) return;
            rattle_.start(*me);
            if (GameRoot* root = GameRoot::of(me->stage())) root->playSound(kRattleSound);
        },
        "rattle");
}

// Restart (Symbol169_288) and back (Symbol76copy_291): a tap on `m1` sends
// the game clip to `target_`.
void GameJumpButton::attach(Clip& self) {
    Clip* button = self.child("m1");
    if (!button) return;
    const std::string target = target_;
    Stage* stage = &self.stage();
    button->on(
        EventType::Click,
        [stage, target](Event&) {
            if (GameMc* g = GameMc::of(*stage)) g->clip().gotoAndStop(target);
        },
        "jump");
}

}  // namespace lk
