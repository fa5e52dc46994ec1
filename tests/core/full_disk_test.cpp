// Progress on a disk that is full: a small tmpfs filled to the last block.
// A save that fails keeps the progress in memory, tells the player once on
// screen, leaves no half-written file, and is tried again at the next change
// and when the game quits. Mounting needs root; elsewhere the test says so
// and is skipped.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "game_on_folder.h"
#include "platform/window_settings.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        mount_ = fs::temp_directory_path() / ("latchkey-full-" + std::to_string(::getpid()));
        fs::create_directories(mount_);
        if (::mount("tmpfs", mount_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here to fill (" << std::strerror(errno)
                         << "; it takes root); the full-disk case is not tested";
        mounted_ = true;
        dir_ = mount_ / "data";
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (mounted_) ::umount2(mount_.c_str(), MNT_DETACH);
        std::error_code ec;
        fs::remove_all(mount_, ec);
    }
    // Takes every free block, as a disk that filled up behind the game's back.
    void fill() {
        const int fd = ::open((mount_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {}
        EXPECT_EQ(errno, ENOSPC);
        while (::write(fd, block.data(), 1) > 0) {}
        ::close(fd);
    }
    void makeRoom() { fs::remove(mount_ / "filler"); }
    // Every file in the data folder that is not whole progress: temporaries, empty files.
    std::string leftovers() const {
        std::string out;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string n = e.path().filename().string();
            if (n == kDataFolderLockFile) continue;
            if (n.find(".tmp") != std::string::npos || n.find(".new") != std::string::npos || fs::file_size(e) == 0)
                out += n + " ";
        }
        return out;
    }
    double levelOnDisk() const {
        std::ifstream in(dir_ / (std::string(GameRoot::kStoreName) + ".json"));
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const auto at = text.find("\"game_level\":");
        return at == std::string::npos ? 0 : std::stod(text.substr(at + 13));
    }

    fs::path mount_, dir_;
    bool mounted_ = false;
};

TEST_F(FullDisk, AFailedSaveIsShownOnceKeptAndTriedAgainAtTheNextChangeAndAtQuit) {
    GameOnFolder g(dir_);
    g.start();
    ASSERT_TRUE(g.root().sharedobj()->set("game_level", 3.0));
    fill();

    // A room finished on the full disk: kept in memory, said once on screen.
    EXPECT_FALSE(g.root().sharedobj()->set("game_level", 4.0));
    EXPECT_EQ(g.notice(), "Progress could not be saved / the disk is full");
    EXPECT_TRUE(g.warned("No space left on device")) << g.warnings.back();
    EXPECT_EQ(leftovers(), "");
    EXPECT_EQ(levelOnDisk(), 3);
    EXPECT_EQ(std::get<double>(*g.root().sharedobj()->get("game_level")), 4);
    g.stage->advanceMs(ProgressNotice::kShownMs + 1000);
    EXPECT_EQ(g.notice(), "");
    g.visitLevelSelect();  // another change that fails: not told again
    EXPECT_EQ(g.notice(), "");
    EXPECT_EQ(leftovers(), "");

    // Space again: the next change saves all that was kept.
    makeRoom();
    g.visitLevelSelect();
    EXPECT_EQ(levelOnDisk(), 4);
    EXPECT_FALSE(g.root().sharedobj()->unsaved());

    // Full again; the disk has room by the time the player quits.
    fill();
    EXPECT_FALSE(g.root().sharedobj()->set("game_level", 5.0));
    EXPECT_EQ(g.notice(), "Progress could not be saved / the disk is full");  // a new failure after a save
    makeRoom();
    g.quit();
    EXPECT_EQ(levelOnDisk(), 5);
    EXPECT_EQ(leftovers(), "");
}

// The window's size on a full disk: refused with the reason, nothing left behind.
TEST_F(FullDisk, TheWindowSizeIsWrittenWholeOrNotAtAll) {
    const fs::path file = dir_ / kWindowSizeFile;
    ASSERT_EQ(writeWindowSize(file, {400, 700}), "");
    fill();
    const std::string e = writeWindowSize(file, {500, 800});
    EXPECT_NE(e.find("No space left on device"), std::string::npos) << e;
    EXPECT_EQ(leftovers(), "");
    EXPECT_EQ(readWindowSize(file, nullptr), (WindowSize{400, 700}));
}

}  // namespace
}  // namespace lk
