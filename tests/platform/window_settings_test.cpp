// The window's size between runs: what a saved file gives back (and the one
// warning a file that cannot be used gets), and how a size is fitted to the
// screen the window opens on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/window_settings.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, which exists but is empty when the test body starts, so a
// test can check the case of no saved file without preparing anything.
class WindowSizeFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going at the same time apart, and the test's name keeps
        // the tests within one run apart.
        dir_ = fs::temp_directory_path() / ("latchkey-window-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path file() const { return dir_ / kWindowSizeFile; }
    // The stream is a temporary, closed when the statement ends, so a read that follows sees the
    // whole text.
    void write(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }

    fs::path dir_;
};

TEST_F(WindowSizeFile, AWrittenSizeReadsBackAndNoFileIsQuiet) {
    std::vector<std::string> warnings;
    const WarningSink warn = [&](const std::string& m) { warnings.push_back(m); };
    EXPECT_FALSE(readWindowSize(file(), warn));
    // An empty string means the write succeeded; any other text would be its fault. The assertion
    // stops the test here because the reads below depend on the file.
    ASSERT_EQ(writeWindowSize(file(), {330, 560}), "");
    EXPECT_EQ(readWindowSize(file(), warn), (WindowSize{330, 560}));
    ASSERT_EQ(writeWindowSize(file(), {1200, 700}), "");  // replaced whole, no temporary left
    EXPECT_EQ(readWindowSize(file(), warn), (WindowSize{1200, 700}));
    // The saved file must be the folder's only entry, so a temporary under any other name fails
    // here.
    for (const auto& e : fs::directory_iterator(dir_)) EXPECT_EQ(e.path(), file()) << "left behind";
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// Each text must give no size and one warning that holds both the file's path and the named words.
// The words pin the message itself: with 330 by 40 the width passes, and the warning has to name
// 'height', its value 40 and the limit of 120.
TEST_F(WindowSizeFile, AFileThatCannotBeUsedIsOneWarningAndTheUsualSize) {
    const struct {
        const char* what;
        const char* text;
        const char* named;  // a word the warning must hold
    } kCases[] = {
        {"not JSON", "{\"width\": 330, \"height\":", "not a JSON object"},
        {"empty", "", "not a JSON object"},
        {"a list", "[330, 560]", "not a JSON object"},
        {"height missing", "{\"width\": 330}", "'height'"},
        {"width as text", "{\"width\": \"330\", \"height\": 560}", "'width'"},
        {"negative", "{\"width\": -5, \"height\": 560}", "'width' is -5, less than the 120 a window needs"},
        {"too small to play in", "{\"width\": 330, \"height\": 40}", "'height' is 40, less than the 120"},
        {"fractional", "{\"width\": 400.5, \"height\": 560}", "'width' is 400.5, not a whole number of points"},
        {"absurd", "{\"width\": 330, \"height\": 1e12}", "'height' is 1000000000000.0, more than any screen"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        write(c.text);
        std::vector<std::string> warnings;
        EXPECT_FALSE(readWindowSize(file(), [&](const std::string& m) { warnings.push_back(m); }));
        // Asserted rather than expected, because the next lines index the first warning.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(file().string()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.named), std::string::npos) << warnings[0];
    }
}

// A file of the right name that is no file, or far too big to be ours, is
// refused at once: a named pipe would otherwise hold the game in open().
TEST_F(WindowSizeFile, AFileThatIsNoFileIsRefusedAtOnce) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* named;
    } kCases[] = {
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is a named pipe"},
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }, "is a folder"},
        {"300 MB",
         [](const fs::path& p) {
             // The file must exist before it can be resized. 300u << 20 is 300 x 1048576 =
             // 314572800, the byte count the warning has to give.
             std::ofstream(p).close();
             fs::resize_file(p, 300u << 20);
         },
         "is 314572800 bytes, more than the 64 KB"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // The case before leaves a pipe or a folder under this name, and the next thing cannot be
        // made on top of it.
        fs::remove_all(file());
        c.make(file());
        std::vector<std::string> warnings;
        const auto began = std::chrono::steady_clock::now();
        EXPECT_FALSE(readWindowSize(file(), [&](const std::string& m) { warnings.push_back(m); }));
        // Catches a reader that goes through all 300 MB. One that blocks on the pipe would never
        // get this far.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(200));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.named), std::string::npos) << warnings[0];
    }
}

// What is written is a size the next start takes, and a symlinked file is
// written where it points.
TEST_F(WindowSizeFile, WhatIsWrittenIsASizeTheNextStartTakes) {
    // Each side is brought into 120 to 100000 on its own, without keeping the shape: 1280 by 1
    // becomes 1280 by 120. The writer has to do this, since the reader refuses a height of 40
    // instead of raising it.
    const struct {
        WindowSize size, kept;
    } kCases[] = {{{1280, 1}, {1280, 120}}, {{1, 1}, {120, 120}}, {{200000, 500}, {100000, 500}}};
    for (const auto& c : kCases) {
        ASSERT_EQ(writeWindowSize(file(), c.size), "");
        EXPECT_EQ(readWindowSize(file(), nullptr), c.kept) << c.size.width << " x " << c.size.height;
    }
    fs::remove(file());
    // The target is relative, so it resolves inside the test's folder, and it does not exist until
    // the write creates it. A writer that renamed a new file over this path would replace the link
    // and fail the check below.
    fs::create_symlink("elsewhere.json", file());
    ASSERT_EQ(writeWindowSize(file(), {330, 560}), "");
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(readWindowSize(dir_ / "elsewhere.json", nullptr), (WindowSize{330, 560}));
}

TEST(WindowFit, ASizeIsShrunkKeepingItsShapeToFitTheScreen) {
    const struct {
        const char* what;
        WindowSize wanted, usable, expected;
    } kCases[] = {
        {"the usual window on a 720-high screen", {432, 720}, {1280, 720}, {388, 648}},
        {"the usual window on a tall screen", {432, 720}, {1920, 1080}, {432, 720}},
        {"a saved size that fits stays", {330, 560}, {1280, 720}, {330, 560}},
        {"a saved size from a larger screen", {900, 1500}, {1280, 720}, {388, 648}},
        {"a wide saved window on a narrow screen", {1600, 600}, {800, 1000}, {800, 300}},
        {"the screen's size unknown", {432, 720}, {0, 0}, {432, 720}},
        // A long shape would shrink to a sliver; its short side gets a playable size back.
        {"a window far wider than any screen", {100000, 120}, {1280, 720}, {1280, 120}},
        {"a window far taller than any screen", {120, 100000}, {1280, 720}, {120, 648}},
        {"a window too small to play in", {1, 1}, {1280, 720}, {120, 120}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const WindowSize got = fitToScreen(c.wanted, c.usable);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
    }
}

}  // namespace
}  // namespace lk
