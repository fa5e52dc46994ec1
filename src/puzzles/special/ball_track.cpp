// Ball track (s70_ball_track): numbered balls on a track of stops (seven
// and 17, as its row lays them out). Pressing a ball lights the free stops next to it; pressing a lit
// stop slides the ball there. Solved when every ball stands on the stop that
// carries its number; the clip then shows its own frame 2.
//
//   idle / selected   press a ball: lit stops glow cyan and take presses
//   moving            press a lit stop: 0.3 s slide, all input of the clip off
//   301 ms later      fields updated, win tested, lights cleared
#include <algorithm>

#include "puzzles/special/special_puzzles.h"
#include "runtime/stage.h"

namespace lk::special {

namespace {

constexpr double kSlideSeconds = 0.3;
constexpr double kSettleMs = 301;

GlowFilter litGlow() { return makeGlow(0x00FFFF, 1, 10, 2, 2 /* medium */); }

int field(const Clip* c, const char* name) { return c ? int(c->number(name)) : 0; }

}  // namespace

int BallTrack::balls() const {
    return static_cast<int>(std::count_if(row_->carried.begin() + 1, row_->carried.end(), [](int n) { return n > 0; }));
}

void BallTrack::setUp() {
    newSetup();
    setInput(self(), true);
    clearLit();
    selected_ = 0;
    for (int s = 1; s <= stops(); ++s) {
        Clip* stop = numbered(self(), "a", s);
        if (!stop) continue;
        stop->setField("num", double(s));
        stop->setField("val", s <= balls() ? 1.0 : 0.0);
        stop->setField("ans", double(row_->carried[s]));
        stop->off(EventType::Press, "move");
        stop->setFilters({});
        if (row_->carried[s]) showNumber(stop, row_->carried[s]);
    }
    for (int b = 1; b <= balls(); ++b) {
        Clip* ball = numbered(self(), "b", b);
        if (!ball) continue;
        ball->setField("num", double(b));
        ball->setField("ans", 0.0);
        showNumber(ball, b);
        ball->on(EventType::Press, [this, b](Event&) { select(b); }, "select");
    }
}

void BallTrack::clearLit() {
    for (int s : lit_)
        if (Clip* stop = numbered(self(), "a", s)) {
            stop->setFilters({});
            stop->off(EventType::Press, "move");
        }
    lit_.clear();
}

void BallTrack::select(int ball) {
    clearLit();
    selected_ = ball;
    const int from = field(numbered(self(), "b", ball), "num");
    if (from < 1 || from > stops()) return;
    for (int s : row_->moves[from]) {
        Clip* stop = numbered(self(), "a", s);
        if (!stop || field(stop, "val") != 0) continue;
        stop->setFilters({litGlow()});
        lit_.push_back(s);
        stop->on(EventType::Press, [this, s](Event&) { moveTo(s); }, "move");
    }
}

void BallTrack::moveTo(int stop) {
    Clip* ball = numbered(self(), "b", selected_);
    Clip* target = numbered(self(), "a", stop);
    if (!ball || !target) return;
    setInput(self(), false);
    tween(*ball, {{TweenProp::X, target->x()}, {TweenProp::Y, target->y()}}, kSlideSeconds);
    const int b = selected_;
    after(kSettleMs, [this, b, stop] {
        setInput(self(), true);
        Clip* moved = numbered(self(), "b", b);
        Clip* to = numbered(self(), "a", stop);
        if (!moved || !to) return;
        if (Clip* from = numbered(self(), "a", field(moved, "num"))) from->setField("val", 0.0);
        moved->setField("num", double(stop));
        moved->setField("ans", double(row_->carried[stop]));
        to->setField("val", 1.0);
        bool solved = true;
        for (int i = 1; i <= balls() && solved; ++i) solved = field(numbered(self(), "b", i), "ans") == i;
        if (solved) self().gotoAndStop(2);
        clearLit();
    });
}

}  // namespace lk::special
