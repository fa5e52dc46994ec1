// What latchkey-run takes as a script file, and the folder it plays in: a
// folder, an empty file or one without a command is no script and fails;
// an editor's byte order mark is skipped; a word of megabytes or with a NUL
// in it is shown cut and escaped; a recording cut off mid-line plays up to
// its last whole line; and a folder named with --data-dir keeps its level.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/run/scenario.h"
#include "app/shared/recorder.h"
#include "core/game_root.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

class ScriptFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("latchkey-script-files-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        options_.assetsDir = LATCHKEY_TEST_FIXTURES "/runtime";
        options_.dataDir = dir_ / "data";
        options_.outDir = dir_ / "out";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string run(const fs::path& file) { return Scenario(options_, file.string()).run(); }
    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    std::string storedLevel() {
        std::ifstream in(options_.dataDir / (std::string(GameRoot::kStoreName) + ".json"));
        std::string all((std::istreambuf_iterator<char>(in)), {});
        return all;
    }

    fs::path dir_;
    RunOptions options_;
};

TEST_F(ScriptFiles, WhatIsNoScriptFailsAndSaysWhy) {
    const std::string word(50'000, 'w');
    struct Case {
        const char* what;
        std::function<fs::path()> make;
        std::string said;  // held by the failure; "" for a pass
    };
    const Case cases[] = {
        {"a folder", [this] { return dir_; }, ": is a folder, not a file"},
        {"a missing file", [this] { return dir_ / "none.scn"; }, "none.scn: no such script"},
        {"an empty file", [this] { return write("empty.scn", ""); }, ": holds no command"},
        {"only comments and blank lines", [this] { return write("c.scn", "# a note\n\n   \n# more\n"); },
         ": holds no command"},
        {"a byte order mark before the first command",
         [this] { return write("bom.scn", "\xEF\xBB\xBFstart\nexpect root.frame == 1\n"); }, ""},
        {"a NUL inside a word", [this] { return write("nul.scn", std::string("start\njum\0p gameMc\n", 19)); },
         ":2: unknown command 'jum\\x00p'"},
        {"a word of 50000 bytes", [this, &word] { return write("long.scn", word + "\n"); }, "more bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string result = run(c.make());
        if (c.said.empty()) EXPECT_EQ(result, "");
        else EXPECT_NE(result.find(c.said), std::string::npos) << result.substr(0, 300);
        EXPECT_LE(result.size(), kMostSaid + 40) << "a failure is a few hundred characters at most";
    }
}

TEST_F(ScriptFiles, AnUnreadableScriptSaysPermissionDenied) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    const fs::path file = write("locked.scn", "start\n");
    ::chmod(file.c_str(), 0);
    EXPECT_NE(run(file).find("locked.scn: cannot be read (Permission denied)"), std::string::npos);
}

// A recording cut off while it was written (the disk filled, the game was
// killed) plays its whole lines and warns at the cut one; a hand-written
// script without a last line break is whole.
TEST_F(ScriptFiles, ACutRecordingPlaysToItsLastWholeLine) {
    const std::string recording = std::string(kRecordingHeader) + "\nstart\nwait 2f\nexpect root.frame == 1\n";
    const struct {
        const char* what;
        std::string text;
        const char* warning;  // on stderr; "" for none
    } cases[] = {
        {"cut inside a wait", recording + "wai", ":5: warning: the recording was cut off in this line"},
        {"cut inside a number", recording + "pressxy 12", ":5: warning: the recording was cut off in this line"},
        {"whole", recording, ""},
        {"a script of a player's without the last line break", "start\nexpect root.frame == 1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = write("cut.scn", c.text);
        ::testing::internal::CaptureStderr();
        const std::string result = run(file);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, "");
        if (*c.warning) EXPECT_NE(err.find(file.string() + c.warning), std::string::npos) << err;
        else EXPECT_EQ(err.find("cut off"), std::string::npos) << err;
    }
}

// A folder named with --data-dir keeps its level: a replay of a game
// recorded from room 1 is refused there, and the level stays; with
// --fresh-data it plays from room 1. The runner's own folder takes any preset.
TEST_F(ScriptFiles, AFolderOfThePlayersKeepsItsLevel) {
    const fs::path at40 = write("at40.scn", "store game_level 40\nstart\n");
    const fs::path replay = write("replay.scn", std::string(kRecordingHeader) + "\nstore game_level 1\nstart\n");
    struct Case {
        const char* what;
        bool keepProgress, freshData;
        const char* said;     // held by the replay's failure; "" for a pass
        const char* stored;   // the level in the folder afterwards
    };
    const Case cases[] = {
        {"the player's folder", true, false, ":2: store game_level 1 would lower the progress kept in", "40"},
        {"the player's folder, made fresh", true, true, "", "1"},
        {"the runner's own folder", false, false, "", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(options_.dataDir);
        options_.keepProgress = c.keepProgress;
        options_.freshData = false;
        ASSERT_EQ(run(at40), "");
        options_.freshData = c.freshData;
        const std::string result = run(replay);
        if (*c.said == 0) EXPECT_EQ(result, "");
        else EXPECT_NE(result.find(c.said), std::string::npos) << result;
        EXPECT_NE(storedLevel().find(std::string("\"game_level\": ") + c.stored), std::string::npos) << storedLevel();
    }
}

}  // namespace
}  // namespace lk
