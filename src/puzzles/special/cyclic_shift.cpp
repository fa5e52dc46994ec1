// Cyclic shift: the triangle ring (Symbol19copy21_2306), the row and column
// shift (Tween22_1619) and the paired squares (Tween23_2134). One press walk
// serves all three; the rows below give each clip its lists, timing and goals.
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

// Row and column shift: nine rows of four; r1..r4 turn the columns of
// positions 2 and 3, r5..r13 shift row j one way, r14..r22 the other way.
std::vector<std::vector<int>> shiftCycles() {
    std::vector<std::vector<int>> c = {
        {34, 30, 26, 22, 18, 14, 10, 6, 2, 34},
        {35, 31, 27, 23, 19, 15, 11, 7, 3, 35},
        {2, 6, 10, 14, 18, 22, 26, 30, 34, 2},
        {3, 7, 11, 15, 19, 23, 27, 31, 35, 3},
    };
    for (int j = 1; j <= 9; ++j) c.push_back({4 * j, 4 * j - 1, 4 * j - 2, 4 * j - 3, 4 * j});
    for (int j = 1; j <= 9; ++j) c.push_back({4 * j - 3, 4 * j - 2, 4 * j - 1, 4 * j, 4 * j - 3});
    return c;
}

// The colours travel with the pieces: red to hit1, green to hit2, yellow to
// hit3. Pieces 4, 8, ..., 36 carry no colour and may stand anywhere.
std::vector<ShiftGoal> shiftGoals() {
    const int red[] = {1, 6, 11, 13, 22, 27, 29, 31, 33};
    const int green[] = {3, 5, 7, 14, 17, 19, 21, 25, 34};
    const int yellow[] = {2, 9, 10, 15, 18, 23, 26, 30, 35};
    std::vector<ShiftGoal> g;
    for (int p : red) g.push_back({p, 1});
    for (int p : green) g.push_back({p, 2});
    for (int p : yellow) g.push_back({p, 3});
    return g;
}

// Triangle ring: pieces dd(2k-1) and dd(2k) both on zone h(k).
std::vector<ShiftGoal> ringGoals() {
    std::vector<ShiftGoal> g;
    for (int k = 1; k <= 6; ++k) g.insert(g.end(), {{2 * k - 1, k}, {2 * k, k}});
    return g;
}

// Paired squares: the top row's pieces b1..b6 end on h2, b7..b12 on h1.
std::vector<ShiftGoal> squaresGoals() {
    std::vector<ShiftGoal> g;
    for (int p = 1; p <= 12; ++p) g.push_back({p, p <= 6 ? 2 : 1});
    return g;
}

}  // namespace

const std::vector<CyclicShiftRow>& CyclicShift::table() {
    //  class                  kind                      pieces     buttons     zones      cycles
    //                         limit  seconds turn  shape  goals
    static const std::vector<CyclicShiftRow> kRows = {
        {"Symbol19copy21_2306",
         ShiftKind::TriangleRing,
         "dd",
         "btn",
         "h",
         12,
         6,
         6,
         {{3, 11, 9, 3}, {11, 6, 10, 11}, {10, 4, 12, 10}, {12, 1, 5, 12}, {2, 5, 7, 2}, {8, 9, 2, 8}},
         4,
         0.3,
         0,
         true,
         ringGoals()},
        {"Tween22_1619", ShiftKind::RowColumnShift, "s", "r", "hit", 36, 22, 3, shiftCycles(), 11, 0.3, 0, false,
         shiftGoals()},
        {"Tween23_2134",
         ShiftKind::PairedSquares,
         "b",
         "btn",
         "h",
         12,
         5,
         2,
         {{1, 2, 8, 7, 1}, {2, 3, 9, 8, 2}, {3, 4, 10, 9, 3}, {4, 5, 11, 10, 4}, {5, 6, 12, 11, 5}},
         5,
         0.2,
         90,
         false,
         squaresGoals()},
    };
    return kRows;
}

const CyclicShiftRow* CyclicShift::find(std::string_view className) {
    for (const auto& row : table())
        if (row.className == className) return &row;
    return nullptr;
}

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
