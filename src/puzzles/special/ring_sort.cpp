// Ring sorting (Symbol4_1001): three rings of eight holes round a centre
// hole, 24 balls of three colours, one hole free. A button turns its ring by
// one hole; a tap on a ball next to the free hole along a spoke moves it in.
// Solved when every ring holds only its own colour and the centre is free;
// the parent then goes to frame 2 and stops.
//
// Which ball sits where is read back from the drawing after every move
// (bounds of balls against holes), so the art alone sets the start.
#include "puzzles/conventions.h"
#include "puzzles/special/special_puzzles.h"
#include "runtime/stage.h"

namespace lk::special {

namespace {

constexpr int kHoles = 25;
constexpr int kCentre = 25;
constexpr int kBalls = 24;
constexpr int kRings = 3;
constexpr double kMoveSeconds = 0.5;
constexpr double kFinishMs = 501;

int colourOfHole(int h) { return h == kCentre ? 0 : (h - 1) / 8 + 1; }
int colourOfBall(int b) { return (b - 1) / 8 + 1; }

// The holes a ball may enter from hole h, in the order they are tried: along
// its spoke inwards and outwards; from the centre, the third ring in order.
std::vector<int> spokeMoves(int h) {
    if (h >= 1 && h <= 8) return {h + 8};
    if (h >= 9 && h <= 16) return {h - 8, h + 8};
    if (h >= 17 && h <= 24) return {h - 8, kCentre};
    if (h == kCentre) return {17, 18, 19, 20, 21, 22, 23, 24};
    return {};
}

// Ring k turns hole 8(k-1)+i onto the next one, the last onto the first.
int ringSource(int ring, int i) { return 8 * (ring - 1) + i; }
int ringDestination(int ring, int i) { return 8 * (ring - 1) + i % 8 + 1; }

int field(const Clip* c, const char* name) { return c ? int(c->number(name)) : 0; }

}  // namespace

std::vector<int> ringSortSpoke(int hole) { return spokeMoves(hole); }
std::vector<std::pair<int, int>> ringSortTurn(int ring) {
    std::vector<std::pair<int, int>> out;
    for (int i = 1; i <= 8; ++i) out.push_back({ringSource(ring, i), ringDestination(ring, i)});
    return out;
}

void RingSort::setUp() {
    newSetup();
    solved_ = moving_ = false;
    for (int h = 1; h <= kHoles; ++h)
        if (Clip* hole = numbered(self(), "h", h)) {
            hole->setField("num", double(h));
            hole->setField("val", double(colourOfHole(h)));
        }
    for (int b = 1; b <= kBalls; ++b)
        if (Clip* ball = numbered(self(), "b", b)) {
            ball->setField("num", double(b));
            ball->setField("val", double(colourOfBall(b)));
            ball->on(EventType::Press, [this, b](Event&) { tapBall(b); }, "ring");
        }
    for (int k = 1; k <= kRings; ++k)
        if (Clip* button = numbered(self(), "btn", k)) {
            button->setField("num", double(k));
            button->on(EventType::Press, [this, k](Event&) { turnRing(k); }, "ring");
        }
    deriveOccupancy();
}

// Each hole takes the first ball whose box overlaps its own; `pos` is the
// ball's number on a hole and the hole's number on a ball (0: none).
void RingSort::deriveOccupancy() {
    for (int b = 1; b <= kBalls; ++b)
        if (Clip* ball = numbered(self(), "b", b)) ball->setField("pos", 0.0);
    for (int h = 1; h <= kHoles; ++h) {
        Clip* hole = numbered(self(), "h", h);
        if (!hole) continue;
        hole->setField("pos", 0.0);
        hole->setField("enab", 0.0);
        for (int b = 1; b <= kBalls; ++b) {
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
    for (int to : spokeMoves(from)) {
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
    for (int i = 1; i <= 8; ++i) {
        Clip* src = numbered(self(), "h", ringSource(ring, i));
        Clip* dst = numbered(self(), "h", ringDestination(ring, i));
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
    for (int b = 1; b <= kBalls; ++b) {
        Clip* ball = numbered(self(), "b", b);
        if (!ball || field(numbered(self(), "h", field(ball, "pos")), "val") != colourOfBall(b)) return;
    }
    solved_ = true;
    placed::switchParent(self());
}

}  // namespace lk::special
