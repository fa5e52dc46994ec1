#include "ads/scripted_ads.h"

namespace lk {

void ScriptedAds::newLaunch() {
    listeners_.clear();
    rewardedOnScreen_ = false;
    bannerShown_ = bannerVisible_ = false;
}

std::string ScriptedAds::startRewarded() {
    if (!rewardedOnScreen_) return "no rewarded video is on screen (the game has not shown one)";
    listeners_.emit(AdEvent::RewardedVideoStarted);
    return {};
}

void ScriptedAds::subscribe(AdEvent event, const std::string& key, Listener listener) {
    listeners_.add(event, key, std::move(listener));
}

// A load is counted even when it is refused: the game did ask.
void ScriptedAds::load(AdKind kind, int& counter) {
    ++counter;
    Slot& s = slot(kind);
    if (s.failNext) {
        s.failNext = false;
        throw AdError(kind == AdKind::Interstitial ? "scripted: interstitial load refused"
                                                   : "scripted: rewarded video load refused");
    }
}

void ScriptedAds::loadInterstitial(const std::string&, bool showWhenLoaded) {
    load(AdKind::Interstitial, interstitialLoads);
    if (showWhenLoaded) showInterstitial();
}

void ScriptedAds::showInterstitial() {
    if (!isInterstitialReady()) return;
    interstitial_.ready = false;
    ++interstitialShows;
    listeners_.emit(AdEvent::ScreenPresented);
}

void ScriptedAds::loadRewardedVideo(const std::string&, bool showWhenLoaded) {
    load(AdKind::Rewarded, rewardedLoads);
    if (showWhenLoaded) showRewardedVideo();
}

void ScriptedAds::showRewardedVideo() {
    if (!isRewardedVideoReady()) return;
    rewarded_.ready = false;
    rewardedOnScreen_ = true;
    ++rewardedShows;
    listeners_.emit(AdEvent::RewardedVideoOpened);
}

}  // namespace lk
