// Recordings always play back: a still stretch longer than one script line
// may wait is written as several waits; a disk that refuses a write leaves
// whole lines only, and says so once, when it happens; the file is not
// touched before the game runs; and any file name, a line break or bytes
// of another encoding in it, leaves every line a script line.
// The recorder runs on a stage of the test library, and the recordings
// are played by the scenario runner on the same library.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/run/scenario.h"
#include "app/shared/app_context.h"
#include "app/shared/recorder.h"
#include "core/game_bridge.h"
#include "platform/headless_platform.h"
#include "../file_text.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

class Recording : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("latchkey-recorder-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        app_ = std::make_unique<AppContext>(kAssets, *bridge_);
        platform_ = std::make_unique<HeadlessPlatform>(app_->library());
        stage_ = app_->makeStage(*platform_);
        stage_->start();
    }
    void TearDown() override { fs::remove_all(dir_); }

    Recorder::Start start() const { return {"unsupported", true, 7, {{"game_level", Value{1.0}}}}; }
    void press(Recorder& r, double x) { r.note({InputNote::Kind::Press, {x, 20}}); }
    // Plays a recording headless; "" when every line passed.
    std::string replay(const fs::path& file) {
        RunOptions options;
        options.assetsDir = kAssets;
        options.dataDir = dir_ / "replay-data";
        options.outDir = dir_ / "out";
        options.freshData = true;
        return Scenario(options, file.string()).run();
    }

    static constexpr const char* kAssets = LATCHKEY_TEST_FIXTURES "/runtime";
    fs::path dir_;
    std::unique_ptr<GameBridge> bridge_ = makeGameBridge();
    std::unique_ptr<AppContext> app_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<Stage> stage_;
};

// 40000 still frames (22 minutes) before a press: waits of at most 18000
// frames, which the runner takes, adding up to the stretch.
TEST_F(Recording, ALongStillStretchIsWrittenAsWaitsTheRunnerTakes) {
    Recorder r;
    const fs::path file = dir_ / "idle.scn";
    ASSERT_EQ(r.open(file), "");
    r.begin(start(), *stage_);
    stage_->advanceFrames(40'000);
    press(r, 10);
    stage_->advanceFrames(3);
    EXPECT_NE(r.finish().find("play recorded to"), std::string::npos);
    const std::string text = readAll(file);
    EXPECT_NE(text.find("start\nwait 18000f\nwait 18000f\nwait 4000f\npressxy 10 20\nwait 3f\n"), std::string::npos)
        << text;
    EXPECT_EQ(replay(file), "");
}

// A file that takes no more than 300 bytes (a full disk, as the process
// sees it): the script ends at its last whole line, plays without a cut
// line, and the player hears of it once, when it happens.
TEST_F(Recording, AFullDiskLeavesWholeLinesAndIsToldAtOnce) {
    Recorder r;
    std::vector<std::string> told;
    r.onFailure = [&told](const std::string& why) { told.push_back(why); };
    const fs::path file = dir_ / "full.scn";
    ASSERT_EQ(r.open(file), "");
    r.begin(start(), *stage_);
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 300;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    for (int i = 0; i < 40; ++i) {
        stage_->advanceFrames(1);
        press(r, 100 + i * 1.25);
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, ignored);
    ASSERT_EQ(told.size(), 1u) << "told once, when the write failed";
    EXPECT_NE(told[0].find("could not be written (File too large)"), std::string::npos) << told[0];
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.finish(), told[0]);
    const std::string text = readAll(file);
    ASSERT_FALSE(text.empty());
    EXPECT_LE(text.size(), 300u);
    EXPECT_EQ(text.back(), '\n') << "the file ends in a whole line:\n" << text;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(replay(file), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr().find("cut off"), std::string::npos);
}

TEST_F(Recording, AWriteRefusedByADeviceFailsTheRecording) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    Recorder r;
    int told = 0;
    r.onFailure = [&told](const std::string&) { ++told; };
    ASSERT_EQ(r.open("/dev/full"), "");
    r.begin(start(), *stage_);
    press(r, 5);
    EXPECT_EQ(told, 1);
    EXPECT_NE(r.finish().find("No space left on device"), std::string::npos);
}

// A game that never got to run (no window) leaves the file it was to record
// to as it was.
TEST_F(Recording, TheFileIsUntouchedUntilTheGameRuns) {
    const fs::path file = dir_ / "kept.scn";
    std::ofstream(file) << "start\n# a player's own script\n";
    Recorder r;
    ASSERT_EQ(r.prepare(file), "");
    r.begin(start(), *stage_);
    press(r, 5);
    EXPECT_NE(r.finish().find("nothing recorded"), std::string::npos);
    EXPECT_EQ(readAll(file), "start\n# a player's own script\n");

    // Where it cannot be written, that is said before anything starts.
    for (const fs::path& bad : {dir_ / "no-folder" / "x.scn", dir_})
        EXPECT_NE(Recorder().prepare(bad).find("cannot write the recording"), std::string::npos) << bad;
}

// Whatever the file is called, every line of the recording is a script
// line and the screenshots it names are plain file names.
TEST_F(Recording, AnyFileNameLeavesAPlayableScript) {
    const struct {
        const char* name;
        const char* shell;  // as the recording's comment and the player's message give it
    } cases[] = {
        {"plain-1.scn", "plain-1.scn"},
        {"my game.scn", "'my game.scn'"},
        {"it's.scn", "'it'\\''s.scn'"},
        {"two\nlines.scn", "$'two\\x0Alines.scn'"},
        {"latin1 \xE9t\xE9.scn", "$'latin1 \\xE9t\\xE9.scn'"},
        {"back\\slash\t.scn", "$'back\\\\slash\\x09.scn'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shell);
        EXPECT_EQ(shellWord(c.name), c.shell);
        const fs::path file = dir_ / c.name;
        Recorder r;
        ASSERT_EQ(r.open(file), "");
        r.begin(start(), *stage_);
        press(r, 5);
        r.note({InputNote::Kind::Screenshot, {}});
        r.finish();
        const std::string text = readAll(file);
        EXPECT_NE(text.find(std::string("latchkey-run ") + c.shell + "\n"), std::string::npos) << text;
        EXPECT_EQ(replay(file), "") << text;
        for (const auto& e : fs::directory_iterator(dir_ / "out")) {
            const std::string shot = e.path().filename().string();
            EXPECT_EQ(shot.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-"),
                      std::string::npos)
                << shot;
        }
        fs::remove_all(dir_ / "out");
    }
}

}  // namespace
}  // namespace lk
