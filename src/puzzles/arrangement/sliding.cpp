/*
 * Keeps every piece's place twice: nos answers which piece stands on a slot, and each clip's "pos"
 * field answers which slot a piece stands on. Setup fills both with piece k on slot k, a press
 * trades two entries and starts two tweens, and the end of the slide runs the goal test on "pos".
 * The boo flag is shut from an accepted press until that test fails, so one slide runs at a time.
 * Both records must change together.
 */
#include "puzzles/arrangement/sliding.h"

#include <string>
#include <utility>

#include "puzzles/conventions.h"
#include "runtime/stage.h"

namespace lk {

namespace {

constexpr double kSlideSeconds = 0.5;
constexpr double kSolvedDelayMs = 150;
const char* const kPressKey = "sliding";

}  // namespace

Clip* Sliding::piece(int k) const { return placed::numbered(*self_, "b", k); }

void Sliding::attach(Clip& self) {
    self_ = &self;
    self.setFrameAction(1, [this] { setUp(); });
    if (row_.success == SlideSuccess::OwnFrame2) self.setFrameAction(2, [this] { self_->stop(); });
}

void Sliding::setUp() {
    self_->stop();
    const int n = row_.pieces;
    // One extra entry lets slot numbers index directly; entry 0 stays unused.
    nos.assign(n + 1, 0);
    for (int s = 1; s <= n; ++s) nos[s] = s;
    boo = true;
    // A clip created solved returns before any handler is attached, so its pieces cannot be moved.
    if (placed::puzzleSolved()) {
        boo = false;
        if (row_.onSolved == SlideOnSolved::SwitchParent) placed::switchParent(*self_);
        return;
    }
    for (int k = 1; k <= n; ++k) {
        Clip* p = piece(k);
        if (!p) continue;
        p->setField("pos", static_cast<double>(k));
        p->on(EventType::Press, whileAlive(*self_, [this, k] { press(k); }), kPressKey);
    }
}

// Scans nos for the slots of the pressed piece (p) and the blank (q). With 9 pieces at the start,
// pressing 8 gives p = 8 and q = 9; if arrlist[7] holds 9, then nos[9] becomes 8 and nos[8]
// becomes 9.
void Sliding::press(int k) {
    if (!boo) return;
    const int n = row_.pieces;
    int p = 0, q = 0;
    for (int s = 1; s <= n; ++s) {
        if (nos[s] == k) p = s;
        if (nos[s] == n) q = s;
    }
    Clip* pressed = piece(k);
    Clip* blank = piece(n);
    if (p == 0 || q == 0 || !pressed || !blank) return;
    for (int entry : row_.arrlist[p - 1]) {
        if (entry != q) continue;
        boo = false;
        nos[q] = k;
        nos[p] = n;
        pressed->setField("pos", static_cast<double>(q));
        blank->setField("pos", static_cast<double>(p));
        // Both places are read before either tween starts, since each clip heads for where the
        // other one stood.
        const double px = pressed->x(), py = pressed->y(), bx = blank->x(), by = blank->y();
        Stage& stage = self_->stage();
        stage.tween(*pressed, {{TweenProp::X, bx}, {TweenProp::Y, by}}, kSlideSeconds);
        stage.tween(*blank, {{TweenProp::X, px}, {TweenProp::Y, py}}, kSlideSeconds,
                    whileAlive(*self_, [this] { goalTest(); }));
        return;
    }
}

// A failed test is what reopens presses after a slide, so each early exit must set boo.
void Sliding::goalTest() {
    const int n = row_.pieces;
    for (int k = 1; k <= n; ++k) {
        Clip* p = piece(k);
        if (!p || static_cast<int>(p->number("pos")) != row_.ans_arr[k - 1]) {
            boo = true;
            return;
        }
    }
    // The blank keeps its handler; boo stays false, so it does nothing.
    for (int k = 1; k < n; ++k) piece(k)->off(EventType::Press, kPressKey);
    self_->stage().after(kSolvedDelayMs, whileAlive(*self_, [this] {
                             placed::markPuzzleSolved();
                             placed::showSolved(*self_, row_.success == SlideSuccess::OwnFrame2);
                         }));
}

namespace {

constexpr EnumName<SlideSuccess> kSuccesses[] = {{SlideSuccess::OwnFrame2, "OwnFrame2"},
                                                 {SlideSuccess::OpenParent, "OpenParent"}};
constexpr EnumName<SlideOnSolved> kOnSolved[] = {{SlideOnSolved::SwitchParent, "SwitchParent"},
                                                 {SlideOnSolved::Nothing, "Nothing"}};

SlidingRow readSlidingRow(RowReader& r) {
    SlidingRow row;
    row.pieces = r.integer("pieces", 2, 100);
    row.arrlist = r.integerLists("neighbours", 1, row.pieces, 100);
    row.ans_arr = r.integers("goals", 1, row.pieces, 100);
    row.success = r.choice("success", kSuccesses);
    row.onSolved = r.choice("onSolved", kOnSolved);
    // press looks up arrlist by slot and goalTest looks up ans_arr by piece, so both need exactly
    // one entry per piece.
    if (r.ok() && (row.arrlist.size() != size_t(row.pieces) || row.ans_arr.size() != size_t(row.pieces)))
        r.fault("neighbours and goals need one entry for each of the " + std::to_string(row.pieces) + " pieces");
    return row;
}

}  // namespace

void registerSlidingClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems) {
    forEachRow(tables, "puzzles", "slidings", problems, [&](RowReader& r) {
        placed::addRowClass<Sliding>(registry, r, readSlidingRow(r), [](const SlidingRow& row) {
            ClassContract c;
            placed::addNumbered(c, "b", row.pieces);
            // The own-frame ending stops on frame 2, so the clip must have one.
            if (row.success == SlideSuccess::OwnFrame2) c.minFrames = 2;
            return c;
        });
    });
}

}  // namespace lk
