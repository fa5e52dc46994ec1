// The game writes its progress store only when a value changes: going back
// to the level select again and again (every return from a room) leaves the
// file as it was. A rewrite replaces the file by a rename, so an unchanged
// inode and modification time show that nothing was written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "core/game_bridge.h"
#include "core/game_root.h"
#include "runtime/loader.h"
#include "runtime/stage.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

struct FileId {
    ino_t inode = 0;
    struct timespec mtime{};
    bool operator==(const FileId& o) const {
        return inode == o.inode && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

FileId idOf(const fs::path& p) {
    struct stat st{};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return {st.st_ino, st.st_mtim};
}

TEST(StoreWrites, RevisitingTheLevelSelectWritesNothing) {
    Library lib;
    ClassRegistry classes;
    NullServices services;
    const auto bridge = makeGameBridge();
    bridge->registerClasses(classes, LATCHKEY_DEFAULT_ASSETS);
    ASSERT_TRUE(loadLibrary(LATCHKEY_DEFAULT_ASSETS, lib).ok());
    const fs::path dir = fs::temp_directory_path() / ("latchkey-writes-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<std::string> warnings;

    // A launch as the game makes one: its settings, then the stage handed its environment.
    bridge->configure({dir, LaunchSettings::Ads::Unsupported, [&](const std::string& w) { warnings.push_back(w); }});
    Stage stage(lib, classes, services);
    bridge->onStart(stage);
    stage.start();
    Clip* game = stage.root().child("gameMc");
    ASSERT_NE(game, nullptr);
    const fs::path file = dir / (std::string(GameRoot::kStoreName) + ".json");

    game->gotoAndStop("inst");  // the first visit records that the game was played
    stage.advanceFrames(2);
    ASSERT_TRUE(fs::exists(file));
    const FileId first = idOf(file);
    for (int visit = 0; visit < 3; ++visit) {
        game->gotoAndStop("menu");
        stage.advanceFrames(2);
        game->gotoAndStop("inst");
        stage.advanceFrames(2);
    }
    EXPECT_TRUE(idOf(file) == first) << "the store was rewritten by a visit that changed nothing";
    EXPECT_FALSE(fs::exists(dir / (std::string(GameRoot::kStoreName) + ".json.bak")));
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace lk
