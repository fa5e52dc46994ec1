/*
 * Plays the part of an ad network whose outcomes a script decides. A load goes through load(),
 * which counts it, may throw, and may go straight on to a show. A show goes through takeReady(),
 * which uses up the slot's ready flag before any event is emitted to the listeners subscribed
 * since the last newLaunch().
 */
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
void ScriptedAds::load(AdKind kind, int& counter, bool showWhenLoaded) {
    ++counter;
    Slot& s = slot(kind);
    // The refusal is used up before the throw, so it hits one load only. Loading never sets ready:
    // with showWhenLoaded, the show happens only if the slot was marked ready beforehand.
    if (s.failNext) {
        s.failNext = false;
        throw AdError(kind == AdKind::Interstitial ? "scripted: interstitial load refused"
                                                   : "scripted: rewarded video load refused");
    }
    if (!showWhenLoaded) return;
    if (kind == AdKind::Interstitial) showInterstitial();
    else showRewardedVideo();
}

bool ScriptedAds::takeReady(AdKind kind, int& shows) {
    Slot& s = slot(kind);
    if (!supported || !s.ready) return false;
    s.ready = false;
    ++shows;
    return true;
}

void ScriptedAds::loadInterstitial(const std::string&, bool showWhenLoaded) {
    load(AdKind::Interstitial, interstitialLoads, showWhenLoaded);
}

void ScriptedAds::showInterstitial() {
    if (takeReady(AdKind::Interstitial, interstitialShows)) listeners_.emit(AdEvent::ScreenPresented);
}

void ScriptedAds::loadRewardedVideo(const std::string&, bool showWhenLoaded) {
    load(AdKind::Rewarded, rewardedLoads, showWhenLoaded);
}

void ScriptedAds::showRewardedVideo() {
    if (!takeReady(AdKind::Rewarded, rewardedShows)) return;
    // Set before the event goes out, so a listener that calls startRewarded() at once finds the
    // video on screen.
    rewardedOnScreen_ = true;
    listeners_.emit(AdEvent::RewardedVideoOpened);
}

}  // namespace lk
