// The progress store on disk: atomic writes, the backup beside the file, and
// what happens to a file that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "core/progress_store.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

struct StoreDir {
    fs::path dir;
    std::vector<std::string> warnings;
    StoreDir() {
        dir = fs::temp_directory_path() / ("latchkey-store-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~StoreDir() { fs::remove_all(dir); }
    ProgressStore open() {
        ProgressStore s(dir, "progress", [this](const std::string& w) { warnings.push_back(w); });
        s.open();
        return s;
    }
    void writeFile(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    bool exists(const std::string& name) const { return fs::exists(dir / name); }
};

double level(const ProgressStore& s) {
    auto v = s.get("game_level");
    return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : -1;
}

TEST(ProgressStore, KeepsWhatWasWrittenAcrossOpens) {
    StoreDir d;
    {
        auto s = d.open();
        EXPECT_FALSE(s.get("game_level"));  // first run
        ASSERT_TRUE(s.set("game_level", 4.0));
        ASSERT_TRUE(s.set("saved", std::string("saved")));
    }
    auto again = d.open();
    EXPECT_EQ(level(again), 4);
    EXPECT_TRUE(d.warnings.empty());
    EXPECT_FALSE(d.exists("progress.json.tmp"));
}

TEST(ProgressStore, ThePreviousGoodCopyIsTheBackup) {
    StoreDir d;
    auto s = d.open();
    s.set("game_level", 2.0);
    s.set("game_level", 3.0);
    std::ifstream bak(d.dir / "progress.json.bak");
    std::string text((std::istreambuf_iterator<char>(bak)), {});
    EXPECT_NE(text.find("2"), std::string::npos);
}

// Each broken main file is moved aside as .bad, with one warning, and the
// backup's progress is used; the main file is good again afterwards.
TEST(ProgressStore, ABrokenFileFallsBackToTheBackup) {
    const std::vector<std::pair<const char*, const char*>> broken = {
        {"truncated", "{\"game_level\": 5"},
        {"not a table", "[1, 2, 3]"},
        {"binary junk", "\x01\x02\xff\xfe"},
        {"nested value", "{\"game_level\": {\"x\": 1}}"},
    };
    for (const auto& [what, content] : broken) {
        StoreDir d;
        d.writeFile("progress.json.bak", "{\"game_level\": 7}");
        d.writeFile("progress.json", content);
        auto s = d.open();
        EXPECT_EQ(level(s), 7) << what;
        EXPECT_TRUE(d.exists("progress.json.bad")) << what;
        ASSERT_EQ(d.warnings.size(), 2u) << what;  // moved aside, restored from backup
        EXPECT_NE(d.warnings[0].find(".bad"), std::string::npos) << what;
        auto reopened = d.open();
        EXPECT_EQ(level(reopened), 7) << what;
    }
}

TEST(ProgressStore, NoGoodCopyStartsFresh) {
    StoreDir d;
    d.writeFile("progress.json", "garbage");
    d.writeFile("progress.json.bak", "also garbage");
    auto s = d.open();
    EXPECT_FALSE(s.get("game_level"));
    EXPECT_TRUE(d.exists("progress.json.bad"));
    EXPECT_TRUE(d.exists("progress.json.bak.bad"));
    // New progress is written normally afterwards.
    EXPECT_TRUE(s.set("game_level", 2.0));
    EXPECT_EQ(level(d.open()), 2);
}

TEST(ProgressStore, AnUnwritableFolderKeepsProgressInMemory) {
    StoreDir d;
    d.writeFile("blocker", "");
    ProgressStore s(d.dir / "blocker" / "inside", "progress", [&](const std::string& w) { d.warnings.push_back(w); });
    s.open();
    EXPECT_FALSE(s.set("game_level", 3.0));
    EXPECT_EQ(level(s), 3);
    EXPECT_EQ(d.warnings.size(), 1u);
}

// A backup path taken by a folder cannot hold a backup: that is said once,
// and progress is still written and read.
TEST(ProgressStore, ABackupThatIsAFolderIsReportedAndProgressGoesOn) {
    StoreDir d;
    fs::create_directories(d.dir / "progress.json.bak" / "inside");
    auto s = d.open();
    EXPECT_TRUE(s.set("game_level", 2.0));
    EXPECT_TRUE(s.set("game_level", 3.0));
    ASSERT_EQ(d.warnings.size(), 1u);
    EXPECT_NE(d.warnings[0].find("progress.json.bak is not a file"), std::string::npos) << d.warnings[0];
    EXPECT_TRUE(fs::is_directory(d.dir / "progress.json.bak" / "inside"));
    EXPECT_EQ(level(d.open()), 3);
}

// A value of a kind the store never writes costs that key alone.
TEST(ProgressStore, AnUnknownKindOfValueCostsOnlyItsKey) {
    for (const char* odd : {"[1, 2]", "{\"a\": 1}", "null"}) {
        StoreDir d;
        d.writeFile("progress.json", std::string("{\"game_level\": 6, \"other\": ") + odd + ", \"saved\": \"saved\"}");
        auto s = d.open();
        EXPECT_EQ(level(s), 6) << odd;
        EXPECT_TRUE(s.get("saved")) << odd;
        EXPECT_FALSE(s.get("other")) << odd;
        ASSERT_FALSE(d.warnings.empty()) << odd;
        EXPECT_NE(d.warnings.back().find("'other'"), std::string::npos) << d.warnings.back();
    }
}

// Two games on one folder (a runner sharing it, say): each write reads what
// is on disk first, so a level only rises, and a key the other wrote stays.
TEST(ProgressStore, AWriteKeepsTheHigherLevelOnDisk) {
    const struct {
        const char* what;
        bool onlyRises;  // the game's own store; a store without it is a preset
        double theirs, mine, expected;
    } kCases[] = {
        {"less than the other game reached", true, 7, 5, 7},
        {"more than the other game reached", true, 7, 9, 9},
        {"the same", true, 7, 7, 7},
        {"a preset without the rule, lower", false, 7, 3, 3},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        StoreDir d;
        auto other = d.open();
        ProgressStore mine(d.dir, "progress", [&](const std::string& w) { d.warnings.push_back(w); });
        if (c.onlyRises) mine.keepHighest({"game_level"});
        mine.open();
        ASSERT_TRUE(other.set("game_level", c.theirs));
        ASSERT_TRUE(other.set("saved", std::string("saved")));
        EXPECT_TRUE(mine.set("game_level", c.mine));
        EXPECT_EQ(level(mine), c.expected);
        const auto after = d.open();
        EXPECT_EQ(level(after), c.expected);
        EXPECT_TRUE(after.get("saved"));
        EXPECT_TRUE(d.warnings.empty()) << d.warnings.front();
    }
}

// A store kept elsewhere through symlinks (the file, its backup) is written
// where they point, and the links stay links.
TEST(ProgressStore, ASymlinkedStoreStaysASymlink) {
    StoreDir d;
    fs::create_directories(d.dir / "elsewhere");
    std::ofstream(d.dir / "elsewhere" / "main.json") << "{\"game_level\": 4}";
    fs::create_symlink("elsewhere/main.json", d.dir / "progress.json");
    fs::create_symlink(d.dir / "elsewhere" / "backup.json", d.dir / "progress.json.bak");  // not made yet
    auto s = d.open();
    ASSERT_EQ(level(s), 4);
    ASSERT_TRUE(s.set("game_level", 5.0));
    EXPECT_TRUE(fs::is_symlink(d.dir / "progress.json"));
    EXPECT_TRUE(fs::is_symlink(d.dir / "progress.json.bak"));
    EXPECT_EQ(level(d.open()), 5);
    std::ifstream bak(d.dir / "elsewhere" / "backup.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bak), {}), "{\"game_level\": 4}");
    EXPECT_TRUE(d.warnings.empty()) << d.warnings.front();
}

// A store that is a named pipe is refused at once (an open would wait for
// a writer for ever) and moved aside; progress is saved anew beside it.
TEST(ProgressStore, ANamedPipeIsRefusedWithoutWaiting) {
    StoreDir d;
    d.writeFile("progress.json.bak", "{\"game_level\": 3}");
    ASSERT_EQ(::mkfifo((d.dir / "progress.json").c_str(), 0644), 0);
    auto s = d.open();
    EXPECT_EQ(level(s), 3);
    ASSERT_FALSE(d.warnings.empty());
    EXPECT_NE(d.warnings[0].find("is a named pipe, not a file; moved aside"), std::string::npos) << d.warnings[0];
    EXPECT_TRUE(fs::is_regular_file(d.dir / "progress.json"));
}

// What a writer that crashed mid-save left (a temporary of any writer's
// name) is cleared at the next start, and no save leaves one.
TEST(ProgressStore, NoTemporaryOutlivesASave) {
    StoreDir d;
    for (const char* left : {"progress.json.tmp", "progress.json.4242-7.tmp", "progress.json.bak.4242-8.tmp"})
        d.writeFile(left, "");
    d.writeFile("unrelated.tmp", "x");
    auto s = d.open();
    ASSERT_TRUE(s.set("game_level", 2.0));
    ASSERT_TRUE(s.set("game_level", 3.0));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(d.dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"progress.json", "progress.json.bak", "unrelated.tmp"}));
}

}  // namespace
}  // namespace lk
