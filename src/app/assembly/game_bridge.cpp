// The composition root: the game put together behind GameBridge. It gives
// the executables the game's classes, its Data, its progress store, its input
// lock, its settings, and the ad extension of each launch (the house panels on
// the desktop, the scripted one in scenario runs). Nothing else includes it.
#include <memory>
#include <utility>

#include "core/ad_extension.h"
#include "ads/game_settings.h"
#include "ads/house_ads.h"
#include "ads/scripted_ads.h"
#include "core/data.h"
#include "core/data_folder.h"
#include "core/game_bridge.h"
#include "core/game_environment.h"
#include "core/game_root.h"
#include "core/progress_store.h"
#include "game/back_key.h"
#include "app/assembly/game_classes.h"
#include "game/room_check.h"
#include "game/tables.h"
#include "puzzles/puzzle_classes.h"
#include "game/game_mc.h"

namespace lk {

namespace {

class GameModule final : public GameBridge {
public:
    std::vector<std::string> registerClasses(ClassRegistry& registry, const std::string& assetsDir) override {
        tables_ = std::make_shared<const GameTables>(readGameTables(tablesFolder(assetsDir)));
        TableProblems problems = tables_->problems;
        const TableProblems left = registerGameClasses(registry, *tables_);
        problems.insert(problems.end(), left.begin(), left.end());
        return problems;
    }
    AssetReport validate(Library& library, const ClassRegistry& registry) override {
#ifdef LATCHKEY_NO_ASSET_CHECK
        // The browser build never checks its assets (the native build's
        // --validate does, before they are packed), so it leaves the checks
        // out of the wasm: a sixth of its code.
        (void)library;
        (void)registry;
        return {{"this build does not check assets; latchkey-run --validate does"}, {}};
#else
        if (!tables_) return {{"the game's classes were not registered before the check"}, {}};
        AssetReport report = validateGameLibrary(library, registry, *tables_);
        // The rows read wrong were shown by registerClasses; these need the art.
        const TableProblems art = checkPlacedTables(*tables_, library);
        report.errors.insert(report.errors.end(), art.begin(), art.end());
        return report;
#endif
    }

    void configure(const LaunchSettings& settings) override { settings_ = settings; }

    void onStart(Stage& stage) override {
        Data::startOfRun();
        // Each launch gets an environment of its own, kept by its stage, so
        // nothing of an earlier launch (or of another bridge) can leak into it.
        auto env = std::make_shared<GameEnvironment>();
        env->dataDir = settings_.dataDir;
        env->warn = settings_.warn;
        // Read at every start, so a bad setting is reported where the player
        // launches the game and a mended file counts at the next launch.
        const GameSettings s = loadGameSettings(stage.library().root, settings_.dataDir, settings_.warn);
        env->bannerUnit = s.bannerUnit;
        env->interstitialUnit = s.interstitialUnit;
        env->rewardedUnit = s.rewardedUnit;
        env->walkthroughLinks = s.walkthroughLinks;
        env->storeLinks = s.storeLinks;
        scripted_.newLaunch();
        house_.newLaunch(stage);
        switch (settings_.ads) {
        case LaunchSettings::Ads::Scripted: env->ads = &scripted_; break;
        case LaunchSettings::Ads::House: env->ads = &house_; break;
        case LaunchSettings::Ads::Unsupported: env->ads = &unsupported_; break;
        }
        stage.setLaunch<GameEnvironment>(std::move(env));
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
        // Beside another game on the folder, a preset never lowers what that game reached.
        if (DataFolderClaim::isShared(settings_.dataDir)) store.keepHighest({"game_level"});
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

    BackStep goBack(Stage& stage) override { return goBackOneScreen(stage); }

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
    std::shared_ptr<const GameTables> tables_;  // as read by registerClasses
    ScriptedAds scripted_;
    HouseAds house_;
    UnsupportedAds unsupported_;
};

}  // namespace

std::unique_ptr<GameBridge> makeGameBridge() { return std::make_unique<GameModule>(); }

}  // namespace lk
