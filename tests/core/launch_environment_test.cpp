// The launch's environment reaches the game through the stage it was handed
// to: every root reads its own launch's data folder, even with another launch
// running beside it, and a root on a stage handed no launch keeps no progress
// (rather than a store wherever the process happens to run) and says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/game_bridge.h"
#include "core/game_root.h"
#include "runtime/loader.h"
#include "runtime/stage.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path dir;
    explicit Folder(const std::string& name) {
        dir = fs::temp_directory_path() / ("latchkey-launch-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Folder() { fs::remove_all(dir); }
    bool hasStore() const { return fs::exists(dir / (std::string(GameRoot::kStoreName) + ".json")); }
};

struct Game {
    Library lib;
    ClassRegistry classes;
    NullServices services;
    explicit Game(GameBridge& bridge) {
        bridge.registerClasses(classes, LATCHKEY_DEFAULT_ASSETS);
        EXPECT_TRUE(loadLibrary(LATCHKEY_DEFAULT_ASSETS, lib).ok());
    }
};

TEST(LaunchEnvironment, EachRootKeepsItsOwnLaunch) {
    Folder a("a"), b("b");
    auto first = makeGameBridge();
    auto second = makeGameBridge();
    Game game(*first);  // one class table for both launches, as the scenario runner shares it
    std::vector<std::string> warnings;
    const WarningSink warn = [&](const std::string& w) { warnings.push_back(w); };
    first->configure({a.dir, LaunchSettings::Ads::Unsupported, warn});
    second->configure({b.dir, LaunchSettings::Ads::Scripted, warn});
    second->adsSupported(true);

    Stage one(game.lib, game.classes, game.services);
    first->onStart(one);
    one.start();
    {
        Stage two(game.lib, game.classes, game.services);
        second->onStart(two);
        two.start();
        EXPECT_EQ(GameRoot::of(two)->environment().dataDir, b.dir);
        EXPECT_TRUE(GameRoot::of(two)->ads().isSupported());
    }
    second.reset();  // the later launch is gone; the first one's root still reads its own
    GameRoot* root = GameRoot::of(one);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->environment().dataDir, a.dir);
    EXPECT_FALSE(root->ads().isSupported());
    ASSERT_NE(root->sharedobj(), nullptr);
    EXPECT_EQ(root->sharedobj()->file().parent_path(), a.dir);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST(LaunchEnvironment, ARootWithoutALaunchKeepsNoProgressAndSaysSo) {
    Folder cwd("cwd");
    const fs::path before = fs::current_path();
    fs::current_path(cwd.dir);  // where an empty data folder would put the store
    auto bridge = makeGameBridge();
    Game game(*bridge);
    std::vector<std::string> warnings;
    {
        Stage stage(game.lib, game.classes, game.services);
        stage.setWarningSink([&](const std::string& w) { warnings.push_back(w); });
        stage.start();  // no bridge->onStart: nothing handed the stage a launch
        GameRoot* root = GameRoot::of(stage);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->sharedobj(), nullptr);
        EXPECT_FALSE(root->ads().isSupported());
        EXPECT_EQ(stage.root().child("gameMc")->label(), "menu");
        // The menu's first visit records play; with no store it is dropped, not written here.
        stage.root().child("gameMc")->gotoAndStop("inst");
        stage.advanceFrames(2);
    }
    fs::current_path(before);
    EXPECT_FALSE(cwd.hasStore());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("without a launch"), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace lk
