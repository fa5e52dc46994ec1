/*
 * Ties symbol names to factories that make their behaviours, and lists the named children and
 * frame number those behaviours' attach() code relies on; StoreLink adds its own classes.
 */
#include "ads/ad_classes.h"

#include <memory>
#include <string>

#include "ads/hints.h"
#include "ads/overlays.h"
#include "ads/store_links.h"

namespace lk {

namespace {

ChildRequirement clip(std::string name) { return {std::move(name), ChildRequirement::Kind::Clip, {}}; }

}  // namespace

void registerAdClasses(ClassRegistry& r) {
    r.add("Symbol1copy61_2376", {{clip("back_btn")}, 2, {}}, [] { return std::make_unique<PauseOverlay>(); });
    // WaitPrompt looks up no child clips, so its list is empty; 50 matches its last frame action,
    // which returns to frame 1.
    r.add("Symbol226copy_2372", {{}, 50, {}}, [] { return std::make_unique<WaitPrompt>(); });
    r.add("Symbol48copy_2369", {{clip("m1"), clip("m2")}, 2, {}}, [] { return std::make_unique<SoundToggle>(); });
    r.add("Symbol31copy7_293", {{clip("video_ad")}, 1, {}}, [] { return std::make_unique<HintButton>(); });
    r.add("Symbol364_268", {{clip("ad_btn"), clip("back_btn")}, 2, {}}, [] { return std::make_unique<RewardOffer>(); });
    StoreLink::registerClasses(r);
}

}  // namespace lk
