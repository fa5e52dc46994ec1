// What the application hands the game for one launch: where the player's data
// lives, which ad extension to use, the ad units, the checked walkthrough and
// store links, and where warnings go. The composition root builds one at every
// start and hands it to the new stage (Stage::setLaunch) before Stage::start;
// the root clip reads it there (GameRoot::environment) and everything else
// asks the root.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace lk {

class AdExtension;

struct GameEnvironment {
    std::filesystem::path dataDir;  // folder of the progress store
    AdExtension* ads = nullptr;     // null: the launch plays as a device without ads
    std::string bannerUnit, interstitialUnit, rewardedUnit;
    // Checked https or file URLs, "" where none is set (src/ads/game_settings.h).
    std::array<std::string, 7> walkthroughLinks;  // [0] = rooms 1-10 ... [6] = rooms 61-70
    std::array<std::string, 6> storeLinks;        // in the order of kStoreLinkKeys
    std::function<void(const std::string&)> warn;
};

}  // namespace lk
