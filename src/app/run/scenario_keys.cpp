// Keys a player presses that mean something to the game, as the desktop game
// hands them over. Only the back key does: the window's own keys (full
// screen, screenshot) change nothing in play.
#include "app/run/scenario.h"

namespace lk {

std::string Scenario::cmdKey(const Args& a) {
    if (a[0].text != "escape") return "key takes escape, not '" + a[0].text + "'";
    // On the menu the desktop game would close here; headless there is
    // nothing to close, and the script plays on.
    bridge_->goBack(*stage_);
    return {};
}

}  // namespace lk
