/*
 * Slides pieces between numbered slots, one of which is held by the blank, the piece with the
 * highest number. nos records which piece stands on each slot and decides which moves are legal,
 * while each piece's pos field holds the same fact the other way round and is what the goal test
 * reads, so press must update both together. boo is the gate: it closes when a slide starts and
 * opens again only if the test after it fails.
 */
#include "puzzles/arrangement/sliding.h"

#include <string>
#include <utility>

#include "puzzles/conventions.h"
#include "runtime/stage.h"

namespace lk {

namespace {

const std::vector<SlidingRow> kSlidingRows = {
    // Slot 6 is the hub; 1, 3, 8, 7, 5, 2, 4, 9 ring round it.
    {"Symbol61_501",
     9,
     {{9, 6, 3}, {4, 6, 5}, {1, 6, 8}, {2, 6, 9}, {2, 6, 7}, {1, 2, 3, 4, 5, 7, 8, 9}, {5, 6, 8}, {3, 6, 7}, {1, 6, 4}},
     {4, 2, 5, 7, 8, 3, 1, 9, 6},
     SlideSuccess::OwnFrame2,
     SlideOnSolved::SwitchParent},
    // Slot 7 is the hub of the ring 1..6.
    {"Tween53_1818",
     7,
     {{7, 6, 2}, {1, 7, 3}, {2, 4, 7}, {3, 5, 7}, {7, 6, 4}, {1, 5, 7}, {1, 2, 3, 4, 5, 6}},
     {2, 1, 4, 6, 3, 5, 7},
     SlideSuccess::OpenParent,
     SlideOnSolved::Nothing},
    // Slot 5 lists 3 and 7, which do not list 5: those two links run one way.
    {"Tween55_800",
     9,
     {{7, 6, 2}, {1, 6, 3}, {2, 4, 6}, {3, 5, 9}, {7, 6, 3, 4, 8, 9}, {1, 2, 3, 5, 7}, {1, 6, 8}, {5, 7, 9}, {5, 4, 8}},
     {1, 2, 3, 4, 5, 9, 7, 8, 6},
     SlideSuccess::OpenParent,
     SlideOnSolved::SwitchParent},
};

constexpr double kSlideSeconds = 0.5;
constexpr double kSolvedDelayMs = 150;
const char* const kPressKey = "sliding";

}  // namespace

const std::vector<SlidingRow>& slidingTable() { return kSlidingRows; }

Clip* Sliding::piece(int k) const { return placed::numbered(*self_, "b", k); }

void Sliding::attach(Clip& self) {
    self_ = &self;
    self.setFrameAction(1, [this] { setUp(); });
    if (row_.success == SlideSuccess::OwnFrame2) self.setFrameAction(2, [this] { self_->stop(); });
}

void Sliding::setUp() {
    self_->stop();
    const int n = row_.pieces;
    nos.assign(n + 1, 0);
    for (int s = 1; s <= n; ++s) nos[s] = s;
    boo = true;
    // A clip created after the puzzle was solved gets no press handlers, and boo stays false.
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
    // In the first row the blank starts on slot 9. Pressing piece 6 finds 9 in slot 6's list, so
    // nos[9] becomes 6 and nos[6] becomes 9; pressing piece 2 instead finds only 4, 6 and 5, and
    // nothing moves. No slot lists itself, so pressing the blank does nothing either.
    for (int entry : row_.arrlist[p - 1]) {
        if (entry != q) continue;
        boo = false;
        nos[q] = k;
        nos[p] = n;
        pressed->setField("pos", static_cast<double>(q));
        blank->setField("pos", static_cast<double>(p));
        const double px = pressed->x(), py = pressed->y(), bx = blank->x(), by = blank->y();
        Stage& stage = self_->stage();
        stage.tween(*pressed, {{TweenProp::X, bx}, {TweenProp::Y, by}}, kSlideSeconds);
        // Only one of the two equal tweens carries the callback, so the goal is tested once per
        // slide.
        stage.tween(*blank, {{TweenProp::X, px}, {TweenProp::Y, py}}, kSlideSeconds,
                    whileAlive(*self_, [this] { goalTest(); }));
        return;
    }
}

// The first loop returns on a missing piece, which is why the second can use piece(k) without a
// check. In the first row piece 1 must stand on slot 4 and the blank, piece 9, on slot 6.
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

void registerSlidingClasses(ClassRegistry& registry) {
    placed::addRowClasses<Sliding>(registry, kSlidingRows, [](const SlidingRow& row) {
        ClassContract c;
        placed::addNumbered(c, "b", row.pieces);
        // Only rows that show success on their own second frame need that frame to exist.
        if (row.success == SlideSuccess::OwnFrame2) c.minFrames = 2;
        return c;
    });
}

}  // namespace lk
