// Symbol84_563, the direction-button path: a marker `m1` walks the seven spots
// `h1` to `h7` drawn in the clip, moved by four direction buttons `b1` to `b4`
// along the next-spot table; reaching spot 7 sends the clip to its solved
// frame 2. The marker keeps its spot in its field `val`, each button its
// number in `pos`; both are set on frame 1, so a new clip starts at spot 1.
#pragma once

#include "runtime/classes.h"
#include "runtime/clip.h"

namespace lk {

class DirectionPath : public Behaviour {
public:
    static constexpr const char* kClass = "Symbol84_563";
    static constexpr int kSpots = 7;
    static constexpr int kButtons = 4;
    // The spot a button leads to from a spot, 0 when that way is blocked (both 1-based).
    static int nextSpot(int spot, int button);

    void attach(Clip& self) override;

private:
    void setUp(Clip& self);
    void onButton(Clip& self, int button);
};

void registerDirectionPathClass(ClassRegistry& registry);

}  // namespace lk
