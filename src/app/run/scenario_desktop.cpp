// What the desktop game hands a recording that the rest of the script
// language has no word for: the back key, and a device with no sound. The
// window's own keys (full screen, screenshot) change nothing in play.
#include "app/run/scenario.h"

namespace lk {

std::string Scenario::cmdKey(const Args& a) {
    if (a[0].text != "escape") return "key takes escape, not '" + a[0].text + "'";
    // On the menu the desktop game would close here; headless there is
    // nothing to close, and the script plays on.
    bridge_->goBack(*stage_);
    return {};
}

std::string Scenario::cmdSound(const Args& a) {
    if (a[0].text != "none") return "sound takes none, not '" + a[0].text + "'";
    if (stage_) return "sound none must come before start";
    soundAvailable_ = false;  // the platform takes it at start
    return {};
}

}  // namespace lk
