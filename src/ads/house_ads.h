// The desktop's ad extension: with no ad network on a desktop, the game shows
// its own panels, library symbols added on top of the root: a 320 x 50 bottom
// banner promoting the walkthroughs, an interstitial card that can be closed
// after 3 s and a 10 s rewarded "video" with a progress bar. Loads complete
// after a simulated delay; a load of a kind whose ad is on screen throws
// AdError. The game bridge calls newLaunch() with each new stage.
#pragma once

#include <memory>
#include <string>

#include "core/ad_extension.h"

namespace lk {

class Clip;
class Stage;

class HouseAds final : public AdExtension {
public:
    static constexpr double kLoadMs = 1200;          // a load's simulated network time
    static constexpr double kCloseAfterMs = 3000;    // before the interstitial can be closed
    static constexpr double kVideoMs = 10000;        // the rewarded video's length
    static constexpr double kVideoStepMs = 100;      // how often its progress bar moves

    // Forgets the panels, timers and subscriptions of the run before.
    void newLaunch(Stage& stage);

    bool isSupported() override { return true; }
    void init(const std::string&) override {}
    void subscribe(AdEvent event, const std::string& key, Listener listener) override;
    void removeBanner() override;
    void requestBanner() override;
    void showBanner(BannerSize size, HAlign h, VAlign v) override;
    void setBannerVisible(bool visible) override;
    void loadInterstitial(const std::string& unit, bool showWhenLoaded) override;
    bool isInterstitialReady() override { return interstitial_.state == State::Ready; }
    void showInterstitial() override;
    void loadRewardedVideo(const std::string& unit, bool showWhenLoaded) override;
    bool isRewardedVideoReady() override { return rewarded_.state == State::Ready; }
    void showRewardedVideo() override;

private:
    enum class State { None, Loading, Ready, Showing };
    struct FullScreen {
        State state = State::None;
        bool showWhenLoaded = false;
        std::weak_ptr<Clip> panel;
        int timer = 0;  // the load, the close button's delay or the video's progress
    };

    void load(FullScreen& ad, const char* what, void (HouseAds::*show)(), bool showWhenLoaded);
    std::shared_ptr<Clip> openPanel(FullScreen& ad, const char* symbol);
    void closePanel(FullScreen& ad);
    void closeInterstitial();
    void videoStep();     // one step of the video's clock
    void showProgress();  // the bar and the count as the clock stands
    void closeVideo();
    void placeBanner();
    void cancel(int& timer);

    Stage* stage_ = nullptr;
    AdListeners listeners_;
    FullScreen interstitial_, rewarded_;
    double videoElapsedMs_ = 0;

    // The banner shows once it has loaded and been asked for, at the
    // alignment it was asked for.
    bool bannerLoaded_ = false, bannerShown_ = false, bannerVisible_ = false;
    HAlign bannerH_ = HAlign::Centre;
    VAlign bannerV_ = VAlign::Bottom;
    int bannerTimer_ = 0;
    std::weak_ptr<Clip> banner_;
};

}  // namespace lk
