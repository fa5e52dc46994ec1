// Four small single-room puzzles, each a mechanism of its own:
//   Tween2copy6_1584    linked sliders: a drag moves its linked sliders the other way
//   Symbol167copy2_588  tile board: each click steps a tile one picture on, never back
//   Tween61_1515        slot fitting: pieces dragged into the slot of their number
//   Tween62_1757        pair swap: two tiles trade places until the halves total 28 and 26
#include <algorithm>

#include "puzzles/conventions.h"
#include "puzzles/special/special_puzzles.h"
#include "runtime/stage.h"

namespace lk::special {

namespace {

// Each puzzle keeps its working state in number fields on its own child clips: setUp writes them
// and registers the presses, and the handlers look the clips up again by number and read the
// fields back. Slider drags run on a frame timer and piece drags on the stage's own drag, both
// closed by a stage-wide release hook. Tile swaps are finished by a delayed call. Each puzzle
// tests its goal after a move and then opens its parent, except the tile board, which plays its
// child m1.
int field(const Clip* c, const char* name) { return c ? int(c->number(name)) : 0; }

}  // namespace

// ---- Linked sliders ----------------------------------------------------------

namespace {

constexpr double kTravel = 110;     // |y| limit, in the puzzle's coordinates
constexpr double kFollow = 0.5;     // share of the distance to the finger closed each frame

double clampTravel(double y) { return std::clamp(y, -kTravel, kTravel); }

}  // namespace

void LinkedSliders::setUp() {
    // With no drag running, endDrag only drops the timer and the two hooks, so no earlier follow
    // goes on moving the sliders.
    newSetup();
    endDrag();
    for (int n = 1; n <= sliders(); ++n)
        if (Clip* s = numbered(self(), "b", n)) {
            s->setField("num", double(n));
            s->setField("mval", 1.0);
            s->setField("sx", s->x());
            // The resting y. follow measures the whole drag from it, so it has to be set before
            // the first press and again after each drag.
            s->setField("sy", s->y());
            s->on(EventType::Press, [this, n](Event&) { startDrag(n); }, "slide");
        }
}

void LinkedSliders::startDrag(int slider) {
    // A second press during a drag is ignored; it would overwrite the timer and the hooks of the
    // running one.
    if (dragged_) return;
    dragged_ = slider;
    // One step per frame of the stage: at 25 frames a second, every 40 ms.
    frameTimer_ = every(1000.0 / self().stage().frameRate(), [this] { follow(); });
    releaseHook_ = listenStage(EventType::Release, [this] { endDrag(); });
    // A finger that slides off the screen ends the drag as a release would.
    leaveHook_ = listenStage(EventType::Leave, [this] { endDrag(); });
}

void LinkedSliders::follow() {
    Clip* dragged = numbered(self(), "b", dragged_);
    if (!dragged) return;
    // The pointer is brought into the puzzle's own coordinates, the space in which the sliders' y
    // is given.
    const double d = self().globalToLocal(self().stage().pointer()).y - dragged->y();
    for (int n : row_->links[dragged_])
        if (Clip* s = numbered(self(), "b", n)) s->setField("mval", 0.0);
    // Halving the gap eases the slider in: from y 0 with the finger at 80 it goes to 40, 60, 70
    // and so on. A finger beyond the limit holds it at 110 or -110.
    dragged->setY(clampTravel(dragged->y() + d * kFollow));
    // Measured from the start of the drag, not from the last frame, so clamping loses nothing.
    // With moved at 40, a linked slider resting at -90 would reach -130 and stops at -110; when
    // the dragged one comes back, it returns to -90.
    const double moved = dragged->y() - dragged->number("sy");
    for (int n : row_->links[dragged_])
        if (Clip* s = numbered(self(), "b", n); s && n != dragged_) s->setY(clampTravel(s->number("sy") - moved));
}

void LinkedSliders::endDrag() {
    stopTimer(frameTimer_);
    stopListening(releaseHook_);
    stopListening(leaveHook_);
    // The goal is tested only when a drag has really ended, not on the call from setUp.
    if (!dragged_) return;
    dragged_ = 0;
    int onBand = 0;
    const Clip* band = self().child("a3");
    for (int n = 1; n <= sliders(); ++n)
        if (Clip* s = numbered(self(), "b", n)) {
            s->setField("mval", 1.0);
            // Where the sliders stand now is the resting place the next drag measures from.
            s->setField("sx", s->x());
            s->setField("sy", s->y());
            const Clip* mark = s->child("a1");
            if (band && mark && mark->hitTestObject(*band)) ++onBand;
        }
    // A slider without its clip or its mark is not counted, so the puzzle then stays closed.
    if (onBand == sliders()) placed::openParent(self());
}

// ---- Tile board ----------------------------------------------------------------

namespace {}  // namespace

void TileBoard::setUp() {
    newSetup();
    if (Clip* first = numbered(self(), "b", 1)) first->gotoAndPlay(2);
    for (int t = 1; t <= tiles(); ++t)
        if (Clip* tile = numbered(self(), "b", t)) tile->on(EventType::Click, [this, t](Event&) { click(t); }, "tile");
}

// Tiles never wrap, so a tile stepped past its target stays wrong until the
// board is set up again.
void TileBoard::click(int t) {
    if (Clip* tile = numbered(self(), "b", t)) tile->nextFrame();
    // Tested after every click, over all tiles: the first one missing or off its target frame ends
    // the test.
    for (int i = 1; i <= tiles(); ++i) {
        const Clip* tile = numbered(self(), "b", i);
        if (!tile || tile->frame() != row_->targets[i]) return;
    }
    if (Clip* m1 = self().child("m1")) m1->gotoAndPlay(2);
}

// ---- Slot fitting --------------------------------------------------------------

namespace {
constexpr int kPieces = 8;
}

void SlotFitting::setUp() {
    newSetup();
    dragged_ = 0;
    stopListening(dropHook_);
    for (int i = 1; i <= kPieces; ++i) {
        // Slot and piece of the same number get the same val, and drop matches them by it.
        if (Clip* slot = numbered(self(), "h", i)) slot->setField("val", double(i));
        Clip* piece = numbered(self(), "b", i);
        if (!piece) continue;
        piece->setField("val", double(i));
        piece->setField("fit", 0.0);
        // The home position, to which a piece returns when it is let go anywhere but over its own
        // slot.
        piece->setField("px", piece->x());
        piece->setField("py", piece->y());
        showNumber(piece, i);
        piece->on(EventType::Press, [this, i](Event&) { pick(i); }, "slot");
    }
}

void SlotFitting::pick(int i) {
    Clip* piece = numbered(self(), "b", i);
    if (!piece || field(piece, "fit") == 1) return;
    // There is one drag and one drop hook, so a piece still held is put down before the next is
    // taken up.
    if (dragged_) drop();
    dragged_ = i;
    // On top, so it is drawn over the slots and the finger's release lands on it.
    self().toTop(piece);
    self().stage().startDrag(*piece);
    dropHook_ = listenStage(EventType::Release, [this] { drop(); });
}

void SlotFitting::drop() {
    // The hook serves one drag only; pick registers a new one each time.
    stopListening(dropHook_);
    Clip* piece = numbered(self(), "b", dragged_);
    dragged_ = 0;
    if (!piece) return;
    if (self().stage().dragged() == piece) self().stage().stopDrag();
    const int val = field(piece, "val");
    for (int s = 1; s <= kPieces; ++s) {
        // A piece may overlap several slots at once. Piece 4 lying across slots 3 and 4 passes
        // over 3, whose val differs, and snaps to 4.
        Clip* slot = numbered(self(), "h", s);
        if (!slot || !piece->hitTestObject(*slot) || field(slot, "val") != val) continue;
        piece->setField("fit", 1.0);
        piece->setX(slot->x());
        piece->setY(slot->y());
        piece->off(EventType::Press, "slot");
        // fit is 0 or 1 and a missing piece reads as 0, so the sum reaches 8 only with every piece
        // in place.
        int fitted = 0;
        for (int i = 1; i <= kPieces; ++i) fitted += field(numbered(self(), "b", i), "fit");
        if (fitted == kPieces) placed::openParent(self());
        return;
    }
    piece->setX(piece->number("px"));
    piece->setY(piece->number("py"));
}

// ---- Pair swap -------------------------------------------------------------------

namespace {

constexpr double kSwapSeconds = 0.3;
// 1 ms longer than the slide of 300 ms, so that settle comes after it.
constexpr double kSettleMs = 301;

GlowFilter highlight() { return makeGlow(0xFFFF00, 1, 10, 3, 2 /* medium */, /*inner=*/true); }

}  // namespace

void PairSwap::setUp() {
    newSetup();
    waiting_ = 0;
    swapping_ = false;
    for (int i = 1; i <= tiles(); ++i) {
        Clip* tile = numbered(self(), "b", i);
        if (!tile) continue;
        tile->setField("pro", double(row_->values[i]));
        // num is the place a tile occupies and changes with each swap; pro is the value it carries
        // along.
        tile->setField("num", double(i));
        tile->setField("select", false);
        tile->setFilters({});
        showNumber(tile, row_->values[i]);
        tile->on(EventType::Press, [this, i](Event&) { press(i); }, "swap");
    }
}

void PairSwap::press(int i) {
    Clip* tile = numbered(self(), "b", i);
    // A tile already chosen ignores a second press, so it stays chosen until a partner is pressed.
    if (swapping_ || !tile || tile->field("select") == Value{true}) return;
    tile->setField("select", true);
    tile->setFilters({highlight()});
    if (!waiting_) {
        waiting_ = i;
        return;
    }
    Clip* other = numbered(self(), "b", waiting_);
    if (!other) return;
    swapping_ = true;
    // The places are exchanged at once, while the drawing catches up during the slide; swapping_
    // holds off presses until settle.
    const Value num = tile->field("num");
    tile->setField("num", other->field("num"));
    other->setField("num", num);
    // Kept before the first tween, as the other tile needs the place this one is leaving.
    const double tx = tile->x(), ty = tile->y();
    tween(*tile, {{TweenProp::X, other->x()}, {TweenProp::Y, other->y()}}, kSwapSeconds);
    tween(*other, {{TweenProp::X, tx}, {TweenProp::Y, ty}}, kSwapSeconds);
    const int a = waiting_;
    after(kSettleMs, [this, a, i] { settle(a, i); });
}

void PairSwap::settle(int a, int b) {
    for (int t : {a, b})
        if (Clip* tile = numbered(self(), "b", t)) {
            tile->setField("select", false);
            tile->setFilters({});
        }
    waiting_ = 0;
    swapping_ = false;
    // Places 1 to 9 count to the first half, those from 10 up to the second. From totals of 27 and
    // 27, swapping a 3 in the first half for a 4 in the second gives 28 and 26.
    int first = 0, second = 0;
    for (int i = 1; i <= tiles(); ++i) {
        const Clip* tile = numbered(self(), "b", i);
        const int slot = field(tile, "num");
        (slot <= 9 ? first : second) += slot >= 1 ? field(tile, "pro") : 0;
    }
    if (first != row_->firstHalf || second != row_->secondHalf) return;
    // With the presses removed, the solved arrangement can't be disturbed.
    for (int i = 1; i <= tiles(); ++i)
        if (Clip* tile = numbered(self(), "b", i)) tile->off(EventType::Press, "swap");
    placed::openParent(self());
}

}  // namespace lk::special
