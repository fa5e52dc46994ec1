// What one press costs each arrangement and special puzzle: the tap on a
// piece (press and release through hit testing and the puzzle's handler),
// then the move it starts played to its end, where the puzzle checks its
// goal. The frames the move takes are run on the same stage without the
// puzzle and subtracted, so the figure is the puzzle's own work.
//
// Every class of the two families is measured on its first two pieces
// (b1, then b2: a tile-swap needs two taps to move); a class whose pieces
// have other names is pressed on the first of m1, key_mc, h1, r1.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "core/data.h"
#include "game_world.h"
#include "app/assembly/game_classes.h"
#include "puzzles/puzzle_classes.h"
#include "runtime/stage.h"

namespace {

using namespace lk;

// The running game, in room 71 (a room without item rules).
bench::GameWorld& world() {
    bench::GameWorld& w = bench::gameWorld();
    if (w.problem.empty()) w.game->gotoAndStop("s71");
    return w;
}

Clip* piece(Clip& puzzle, const char* name) {
    if (Clip* c = puzzle.child(name)) return c;
    return puzzle.find(name);
}

void tap(Stage& stage, Clip& c) {
    const Point p = c.stageBounds().centre();
    stage.pointerDown(p);
    stage.pointerUp(p);
}

constexpr double kMoveMs = 1200;  // longer than any puzzle's move and its pause before the goal test

void pressPuzzle(benchmark::State& st, const std::string& cls) {
    bench::GameWorld& w = world();
    if (!w.problem.empty()) {
        st.SkipWithError(w.problem.c_str());
        return;
    }
    Stage& stage = *w.stage;
    std::shared_ptr<Clip> puzzle;
    Clip* first = nullptr;
    Clip* second = nullptr;
    auto fresh = [&] {
        if (puzzle) puzzle->removeFromParent();
        Data::resets();
        Data::enabletrue();
        puzzle = stage.create(cls, "bench_puzzle");
        puzzle->setX(240);
        puzzle->setY(380);
        w.game->addChild(puzzle);
        first = piece(*puzzle, "b1");
        second = first ? piece(*puzzle, "b2") : nullptr;
        for (const char* other : {"m1", "key_mc", "h1", "r1"})
            if (!first) first = piece(*puzzle, other);
    };
    fresh();
    if (!first) {
        st.SkipWithError("no piece named b1, m1, key_mc or h1");
        return;
    }

    double ownUs = 0, tapUs = 0;
    for (auto _ : st) {
        st.PauseTiming();
        fresh();
        // The same stretch of frames with nothing pressed: what the move's frames cost anyway.
        const auto idle0 = std::chrono::steady_clock::now();
        stage.advanceMs(kMoveMs);
        const double idleUs =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - idle0).count();
        fresh();
        st.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        tap(stage, *first);
        if (second) tap(stage, *second);
        tapUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        stage.advanceMs(kMoveMs);
        const double allUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        ownUs += allUs - idleUs;
    }
    // tap_us: the taps alone; own_us: the taps, the move and the goal test at its end.
    st.counters["tap_us"] = benchmark::Counter(tapUs / double(st.iterations()));
    st.counters["own_us"] = benchmark::Counter(ownUs / double(st.iterations()));
    puzzle->removeFromParent();
}

}  // namespace

// One benchmark per class of the two families, named after it.
void registerPuzzlePressBenchmarks() {
    ClassRegistry families;
    const GameTables tables = projectTables();
    TableProblems problems;
    registerArrangementClasses(families, tables, problems);
    registerSpecialClasses(families, tables, problems);
    for (const auto& [name, entry] : families.entries())
        benchmark::RegisterBenchmark(("BM_Press/" + name).c_str(), pressPuzzle, name)->Iterations(200);
}
