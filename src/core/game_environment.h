// What the application hands the game before the root is built: where the
// player's data lives, which ad extension to use, the ad units, the checked
// walkthrough and store links, and where warnings go. Set once by the
// executable (or a test) before Stage::start.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace lk {

class AdExtension;

struct GameEnvironment {
    std::filesystem::path dataDir;  // folder of the progress store
    AdExtension* ads = nullptr;     // never null once set up; UnsupportedAds by default
    std::string bannerUnit, interstitialUnit, rewardedUnit;
    // Checked https or file URLs, "" where none is set (src/ads/game_settings.h).
    std::array<std::string, 7> walkthroughLinks;  // [0] = rooms 1-10 ... [6] = rooms 61-70
    std::array<std::string, 6> storeLinks;        // in the order of kStoreLinkKeys
    std::function<void(const std::string&)> warn;

    static GameEnvironment& current();
};

}  // namespace lk
