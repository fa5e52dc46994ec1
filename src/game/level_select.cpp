// GameMc, its level-select screen ("inst"): four pages of 25 buttons in
// `level_mc`, 480 px apart, moved by the page buttons and by horizontal
// swipes.
#include "core/data.h"
#include "core/game_root.h"
#include "game/game_mc.h"
#include "runtime/stage.h"

namespace lk {

void GameMc::instFrame() {
    self_->stop();
    self_->stage().newScene();
    // One game timer for the whole run: a timer per visit would make the
    // count run faster after every return to this screen.
    if (gameTimer_ == 0) {
        gameTimer_ = self_->stage().every(1000, whileAlive(*self_, [this] { timerfn(); }));
    }
    if (GameRoot* root = GameRoot::of(self_->stage()); root && root->sharedobj())
        root->sharedobj()->set("saved", std::string("saved"));
    Clip* levelMc = self_->child("level_mc");
    if (levelMc)
        if (Clip* sw = levelMc->child("sw")) sw->on(EventType::Swipe, [this](Event& e) { onSwipe(e); }, "onSwipe");
    num_x = 0;
    board_null_fun();
    // Starts hidden; cl_fun shows it again once a page move ends away from the first page.
    if (Clip* b1 = self_->child("btn1")) {
        b1->setVisible(false);
        b1->on(EventType::Press, [this](Event&) { btnfun(); }, "btnfun");
    }
    if (Clip* b2 = self_->child("btn2")) b2->on(EventType::Press, [this](Event&) { btnfun1(); }, "btnfun1");
    if (levelMc) openButtons(*levelMc);
}

// Buttons 1..game_level end open and numbered; button 1 is always open.
void GameMc::openButtons(Clip& levelMc) {
    auto button = [&](int n) { return levelMc.child("a" + std::to_string(n)); };
    auto listen = [this](Clip& b, bool swipes) {
        b.on(EventType::Click, [this](Event& e) { onclk(e); }, "onclk");
        if (swipes) b.on(EventType::Swipe, [this](Event& e) { onSwipe(e); }, "onSwipe");
    };
    // Opening a and a + 1 together covers the upper end: with game_level 3, passes 1 and 2 open
    // buttons 1, 2 and 3. With game_level 1 no pass opens anything, and button 1 comes from the
    // separate block below.
    for (int a = 1; a <= 99; ++a) {
        if (Data::game_level > a) {
            for (int n : {a, a + 1}) {
                Clip* b = button(n);
                if (!b) continue;
                b->gotoAndStop(2);
                if (Clip* txt = b->child("txt")) txt->setText(std::to_string(n));
                listen(*b, true);
            }
        }
        // Set on closed buttons as well; onclk reads it back as the level to enter.
        if (Clip* b = button(a)) b->setField("lvl", double(a));
        if (Clip* last = button(100)) last->setField("lvl", 100.0);
        if (Clip* first = button(1)) {
            first->gotoAndStop(2);
            listen(*first, false);
        }
    }
}

void GameMc::onclk(Event& e) {
    Clip* b = e.currentTarget;
    // Frame 2 is the mark of an open button, so a tap on one showing another frame does nothing.
    // An open button 12 leads to the frame label s12.
    if (!b || b->frame() != 2) return;
    const double lvl = b->number("lvl");
    Data::bullcount = lvl;
    self_->gotoAndStop("s" + std::to_string(static_cast<int>(lvl)));
}

void GameMc::btnfun() { movePage(+1); }
void GameMc::btnfun1() { movePage(-1); }

void GameMc::onSwipe(Event& e) {
    Clip* levelMc = self_->child("level_mc");
    if (!levelMc) return;
    const double x = levelMc->x();
    // With pages 480 px apart, these limits keep x between -480 and 960: a +1 move from 480 ends
    // at 960, where the next is refused, and a -1 move from 0 ends at -480.
    if (e.offsetX == 1 && x <= 480) movePage(+1);
    else if (e.offsetX == -1 && x >= 0) movePage(-1);
}

void GameMc::movePage(int offset) {
    Clip* levelMc = self_->child("level_mc");
    if (!levelMc) return;
    // Paired with Data::enabletrue in cl_fun, which runs when the tween ends. The target is
    // counted from the current x, so a second move begun during the tween would miss the page
    // grid.
    Data::enablefalse();
    num_x = levelMc->x() + kPageWidth * offset;
    self_->stage().tween(*levelMc, {{TweenProp::X, num_x}}, 1.0, whileAlive(*self_, [this] { cl_fun(); }));
}

void GameMc::cl_fun() {
    Clip* levelMc = self_->child("level_mc");
    Clip* b1 = self_->child("btn1");
    Clip* b2 = self_->child("btn2");
    if (b1) b1->setVisible(true);
    if (b2) b2->setVisible(true);
    if (levelMc) {
        // The exact comparison relies on the tween ending at num_x itself.
        if (levelMc->x() == kFirstPageX) {
            if (b1) b1->setVisible(false);
        } else if (levelMc->x() == kLastPageX) {
            if (b2) b2->setVisible(false);
        }
    }
    Data::enabletrue();
}

}  // namespace lk
