// A game launched as the desktop launches it, on a data folder a test
// chooses: the real library and classes, a new stage per start, its
// warnings collected. For the tests of what becomes of progress on a full
// disk or a folder another game holds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game_bridge.h"
#include "core/game_root.h"
#include "core/progress_notice.h"
#include "runtime/loader.h"
#include "runtime/stage.h"

namespace lk {

struct GameOnFolder {
    std::unique_ptr<GameBridge> bridge = makeGameBridge();
    Library lib;
    ClassRegistry classes;
    NullServices services;
    std::vector<std::string> warnings;
    std::unique_ptr<Stage> stage;

    explicit GameOnFolder(const std::filesystem::path& dir) {
        bridge->registerClasses(classes, LATCHKEY_DEFAULT_ASSETS);
        const auto report = loadLibrary(LATCHKEY_DEFAULT_ASSETS, lib);
        EXPECT_TRUE(report.ok()) << (report.errors.empty() ? "" : report.errors.front());
        bridge->configure(
            {dir, LaunchSettings::Ads::Unsupported, [this](const std::string& w) { warnings.push_back(w); }});
    }
    void start() {
        stage.reset();
        stage = std::make_unique<Stage>(lib, classes, services);
        stage->setWarningSink([this](const std::string& w) { warnings.push_back(w); });
        bridge->onStart(*stage);
        stage->start();
    }
    void quit() { stage.reset(); }
    GameRoot& root() { return *GameRoot::of(*stage); }
    // The level select records that the game was played (a change the first time).
    void visitLevelSelect() {
        Clip* game = stage->root().child("gameMc");
        game->gotoAndStop("menu");
        stage->advanceFrames(2);
        game->gotoAndStop("inst");
        stage->advanceFrames(2);
    }
    // The notice on screen now, as "title / detail"; "" when none shows.
    std::string notice() {
        Clip* n = stage->root().child(ProgressNotice::kInstance);
        if (!n || !n->visible()) return {};
        return n->child("title")->text() + " / " + n->child("detail")->text();
    }
    bool warned(const std::string& part) const {
        for (const auto& w : warnings)
            if (w.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace lk
