// GameMc, its screen flow, progression and game timer; the class's level
// select, inventory and board zoom are in level_select.cpp, inventory.cpp and
// board_zoom.cpp.
#include "game/game_mc.h"

#include <charconv>

#include "core/data.h"
#include "core/game_root.h"
#include "game/busy_sign.h"
#include "runtime/stage.h"

namespace lk {

GameMc* GameMc::of(Stage& stage) {
    GameRoot* root = GameRoot::of(stage);
    Clip* g = root ? root->gameMc() : nullptr;
    return g ? g->as<GameMc>() : nullptr;
}

int GameMc::levelNumber(const std::string& label) {
    if (label.size() < 2) return 0;
    int n = 0;
    auto [p, ec] = std::from_chars(label.data() + 1, label.data() + label.size(), n);
    return ec == std::errc{} && p == label.data() + label.size() ? n : 0;
}

void GameMc::attach(Clip& self) {
    self_ = &self;
    self.setFrameAction("menu", [this] { menuFrame(); });
    self.setFrameAction("moregame", [this] { moregameFrame(); });
    self.setFrameAction("inst", [this] { instFrame(); });
    for (int n = 1; n <= kLevels; ++n) self.setFrameAction(kFirstLevelFrame + n - 1, [this, n] { levelFrame(n); });
    self.setFrameAction("reset", [this] { resetFrame(); });
    self.setFrameAction("reset2", [this] { reset2Frame(); });
    BusySign::arm(self);  // a tap the input lock drops shows that the game is busy
}

// ---- Screens --------------------------------------------------------------

void GameMc::menuFrame() {
    self_->stop();
    self_->stage().newScene();
    Data::stageIns = self_->weak();
    if (Clip* b = self_->child("play_btn")) b->on(EventType::Click, [this](Event&) { more_fun(); }, "more_fun");
    board_null_fun();
    clicked = false;
}

void GameMc::moregameFrame() {
    self_->stop();
    board_null_fun();
    if (Clip* b = self_->child("start_btn")) b->on(EventType::Click, [this](Event&) { start_fun(); }, "start_fun");
}

void GameMc::more_fun() { self_->gotoAndStop("moregame"); }
void GameMc::start_fun() { self_->gotoAndStop("inst"); }

void GameMc::board_null_fun() {
    for (int n = 1; n <= 10; ++n) {
        if (Clip* s = self_->child("inv" + std::to_string(n))) s->setVisible(false);
        if (Clip* b = self_->child("board" + std::to_string(n))) b->setVisible(false);
    }
    if (Clip* c = self_->child("clip1")) c->setVisible(false);
}

void GameMc::levelFrame(int level) {
    self_->stop();
    self_->stage().newScene();  // the room left (or the level select) need not stay drawn
    if (GameRoot* root = GameRoot::of(self_->stage())) root->solve_reset();
    if (level == 19) {
        if (Clip* remote = self_->child("remote"))
            remote->on(EventType::Click, [this](Event&) { remote_fun(); }, "remote_fun");
    }
}

void GameMc::resetFrame() {
    self_->stop();
    board_null_fun();
    self_->gotoAndStop(Data::currentlabel);
}

void GameMc::reset2Frame() {
    self_->stop();
    board_null_fun();
    const int next = levelNumber(Data::currentlabel) + 1;
    if (next > kLevels) {
        // The last door is open: back to the level select with every level
        // open; input comes back on, since no level entry will do it.
        self_->gotoAndStop("inst");
        Data::enabletrue();
        return;
    }
    self_->gotoAndStop("s" + std::to_string(next));
}

void GameMc::remote_fun() {
    Clip* board3 = self_->child("board3");
    if (!board3 || board3->frame() != 2) return;
    if (Clip* plain = self_->child("plain_mc")) plain->gotoAndPlay(2);
    board3->gotoAndPlay(3);
}

// ---- Progression ----------------------------------------------------------

void GameMc::gonext_fun() {
    Data::enablefalse();
    GameRoot* root = GameRoot::of(self_->stage());
    if (root) root->playSound("door_open");
    // Progress follows the level actually finished, so finishing later levels
    // after replaying an earlier one still opens the next button.
    const int finished = levelNumber(Data::currentlabel);
    if (finished > 0 && Data::game_level < finished + 1) {
        Data::game_level = finished + 1;
        if (root && root->sharedobj()) root->sharedobj()->set("game_level", Data::game_level);
        Data::bullcount = Data::bullcount + 1;
    }
    self_->stage().after(2500, whileAlive(*self_, [this] { door_open_fun(); }));
}

void GameMc::door_open_fun() { self_->gotoAndStop("reset2"); }

void GameMc::timerfn() {
    GameRoot* root = GameRoot::of(self_->stage());
    if (!root) return;
    Clip* pause = root->overlay("pauseMclip");
    if (pause && pause->frame() != 1) return;
    ++Data::timeCount;
    if (Data::timeCount % 300 == 0) {
        if (Clip* wait = root->overlay("waitMc")) wait->gotoAndPlay(2);
    } else if (Data::timeCount % 100 == 0) {
        root->preloadInterstitialAd();
    }
}

}  // namespace lk
