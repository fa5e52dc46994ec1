// A launch of the whole game for the ad tests: the shipped assets, a data
// folder of the test's own (with an optional player's settings.json), the ad
// extension of the launch's choice and a headless device that records links.
// Input goes through the real dispatch: a tap presses and releases at the
// centre of a clip's bounds on the stage.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/shared/app_context.h"
#include "core/game_bridge.h"
#include "platform/headless_platform.h"

namespace lk::testing {

namespace fs = std::filesystem;

class Launch {
public:
    explicit Launch(LaunchSettings::Ads ads, const std::string& playerSettings = {}) {
        data_ = fs::temp_directory_path() / ("latchkey-ads-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data_);
        fs::create_directories(data_);
        if (!playerSettings.empty()) std::ofstream(data_ / "settings.json") << playerSettings;
        bridge_ = makeGameBridge();
        app_ = std::make_unique<AppContext>(LATCHKEY_DEFAULT_ASSETS, *bridge_);
        platform_ = std::make_unique<HeadlessPlatform>(app_->library());
        LaunchSettings launch;
        launch.dataDir = data_;
        launch.ads = ads;
        launch.warn = [this](const std::string& w) { warnings.push_back(w); };
        bridge_->configure(launch);
        stage_ = app_->makeStage(*platform_);
        EXPECT_TRUE(stage_) << "the shipped assets do not load";
        bridge_->onStart(*stage_);
        stage_->start();
    }
    ~Launch() {
        stage_.reset();
        fs::remove_all(data_);
    }

    Stage& stage() { return *stage_; }
    GameBridge& bridge() { return *bridge_; }
    const HeadlessPlatform& device() const { return *platform_; }
    const fs::path& dataDir() const { return data_; }

    // A dotted path of instance names from the root; "#Class" is the first
    // clip bound to that class, depth first.
    Clip* find(const std::string& path) {
        Clip* c = &stage_->root();
        size_t from = 0;
        while (c && from <= path.size()) {
            const size_t dot = path.find('.', from);
            const std::string part = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
            c = part.rfind('#', 0) == 0 ? c->findByClass(part.substr(1)) : c->child(part);
            if (dot == std::string::npos) break;
            from = dot + 1;
        }
        return c;
    }

    // Presses and releases at the centre of the clip's bounds; false when it is not there to tap.
    bool tap(const std::string& path) {
        Clip* c = find(path);
        if (!c || !c->visible()) return false;
        const Rect r = c->stageBounds();
        const Point p{r.x + r.w / 2, r.y + r.h / 2};
        stage_->pointerDown(p);
        stage_->pointerUp(p);
        return true;
    }

    void wait(double ms) {
        const double frame = 1000.0 / stage_->frameRate();
        for (double left = ms; left > 0; left -= frame) stage_->advanceMs(std::min(frame, left));
    }

    void go(const std::string& label) { EXPECT_EQ(bridge_->gotoLabel(*stage_, label), ""); }

    std::vector<std::string> warnings;

private:
    fs::path data_;
    std::unique_ptr<GameBridge> bridge_;
    std::unique_ptr<AppContext> app_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<Stage> stage_;
};

}  // namespace lk::testing
