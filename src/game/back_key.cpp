#include "game/back_key.h"

#include "core/data.h"
#include "core/game_root.h"
#include "game/game_mc.h"
#include "runtime/stage.h"

namespace lk {

namespace {

// The top bar's back button (its class, as the level files place it).
constexpr const char* kBackButtonClass = "Symbol76copy_291";

// Whether an overlay of the root stands over the game: the pause panel or the
// wait prompt, which a player would have to deal with first.
bool overlayUp(GameRoot& root) {
    for (const char* name : {"pauseMclip", "waitMc"})
        if (Clip* o = root.overlay(name); o && o->frame() != 1) return true;
    return false;
}

}  // namespace

BackStep goBackOneScreen(Stage& stage) {
    GameRoot* root = GameRoot::of(stage);
    GameMc* game = GameMc::of(stage);
    if (!root || !game) return BackStep::Ignored;
    // A press being held (an item in the hand) is the player's; a tap made
    // now would end it as a lost press.
    if (stage.pointerIsDown()) return BackStep::Ignored;
    Clip& clip = game->clip();
    const std::string label = clip.label();
    if (label == "menu") return BackStep::Quit;

    if (label == "moregame" || label == "inst") {
        auto locked = Data::stageIns.lock();
        const bool inputOff = locked && (!locked->mouseEnabled() || !locked->mouseChildren());
        if (inputOff || overlayUp(*root)) return BackStep::Ignored;  // a page still moving, or paused
        clip.gotoAndStop("menu");
        return BackStep::Went;
    }

    if (GameMc::levelNumber(label) < 1) return BackStep::Ignored;  // between levels
    Clip* bar = clip.findByClass(kBackButtonClass);
    Clip* button = bar ? bar->child("m1") : nullptr;
    if (!button) return BackStep::Ignored;
    const Rect b = button->stageBounds();
    if (b.empty()) return BackStep::Ignored;
    const Point at = b.centre();
    const Clip* picked = stage.pick(at);
    if (!picked || !picked->within(*button)) return BackStep::Ignored;
    stage.pointerDown(at);
    stage.pointerUp(at);
    return BackStep::Went;
}

}  // namespace lk
