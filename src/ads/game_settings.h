// The settings of ads, hints and store links: three ad-unit identifiers,
// seven walkthrough links (one per band of ten rooms, 1-70) and six store
// links. assets/settings.json holds the defaults; a settings.json in the
// player's data folder may override any key. A bad entry is reported with its
// file and key and keeps its earlier value. Links are kept only as checked
// https or file URLs (a plain path becomes a file URL), or empty.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace lk {

constexpr int kWalkthroughBands = 7;
constexpr int kStoreLinkCount = 6;
// The store links' keys, in the order of GameSettings::storeLinks.
inline constexpr std::array<const char*, kStoreLinkCount> kStoreLinkKeys = {"game1", "game2", "game3",
                                                                            "game4", "game5", "maker"};
constexpr const char* kSettingsFile = "settings.json";

struct GameSettings {
    std::string bannerUnit, interstitialUnit, rewardedUnit;
    std::array<std::string, kWalkthroughBands> walkthroughLinks;  // [0] = rooms 1-10
    std::array<std::string, kStoreLinkCount> storeLinks;          // "" = no link, its clip hidden
};

using SettingsWarn = std::function<void(const std::string&)>;

// The defaults of the assets folder, then the player's overrides. A missing
// defaults file is reported; a missing player's file is not.
GameSettings loadGameSettings(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir,
                              const SettingsWarn& warn);

// Applies one settings file over `settings`; plain paths in it are taken
// relative to the file's folder. Returns false when the file does not exist.
bool applySettingsFile(const std::filesystem::path& file, GameSettings& settings, const SettingsWarn& warn);

// Checks a link as written in a settings file. Returns "" and sets `url` (""
// for an empty link, else an https or file URL), or says what is wrong.
std::string checkLink(const std::string& text, const std::filesystem::path& base, std::string& url);

}  // namespace lk
