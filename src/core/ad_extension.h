// The ad extension: the device facility that loads and shows banners,
// interstitials and rewarded videos. Only the game root talks to it. Three
// implementations exist: "unsupported" (no ads at all), "house" (the desktop
// default, the game's own panels) and "scripted" (scenario tests decide
// readiness, failures and events).
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace lk {

enum class AdEvent {
    FailedReceiveAd,        // a banner failed to load
    ReceiveAd,              // a banner was received
    ScreenPresented,        // a full-screen ad was presented
    ScreenDismissed,        // a full-screen ad was dismissed
    LeaveApplication,       // the player left the game through an ad
    RewardedVideoOpened,
    RewardedVideoClosed,
    RewardedVideoStarted,
    RewardedVideoRewarded,  // carries an amount and a reward type
};
constexpr int kAdEventCount = 9;

struct AdEventInfo {
    AdEvent kind = AdEvent::ReceiveAd;
    double rewardAmount = 0;
    std::string rewardType;
};

// Raised by a load the extension refuses (for example while a rewarded video
// is still on screen).
class AdError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class BannerSize { Standard };
enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

class AdExtension {
public:
    using Listener = std::function<void(const AdEventInfo&)>;
    virtual ~AdExtension() = default;

    virtual bool isSupported() = 0;
    virtual void init(const std::string& bannerUnit) = 0;
    // Subscribing again under the same key replaces nothing and adds nothing,
    // so each event reaches each handler once.
    virtual void subscribe(AdEvent event, const std::string& key, Listener listener) = 0;
    virtual void removeBanner() = 0;
    virtual void requestBanner() = 0;
    virtual void showBanner(BannerSize size, HAlign h, VAlign v) = 0;
    virtual void setBannerVisible(bool visible) = 0;
    virtual void loadInterstitial(const std::string& unit, bool showWhenLoaded) = 0;  // may throw AdError
    virtual bool isInterstitialReady() = 0;
    virtual void showInterstitial() = 0;
    virtual void loadRewardedVideo(const std::string& unit, bool showWhenLoaded) = 0;  // may throw AdError
    virtual bool isRewardedVideoReady() = 0;
    virtual void showRewardedVideo() = 0;
};

// The subscriptions an extension keeps: one listener per event and key, so a
// second subscription under a key it already holds adds nothing and each
// event reaches each handler once.
class AdListeners {
public:
    void add(AdEvent event, const std::string& key, AdExtension::Listener listener);
    // Runs every listener of info.kind, on a snapshot so a listener may subscribe more.
    void emit(const AdEventInfo& info) const;
    void emit(AdEvent event) const;
    void clear() { listeners_.clear(); }

private:
    std::map<std::pair<AdEvent, std::string>, AdExtension::Listener> listeners_;
};

// A device without ads: nothing is ever ready and nothing happens.
class UnsupportedAds final : public AdExtension {
public:
    bool isSupported() override { return false; }
    void init(const std::string&) override {}
    void subscribe(AdEvent, const std::string&, Listener) override {}
    void removeBanner() override {}
    void requestBanner() override {}
    void showBanner(BannerSize, HAlign, VAlign) override {}
    void setBannerVisible(bool) override {}
    void loadInterstitial(const std::string&, bool) override {}
    bool isInterstitialReady() override { return false; }
    void showInterstitial() override {}
    void loadRewardedVideo(const std::string&, bool) override {}
    bool isRewardedVideoReady() override { return false; }
    void showRewardedVideo() override {}
};

}  // namespace lk
