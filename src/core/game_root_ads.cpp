// GameRoot, its ad operations (the rest of the class is in game_root.cpp):
// when banners, interstitials and rewarded videos are asked for and shown. Ad
// trouble never reaches the player: refused loads are dropped, and nothing
// here touches the input lock.
#include "core/ad_extension.h"
#include "core/data.h"
#include "core/game_root.h"

namespace lk {

void GameRoot::initAds() {
    AdExtension& ext = ads();
    if (!ext.isSupported()) return;
    adsReady = true;
    ext.init(bta);
    // Keys make a second initialisation subscribe nothing new.
    struct Row {
        AdEvent event;
        const char* key;
        void (GameRoot::*handler)();
    };
    static const Row kHandlers[] = {
        {AdEvent::FailedReceiveAd, "onFailedReceiveAd", &GameRoot::onFailedReceiveAd},
        {AdEvent::ReceiveAd, "onReceiveAd", &GameRoot::onReceiveAd},
        {AdEvent::ScreenPresented, "onScreenPresented", &GameRoot::onScreenPresented},
        {AdEvent::ScreenDismissed, "onScreenDismissed", &GameRoot::onScreenDismissed},
        {AdEvent::LeaveApplication, "onLeaveApplication", &GameRoot::onLeaveApplication},
        {AdEvent::RewardedVideoOpened, "onRewardedVideoOpened", &GameRoot::onRewardedVideoOpened},
        {AdEvent::RewardedVideoClosed, "onRewardedVideoClosed", &GameRoot::onRewardedVideoClosed},
        {AdEvent::RewardedVideoStarted, "onRewardedVideoStarted", &GameRoot::onRewardedVideoStarted},
        {AdEvent::RewardedVideoRewarded, "onRewardedVideoRewarded", &GameRoot::onRewardedVideoRewarded},
    };
    for (const auto& row : kHandlers) {
        auto handler = row.handler;
        ext.subscribe(row.event, row.key, [this, handler](const AdEventInfo&) { (this->*handler)(); });
    }
}

void GameRoot::startpageadscallfun() {
    if (!adsReady) return;
    AdExtension& ext = ads();
    ext.removeBanner();
    ext.requestBanner();
    ext.showBanner(BannerSize::Standard, HAlign::Centre, VAlign::Bottom);
    ext.setBannerVisible(true);
}

namespace {

// A load the extension refuses (AdError, e.g. while an earlier video is still
// on screen) is dropped: the next scheduled request tries again.
template <class Load>
void loadOrDrop(Load load) {
    try {
        load();
    } catch (const AdError&) {}
}

}  // namespace

void GameRoot::preloadInterstitialAd() {
    loadOrDrop([this] { ads().loadInterstitial(ita, false); });
}

void GameRoot::showPendingInterstitial() {
    if (ads().isInterstitialReady()) ads().showInterstitial();
}

void GameRoot::preloadRewardedVideoAd() {
    loadOrDrop([this] { ads().loadRewardedVideo(RV, false); });
}

void GameRoot::myPendingRewardedVideo() {
    if (ads().isRewardedVideoReady()) ads().showRewardedVideo();
    else preloadRewardedVideoAd();
}

// The hint unlocks when the video starts, so closing it early keeps the hint.
void GameRoot::onRewardedVideoStarted() { Data::hint = true; }

}  // namespace lk
