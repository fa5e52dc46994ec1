// The direction-button path (one class, arrow_track): a marker `m1` walks the
// spots `h1` to `hN` drawn in the clip, moved by four direction buttons `b1`
// to `b4` along its row's next-spot table; reaching the last spot sends the clip to its solved
// frame 2. The marker keeps its spot in its field `val`, each button its
// number in `pos`; both are set on frame 1, so a new clip starts at spot 1.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/tables.h"
#include "runtime/classes.h"
#include "runtime/clip.h"

namespace lk {

// next[spot - 1][button - 1]: the spot a button leads to, 0 when that way is blocked.
using NextSpots = std::vector<std::vector<int>>;

class DirectionPath : public Behaviour {
public:
    static constexpr int kButtons = 4;
    explicit DirectionPath(std::shared_ptr<const NextSpots> next) : next_(std::move(next)) {}
    int spots() const { return static_cast<int>(next_->size()); }
    // The spot a button leads to from a spot, 0 when that way is blocked (both 1-based).
    int nextSpot(int spot, int button) const;

    void attach(Clip& self) override;

private:
    void setUp(Clip& self);
    void onButton(Clip& self, int button);
    std::shared_ptr<const NextSpots> next_;
};

// The directionPath row of scenes.json.
void registerDirectionPathClass(ClassRegistry& registry, const GameTables& tables, TableProblems& problems);

}  // namespace lk
