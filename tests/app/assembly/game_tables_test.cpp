// The game's tables as the game reads them: every row's readable id names
// the class its row registers, and a bad row is reported with its file and
// row and left out while the rest of the game registers as before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/assembly/game_classes.h"
#include "puzzles/puzzle_classes.h"
#include "runtime/loader.h"
#include "../../file_text.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

void writeAll(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

TEST(GameTables, EveryRowsIdNamesTheClassItRegisters) {
    const GameTables tables = projectTables();
    EXPECT_EQ(tables.problems, TableProblems{});
    ClassRegistry registry;
    EXPECT_EQ(registerGameClasses(registry, tables), TableProblems{});
    ASSERT_FALSE(tables.ids.empty());
    for (const ClassIdRow& row : tables.ids) {
        const ClassRegistry::Entry* e = registry.findById(row.id);
        ASSERT_NE(e, nullptr) << row.where << ": class " << row.className << " is not registered";
        EXPECT_EQ(e->name, row.className) << row.where;
    }
    // One of each kind: a lock, an item's pick-up, a class of the game's own.
    const struct {
        const char* id;
        const char* className;
    } kCases[] = {{"safe_three_dials", "Symbol37_435"}, {"gear", "Symbol191_572"}, {"door", "Symbol180_984"}};
    for (const auto& c : kCases) {
        const ClassRegistry::Entry* e = registry.findById(c.id);
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_EQ(e->name, c.className);
        EXPECT_EQ(registry.idOf(c.className), c.id);
    }
}

// A copy of the game's tables in a folder of the test's own, each file one
// row a line as shipped, so one row can be spoilt by replacing its text. The
// copy comes from tests/fixtures/tables, frozen, so the rooms being built can
// rename their classes' ids without moving the rows and messages below.
class BadRow : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("latchkey-tables-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "tables");
        for (std::string_view name : kTableFiles) {
            const std::string file = std::string(name) + ".json";
            fs::copy_file(fs::path(LATCHKEY_TEST_FIXTURES) / "tables" / file, dir_ / "tables" / file);
        }
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Replaces the first `from` in tables/`file` by `to`; false when it is not there.
    bool spoil(const std::string& file, const std::string& from, const std::string& to) {
        const fs::path p = dir_ / "tables" / file;
        std::string text = readAll(p);
        const auto at = text.find(from);
        if (at == std::string::npos) return false;
        writeAll(p, text.replace(at, from.size(), to));
        return true;
    }
    std::string shown(const std::string& file) const { return shownPath(dir_.string(), "tables/" + file); }

    fs::path dir_;
};

TEST_F(BadRow, IsNamedWithItsFileAndRowAndLeftOut) {
    struct Case {
        const char* what;
        const char* file;
        const char* from;
        const char* to;
        const char* message;  // after "<file>: "
        const char* gone;     // a class that must be missing afterwards ("" for none)
    };
    const Case kCases[] = {
        {"an unknown item id in a rule", "rules.json", R"("items": ["screwdriver"])", R"("items": ["spanner"])",
         "rules row 1: items: no item has the id 'spanner'; row left out", ""},
        {"an id twice", "locks.json", R"("id": "s62_dial_lock")", R"("id": "s33_dial_lock")",
         "dialLocks row 2 (s33_dial_lock): id 's33_dial_lock' is already the id of {file}: dialLocks row 1 "
         "(s33_dial_lock); row left out",
         "Symbol157_881"},
        {"a class twice", "scenes.json", R"("class": "Symbol107copy2_2180")", R"("class": "Symbol101copy_2170")",
         "animations row 2 (s64_animation): class 'Symbol101copy_2170' already has a row: {file}: animations row 1 "
         "(s99_animation); row left out",
         "Symbol107copy2_2180"},
        {"an unknown enum name", "locks.json", R"("outcome": "solvedFrameClue1")", R"("outcome": "solvedFram")",
         "dialLocks row 1 (s33_dial_lock): outcome: unknown name 'solvedFram' (known: openParent, solvedFrame, "
         "solvedFrameClue1, clueBehindTap, ownOpening); row left out",
         "Symbol130_712"},
        {"a gate the game does not have", "locks.json", R"("gate": "board2")", R"("gate": "board9")",
         "dialLocks row 4 (s96_dial_lock): gate: unknown name 'board9' (known: none, seen_c1, seen_c2, board1, "
         "board2, board3, board4, boards1and2); row left out",
         "Symbol297_667"},
        {"a number as text", "locks.json", R"("targets": [1, 1, 2, 1, 2])", R"("targets": "11212")",
         "dialLocks row 1 (s33_dial_lock): targets is text, not a list; row left out", "Symbol130_712"},
        {"a fraction where a frame goes", "scenes.json", R"("last": 73)", R"("last": 7.5)",
         "nestedAnimations row 1 (s46_nested_animation): last is 7.5, not a whole number; row left out",
         "Symbol5copy71_1506"},
        {"a missing field", "locks.json", R"("keys": 8, )", "",
         "keypads row 1 (bottle_keypad): has no field 'keys'; row left out", "Symbol131_719"},
        {"a key the keypad lacks", "locks.json", R"("keys": 4, "sequence": [1, 2, 3, 1, 4, 3, 2, 4])",
         R"("keys": 4, "sequence": [1, 2, 3, 1, 5, 3, 2, 4])",
         "keypads row 4 (footprint_keypad): sequence presses key 5, beyond its 4 keys; row left out",
         "Symbol4copy5_529"},
        {"an id that is not readable", "locks.json", R"("id": "machine_safe")", R"("id": "Machine Safe")",
         "dialLocks row 12 (Machine Safe): id 'Machine Safe' is not a readable id (lower-case letters, digits and "
         "'_', starting with a letter); row left out",
         "Symbol46_628"},
        {"a stage that ends before it unlocks", "scenes.json",
         R"("stages": [{"name": "stage1", "from": 2, "unlock": 87, "stop": 88}])",
         R"("stages": [{"name": "stage1", "from": 2, "unlock": 88, "stop": 87}])",
         "animations row 1 (s99_animation): stages entry 1 runs 2-88-87; a stage needs from <= unlock < stop, "
         "after the stage before; row left out",
         "Symbol101copy_2170"},
        {"a file that is not JSON", "puzzles.json", "{", "",
         "line 2, column 10: syntax error while parsing value - unexpected ':'; expected end of input; its rows are "
         "left out",
         "Symbol61_501"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ASSERT_TRUE(spoil(c.file, c.from, c.to)) << "the fixture " << c.file << " has no " << c.from;
        const GameTables tables = readGameTables(dir_.string());
        ClassRegistry registry;
        TableProblems problems = tables.problems;
        for (const std::string& p : registerGameClasses(registry, tables)) problems.push_back(p);
        std::string message = shown(c.file) + ": " + c.message;
        if (const auto at = message.find("{file}"); at != std::string::npos) message.replace(at, 6, shown(c.file));
        EXPECT_EQ(problems, TableProblems{message});
        if (*c.gone) { EXPECT_EQ(registry.find(c.gone), nullptr) << c.gone << " was registered all the same"; }
        // The rest of the game is there as ever.
        EXPECT_NE(registry.find("Symbol330_1"), nullptr);
        EXPECT_NE(registry.findById("safe_three_dials"), nullptr);
        TearDown();
    }
}

// What only the art can tell: a lock's target past the last frame of its dial.
TEST_F(BadRow, ATargetBeyondItsDialsFramesIsNamedAgainstTheArt) {
    ASSERT_TRUE(spoil("locks.json", R"("targets": [1, 2, 5])", R"("targets": [1, 2, 99])"));
    Library lib;
    ASSERT_TRUE(loadLibrary(LATCHKEY_DEFAULT_ASSETS, lib).ok());
    ASSERT_TRUE(loadDeferredLibraries(lib).ok());
    const GameTables tables = readGameTables(dir_.string());
    const TableProblems problems = checkPlacedTables(tables, lib);
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    const std::string start =
        shown("locks.json") + ": dialLocks row 11 (safe_three_dials): target 99 is beyond dial b3's ";
    EXPECT_EQ(problems[0].substr(0, start.size()), start);
    EXPECT_EQ(problems[0].substr(problems[0].size() - 7), " frames");
    // The shipped targets all lie within their dials.
    EXPECT_EQ(checkPlacedTables(projectTables(), lib), TableProblems{});
}

// The game with one bad row starts and plays room 1 through; the row is
// reported as it starts, and --validate fails on it.
TEST_F(BadRow, TheGameStartsAndPlaysWithoutTheRow) {
    const fs::path assets = dir_ / "assets";
    fs::create_directories(assets);
    // A copy, not links: the loader refuses a file that leads out of its folder.
    for (const auto& entry : fs::directory_iterator(LATCHKEY_DEFAULT_ASSETS))
        if (entry.path().filename() != "tables")
            fs::copy(entry.path(), assets / entry.path().filename(), fs::copy_options::recursive);
    fs::rename(dir_ / "tables", assets / "tables");
    // s62_dial_lock stands in a room far from room 1.
    const fs::path locks = assets / "tables" / "locks.json";
    std::string text = readAll(locks);
    const std::string good = R"("id": "s62_dial_lock", "class": "Symbol157_881", "targets": [2)";
    ASSERT_NE(text.find(good), std::string::npos);
    text.replace(text.find(good), good.size(), R"("id": "s62_dial_lock", "class": "Symbol157_881", "targets": ["2")");
    writeAll(locks, text);
    const std::string expected = shownPath(assets.string(), "tables/locks.json") +
                                 ": dialLocks row 2 (s62_dial_lock): targets entry 1 is text, not a whole number; row "
                                 "left out";

    const std::string run = std::string("'") + LATCHKEY_RUN_EXE + "' --assets '" + assets.string() + "'";
    const fs::path log = dir_ / "log.txt";
    const std::string play =
        run + " --data-dir '" + (dir_ / "data").string() + "' --fresh-data --out '" + (dir_ / "out").string() + "' '" +
        (fs::path(LATCHKEY_DEFAULT_ASSETS).parent_path() / "tests/walkthroughs/s001.scn").string() + "' > '" +
        log.string() + "' 2>&1";
    EXPECT_EQ(std::system(play.c_str()), 0) << readAll(log);
    EXPECT_NE(readAll(log).find("warning: " + expected + "\n"), std::string::npos) << readAll(log);

    const std::string check = run + " --validate > '" + log.string() + "' 2>&1";
    EXPECT_NE(std::system(check.c_str()), 0) << readAll(log);
    EXPECT_NE(readAll(log).find(expected), std::string::npos) << readAll(log);
}

}  // namespace
}  // namespace lk
