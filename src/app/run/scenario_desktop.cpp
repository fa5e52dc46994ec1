// What the desktop game hands a recording that the rest of the script
// language has no word for: the back key, and a device with no sound (from
// the start, or found after the first frame). The window's own keys (full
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

std::string Scenario::cmdSound(const Args& a) {
    if (a[0].text != "none") return "sound takes none, not '" + a[0].text + "'";
    soundAvailable_ = false;  // a later start is on a device without sound too
    // After start it is the desktop's late word: audio opened after the first
    // frame and found no device, and the game hears it now.
    if (stage_) platform_->setSoundAvailable(false);
    return {};
}

}  // namespace lk
