// The window's size between runs: what a saved file gives back (and the one
// warning a file that cannot be used gets), and how a size is fitted to the
// screen the window opens on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/window_settings.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

class WindowSizeFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs side by side, and the tests of one run, out
        // of each other's folders.
        dir_ = fs::temp_directory_path() / ("latchkey-window-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left a folder of the same name, and a stale
        // size file would break the no-file check.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path file() const { return dir_ / kWindowSizeFile; }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a test reads it. Opening it also empties the file, so a case keeps nothing of the one
    // before.
    void write(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }

    fs::path dir_;
};

TEST_F(WindowSizeFile, AWrittenSizeReadsBackAndNoFileIsQuiet) {
    std::vector<std::string> warnings;
    const WarningSink warn = [&](const std::string& m) { warnings.push_back(m); };
    // A first run has no file: no size comes back, and the empty warnings list at the end shows
    // that nothing was said about it.
    EXPECT_FALSE(readWindowSize(file(), warn));
    ASSERT_EQ(writeWindowSize(file(), {330, 560}), "");
    EXPECT_EQ(readWindowSize(file(), warn), (WindowSize{330, 560}));
    ASSERT_EQ(writeWindowSize(file(), {1200, 700}), "");  // replaced whole, no temporary left
    EXPECT_EQ(readWindowSize(file(), warn), (WindowSize{1200, 700}));
    EXPECT_FALSE(fs::exists(fs::path(file()).concat(".new")));
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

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
        {"negative", "{\"width\": -5, \"height\": 560}", "'width'"},
        {"too small to play in", "{\"width\": 330, \"height\": 40}", "'height'"},
        {"fractional", "{\"width\": 330.5, \"height\": 560}", "'width'"},
        {"absurd", "{\"width\": 330, \"height\": 1e12}", "'height'"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        write(c.text);
        std::vector<std::string> warnings;
        EXPECT_FALSE(readWindowSize(file(), [&](const std::string& m) { warnings.push_back(m); }));
        // This must stop the test rather than note a failure, because the next lines index
        // warnings[0].
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(file().string()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.named), std::string::npos) << warnings[0];
    }
}

TEST(WindowFit, ASizeIsShrunkKeepingItsShapeToFitTheScreen) {
    // The expected sizes fit a limit of the full width and nine tenths of the height. On a
    // 720-high screen that is 648, so 432 x 720 shrinks by 0.9 to 388.8 x 648, the width cut down
    // to 388. For 1600 x 600 on an 800-wide screen the width decides: half size, 800 x 300. A size
    // within the limits is never enlarged.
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
