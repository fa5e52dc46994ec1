// Tile-swap puzzles: tiles dealt in a random order over their home places;
// two presses swap two tiles (0.3 s), and 301 ms after the second press the
// puzzle checks itself. Picture puzzles want every tile on its own home
// marker; the sum puzzle wants eight lines of its grid to reach their sums.
// One behaviour serves every row of the table in tile_swap.cpp; rooms place
// the clips, registerTileSwapClasses binds them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/tables.h"
#include "runtime/classes.h"
#include "runtime/clip.h"
#include "runtime/display_list.h"

namespace lk {

enum class TileGoal { Markers, Sums };

struct TileSwapRow {
    std::string name;
    int tiles;
    TileGoal goal;
    std::vector<int> values;   // sum puzzle: value of b1..bN
    std::vector<int> targets;  // sum puzzle: target sum of h1..h8
};

class TileSwap : public Behaviour {
public:
    explicit TileSwap(std::shared_ptr<const TileSwapRow> row) : keep_(row), row_(*row) {}
    void attach(Clip& self) override;

private:
    void setUp();
    void press(int a);
    void swapEnded();
    void successTest();
    bool markersMet() const;
    bool sumsMet() const;
    Clip* tile(int a) const;

    std::shared_ptr<const TileSwapRow> keep_;
    const TileSwapRow& row_;
    Clip* self_ = nullptr;
    GlowFilter glow_;
    std::vector<int> numArr;  // 1-based: tile a is dealt to the home place of tile numArr[a]
    int temp = 0;             // first selected tile, 0 for none
    int second_ = 0;
    bool moved = false;       // a swap is running
};

// The tileSwaps rows of puzzles.json.
void registerTileSwapClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems);

}  // namespace lk
