// One writer per data folder, across processes. A second game on a folder
// another process holds is told who holds it, shows the notice and plays
// without saving until that one quits; the runner refuses to play there
// unless told to share. Two runners sharing a folder, playing rooms at the
// same time, never lower the level the file holds, and a reader watching
// meanwhile always finds the file whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/data_folder.h"
#include "game_on_folder.h"
#include "../file_text.h"

extern char** environ;

namespace lk {
namespace {

namespace fs = std::filesystem;

fs::path freshFolder(const std::string& what) {
    const fs::path dir = fs::temp_directory_path() / ("latchkey-folder-" + std::to_string(::getpid()) + "-" + what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Another game holding `dir`, as a process of its own: it locks the folder
// the way the game does and writes its id, then holds it until release().
class OtherGame {
public:
    explicit OtherGame(const fs::path& dir) {
        const std::string lock = (dir / kDataFolderLockFile).string();
        int ready[2], done[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(done), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            // Only async-signal-safe calls in the child of a threaded test.
            const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
            char digits[24];
            int n = 0;
            for (pid_t p = ::getpid(); p > 0; p /= 10) digits[n++] = char('0' + p % 10);
            for (int i = 0; i < n / 2; ++i) std::swap(digits[i], digits[n - 1 - i]);
            (void)!::write(fd, digits, n);
            (void)!::write(ready[1], "r", 1);
            char c;
            (void)!::read(done[0], &c, 1);
            ::_exit(0);
        }
        char c = 0;
        EXPECT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::close(done[0]);
        done_ = done[1];
    }
    ~OtherGame() { release(); }
    pid_t pid() const { return pid_; }
    void release() {
        if (done_ < 0) return;
        (void)!::write(done_, "d", 1);
        ::close(done_);
        done_ = -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

private:
    pid_t pid_ = -1;
    int done_ = -1;
};

// latchkey-run with `args`, its output in `log`; returns its process id.
pid_t spawnRunner(const std::vector<std::string>& args, const fs::path& log) {
    std::vector<std::string> all = {LATCHKEY_RUN_EXE, "--assets", LATCHKEY_DEFAULT_ASSETS};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

int exitCode(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(DataFolder, ASecondGameIsToldWhoHoldsTheFolderAndPlaysWithoutSavingUntilItQuits) {
    const fs::path dir = freshFolder("busy");
    const fs::path store = dir / (std::string(GameRoot::kStoreName) + ".json");
    OtherGame other(dir);
    const std::string who = "(process " + std::to_string(other.pid()) + ") is playing from the data folder";

    GameOnFolder g(dir);
    g.start();
    EXPECT_EQ(g.notice(), "Latchkey is already open / this game's progress is not saved");
    EXPECT_TRUE(g.warned(who)) << (g.warnings.empty() ? "no warning" : g.warnings.front());
    g.visitLevelSelect();
    EXPECT_FALSE(fs::exists(store)) << "saved beside the game that holds the folder";

    // The runner stops at once and says why, unless it shares.
    const fs::path script = dir.parent_path() / ("latchkey-folder-" + std::to_string(::getpid()) + ".scn");
    std::ofstream(script) << "start\nexpect gameMc.label == \"menu\"\n";
    const fs::path log = dir.parent_path() / ("latchkey-folder-" + std::to_string(::getpid()) + ".log");
    EXPECT_EQ(exitCode(spawnRunner({"--data-dir", dir.string(), "--out", dir.string(), script.string()}, log)), 1);
    EXPECT_NE(readAll(log).find(who), std::string::npos) << readAll(log);
    EXPECT_EQ(exitCode(spawnRunner(
                  {"--data-dir", dir.string(), "--share-data-dir", "--out", dir.string(), script.string()}, log)),
              0)
        << readAll(log);

    // The other game quits: what this one kept is saved at the next change.
    other.release();
    g.visitLevelSelect();
    EXPECT_NE(readAll(store).find("\"saved\""), std::string::npos);
    fs::remove(script);
    fs::remove(log);
    fs::remove_all(dir);
}

// Every claim of one folder in a process is the one lock, however the
// folder is spelled, and it stays held while any of them lives.
TEST(DataFolder, ClaimsInOneProcessShareTheLock) {
    const fs::path dir = freshFolder("one");
    fs::create_symlink(dir, dir.string() + "-link");
    auto first = DataFolderClaim::claim(dir);
    ASSERT_EQ(first->state(), DataFolderClaim::State::Held) << first->why();
    for (const fs::path& same : {dir, dir / ".", fs::path(dir.string() + "-link")})
        EXPECT_EQ(DataFolderClaim::claim(same), first) << same;
    // A lock file removed under the game (a tool that empties the folder) is made and taken again.
    fs::remove(dir / kDataFolderLockFile);
    auto again = DataFolderClaim::claim(dir);
    EXPECT_EQ(again->state(), DataFolderClaim::State::Held);
    EXPECT_TRUE(fs::exists(dir / kDataFolderLockFile));
    fs::remove(dir.string() + "-link");
    fs::remove_all(dir);
}

// The room walkthroughs as two runners play them on one shared folder: each
// enters its room straight from the level select (whatever the other runner
// opened meanwhile), and leaves out the presets of the level, the checks of
// it (the other runner moves it) and the screenshots.
std::vector<std::string> sharedRoomScripts(const fs::path& into, int from, int to, int rounds) {
    std::vector<std::string> out;
    const int step = from <= to ? 1 : -1;
    const std::regex levelTap(R"(^tap gameMc\.level_mc\.a(\d+)$)");
    for (int round = 0; round < rounds; ++round)
        for (int n = from; n != to + step; n += step) {
            char name[32];
            std::snprintf(name, sizeof name, "s%03d.scn", n);
            std::ifstream in(fs::path(LATCHKEY_DEFAULT_ASSETS).parent_path() / "tests" / "walkthroughs" / name);
            EXPECT_TRUE(in) << name;
            const fs::path file = into / (std::to_string(round) + "-" + name);
            std::ofstream script(file);
            for (std::string line; std::getline(in, line);) {
                for (const char* dropped :
                     {"store game_level", "expect store.game_level", "expect Data.game_level", "screenshot"})
                    if (line.rfind(dropped, 0) == 0) line.clear();
                std::smatch room;
                if (std::regex_match(line, room, levelTap)) line = "goto s" + room[1].str();
                script << line << "\n";
            }
            out.push_back(file.string());
        }
    return out;
}

TEST(DataFolder, TwoRunnersSharingAFolderNeverLowerTheLevel) {
    constexpr int kRounds = 30;
    const fs::path dir = freshFolder("shared");
    const fs::path work = freshFolder("shared-work");
    const fs::path store = dir / (std::string(GameRoot::kStoreName) + ".json");
    // One plays rooms 1 to 10 in order, the other 10 down to 1, again and
    // again, so each keeps finishing rooms below what the other reached.
    auto args = [&](const char* who, std::vector<std::string> scripts) {
        fs::create_directories(work / who);
        std::vector<std::string> a = {"--data-dir", dir.string(), "--share-data-dir", "--out", (work / who).string()};
        a.insert(a.end(), scripts.begin(), scripts.end());
        return a;
    };
    fs::create_directories(work / "up-scripts");
    fs::create_directories(work / "down-scripts");
    const auto up = args("up", sharedRoomScripts(work / "up-scripts", 1, 10, kRounds));
    const auto down = args("down", sharedRoomScripts(work / "down-scripts", 10, 1, kRounds));

    // The reader: the file whole whenever it is there, and the level never falling.
    std::atomic<bool> playing{true};
    double highest = 0;
    int reads = 0, missingAfterFirst = 0, unreadable = 0, falls = 0;
    std::thread watcher([&] {
        bool seen = false;
        while (playing) {
            const std::string text = readAll(store);
            if (text.empty()) {
                missingAfterFirst += seen;
                continue;
            }
            seen = true;
            ++reads;
            const auto j = nlohmann::json::parse(text, nullptr, false);
            if (j.is_discarded() || !j.is_object()) {
                ++unreadable;
                continue;
            }
            const double level = j.value("game_level", 0.0);  // none yet: only the level select was seen
            falls += level < highest;
            highest = std::max(highest, level);
        }
    });
    const pid_t a = spawnRunner(up, work / "up.log"), b = spawnRunner(down, work / "down.log");
    const int rcA = exitCode(a), rcB = exitCode(b);
    playing = false;
    watcher.join();

    EXPECT_EQ(rcA, 0) << readAll(work / "up.log");
    EXPECT_EQ(rcB, 0) << readAll(work / "down.log");
    EXPECT_GT(reads, 100);
    EXPECT_EQ(falls, 0);
    EXPECT_EQ(missingAfterFirst, 0) << "a reader found no file between two renames";
    EXPECT_EQ(unreadable, 0);
    EXPECT_EQ(highest, 11);
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        EXPECT_TRUE(n.find(".tmp") == std::string::npos && n.find(".bad") == std::string::npos) << n << " left";
    }
    for (const char* log : {"up.log", "down.log"})
        EXPECT_EQ(readAll(work / log).find("warning: progress"), std::string::npos) << readAll(work / log);
    RecordProperty("store_reads", reads);
    fs::remove_all(dir);
    fs::remove_all(work);
}

}  // namespace
}  // namespace lk
