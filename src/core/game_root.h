// GameRoot: the application's root clip. It holds the game clip `gameMc` and
// the overlays `pauseMclip`, `sound_mc` and `waitMc`, keeps the device awake,
// pauses on deactivation, owns the progress store and the ad extension, plays
// the game's sounds and runs `solve_reset` on every level entry. Every clip
// reaches it as GameRoot::of(stage).
#pragma once

#include <memory>

#include "core/progress_store.h"
#include "runtime/clip.h"

namespace lk {

class Stage;
class AdExtension;

// What the root asks of the game clip's behaviour on every level entry: arm
// the level's boards. The game clip (GameMc, a layer above) gives it.
class LevelEntryListener {
public:
    virtual ~LevelEntryListener() = default;
    virtual void zoom_listener() = 0;
};

class GameRoot : public Behaviour {
public:
    static constexpr const char* kStoreName = "cqpdmhoidfmyzvxm";
    static GameRoot* of(Stage& stage);  // null before the game's root exists

    void attach(Clip& self) override;

    Clip& clip() const { return *self_; }
    Clip* gameMc() const;
    Clip* overlay(const char* name) const;  // pauseMclip, sound_mc, waitMc
    ProgressStore* sharedobj() const { return sharedobj_.get(); }
    // What the game writes under its keys; the store holds a file to these.
    static ProgressStore::Rules progressRules();

    void playSound(const std::string& name);
    void solve_reset();  // the level-entry routine; gameMc must be on its level frame

    // Ad control (src/core/game_root_ads.cpp).
    bool adsReady = false;
    std::string bta, ita, RV;
    void initAds();
    void startpageadscallfun();
    void preloadInterstitialAd();
    void showPendingInterstitial();
    void preloadRewardedVideoAd();
    void myPendingRewardedVideo();
    void onFailedReceiveAd() {}
    void onReceiveAd() {}
    void onScreenPresented() {}
    void onScreenDismissed() {}
    void onLeaveApplication() {}
    void onRewardedVideoOpened() {}
    void onRewardedVideoClosed() {}
    void onRewardedVideoStarted();
    void onRewardedVideoRewarded() {}

private:
    void frame1();
    void onActivate();
    void onDeactivate();
    void restoreProgress();
    AdExtension& ads() const;

    Clip* self_ = nullptr;
    std::unique_ptr<ProgressStore> sharedobj_;
};

}  // namespace lk
