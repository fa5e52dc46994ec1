// What the application hands the game before the root is built: where the
// player's data lives, which ad extension to use, the ad units, and where
// warnings go. Set once by the executable (or a test) before Stage::start.
#pragma once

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
    std::function<void(const std::string&)> warn;

    static GameEnvironment& current();
};

}  // namespace lk
