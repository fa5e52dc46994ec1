#include "core/game_root.h"

#include <cmath>

#include "core/data.h"
#include "runtime/stage.h"

namespace lk {

namespace {

// What a root reads on a stage that was handed no launch: no links, no ads.
const GameEnvironment& noLaunch() {
    static const GameEnvironment kNone;
    return kNone;
}

}  // namespace

GameRoot* GameRoot::of(Stage& stage) { return stage.started() ? stage.root().as<GameRoot>() : nullptr; }

Clip* GameRoot::gameMc() const { return self_->child("gameMc"); }
Clip* GameRoot::overlay(const char* name) const { return self_->child(name); }

// Construction order: frame action first, then keep-awake, then the
// application events, then the first ad initialisation.
void GameRoot::attach(Clip& self) {
    self_ = &self;
    const GameEnvironment* launch = self.stage().launch<GameEnvironment>();
    launched_ = launch != nullptr;
    env_ = launched_ ? launch : &noLaunch();
    // A root built outside a launch has no data folder to keep progress in;
    // it plays on without a store rather than writing one wherever it runs.
    if (!launched_) self.stage().warn("GameRoot: the stage was started without a launch; progress is not kept");
    bta = env_->bannerUnit;
    ita = env_->interstitialUnit;
    RV = env_->rewardedUnit;
    self.setFrameAction(1, [this] { frame1(); });
    self.stage().services().setKeepAwake(true);
    self.stage().on(EventType::Activate, [this](Event&) { onActivate(); }, "GameRoot.activate");
    self.stage().on(EventType::Deactivate, [this](Event&) { onDeactivate(); }, "GameRoot.deactivate");
    initAds();
}

void GameRoot::frame1() {
    self_->stop();
    Data::stageIns = self_->weak();
    if (launched_) {
        sharedobj_ = std::make_unique<ProgressStore>(env_->dataDir, kStoreName, env_->warn, progressRules());
        sharedobj_->open();
        restoreProgress();
    }
    preloadInterstitialAd();
    startpageadscallfun();
    initAds();
}

// What the game itself writes to the store. Anything else under these keys
// (game_level -7 or 1e308, by hand or by a broken disk) would open rooms the
// player never reached, so the store takes the backup's value instead.
ProgressStore::Rules GameRoot::progressRules() {
    return {{"game_level", [](const Value& v) {
                 return std::holds_alternative<double>(v) && std::get<double>(v) >= 1 && std::get<double>(v) <= 101;
             }}};
}

// Players expect their progress kept: the highest open level comes back from
// the store, within the levels that exist (101 = all hundred finished).
void GameRoot::restoreProgress() {
    const auto v = sharedobj_->get("game_level");
    if (!v) return;
    if (!std::holds_alternative<double>(*v) || !std::isfinite(std::get<double>(*v))) {
        if (auto& w = env_->warn)
            w("progress: 'game_level' in " + sharedobj_->file().string() + " is not a number; ignored");
        return;
    }
    Data::game_level = std::clamp(std::floor(std::get<double>(*v)), 1.0, 101.0);
}

void GameRoot::onActivate() { self_->stage().services().setKeepAwake(true); }

void GameRoot::onDeactivate() {
    self_->stage().services().stopAllSounds();
    if (Clip* p = overlay("pauseMclip")) p->gotoAndStop(2);
    self_->stage().services().setKeepAwake(false);
}

void GameRoot::playSound(const std::string& name) {
    Clip* toggle = overlay("sound_mc");
    if (toggle && toggle->frame() != 1) return;
    self_->stage().services().playSound(name);
}

void GameRoot::solve_reset() {
    preloadRewardedVideoAd();
    Data::enabletrue();
    Data::resets();
    Data::hint = false;
    Clip* game = gameMc();
    if (!game) return;
    if (Clip* door = game->child("door")) door->gotoAndStop(1);
    for (const char* slot : {"inv1", "inv2", "inv3"})
        if (Clip* s = game->child(slot)) s->gotoAndStop("end");
    Data::currentlabel = game->label();
    if (auto* g = game->as<LevelEntryListener>()) g->zoom_listener();
}

}  // namespace lk
