// GameRoot: the application's root clip. It holds the game clip `gameMc` and
// the overlays `pauseMclip`, `sound_mc` and `waitMc`, keeps the device awake,
// pauses on deactivation, owns the progress store (claiming the data folder
// for this game, src/core/data_folder.h) and the notice that tells the
// player what became of their progress, talks to the launch's ad extension,
// plays the game's sounds and runs `solve_reset` on every level entry. It takes the launch's GameEnvironment from its stage when it is
// built. Every clip reaches it as GameRoot::of(stage).
#pragma once

#include <memory>

#include "core/ad_extension.h"
#include "core/data_folder.h"
#include "core/game_environment.h"
#include "core/progress_notice.h"
#include "core/progress_store.h"
#include "runtime/clip.h"

namespace lk {

class Stage;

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

    ~GameRoot() override;  // a save still pending is tried once more
    void attach(Clip& self) override;

    Clip& clip() const { return *self_; }
    Clip* gameMc() const;
    Clip* overlay(const char* name) const;  // pauseMclip, sound_mc, waitMc
    ProgressStore* sharedobj() const { return sharedobj_.get(); }  // null on a stage started without a launch
    // What the application handed this launch: settings, links, data folder.
    const GameEnvironment& environment() const { return *env_; }
    // The launch's ad extension; one that supports nothing when it names none.
    AdExtension& ads() { return env_->ads ? *env_->ads : noAds_; }
    // What the game writes under its keys; the store holds a file to these.
    static ProgressStore::Rules progressRules();
    // What a player is told about their progress, as the notice shows it
    // (a title over a detail); for the store's reports and a busy folder.
    static std::pair<std::string, std::string> noticeText(const StoreReport& report);
    static std::pair<std::string, std::string> busyFolderText();
    // A short notice over play (src/core/progress_notice.h).
    void showNotice(const std::pair<std::string, std::string>& text);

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
    void openStore();

    Clip* self_ = nullptr;
    const GameEnvironment* env_ = nullptr;  // the stage's launch, which outlives the root
    bool launched_ = false;  // false: the stage was handed no launch
    UnsupportedAds noAds_;
    std::shared_ptr<DataFolderClaim> folder_;  // this game's hold on the data folder
    std::unique_ptr<ProgressNotice> notice_;
    std::unique_ptr<ProgressStore> sharedobj_;
};

}  // namespace lk
