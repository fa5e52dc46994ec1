// The ad extension of scenario runs (`ads`, `ad ready|fail|start` in a
// script): the script says whether ads are supported, when a load is ready,
// which load is refused and when a shown rewarded video starts; the extension
// counts loads and shows so a script can check what the game asked for.
// Unsupported, it is a device without ads: loads are counted (the game
// asked) but nothing is ever ready, so nothing shows.
// The game bridge holds one for the whole process and calls newLaunch() on
// every start.
#pragma once

#include <string>

#include "core/ad_extension.h"
#include "core/game_bridge.h"

namespace lk {

class ScriptedAds final : public AdExtension {
public:
    bool supported = false;
    int interstitialLoads = 0, interstitialShows = 0, rewardedLoads = 0, rewardedShows = 0;

    // A new launch of the game: nothing subscribed and nothing on screen; what
    // the script said and counted so far stands.
    void newLaunch();
    void ready(AdKind kind) { slot(kind).ready = true; }
    void failNext(AdKind kind) { slot(kind).failNext = true; }
    bool bannerVisible() const { return bannerShown_ && bannerVisible_; }
    // The rewarded video on screen reports that it started: "" or why it cannot.
    std::string startRewarded();

    bool isSupported() override { return supported; }
    void init(const std::string&) override {}
    void subscribe(AdEvent event, const std::string& key, Listener listener) override;
    void removeBanner() override { bannerShown_ = false; }
    void requestBanner() override {}
    void showBanner(BannerSize, HAlign, VAlign) override { bannerShown_ = true; }
    void setBannerVisible(bool visible) override { bannerVisible_ = visible; }
    void loadInterstitial(const std::string& unit, bool showWhenLoaded) override;
    bool isInterstitialReady() override { return supported && interstitial_.ready; }
    void showInterstitial() override;
    void loadRewardedVideo(const std::string& unit, bool showWhenLoaded) override;
    bool isRewardedVideoReady() override { return supported && rewarded_.ready; }
    void showRewardedVideo() override;

private:
    struct Slot {
        bool ready = false;
        bool failNext = false;
    };
    Slot& slot(AdKind kind) { return kind == AdKind::Interstitial ? interstitial_ : rewarded_; }
    // Counts, then throws AdError when told to fail, else shows at once if asked to.
    void load(AdKind kind, int& counter, bool showWhenLoaded);
    // The ready ad of that kind goes on screen: used up and counted. False when none is ready.
    bool takeReady(AdKind kind, int& shows);

    Slot interstitial_, rewarded_;
    bool rewardedOnScreen_ = false;
    bool bannerShown_ = false, bannerVisible_ = false;
    AdListeners listeners_;
};

}  // namespace lk
