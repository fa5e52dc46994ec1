// Entering a level: the game clip builds the level's frame from its (already
// read) level file and runs solve_reset, as a restart does. Measured on the
// heaviest level file of the shipped assets, found by size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data.h"
#include "core/game_environment.h"
#include "game/game_classes.h"
#include "runtime/loader.h"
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
    static Library lib;
    static ClassRegistry classes;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        registerGameClasses(classes);
        if (auto r = loadLibrary(assets.string(), lib); !r.ok() || !loadDeferredLibraries(lib).ok()) {
            for (const auto& e : r.errors) std::fprintf(stderr, "%s\n", e.c_str());
            st.SkipWithError("the assets do not load");
            return;
        }
    }
    std::string file;
    const std::string label = heaviestLevel(assets, file);
    auto& env = GameEnvironment::current();
    env.dataDir = fs::temp_directory_path() / "latchkey-bench-data";
    env.warn = [](const std::string&) {};
    NullServices services;
    Stage stage(lib, classes, services);
    stage.setWarningSink([](const std::string&) {});
    stage.setFrameLoader([](const Symbol& s, int frame) {
        return loadExternalFrame(lib, s.name, frame).ok();
    });
    Data::startOfRun();
    stage.start();
    Clip* game = stage.root().child("gameMc");
    if (!game) { st.SkipWithError("no gameMc"); return; }
    game->gotoAndStop(label);  // reads the file once
    for (auto _ : st) {
        game->gotoAndStop("reset");  // leaves the level and enters it again, as a restart does
        benchmark::DoNotOptimize(game->numChildren());
    }
    st.SetLabel(file + ", " + std::to_string(game->numChildren()) + " clips on the frame");
}
BENCHMARK(BM_EnterHeaviestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
