/*
 * Deals tiles over each other's home places, swaps them in pairs and judges the result by where
 * the clips lie on stage, not by stored positions. Setup records homes, shuffles and attaches the
 * presses; the first press fills temp, the second fills second_ and starts the swap, and swapEnded
 * clears both before the success test. While moved is set, presses are ignored. The array numArr
 * describes only the deal and is not updated by later swaps.
 */
#include "puzzles/arrangement/tile_swap.h"

#include <string>
#include <utility>
#include <vector>

#include "puzzles/conventions.h"
#include "runtime/stage.h"

namespace lk {

namespace {

constexpr int kLines = 8;
constexpr double kSwapSeconds = 0.3;
constexpr double kSwapEndMs = 301;  // 1 ms after the moves, so the test sees the tiles at rest
constexpr double kSolvedDelayMs = 301;
const char* const kPressKey = "tile_swap";

// Yellow inner glow of a selected tile.
GlowFilter selectionGlow() { return makeGlow(0xFFFF00, 1, 10, 3, 2 /* medium */, /*inner=*/true); }

}  // namespace

Clip* TileSwap::tile(int a) const { return placed::numbered(*self_, "b", a); }

void TileSwap::attach(Clip& self) {
    self_ = &self;
    glow_ = selectionGlow();
    self.setFrameAction(1, [this] { setUp(); });
    if (row_.goal == TileGoal::Markers) self.setFrameAction(2, [this] { self_->stop(); });
}

void TileSwap::setUp() {
    self_->stop();
    const int n = row_.tiles;
    temp = 0;
    second_ = 0;
    moved = false;

    // Any order can come out, the solved one included.
    numArr.assign(n + 1, 0);
    for (int a = 1; a <= n; ++a) numArr[a] = a;
    Random& rng = self_->stage().random();
    // Shuffles from the top down: entry i trades with one of entries 1 to i, itself included, so a
    // tile may keep its place. With 16 tiles the first step draws among 16 entries and the last
    // among 2.
    for (int i = n; i > 1; --i) std::swap(numArr[i], numArr[1 + rng.below(i)]);

    // Solved puzzles go straight to their final frame and get no press handlers.
    if (placed::puzzleSolved()) {
        if (row_.goal == TileGoal::Markers) self_->gotoAndStop(2);
        else self_->gotoAndStop("end");
        return;
    }

    // Every home is recorded before any tile moves. Tile 1 may be dealt to the home of tile 5,
    // whose "px" and "py" must already be there, so this loop cannot be merged with the next.
    for (int a = 1; a <= n; ++a) {
        Clip* t = tile(a);
        if (!t) continue;
        t->setField("px", t->x());
        t->setField("py", t->y());
        t->setField("select", false);
        t->setField("num", static_cast<double>(a));
        // Only sum rows carry values; for a marker row the list is empty and must not be indexed.
        if (row_.goal == TileGoal::Sums) t->setField("val", static_cast<double>(row_.values[a - 1]));
        t->on(EventType::Press, whileAlive(*self_, [this, a] { press(a); }), kPressKey);
    }
    for (int a = 1; a <= n; ++a) {
        Clip* t = tile(a);
        // If numArr[1] is 5, tile 1 goes to the place where tile 5 was drawn.
        Clip* home = tile(numArr[a]);
        if (!t || !home) continue;
        t->setX(home->number("px"));
        t->setY(home->number("py"));
    }
}

void TileSwap::press(int a) {
    Clip* t = tile(a);
    if (moved || !t) return;
    // This also keeps a tile from being chosen as its own partner.
    if (t->field("select") == Value{true}) return;  // a selection cannot be taken back
    t->setField("select", true);
    t->setFilters({glow_});
    if (temp == 0) {
        temp = a;
        return;
    }
    Clip* first = tile(temp);
    if (!first) return;
    // Shut before the tweens start, so a third press cannot disturb temp and second_, which
    // swapEnded still needs.
    moved = true;
    second_ = a;
    const double fx = first->x(), fy = first->y(), sx = t->x(), sy = t->y();
    Stage& stage = self_->stage();
    stage.tween(*first, {{TweenProp::X, sx}, {TweenProp::Y, sy}}, kSwapSeconds);
    stage.tween(*t, {{TweenProp::X, fx}, {TweenProp::Y, fy}}, kSwapSeconds);
    stage.after(kSwapEndMs, whileAlive(*self_, [this] { swapEnded(); }));
}

// Selection state is cleared ahead of the test, so an unsolved board is at once ready for the next
// pair.
void TileSwap::swapEnded() {
    for (int a : {temp, second_}) {
        if (Clip* t = tile(a)) {
            t->setField("select", false);
            t->setFilters({});
        }
    }
    temp = 0;
    second_ = 0;
    moved = false;
    successTest();
}

// Tile a must touch marker a; touching another tile's marker does not count, and a missing tile or
// marker fails the test.
bool TileSwap::markersMet() const {
    for (int a = 1; a <= row_.tiles; ++a) {
        Clip* t = tile(a);
        Clip* m = placed::numbered(*self_, "m", a);
        if (!t || !m || !t->hitTestObject(*m)) return false;
    }
    return true;
}

// Lights every line whose sum is on target; true when all eight are. Each
// tile's box is taken once: the eight lines test the same sixteen tiles.
bool TileSwap::sumsMet() const {
    // Index 0 is unused. A missing tile keeps the value 0 and so adds nothing to a sum.
    std::vector<Rect> boxes(static_cast<size_t>(row_.tiles) + 1);
    std::vector<int> values(boxes.size(), 0);
    for (int a = 1; a <= row_.tiles; ++a) {
        if (Clip* t = tile(a)) {
            boxes[a] = t->stageBounds();
            values[a] = static_cast<int>(t->number("val"));
        }
    }
    bool all = true;
    for (int k = 1; k <= kLines; ++k) {
        Clip* area = placed::numbered(*self_, "h", k);
        // A tile counts in each line its box overlaps. Four tiles worth 3, 5, 2 and 6 on one line
        // give 16, which lights it if its target is 16.
        int sum = 0;
        if (area) {
            const Rect line = area->stageBounds();
            for (int a = 1; a <= row_.tiles; ++a)
                if (boxes[a].overlaps(line)) sum += values[a];
        }
        // Without the area check, a missing line with a target of 0 would count as met, since its
        // sum stays 0.
        const bool met = area && sum == row_.targets[k - 1];
        if (Clip* light = placed::numbered(*self_, "m", k)) light->gotoAndStop(met ? 2 : 1);
        // The loop runs on after a miss so that every light shows the state of its own line.
        all = all && met;
    }
    return all;
}

void TileSwap::successTest() {
    const bool solved = row_.goal == TileGoal::Markers ? markersMet() : sumsMet();
    if (!solved) return;
    // The flag is recorded at once; only the display of the solved state waits.
    placed::markPuzzleSolved();
    self_->stage().after(kSolvedDelayMs,
                         whileAlive(*self_, [this] { placed::showSolved(*self_, row_.goal == TileGoal::Markers); }));
}

namespace {

constexpr EnumName<TileGoal> kGoals[] = {{TileGoal::Markers, "Markers"}, {TileGoal::Sums, "Sums"}};

TileSwapRow readTileSwapRow(RowReader& r) {
    TileSwapRow row;
    row.tiles = r.integer("tiles", 2, 100);
    row.goal = r.choice("goal", kGoals);
    // With at most 100 tiles of at most 1,000,000 each, a line's sum stays within 100,000,000 and
    // fits an int.
    row.values = r.integers("values", -1000000, 1000000, 100);
    row.targets = r.integers("targets", -1000000, 1000000, kLines);
    // The size checks below need a sound goal and tile count, so a row that already failed skips
    // them.
    if (!r.ok()) return row;
    if (row.goal == TileGoal::Sums && (row.values.size() != size_t(row.tiles) || row.targets.size() != size_t(kLines)))
        r.fault("a sum puzzle needs a value for each of its " + std::to_string(row.tiles) + " tiles and " +
                std::to_string(kLines) + " target sums");
    if (row.goal == TileGoal::Markers && (!row.values.empty() || !row.targets.empty()))
        r.fault("a marker puzzle has no values or targets");
    return row;
}

}  // namespace

void registerTileSwapClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems) {
    forEachRow(tables, "puzzles", "tileSwaps", problems, [&](RowReader& r) {
        placed::addRowClass<TileSwap>(registry, r, readTileSwapRow(r), [](const TileSwapRow& row) {
            ClassContract c;
            placed::addNumbered(c, "b", row.tiles);
            if (row.goal == TileGoal::Markers) {
                placed::addNumbered(c, "m", row.tiles);
                c.minFrames = 2;
            } else {
                // Here the "m" clips are the eight line lights; in a marker puzzle they are the
                // tiles' home markers, one per tile.
                for (int k = 1; k <= kLines; ++k) {
                    c.children.push_back({"h" + std::to_string(k)});
                    c.children.push_back({"m" + std::to_string(k)});
                }
                c.labels = {"end"};
            }
            return c;
        });
    });
}

}  // namespace lk
