// Ball track (Symbol44copy5_2225): seven numbered balls on a track of 17
// stops. Pressing a ball lights the free stops next to it; pressing a lit
// stop slides the ball there. Solved when every ball stands on the stop that
// carries its number; the clip then shows its own frame 2.
//
//   idle / selected   press a ball: lit stops glow cyan and take presses
//   moving            press a lit stop: 0.3 s slide, all input of the clip off
//   301 ms later      fields updated, win tested, lights cleared
#include "puzzles/special/special_puzzles.h"
#include "runtime/stage.h"

namespace lk::special {

namespace {

constexpr int kStops = 17;
constexpr int kBalls = 7;
constexpr double kSlideSeconds = 0.3;
constexpr double kSettleMs = 301;

// The number each stop carries (0: none), by stop number.
constexpr int kCarried[kStops + 1] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 3, 7, 2, 6, 4, 0, 0, 0};

// Where a ball may go from each stop, in the order the stops light. The loop
// is 1..7, 15, 14..8, 16; 17 crosses to 3, 4 and 11. 16 -> 8 and 17 -> 11
// go one way only.
const std::vector<int> kMoves[kStops + 1] = {
    {},      {2, 16}, {1, 3},   {2, 4, 17}, {3, 5, 17}, {4, 6},   {5, 7},  {6, 15}, {9},
    {8, 10}, {9, 11}, {10, 12}, {11, 13},   {12, 14},   {13, 15}, {7, 14}, {1, 8},  {3, 4, 11},
};

GlowFilter litGlow() { return makeGlow(0x00FFFF, 1, 10, 2, 2 /* medium */); }

int field(const Clip* c, const char* name) { return c ? int(c->number(name)) : 0; }

}  // namespace

std::vector<std::vector<int>> ballTrackMoves() { return {std::begin(kMoves), std::end(kMoves)}; }
std::vector<int> ballTrackCarried() { return {std::begin(kCarried), std::end(kCarried)}; }

void BallTrack::setUp() {
    newSetup();
    setInput(self(), true);
    clearLit();
    selected_ = 0;
    for (int s = 1; s <= kStops; ++s) {
        Clip* stop = numbered(self(), "a", s);
        if (!stop) continue;
        stop->setField("num", double(s));
        stop->setField("val", s <= kBalls ? 1.0 : 0.0);
        stop->setField("ans", double(kCarried[s]));
        stop->off(EventType::Press, "move");
        stop->setFilters({});
        if (kCarried[s]) showNumber(stop, kCarried[s]);
    }
    for (int b = 1; b <= kBalls; ++b) {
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
    if (from < 1 || from > kStops) return;
    for (int s : kMoves[from]) {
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
        moved->setField("ans", double(kCarried[stop]));
        to->setField("val", 1.0);
        bool solved = true;
        for (int i = 1; i <= kBalls && solved; ++i) solved = field(numbered(self(), "b", i), "ans") == i;
        if (solved) self().gotoAndStop(2);
        clearLit();
    });
}

}  // namespace lk::special
