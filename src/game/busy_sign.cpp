#include "game/busy_sign.h"

#include "core/data.h"
#include "runtime/stage.h"

namespace lk {

namespace {

// Whether `target` stands above `locked` in the stacking order: under their
// nearest common parent, target's branch is the later child. An ancestor of
// `locked` lies beneath it, and what is inside it is no higher.
bool above(const Clip& target, const Clip& locked) {
    if (target.within(locked)) return false;
    for (const Clip* t = &target; const Clip* common = t->parent(); t = common) {
        if (!locked.within(*common)) continue;
        const Clip* l = &locked;
        while (l->parent() != common) l = l->parent();
        return common->childIndex(t) > common->childIndex(l);
    }
    return false;
}

}  // namespace

void BusySign::arm(Clip& game) {
    std::shared_ptr<BusySign> sign(new BusySign(game.stage()));
    // On the stage, which hears every press whatever the input switches say;
    // it runs after the press went to whatever took it.
    game.stage().on(EventType::Press,
                    whileAlive(game,
                               [sign](Event& e) {
                                   if (dropped(e.stage, e.target)) sign->show(e.stage);
                               }),
                    "busy_sign");
}

bool BusySign::dropped(Point at, const Clip* target) {
    auto locked = Data::stageIns.lock();
    if (!locked || (locked->mouseEnabled() && locked->mouseChildren())) return false;
    if (!locked->onStage() || !locked->shownWithParents()) return false;
    // A press that reached the game was not dropped (a press on a board
    // that starts its zoom turns the lock on while it is handled).
    if (target && target->within(*locked)) return false;
    // The root's live overlays (the pause button and panel, the sound
    // toggle, the wait prompt) stand above the game and take their presses.
    // One that its own press took off the stage (the sound toggle's face
    // swaps for the other) was live too.
    if (target && (!target->onStage() || above(*target, *locked))) return false;
    return locked->hitTestPoint(at, true);
}

void BusySign::show(Point at) {
    if (!stage_.started()) return;
    Clip& root = stage_.root();
    Clip* sign = root.child(kInstance);
    if (!sign) {
        if (!stage_.findSymbol(kSymbol)) {
            if (!missingTold_) stage_.warn(std::string("the library has no ") + kSymbol + "; busy taps show nothing");
            missingTold_ = true;
            return;
        }
        sign = root.addChild(stage_.create(kSymbol, kInstance));
        sign->setMouseEnabled(false);  // the sign never takes a tap itself
        sign->setMouseChildren(false);
    }
    root.toTop(sign);  // above whatever was added since, the notice and ad panels included
    const Point local = root.globalToLocal(at);
    stage_.tweens().killTweensOf(*sign);  // a second press restarts the fade
    sign->setX(local.x);
    sign->setY(local.y);
    sign->setRotation(0);
    sign->setAlpha(kShownAlpha);
    sign->setVisible(true);
    stage_.tween(*sign, {{TweenProp::Alpha, 0}, {TweenProp::Rotation, kTurnDeg}}, kFadeS,
                 whileAlive(*sign, [s = sign] { s->setVisible(false); }), Easing::QuadIn);
}

}  // namespace lk
