#include "ads/house_ads.h"

#include <algorithm>
#include <cmath>

#include "runtime/stage.h"

namespace lk {

namespace {

constexpr const char* kBannerSymbol = "house_banner";
constexpr const char* kInterstitialSymbol = "house_interstitial";
constexpr const char* kRewardedSymbol = "house_rewarded";
constexpr double kBannerW = 320, kBannerH = 50;  // the standard banner size

}  // namespace

void HouseAds::newLaunch(Stage& stage) {
    // The stage before took its clips and timers with it.
    stage_ = &stage;
    listeners_.clear();
    interstitial_ = {};
    rewarded_ = {};
    videoElapsedMs_ = 0;
    bannerLoaded_ = bannerShown_ = bannerVisible_ = false;
    bannerTimer_ = 0;
    banner_.reset();
}

void HouseAds::subscribe(AdEvent event, const std::string& key, Listener listener) {
    listeners_.add(event, key, std::move(listener));
}

void HouseAds::cancel(int& timer) {
    if (timer && stage_) stage_->timers().cancel(timer);
    timer = 0;
}

// ---- Banner -------------------------------------------------------------------

void HouseAds::removeBanner() {
    cancel(bannerTimer_);
    if (auto b = banner_.lock()) b->removeFromParent();
    banner_.reset();
    bannerLoaded_ = bannerShown_ = false;
}

void HouseAds::requestBanner() {
    if (!stage_ || bannerTimer_ || bannerLoaded_) return;
    bannerTimer_ = stage_->after(kLoadMs, [this] {
        bannerTimer_ = 0;
        bannerLoaded_ = true;
        listeners_.emit(AdEvent::ReceiveAd);
        placeBanner();
    });
}

void HouseAds::showBanner(BannerSize, HAlign h, VAlign v) {
    bannerShown_ = true;
    bannerH_ = h;
    bannerV_ = v;
    placeBanner();
}

void HouseAds::setBannerVisible(bool visible) {
    bannerVisible_ = visible;
    placeBanner();
}

void HouseAds::placeBanner() {
    if (!stage_ || !stage_->started() || !bannerLoaded_ || !bannerShown_) return;
    auto b = banner_.lock();
    if (!b) {
        b = stage_->create(kBannerSymbol);
        b->setName("house_banner");
        // A strip to look at, never to touch: taps fall through to the game.
        b->setMouseEnabled(false);
        b->setMouseChildren(false);
        stage_->root().addChild(b);
        banner_ = b;
    }
    const double w = stage_->width(), h = stage_->height();
    b->setX(bannerH_ == HAlign::Left ? kBannerW / 2 : bannerH_ == HAlign::Right ? w - kBannerW / 2 : w / 2);
    b->setY(bannerV_ == VAlign::Top ? kBannerH / 2 : bannerV_ == VAlign::Middle ? h / 2 : h - kBannerH / 2);
    b->setVisible(bannerVisible_);
}

// ---- Full-screen ads ------------------------------------------------------------

// A load is refused while that kind's ad is on screen, and joins one already
// under way or done: one ad of each kind is kept at a time.
void HouseAds::load(FullScreen& ad, const char* what, void (HouseAds::*show)(), bool showWhenLoaded) {
    if (ad.state == State::Showing) throw AdError(std::string("house: ") + what + " is still on screen");
    ad.showWhenLoaded = ad.showWhenLoaded || showWhenLoaded;
    if (ad.state != State::None || !stage_) return;
    ad.state = State::Loading;
    ad.timer = stage_->after(kLoadMs, [this, &ad, show] {
        ad.timer = 0;
        ad.state = State::Ready;
        if (ad.showWhenLoaded) (this->*show)();
    });
}

// A loaded full-screen ad goes up as its panel; null when none is ready or
// there is no game on the stage to cover.
std::shared_ptr<Clip> HouseAds::openPanel(FullScreen& ad, const char* symbol) {
    if (ad.state != State::Ready || !stage_ || !stage_->started()) return nullptr;
    auto panel = stage_->create(symbol);
    panel->setName(symbol);
    stage_->root().addChild(panel);  // on top of the game, its overlays and the banner
    ad.panel = panel;
    ad.state = State::Showing;
    return panel;
}

void HouseAds::closePanel(FullScreen& ad) {
    cancel(ad.timer);
    if (auto p = ad.panel.lock()) p->removeFromParent();
    ad.panel.reset();
    ad.state = State::None;
    ad.showWhenLoaded = false;
}

void HouseAds::loadInterstitial(const std::string&, bool showWhenLoaded) {
    load(interstitial_, "an interstitial", &HouseAds::showInterstitial, showWhenLoaded);
}

void HouseAds::showInterstitial() {
    auto panel = openPanel(interstitial_, kInterstitialSymbol);
    if (!panel) return;
    if (Clip* close = panel->child("close_btn")) {
        close->setVisible(false);
        close->on(EventType::Click, [this](Event&) { closeInterstitial(); }, "close");
    }
    interstitial_.timer = stage_->after(kCloseAfterMs, [this] {
        interstitial_.timer = 0;
        if (auto p = interstitial_.panel.lock())
            if (Clip* close = p->child("close_btn")) close->setVisible(true);
    });
    listeners_.emit(AdEvent::ScreenPresented);
}

void HouseAds::closeInterstitial() {
    closePanel(interstitial_);
    listeners_.emit(AdEvent::ScreenDismissed);
}

void HouseAds::loadRewardedVideo(const std::string&, bool showWhenLoaded) {
    load(rewarded_, "a rewarded video", &HouseAds::showRewardedVideo, showWhenLoaded);
}

// The video plays as soon as its panel is up; the player may close it at any
// moment, and only one that runs to its end grants the reward.
void HouseAds::showRewardedVideo() {
    auto panel = openPanel(rewarded_, kRewardedSymbol);
    if (!panel) return;
    videoElapsedMs_ = 0;
    if (Clip* close = panel->child("close_btn")) close->on(EventType::Click, [this](Event&) { closeVideo(); }, "close");
    rewarded_.timer = stage_->every(kVideoStepMs, [this] { videoStep(); });
    listeners_.emit(AdEvent::RewardedVideoOpened);
    showProgress();
    listeners_.emit(AdEvent::RewardedVideoStarted);
}

void HouseAds::videoStep() {
    videoElapsedMs_ = std::min(videoElapsedMs_ + kVideoStepMs, kVideoMs);
    showProgress();
    if (videoElapsedMs_ < kVideoMs) return;
    cancel(rewarded_.timer);
    AdEventInfo info;
    info.kind = AdEvent::RewardedVideoRewarded;
    info.rewardAmount = 1;
    info.rewardType = "walkthrough";
    listeners_.emit(info);
}

void HouseAds::showProgress() {
    auto panel = rewarded_.panel.lock();
    if (!panel) return;
    // A bar of no width would have no inverse for hit tests; 1 % reads as empty.
    if (Clip* bar = panel->child("bar")) bar->setScaleX(std::max(videoElapsedMs_ / kVideoMs, 0.01));
    if (Clip* secs = panel->child("secs")) {
        const int left = static_cast<int>(std::ceil((kVideoMs - videoElapsedMs_) / 1000.0));
        secs->setText(left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned. Thanks for watching!");
    }
}

void HouseAds::closeVideo() {
    closePanel(rewarded_);
    listeners_.emit(AdEvent::RewardedVideoClosed);
}

}  // namespace lk
