// --fresh-data clears the game's own files and nothing else: a folder that
// also holds someone's documents, keys or a link is refused whole, naming
// what it holds, and a home folder is never cleared.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../../platform/scoped_env.h"
#include "app/run/fresh_data.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

// Every file name the game has written into a data folder, this version or an older one.
const char* const kGameFiles[] = {
    "cqpdmhoidfmyzvxm.json",
    "cqpdmhoidfmyzvxm.json.bak",
    "cqpdmhoidfmyzvxm.json.bad",
    "cqpdmhoidfmyzvxm.json.tmp",
    "cqpdmhoidfmyzvxm.json.4242-7.tmp",
    "cqpdmhoidfmyzvxm.json.bak.bad",
    "settings.json",
    "window.json",
    "window.json.new",
    "window.json.4242-1.tmp",
};

std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

class FreshData : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("latchkey-fresh-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        for (const char* name : kGameFiles) std::ofstream(dir_ / "data" / name) << "{}";
        std::ofstream(dir_ / "data" / "latchkey.lock") << "4242";
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(FreshData, OnlyTheGamesOwnFilesGo) {
    EXPECT_EQ(freshenDataFolder(dir_ / "data"), "");
    EXPECT_EQ(namesIn(dir_ / "data"), std::set<std::string>{"latchkey.lock"}) << "the lock is held by the run";
    EXPECT_EQ(freshenDataFolder(dir_ / "none"), "") << "a missing folder is fresh already";
}

// Anything else in the folder: nothing at all is removed, and the refusal
// names what was found.
TEST_F(FreshData, AFolderHoldingAnythingElseIsRefusedWhole) {
    struct Case {
        const char* what;
        std::vector<std::string> files;  // made in the folder besides the game's
        std::string named;               // held by the refusal
        bool link = false;               // the last of `files` is a link to a file outside
    };
    const Case cases[] = {
        {"a thesis in a folder", {"Documents/thesis.txt"}, "also holds Documents;"},
        {"a private key", {".ssh/id_ed25519"}, "also holds .ssh;"},
        {"a file beside the game's", {"notes.txt"}, "also holds notes.txt;"},
        {"a folder under the store's name", {"cqpdmhoidfmyzvxm.json.old/x"}, "also holds cqpdmhoidfmyzvxm.json.old;"},
        {"a link under the window file's name", {"window.json.old"}, "also holds window.json.old;", true},
        {"a name that only starts like the game's", {"settings.jsonx"}, "also holds settings.jsonx;"},
        {"many others", {"a", "b", "c", "d", "e", "f", "g"}, "a, b, c, d, e and 2 more;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path data = dir_ / c.what;
        fs::create_directories(data);
        for (const char* name : kGameFiles) std::ofstream(data / name) << "{}";
        for (size_t i = 0; i < c.files.size(); ++i) {
            const fs::path p = data / c.files[i];
            fs::create_directories(p.parent_path());
            if (c.link && i + 1 == c.files.size()) {
                std::ofstream(dir_ / "elsewhere.txt") << "kept";
                fs::create_symlink(dir_ / "elsewhere.txt", p);
            } else {
                std::ofstream(p) << "kept";
            }
        }
        const std::set<std::string> before = namesIn(data);
        const std::string refusal = freshenDataFolder(data);
        EXPECT_NE(refusal.find(c.named), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("nothing was removed"), std::string::npos) << refusal;
        EXPECT_EQ(namesIn(data), before);
    }
    EXPECT_TRUE(fs::exists(dir_ / "elsewhere.txt"));
}

TEST_F(FreshData, AHomeFolderOrTheRootIsNeverCleared) {
    const ScopedEnv home("HOME", (dir_ / "data").c_str());
    for (const fs::path& p : {dir_ / "data", dir_ / "data" / ".", fs::path("/")}) {
        SCOPED_TRACE(p.string());
        EXPECT_NE(freshenDataFolder(p).find("is a home folder or the root"), std::string::npos);
    }
    EXPECT_TRUE(fs::exists(dir_ / "data" / "settings.json"));
}

TEST_F(FreshData, AFileIsNoDataFolder) {
    std::ofstream(dir_ / "plain") << "x";
    EXPECT_NE(freshenDataFolder(dir_ / "plain").find("is not a folder"), std::string::npos);
}

}  // namespace
}  // namespace lk
