// The game's side of GameBridge: its classes, its Data, its progress store,
// its input lock, and the scripted ad extension scenario runs talk to.
// Sections: scripted ads - the bridge
#include <map>
#include <utility>
#include <vector>

#include "ads/ad_extension.h"
#include "core/data.h"
#include "core/game_bridge.h"
#include "core/game_environment.h"
#include "core/game_root.h"
#include "core/progress_store.h"
#include "game/game_classes.h"
#include "game/game_mc.h"

namespace lk {

namespace {

// ---- Scripted ads -----------------------------------------------------------

// The ad extension of scenario runs: the script says whether ads are
// supported, when a load is ready, which load fails and when a shown rewarded
// video starts; the extension counts loads and shows so a script can check
// what the game asked for.
class ScriptedAds final : public AdExtension {
public:
    bool supported = false;
    int interstitialLoads = 0, interstitialShows = 0, rewardedLoads = 0, rewardedShows = 0;

    // A new launch of the game: nothing subscribed and nothing on screen; what
    // the script said and counted so far stands.
    void newLaunch() {
        listeners_.clear();
        rewardedOnScreen_ = false;
        bannerShown_ = bannerVisible_ = false;
    }
    void ready(AdKind kind) { slot(kind).ready = true; }
    void failNext(AdKind kind) { slot(kind).failNext = true; }
    bool bannerVisible() const { return bannerShown_ && bannerVisible_; }

    std::string startRewarded() {
        if (!rewardedOnScreen_) return "no rewarded video is on screen (the game has not shown one)";
        emit(AdEvent::RewardedVideoStarted);
        return {};
    }

    bool isSupported() override { return supported; }
    void init(const std::string&) override {}
    void subscribe(AdEvent event, const std::string& key, Listener listener) override {
        listeners_.try_emplace({event, key}, std::move(listener));  // a second subscription changes nothing
    }
    void removeBanner() override { bannerShown_ = false; }
    void requestBanner() override {}
    void showBanner(BannerSize, HAlign, VAlign) override { bannerShown_ = true; }
    void setBannerVisible(bool visible) override { bannerVisible_ = visible; }

    void loadInterstitial(const std::string&, bool showWhenLoaded) override {
        load(AdKind::Interstitial, interstitialLoads);
        if (showWhenLoaded && interstitial_.ready) showInterstitial();
    }
    bool isInterstitialReady() override { return interstitial_.ready; }
    void showInterstitial() override {
        if (!interstitial_.ready) return;
        interstitial_.ready = false;
        ++interstitialShows;
        emit(AdEvent::ScreenPresented);
    }
    void loadRewardedVideo(const std::string&, bool showWhenLoaded) override {
        load(AdKind::Rewarded, rewardedLoads);
        if (showWhenLoaded && rewarded_.ready) showRewardedVideo();
    }
    bool isRewardedVideoReady() override { return rewarded_.ready; }
    void showRewardedVideo() override {
        if (!rewarded_.ready) return;
        rewarded_.ready = false;
        rewardedOnScreen_ = true;
        ++rewardedShows;
        emit(AdEvent::RewardedVideoOpened);
    }

private:
    struct Slot {
        bool ready = false;
        bool failNext = false;
    };
    Slot& slot(AdKind kind) { return kind == AdKind::Interstitial ? interstitial_ : rewarded_; }

    // A load is counted even when it is refused: the game did ask.
    void load(AdKind kind, int& counter) {
        ++counter;
        Slot& s = slot(kind);
        if (s.failNext) {
            s.failNext = false;
            throw AdError(kind == AdKind::Interstitial ? "scripted: interstitial load refused"
                                                       : "scripted: rewarded video load refused");
        }
    }

    void emit(AdEvent event) {
        // Snapshot: a listener may subscribe more.
        std::vector<Listener> due;
        for (const auto& [k, l] : listeners_)
            if (k.first == event) due.push_back(l);
        AdEventInfo info;
        info.kind = event;
        for (const auto& l : due) l(info);
    }

    Slot interstitial_, rewarded_;
    bool rewardedOnScreen_ = false;
    bool bannerShown_ = false, bannerVisible_ = false;
    std::map<std::pair<AdEvent, std::string>, Listener> listeners_;
};

// ---- The bridge ---------------------------------------------------------------

class GameModule final : public GameBridge {
public:
    void registerClasses(ClassRegistry& registry) override { registerGameClasses(registry); }

    void configure(const LaunchSettings& settings) override { settings_ = settings; }

    void onStart(Stage&) override {
        Data::startOfRun();
        scripted_.newLaunch();
        GameEnvironment& env = GameEnvironment::current();
        env.dataDir = settings_.dataDir;
        env.warn = settings_.warn;
        // The house panels come with the game's own ad screens; until then a
        // desktop launch runs as a device without ads.
        env.ads = settings_.ads == LaunchSettings::Ads::Scripted ? static_cast<AdExtension*>(&scripted_)
                                                                 : static_cast<AdExtension*>(&unsupported_);
    }

    std::string gotoLabel(Stage& stage, const std::string& label) override {
        GameMc* game = GameMc::of(stage);
        if (!game) return "the game clip gameMc is not on the stage";
        Clip& clip = game->clip();
        if (clip.frameOf(label) == 0) return "gameMc has no frame labelled '" + label + "'";
        // The level select records which button sent the player before the jump.
        if (label.size() > 1 && label[0] == 's') {
            const int level = GameMc::levelNumber(label);
            if (level >= 1 && level <= GameMc::kLevels) Data::bullcount = level;
        }
        clip.gotoAndStop(label);
        return {};
    }

    std::optional<Value> dataField(const std::string& name) override { return Data::get(name); }
    bool setDataField(const std::string& name, const Value& value) override { return Data::set(name, value); }

    std::string storePreset(const std::string& key, const Value& value) override {
        std::string problem;
        ProgressStore store(settings_.dataDir, GameRoot::kStoreName, [&problem](const std::string& m) { problem = m; });
        store.open();
        if (!store.set(key, value)) return problem.empty() ? "the progress store refused the value" : problem;
        return {};
    }

    std::optional<Value> storeValue(const std::string& key) override {
        ProgressStore store(settings_.dataDir, GameRoot::kStoreName, settings_.warn);
        store.open();
        return store.get(key);
    }

    std::optional<bool> inputOn() override {
        auto clip = Data::stageIns.lock();
        if (!clip) return std::nullopt;
        return clip->mouseEnabled() && clip->mouseChildren();
    }

    void adsSupported(bool supported) override { scripted_.supported = supported; }
    void adReady(AdKind kind) override { scripted_.ready(kind); }
    void adFail(AdKind kind) override { scripted_.failNext(kind); }
    std::string adStartRewarded() override { return scripted_.startRewarded(); }

    std::optional<Value> adValue(const std::string& name) override {
        static const std::pair<const char*, int ScriptedAds::*> kCounters[] = {
            {"interstitial.loads", &ScriptedAds::interstitialLoads},
            {"interstitial.shows", &ScriptedAds::interstitialShows},
            {"rewarded.loads", &ScriptedAds::rewardedLoads},
            {"rewarded.shows", &ScriptedAds::rewardedShows},
        };
        for (const auto& [n, member] : kCounters)
            if (name == n) return Value{double(scripted_.*member)};
        if (name == "banner.visible") return Value{scripted_.bannerVisible()};
        return std::nullopt;
    }

private:
    LaunchSettings settings_;
    ScriptedAds scripted_;
    UnsupportedAds unsupported_;
};

}  // namespace

std::unique_ptr<GameBridge> makeGameBridge() { return std::make_unique<GameModule>(); }

}  // namespace lk
