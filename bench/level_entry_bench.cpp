// Entering a level: the game clip builds the level's frame from its (already
// read) level file and runs solve_reset, as a restart does. Measured on the
// heaviest level file of the shipped assets, found by size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "game_world.h"
#include "runtime/stage.h"

namespace {

using namespace lk;
namespace fs = std::filesystem;

std::string heaviestLevel(const fs::path& assets, std::string& file) {
    std::uintmax_t best = 0;
    std::string label = "s1";
    for (const auto& e : fs::directory_iterator(assets / "levels")) {
        if (e.path().extension() != ".json" || e.file_size() <= best) continue;
        best = e.file_size();
        label = e.path().stem().string();
        file = e.path().filename().string();
    }
    return label;
}

void BM_EnterHeaviestLevel(benchmark::State& st) {
    const fs::path assets = LATCHKEY_DEFAULT_ASSETS;
    bench::GameWorld& w = bench::gameWorld();
    if (!w.problem.empty()) {
        st.SkipWithError(w.problem.c_str());
        return;
    }
    std::string file;
    const std::string label = heaviestLevel(assets, file);
    Clip* game = w.game;
    game->gotoAndStop(label);  // reads the file once
    for (auto _ : st) {
        game->gotoAndStop("reset");  // leaves the level and enters it again, as a restart does
        benchmark::DoNotOptimize(game->numChildren());
    }
    st.SetLabel(file + ", " + std::to_string(game->numChildren()) + " clips on the frame");
}
BENCHMARK(BM_EnterHeaviestLevel)->Unit(benchmark::kMicrosecond);

// The first entry of every room, as a player meets it: the level file read,
// parsed and its frame built, each room once in this process (a second entry
// would find the file already read). Reports the slowest room and the mean.
void BM_FirstEntryOfEveryRoom(benchmark::State& st) {
    bench::GameWorld& w = bench::gameWorld();
    if (!w.problem.empty()) {
        st.SkipWithError(w.problem.c_str());
        return;
    }
    Clip* game = w.game;
    double worst = 0, total = 0;
    int worstRoom = 0, rooms = 0;
    for (auto _ : st) {
        for (int n = 1; n <= 100; ++n) {
            const auto t0 = std::chrono::steady_clock::now();
            game->gotoAndStop("s" + std::to_string(n));
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            game->gotoAndStop("inst");
            total += us;
            ++rooms;
            if (us > worst) worst = us, worstRoom = n;
        }
    }
    st.counters["worst_us"] = worst;
    st.counters["mean_us"] = rooms ? total / rooms : 0;
    st.SetLabel("slowest first entry: room " + std::to_string(worstRoom));
}
// Once: a room's file is read only on its first entry.
BENCHMARK(BM_FirstEntryOfEveryRoom)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
