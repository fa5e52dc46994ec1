// Ring sorting (s95_ring_sort): rings of holes round a centre hole (three
// of eight, as its row lays them out), a ball of a ring's colour in every
// hole but one. A button turns its ring by
// one hole; a tap on a ball next to the free hole along a spoke moves it in.
// Solved when every ring holds only its own colour and the centre is free;
// the parent then goes to frame 2 and stops.
//
// Which ball sits where is read back from the drawing after every move
// (bounds of balls against holes), so the art alone sets the start.
#include <algorithm>

#include "puzzles/conventions.h"
#include "puzzles/special/special_puzzles.h"
#include "runtime/stage.h"

namespace lk::special {

namespace {

constexpr double kMoveSeconds = 0.5;
constexpr double kFinishMs = 501;

int field(const Clip* c, const char* name) { return c ? int(c->number(name)) : 0; }

}  // namespace

int RingSort::colourOfHole(int h) const {
    for (int ring = 1; ring <= rings(); ++ring)
        for (const auto& [from, to] : row_->turns[ring])
            if (from == h) return ring;
    return 0;
}

int RingSort::colourOfBall(int b) const {
    const int perRing = rings() > 0 ? static_cast<int>(row_->turns[1].size()) : 1;
    return (b - 1) / std::max(perRing, 1) + 1;
}

void RingSort::setUp() {
    newSetup();
    solved_ = moving_ = false;
    for (int h = 1; h <= holes(); ++h)
        if (Clip* hole = numbered(self(), "h", h)) {
            hole->setField("num", double(h));
            hole->setField("val", double(colourOfHole(h)));
        }
    for (int b = 1; b <= holes() - 1; ++b)
        if (Clip* ball = numbered(self(), "b", b)) {
            ball->setField("num", double(b));
            ball->setField("val", double(colourOfBall(b)));
            ball->on(EventType::Press, [this, b](Event&) { tapBall(b); }, "ring");
        }
    for (int k = 1; k <= rings(); ++k)
        if (Clip* button = numbered(self(), "btn", k)) {
            button->setField("num", double(k));
            button->on(EventType::Press, [this, k](Event&) { turnRing(k); }, "ring");
        }
    deriveOccupancy();
}

// Each hole takes the first ball whose box overlaps its own; `pos` is the
// ball's number on a hole and the hole's number on a ball (0: none).
void RingSort::deriveOccupancy() {
    for (int b = 1; b <= holes() - 1; ++b)
        if (Clip* ball = numbered(self(), "b", b)) ball->setField("pos", 0.0);
    for (int h = 1; h <= holes(); ++h) {
        Clip* hole = numbered(self(), "h", h);
        if (!hole) continue;
        hole->setField("pos", 0.0);
        hole->setField("enab", 0.0);
        for (int b = 1; b <= holes() - 1; ++b) {
            Clip* ball = numbered(self(), "b", b);
            if (!ball || !ball->hitTestObject(*hole)) continue;
            ball->setField("pos", double(h));
            hole->setField("pos", double(b));
            hole->setField("enab", 1.0);
            break;
        }
    }
}

void RingSort::tapBall(int b) {
    if (solved_ || moving_) return;
    Clip* ball = numbered(self(), "b", b);
    const int from = field(ball, "pos");
    if (!ball || from == 0) return;
    for (int to : row_->spokes[from]) {
        Clip* hole = numbered(self(), "h", to);
        if (!hole || field(hole, "enab") != 0) continue;
        moving_ = true;
        if (Clip* old = numbered(self(), "h", from)) {
            old->setField("enab", 0.0);
            old->setField("pos", 0.0);
        }
        ball->setField("pos", double(to));
        hole->setField("pos", double(b));
        hole->setField("enab", 1.0);
        tween(*ball, {{TweenProp::X, hole->x()}, {TweenProp::Y, hole->y()}}, kMoveSeconds);
        after(kFinishMs, [this] { finishMove(); });
        return;
    }
}

// The balls slide now; the hole fields follow only when the move finishes.
void RingSort::turnRing(int ring) {
    if (solved_ || moving_) return;
    if (ring < 1 || ring > rings()) return;
    for (const auto& [from, to] : row_->turns[ring]) {
        Clip* src = numbered(self(), "h", from);
        Clip* dst = numbered(self(), "h", to);
        Clip* ball = src ? numbered(self(), "b", field(src, "pos")) : nullptr;
        if (!ball || !dst) continue;
        tween(*ball, {{TweenProp::X, dst->x()}, {TweenProp::Y, dst->y()}}, kMoveSeconds);
    }
    moving_ = true;
    after(kFinishMs, [this] { finishMove(); });
}

void RingSort::finishMove() {
    moving_ = false;
    deriveOccupancy();
    for (int b = 1; b <= holes() - 1; ++b) {
        Clip* ball = numbered(self(), "b", b);
        if (!ball || field(numbered(self(), "h", field(ball, "pos")), "val") != colourOfBall(b)) return;
    }
    solved_ = true;
    placed::switchParent(self());
}

}  // namespace lk::special
