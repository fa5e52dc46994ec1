// The game as the window benchmarks play it: the shipped assets, house ads,
// its own data folder, a real SDL window, started and ready for
// `platform.run`. Shared by bench/window_tour.cpp and bench/window_moving.cpp.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "app/shared/app_context.h"
#include "core/game_bridge.h"
#include "platform/sdl_platform.h"

namespace bench {

struct WindowGame {
    std::unique_ptr<lk::GameBridge> bridge = lk::makeGameBridge();
    lk::AppContext app{lk::resolveAssetsDir(""), *bridge};
    lk::SdlPlatform platform{app.library(), lk::warnToStderr};
    std::unique_ptr<lk::Stage> stage;

    // False (the loader has said why) when the assets did not load.
    bool start(const std::string& dataDir) {
        if (!app.ok()) return false;
        lk::LaunchSettings launch;
        launch.dataDir = dataDir;
        launch.ads = lk::LaunchSettings::Ads::House;
        launch.warn = lk::warnToStderr;
        bridge->configure(launch);
        stage = app.makeStage(platform);
        bridge->onStart(*stage);
        stage->start();
        return true;
    }

    // Jumps the game clip to a label, as the level select and the doors do.
    void go(lk::Stage& s, const std::string& label) {
        if (std::string e = bridge->gotoLabel(s, label); !e.empty()) std::fprintf(stderr, "%s\n", e.c_str());
    }
};

}  // namespace bench
