// Cyclic shift: the triangle ring (Symbol19copy21_2306), the row and column
// shift (Tween22_1619) and the paired squares (Tween23_2134). One press walk
// serves all three; their rows (puzzles.json) give each clip its lists, timing and goals.
//
//   press   walk the button's list: the piece on p1 goes to p2, ... pk to p1
//   ring    busy 401 ms: overlaps counted at 301 ms, decided at 401 ms;
//           solved -> 250 ms later the parent goes to frame 2 and stops
//   shift   presses taken at any time; every arrival tests the colours
//   squares input off from the first movement to the first arrival;
//           tested 300 ms after the press
#include <algorithm>

#include "puzzles/conventions.h"
#include "puzzles/special/special_puzzles.h"
#include "runtime/stage.h"

namespace lk::special {

namespace {

constexpr double kRingCountMs = 301;
constexpr double kRingDecideMs = 100;
constexpr double kRingSwitchMs = 250;
constexpr double kSquaresTestMs = 300;

}  // namespace

void CyclicShift::setUp() {
    newSetup();
    pieces_.clear();
    positions_.assign(row_.pieces + 1, Point{});
    busy_ = solved_ = false;
    zones_.clear();
    // A room whose puzzle is already solved keeps its squares inert, where the art draws them.
    if (row_.kind == ShiftKind::PairedSquares && placed::puzzleSolved()) return;
    for (int i = 1; i <= row_.pieces; ++i) {
        Clip* p = numbered(self(), row_.piece, i);
        if (p) {
            positions_[i] = {p->x(), p->y()};
            p->setField("pro", double(i));
        }
        pieces_.push_back({p, i, 1});
    }
    for (int k = 1; k <= row_.zones; ++k) zones_.push_back(numbered(self(), row_.zone, k));
    subscribe(true);
}

void CyclicShift::subscribe(bool on) {
    for (int b = 1; b <= row_.buttons; ++b) {
        Clip* button = numbered(self(), row_.button, b);
        if (!button) continue;
        if (on) button->on(EventType::Press, [this, b](Event&) { press(b); }, "cyclic");
        else button->off(EventType::Press, "cyclic");
    }
}

// The walk of one press. Logical positions change at once; each drawn piece
// then slides to its new position, a newer slide taking over a running one.
void CyclicShift::press(int button) {
    if (button < 1 || button > int(row_.cycles.size())) return;
    if (row_.kind == ShiftKind::TriangleRing && (solved_ || busy_)) return;
    if (row_.kind == ShiftKind::PairedSquares && placed::puzzleSolved()) return;
    const std::vector<int>& list = row_.cycles[button - 1];
    for (Piece& p : pieces_) p.pro1 = 1;
    // The press counter indexes the list (1-based); the list has k + 1
    // entries, so a clip's limit never lets it read past the end.
    const int limit = std::min(row_.limit, int(list.size()));
    int counter = 1;
    bool first = true;
    while (counter < limit) {
        const int at = list[counter - 1];
        auto it = std::find_if(pieces_.begin(), pieces_.end(),
                               [at](const Piece& p) { return p.clip && p.pro == at && p.pro1 == 1; });
        if (it == pieces_.end()) break;
        ++counter;
        it->pro = list[counter - 1];
        it->pro1 = 2;
        it->clip->setField("pro", double(it->pro));
        if (first && row_.kind == ShiftKind::PairedSquares) setInput(self(), false);
        first = false;
        const Point to = positions_[it->pro];
        std::vector<TweenTo> targets = {{TweenProp::X, to.x}, {TweenProp::Y, to.y}};
        // Added to the present turn without wrapping, so the tween turns forwards.
        if (row_.turn != 0) targets.push_back({TweenProp::Rotation, it->clip->rotation() + row_.turn});
        tween(*it->clip, std::move(targets), row_.seconds, [this] { arrive(); });
    }

    if (row_.kind == ShiftKind::TriangleRing && counter == limit) {
        busy_ = true;
        after(kRingCountMs, [this] {
            const bool hold = goalsHold();
            after(kRingDecideMs, [this, hold] {
                busy_ = false;
                if (!hold) return;
                solved_ = true;
                after(kRingSwitchMs, [this] { placed::switchParent(self()); });
            });
        });
    } else if (row_.kind == ShiftKind::PairedSquares) {
        after(kSquaresTestMs, [this] {
            // The win happens once, even when a later press's test would hold too.
            if (solved_ || !goalsHold()) return;
            solved_ = true;
            placed::markPuzzleSolved();
            subscribe(false);
            placed::openParent(self());
        });
    }
}

void CyclicShift::arrive() {
    if (row_.kind == ShiftKind::PairedSquares) {
        setInput(self(), true);
    } else if (row_.kind == ShiftKind::RowColumnShift && !solved_ && goalsHold()) {
        solved_ = true;
        subscribe(false);
        placed::openParent(self());
    }
}

bool CyclicShift::goalsHold() const {
    for (const ShiftGoal& g : row_.goals) {
        if (g.piece > int(pieces_.size()) || g.zone > int(zones_.size())) return false;
        const Clip* piece = pieces_[g.piece - 1].clip;
        const Clip* zone = zones_[g.zone - 1];
        if (!piece || !zone) return false;
        if (!(row_.shapeOverlap ? shapesOverlap(*piece, *zone) : piece->hitTestObject(*zone))) return false;
    }
    return true;
}

}  // namespace lk::special
