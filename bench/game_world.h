// The running game for the benchmarks: the shipped library read whole (every
// library file up front, so no measured step reads art), the game's classes,
// and a stage started as on a device with the game clip on its menu. One per
// process; a benchmark that cannot have it skips with the reason.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_bridge.h"
#include "runtime/loader.h"
#include "runtime/stage.h"

namespace lk::bench {

struct GameWorld {
    std::unique_ptr<GameBridge> bridge = makeGameBridge();  // outlives the stage, whose launch it made
    Library lib;
    ClassRegistry classes;
    NullServices services;
    std::unique_ptr<Stage> stage;
    Clip* game = nullptr;
    std::string problem;  // why the game is not there; empty when it is

    GameWorld() {
        bridge->registerClasses(classes, LATCHKEY_DEFAULT_ASSETS);
        AssetReport r = loadLibrary(LATCHKEY_DEFAULT_ASSETS, lib);
        if (r.ok()) r = loadDeferredLibraries(lib);
        if (!r.ok()) {
            for (const auto& e : r.errors) std::fprintf(stderr, "%s\n", e.c_str());
            problem = "the assets do not load";
            return;
        }
        bridge->configure({std::filesystem::temp_directory_path() / "latchkey-bench-data",
                           LaunchSettings::Ads::Unsupported, [](const std::string&) {}});
        stage = std::make_unique<Stage>(lib, classes, services);
        stage->setWarningSink([](const std::string&) {});
        stage->setFrameLoader(
            [this](const Symbol& s, int frame) { return loadExternalFrame(lib, s.name, frame).ok(); });
        bridge->onStart(*stage);  // a fresh run, and the launch's environment on the stage
        stage->start();
        game = stage->root().child("gameMc");
        if (!game) problem = "no gameMc";
    }
};

inline GameWorld& gameWorld() {
    static GameWorld world;
    return world;
}

}  // namespace lk::bench
