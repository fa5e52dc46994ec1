// Starting the game on a damaged progress file: it never crashes, the file is
// moved aside with one warning, the backup's progress is used when there is
// one, and otherwise play starts from room 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/data.h"
#include "core/game_bridge.h"
#include "core/game_root.h"
#include "runtime/loader.h"
#include "runtime/stage.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

struct GameStart {
    std::unique_ptr<GameBridge> bridge = makeGameBridge();
    Library lib;
    ClassRegistry classes;
    NullServices services;
    fs::path dir;
    std::vector<std::string> warnings;

    GameStart() {
        dir = fs::temp_directory_path() / ("latchkey-damaged-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        bridge->registerClasses(classes, LATCHKEY_DEFAULT_ASSETS);
        bridge->configure(
            {dir, LaunchSettings::Ads::Unsupported, [this](const std::string& w) { warnings.push_back(w); }});
        const auto report = loadLibrary(LATCHKEY_DEFAULT_ASSETS, lib);
        EXPECT_TRUE(report.ok()) << (report.errors.empty() ? "" : report.errors.front());
    }
    ~GameStart() { fs::remove_all(dir); }

    void file(const std::string& name, const std::string& text) {
        std::ofstream(dir / (std::string(GameRoot::kStoreName) + name)) << text;
    }
    bool exists(const std::string& name) const { return fs::exists(dir / (std::string(GameRoot::kStoreName) + name)); }

    std::vector<std::string> progressWarnings() const {
        std::vector<std::string> out;
        for (const auto& w : warnings)
            if (w.rfind("progress:", 0) == 0) out.push_back(w);
        return out;
    }

    // A launch as on a device: fresh state, the launch's environment handed
    // to a new stage, then the root and its first frame.
    double start() {
        Stage stage(lib, classes, services);
        stage.setWarningSink([this](const std::string& w) { warnings.push_back(w); });
        bridge->onStart(stage);
        stage.start();
        EXPECT_EQ(stage.root().child("gameMc")->label(), "menu");
        return Data::game_level;
    }
};

TEST(DamagedStore, BrokenFileWithoutBackupStartsFromRoomOne) {
    GameStart g;
    g.file(".json", "{\"game_level\": 3");
    EXPECT_EQ(g.start(), 1);
    EXPECT_TRUE(g.exists(".json.bad"));
    const auto w = g.progressWarnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].find("moved aside"), std::string::npos);
}

TEST(DamagedStore, BrokenFileFallsBackToTheBackup) {
    GameStart g;
    g.file(".json", "not json at all");
    g.file(".json.bak", "{\"saved\": \"saved\", \"game_level\": 9}");
    EXPECT_EQ(g.start(), 9);
    // The good copy is the main file again, so the next start needs no rescue.
    g.warnings.clear();
    EXPECT_EQ(g.start(), 9);
    EXPECT_TRUE(g.progressWarnings().empty());
}

// A game_level the game never writes (out of range, the wrong kind, a list)
// must not open rooms the player has not reached: the backup's level is
// used, else room 1, each time with a warning; other keys are kept.
TEST(DamagedStore, ALevelTheGameNeverWritesFallsBackToTheBackupElseRoomOne) {
    struct Case {
        const char* stored;
        const char* backup;
        double level;
    } cases[] = {
        {"500", nullptr, 1},  {"1e308", nullptr, 1}, {"-7", nullptr, 1}, {"0", nullptr, 1}, {"\"twelve\"", nullptr, 1},
        {"true", nullptr, 1}, {"[3]", nullptr, 1},   {"{}", nullptr, 1}, {"500", "12", 12}, {"1e308", "12", 12},
        {"-7", "9", 9},       {"[3]", "9", 9},       {"500", "500", 1},  // a backup as bad as the file is no help
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("stored ") + c.stored + ", backup " + (c.backup ? c.backup : "none"));
        GameStart g;
        g.file(".json", std::string("{\"saved\": \"saved\", \"game_level\": ") + c.stored + "}");
        if (c.backup) g.file(".json.bak", std::string("{\"game_level\": ") + c.backup + "}");
        EXPECT_EQ(g.start(), c.level);
        const auto w = g.progressWarnings();
        EXPECT_TRUE(std::any_of(w.begin(), w.end(), [](const std::string& m) {
            return m.find("'game_level'") != std::string::npos;
        })) << "no warning names the key";
        // The next start finds a good file and says nothing.
        g.warnings.clear();
        EXPECT_EQ(g.start(), c.level);
        EXPECT_TRUE(g.progressWarnings().empty()) << g.progressWarnings().front();
    }
}

// In range, a level is taken as the game wrote it (a fraction rounds down).
TEST(DamagedStore, ALevelInRangeIsKept) {
    for (const auto& [stored, level] : {std::pair{"1", 1.0}, {"7.9", 7.0}, {"101", 101.0}}) {
        GameStart g;
        g.file(".json", std::string("{\"game_level\": ") + stored + "}");
        EXPECT_EQ(g.start(), level) << stored;
        EXPECT_TRUE(g.progressWarnings().empty()) << stored;
    }
}

}  // namespace
}  // namespace lk
