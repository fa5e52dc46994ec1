// Library files kept for later: not read at start, read once on the first
// symbol the start did not have (or beside the frame loop, and taken at that
// miss), and always read by the validator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/shared/app_context.h"
#include "core/game_bridge.h"
#include "runtime/loader.h"
#include "runtime/stage.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path dir = fs::temp_directory_path() / ("latchkey-deferred-" + std::to_string(::getpid()));
    Folder() {
        fs::remove_all(dir);
        fs::create_directories(dir / "library");
        write("document.json", R"({"libraries": ["library/start.json"], "deferredLibraries": ["library/*.json"]})");
        write("library/start.json", R"({"symbols": [{"name": "first", "frames": 1, "layers": []}]})");
        write("library/later.json", R"({"symbols": [{"name": "room_thing", "frames": 2, "layers": []}]})");
    }
    ~Folder() { fs::remove_all(dir); }
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
};

TEST(DeferredLibraries, ReadOnTheFirstMissOnly) {
    Folder f;
    Library lib;
    ASSERT_TRUE(loadLibrary(f.dir.string(), lib).ok());
    EXPECT_NE(lib.find("first"), nullptr);
    EXPECT_EQ(lib.find("room_thing"), nullptr);

    ClassRegistry classes;
    NullServices services;
    Stage stage(lib, classes, services);
    int reads = 0;
    stage.setLibraryLoader([&] {
        ++reads;
        return loadDeferredLibraries(lib).ok();
    });
    EXPECT_NE(stage.findSymbol("first"), nullptr);
    EXPECT_EQ(reads, 0);  // a symbol the start has reads nothing
    EXPECT_NE(stage.findSymbol("room_thing"), nullptr);
    EXPECT_EQ(stage.findSymbol("nowhere"), nullptr);
    EXPECT_EQ(reads, 1);  // a second miss does not read again
    EXPECT_EQ(lib.find("first")->sourceFile.find("later"), std::string::npos);  // start.json is not read twice
}

TEST(DeferredLibraries, TheValidatorReadsThem) {
    Folder f;
    f.write("library/later.json", R"({"symbols": [{"name": "room_thing", "layers": [{"keyframes": [
        {"frame": 1, "elements": [{"symbol": "missing_part"}]}]}]}]})");
    Library lib;
    ASSERT_TRUE(loadLibrary(f.dir.string(), lib).ok());
    ClassRegistry classes;
    const AssetReport report = validateLibrary(lib, classes);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("later.json: symbol room_thing, frame 1"), std::string::npos) << report.errors[0];
    EXPECT_NE(report.errors[0].find("unknown symbol 'missing_part'"), std::string::npos);
}

// The window reads them on a thread of its own into a library apart; the
// first miss waits for it and takes what it read, with the same faults as a
// read in place: a symbol both parts define stays as the start had it.
TEST(DeferredLibraries, ReadBesideTheLoopTheyArriveAtTheFirstMissWithTheirFaults) {
    Folder f;
    f.write("library/later.json", R"({"symbols": [{"name": "room_thing", "frames": 2, "layers": []},
                                                 {"name": "first", "frames": 3, "layers": []}]})");
    auto bridge = makeGameBridge();
    AppContext app(f.dir.string(), *bridge);
    ASSERT_TRUE(app.ok());
    NullServices services;
    auto stage = app.makeStage(services);
    app.readDeferredLibrariesInBackground();
    app.readDeferredLibrariesInBackground();  // a second call while reading changes nothing
    EXPECT_EQ(app.library().find("room_thing"), nullptr) << "the thread wrote into the running library";

    ::testing::internal::CaptureStderr();
    const Symbol* thing = stage->findSymbol("room_thing");
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->frameCount, 2);
    EXPECT_EQ(app.library().find("first")->frameCount, 1) << "the start's definition must stay";
    EXPECT_NE(warnings.find("library/later.json"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("already defined in"), std::string::npos) << warnings;
    EXPECT_TRUE(app.library().deferredLibraries.empty());
    EXPECT_FALSE(app.readDeferredLibraries()) << "everything was read already";
}

}  // namespace
}  // namespace lk
