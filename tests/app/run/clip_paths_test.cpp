// What a scenario says when a path's class segment finds nothing: each miss
// names what was meant, so a walkthrough's author can mend the line. Played
// in room 8 of the shipped game, whose wall hatch holds the switch lock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/run/scenario.h"
#include "app/shared/app_context.h"

namespace lk {
namespace {

struct Miss {
    const char* what;
    const char* path;     // tapped on line 5, in room 8
    const char* message;  // held by the failure, after "FILE:5: tap: "
};

const Miss kMisses[] = {
    {"an id of a class the room lacks", "gameMc.#screwdriver.ob", "gameMc holds no screwdriver (class Symbol8_246)"},
    {"a class name the room lacks, with its id", "gameMc.#Symbol8_246.ob",
     "gameMc holds no clip of class Symbol8_246 (screwdriver)"},
    {"an id outside the board searched", "gameMc.board1.#hatch_switches.b1",
     "gameMc.board1 holds no hatch_switches (class Symbol84_583)"},
    {"an id written as an instance name", "gameMc.board2.hatch_switches.b1",
     "gameMc.board2 has no child 'hatch_switches' ("},
    {"... is told to take its '#'", "gameMc.board2.hatch_switches.b1",
     "; 'hatch_switches' is a class's id: write #hatch_switches"},
    {"a name that is neither, with the nearest ids", "gameMc.#geer.ob", "no class or item 'geer'; nearest: gear"},
};

TEST(ScenarioPaths, AMissSaysWhatWasMeant) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("latchkey-paths-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const Miss& m : kMisses) {
        SCOPED_TRACE(m.what);
        const fs::path file = dir / "miss.scn";
        std::ofstream(file) << "store game_level 8\nstart\ngoto inst\ntap gameMc.level_mc.a8\ntap " << m.path << "\n";
        RunOptions options;
        options.assetsDir = resolveAssetsDir("");
        options.dataDir = dir / "data";
        options.outDir = dir / "out";
        options.freshData = true;
        const std::string result = Scenario(options, file.string()).run();
        EXPECT_EQ(result.rfind(file.string() + ":5: tap: ", 0), 0u) << result;
        EXPECT_NE(result.find(m.message), std::string::npos) << result;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace lk
