#include "core/game_root.h"

#include <cerrno>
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
        openStore();
        restoreProgress();
    }
    preloadInterstitialAd();
    startpageadscallfun();
    initAds();
}

GameRoot::~GameRoot() {
    if (!sharedobj_ || !sharedobj_->unsaved()) return;
    sharedobj_->setListener(nullptr);  // the stage is going; nothing can be shown now
    if (!sharedobj_->flush() && folder_ && folder_->maySave() && env_->warn)
        env_->warn("progress: the game quit with progress that could not be saved (see above)");
}

// The store of this launch, on a data folder this game holds. Another game
// on the same folder keeps it: this one then plays on without saving (and
// saves after all once that game has quit), so neither undoes the other.
void GameRoot::openStore() {
    notice_ = std::make_unique<ProgressNotice>(*self_);
    folder_ = DataFolderClaim::claim(env_->dataDir);
    const auto& warn = env_->warn;
    if (folder_->state() == DataFolderClaim::State::Busy) {
        if (warn) warn("progress: " + folder_->why() + "; this game's progress is not saved");
        showNotice(busyFolderText());
    } else if (folder_->state() == DataFolderClaim::State::Unlockable && warn) {
        warn("progress: " + folder_->why() + "; saving anyway");
    }
    sharedobj_ = std::make_unique<ProgressStore>(env_->dataDir, kStoreName, warn, progressRules());
    sharedobj_->keepHighest({"game_level"});  // another game's progress on the folder is never undone
    sharedobj_->setSaveGate([claim = folder_] { return claim->maySave() || claim->retry(); });
    sharedobj_->setListener([this](const StoreReport& r) {
        if (r.event != StoreReport::Event::Saved) showNotice(noticeText(r));
    });
    sharedobj_->open();
}

std::pair<std::string, std::string> GameRoot::noticeText(const StoreReport& r) {
    using E = StoreReport::Event;
    if (r.event == E::RestoredFromBackup) return {"Progress could not be read", "restored from the backup"};
    if (r.event == E::Lost) return {"Progress could not be read", "starting from room 1"};
    if (r.event == E::Saved) return {"Progress saved", ""};
    // Why a save failed, in words a player can act on; the log has the rest.
    static const std::pair<int, const char*> kWhy[] = {
        {ENOSPC, "the disk is full"},
        {EDQUOT, "the disk quota is used up"},
        {EROFS, "the disk is read-only"},
        {EACCES, "the data folder may not be written to"},
        {EPERM, "the data folder may not be written to"},
        {EIO, "the disk reported an error"},
        {EWOULDBLOCK, "another game is saving; trying again later"},
    };
    for (const auto& [error, why] : kWhy)
        if (r.error == error) return {"Progress could not be saved", why};
    return {"Progress could not be saved", "it is tried again at the next room"};
}

std::pair<std::string, std::string> GameRoot::busyFolderText() {
    return {"Latchkey is already open", "this game's progress is not saved"};
}

void GameRoot::showNotice(const std::pair<std::string, std::string>& text) {
    if (notice_) notice_->show(text.first, text.second);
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
    // A device may end a game in the background without asking; a save
    // still pending is tried before that can happen.
    if (sharedobj_) sharedobj_->flush();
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
