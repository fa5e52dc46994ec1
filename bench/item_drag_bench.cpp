// Dragging an item: a press on a slot (the proxy picture is made), moves
// across the room, and a release that tries the level's item-use rules and
// puts the item back, in room 1 with the screwdriver released beside the
// chest. Everything goes through the stage's pointer input, as a finger does.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "game_world.h"
#include "runtime/stage.h"

namespace {

using namespace lk;

Point centreOf(Clip& c) { return c.stageBounds().centre(); }

void BM_DragAndReleaseItem(benchmark::State& st) {
    bench::GameWorld& w = bench::gameWorld();
    if (!w.problem.empty()) {
        st.SkipWithError(w.problem.c_str());
        return;
    }
    Stage& stage = *w.stage;
    Clip* game = w.game;
    game->gotoAndStop("inst");  // a fresh entry into room 1, whatever ran before
    game->gotoAndStop("s1");
    Clip* ob = game->find("#Symbol8_246.ob");
    Clip* slot = game->child("inv1");
    Clip* chest = game->child("board1");
    if (!ob || !slot || !chest) {
        st.SkipWithError("room 1 lacks the screwdriver, inv1 or board1");
        return;
    }
    stage.pointerDown(centreOf(*ob));
    stage.pointerUp(centreOf(*ob));
    if (slot->frame() != 1) {
        st.SkipWithError("the screwdriver did not reach inv1");
        return;
    }

    const Point from = centreOf(*slot);
    const Rect c = chest->stageBounds();
    const Point beside{c.x - 60, c.y - 80};  // clear of the chest: no rule fires
    for (auto _ : st) {
        stage.pointerDown(from);
        for (int i = 1; i <= 4; ++i)
            stage.pointerMove({from.x + (beside.x - from.x) * i / 4, from.y + (beside.y - from.y) * i / 4});
        stage.pointerUp(beside);
        benchmark::DoNotOptimize(slot->frame());
    }
    if (slot->frame() != 1) st.SkipWithError("the screwdriver did not come back");
}
BENCHMARK(BM_DragAndReleaseItem)->Unit(benchmark::kMicrosecond);

}  // namespace
