// The game's own checks of the rooms, on a fixture of three levels and on
// the shipped assets:
//   s1 (levels/s1.json)  boards too small to zoom, drawn small, scaled down
//                        and nested; a thin but tall board and a small one
//                        that zoom far enough but grow over the top bar; no
//                        backdrop; a back_mc whose close_btn is no close control
//   s2 (levels/s2.json)  everything a level with a board needs
//   s3 (in the library)  a level without its third slot
// and on a fixture of gated locks (game/fixtures/gates):
//   s1  a seen_c1 lock beside a lock whose solved frame sets no flag; a board3 keypad, no board3
//   s2  the lock with its setter two symbols deep in board1, a board1 lock: fine
//   s3  a seen_c1 setter beside a seen_c2 lock; a board1 lock inside board2, no board1
// (s1, with a pick-up, and s3, without one, also lack their rules' board1 and board3).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/room_check.h"
#include "app/assembly/game_classes.h"
#include "runtime/loader.h"

namespace lk {
namespace {

// The faults of the level frames of `game` (the other checks of the art
// have their own tests).
std::vector<std::string> levelFaults(const std::string& dir, const std::string& game) {
    Library lib;
    ClassRegistry classes;
    const GameTables tables = projectTables();
    registerGameClasses(classes, tables);
    const AssetReport loaded = loadLibrary(dir, lib);
    const AssetReport report = validateGameLibrary(lib, classes, tables);
    std::vector<std::string> out;
    for (const auto* r : {&loaded, &report})
        for (const auto& e : r->errors)
            if (e.find(": symbol " + game + ", frame ") != std::string::npos) out.push_back(e);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(RoomCheck, NamesEveryLevelFaultAtItsFile) {
    const std::string dir =
        (std::filesystem::path(LATCHKEY_TEST_FIXTURES).parent_path() / "game/fixtures/rooms").string();
    const std::string small = " px, too small to zoom: a board needs at least 12.36 px of width or 16.18 px of height";
    const std::string overBar = " px, over the top bar: a zoomed board may be 472 px high, so make it wider or shorter";
    std::vector<std::string> expected = {
        dir + "/levels/s1.json: symbol fx_game, frame 4: a level with boards needs 'black_mc'",
        dir +
            "/levels/s1.json: symbol fx_game, frame 4: back_mc (symbol 'back_bare') needs a child 'close_btn' of class Symbol399_265",
        dir + "/levels/s1.json: symbol fx_game, frame 4: board1 is 10.0 x 12.0" + small,
        dir + "/levels/s1.json: symbol fx_game, frame 4: board2 is 10.0 x 10.0" + small,
        dir + "/levels/s1.json: symbol fx_game, frame 4: board3 is 5.0 x 200.0 px and zooms to 15.0 x 600.0" + overBar,
        dir + "/levels/s1.json: symbol fx_game, frame 4: board4 is 20.0 x 24.0 px and zooms to 420.0 x 504.0" + overBar,
        dir + "/library.json: symbol fx_game, frame 6: a level needs 'inv3'",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(levelFaults(dir, "fx_game"), expected);
}

TEST(RoomCheck, ShippedRoomsPass) {
    EXPECT_EQ(levelFaults(LATCHKEY_DEFAULT_ASSETS, "Symbol330_1"), std::vector<std::string>{});
}

// The fixture game has no sounds and none of the clips the game creates by
// name; the shipped assets have them all.
TEST(RoomCheck, SoundsAndNamedClipsTheGameNeeds) {
    auto gameWide = [](const std::string& dir) {
        Library lib;
        ClassRegistry classes;
        const GameTables tables = projectTables();
        registerGameClasses(classes, tables);
        loadLibrary(dir, lib);
        std::vector<std::string> out;
        for (const auto& e : validateGameLibrary(lib, classes, tables).errors)
            if (e.find("document.json: ") != std::string::npos) out.push_back(e.substr(e.find("document.json: ") + 15));
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::string dir =
        (std::filesystem::path(LATCHKEY_TEST_FIXTURES).parent_path() / "game/fixtures/rooms").string();
    const std::vector<std::string> expected = {
        "no sound 'click_snd' (the game plays it for picking something up)",
        "no sound 'door_open' (the game plays it for an opening door)",
        "no sound 'door_rattle' (the game plays it for a tap on the locked door)",
        "no sound 'nothing_here' (the game plays it for a tap on a prop that hides nothing)",
        "the library has no symbol 'house_banner', which the game creates by name",
        "the library has no symbol 'house_interstitial', which the game creates by name",
        "the library has no symbol 'house_rewarded', which the game creates by name",
        "the library has no symbol 'tweenMc', which the game creates by name",
    };
    EXPECT_EQ(gameWide(dir), expected);
    EXPECT_EQ(gameWide(LATCHKEY_DEFAULT_ASSETS), std::vector<std::string>{});
}

TEST(RoomCheck, GatedLocksNeedTheirFlagOrBoardInTheRoom) {
    const std::string dir =
        (std::filesystem::path(LATCHKEY_TEST_FIXTURES).parent_path() / "game/fixtures/gates").string();
    std::vector<std::string> gates;
    for (const auto& e : levelFaults(dir, "fx_game"))
        if (e.find(" is gated on ") != std::string::npos) gates.push_back(e);
    const std::string never = ", so it never opens";
    // The rooms name their classes by id, and a room being built may rename
    // its classes: the ids are read from the tables, not written here.
    ClassRegistry classes;
    registerGameClasses(classes, projectTables());
    auto id = [&classes](const char* cls) { return classes.idOf(cls); };
    std::vector<std::string> expected = {
        dir + "/levels/s1.json: symbol fx_game, frame 4: " + id("Tween28copy7_992") +
            " (at lock) is gated on seen_c1, but no class "
            "placed in the room sets seen_c1" +
            never,
        dir + "/levels/s1.json: symbol fx_game, frame 4: " + id("Symbol14copy2_1851") +
            " (at keypad) is gated on board3, but the "
            "room has no board3" +
            never,
        dir + "/levels/s3.json: symbol fx_game, frame 6: " + id("Tween28copy12_1719") +
            " (at lock) is gated on seen_c2, but no "
            "class placed in the room sets seen_c2" +
            never,
        dir + "/levels/s3.json: symbol fx_game, frame 6: " + id("Tween28copy2_1087") +
            " (at board2.lock) is gated on board1, but "
            "the room has no board1" +
            never,
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(gates, expected);
}

// A lock class names its gate in its contract; a name no gate has is a fault
// of the room the lock stands in, not a lock that takes every tap.
TEST(RoomCheck, AGateTheGameDoesNotHaveIsAFault) {
    const std::string dir =
        (std::filesystem::path(LATCHKEY_TEST_FIXTURES).parent_path() / "game/fixtures/gates").string();
    ClassRegistry classes;
    const GameTables tables = projectTables();
    registerGameClasses(classes, tables);
    const ClassRegistry::Entry* lock = classes.find("Tween28copy7_992");
    ASSERT_NE(lock, nullptr);
    ClassContract misnamed = lock->contract;
    misnamed.gate = "seen_c9";
    classes.add(lock->name, misnamed, lock->factory);
    Library lib;
    loadLibrary(dir, lib);
    std::vector<std::string> faults;
    for (const auto& e : validateGameLibrary(lib, classes, tables).errors)
        if (e.find("lantern_chest (at lock)") != std::string::npos) faults.push_back(e);
    const std::string unknown = " lantern_chest (at lock) is gated on 'seen_c9', a gate the game does not have";
    const std::vector<std::string> expected = {
        dir + "/levels/s1.json: symbol fx_game, frame 4:" + unknown,  // the lock beside no setter
        dir + "/levels/s2.json: symbol fx_game, frame 5:" + unknown,  // the lock whose setter is in the room
    };
    EXPECT_EQ(faults, expected);
}

// Level 1's rule plays board1, which s1 (built: it has a pick-up) lacks. s3
// lacks board3 for its rule too, but has no pick-up yet: a room still being
// built is left alone. s2 has what its rule needs.
TEST(RoomCheck, BuiltRoomsHoldTheClipsTheirRulesName) {
    const std::string dir =
        (std::filesystem::path(LATCHKEY_TEST_FIXTURES).parent_path() / "game/fixtures/gates").string();
    std::vector<std::string> lacks;
    for (const auto& e : levelFaults(dir, "fx_game"))
        if (e.find(" the room lacks ") != std::string::npos) lacks.push_back(e);
    const std::string back =
        "), so the item only comes back (" + projectTables().file("rules").shown + ": rules row 1)";
    const std::vector<std::string> expected = {
        dir +
            "/levels/s1.json: symbol fx_game, frame 4: item 1 is used on board1, but the room lacks one of the "
            "clips its rule needs (board1" +
            back,
    };
    EXPECT_EQ(lacks, expected);
}

// How a room reads, on a fixture game (game/fixtures/layout) whose s1 has
// one of each fault and whose s2 has none:
//   "a clue"     10 px on the wall                  too small in the room
//   "spine"      6 px, "decor": true, half covered  exempt
//   "tiny"       1.5 px in a 60 px board            10.5 px zoomed: too small
//   "lid note"   4 px in s2's 60 px board whose lid swings out 600 px wide:
//                read at 28 px, as the game zooms it by its size at rest
//   "far too..." 14 px on a 40 x 20 plate           runs past its plate
//   "read me"    under the instance 'icon'          listed as known: tolerated
//   hatch        its lid swings up on frame 2       over the top bar and the door's frame
//   "odd face"   names a family no font has
// The list of known faults also holds an entry that no longer occurs.
TEST(RoomCheck, HowARoomReads) {
    const std::string dir =
        (std::filesystem::path(LATCHKEY_TEST_FIXTURES).parent_path() / "game/fixtures/layout").string();
    Library lib;
    ClassRegistry classes;
    const GameTables tables = projectTables();
    registerGameClasses(classes, tables);
    loadLibrary(dir, lib);
    std::vector<std::string> faults;
    for (const auto& e : validateGameLibrary(lib, classes, tables).errors)
        for (const char* kind : {" px a player can read", "past the plate", " is drawn over ", "covers the top bar",
                                 "no longer occurs", "names font", "in its drawing covers it"})
            if (e.find(kind) != std::string::npos) faults.push_back(e.substr(dir.size() + 1));
    std::sort(faults.begin(), faults.end());
    const std::string s1 = "library.json: symbol fx_game, frame 4: ";
    const std::string readable = ", under the 14.0 px a player can read (\"decor\": true if no one needs to)";
    std::vector<std::string> expected = {
        "known_room_faults.json: 'library.json: symbol fx_game, frame 5: text 'gone' is 3.0 px in the room' no longer "
        "occurs: take it off the list",
        s1 + "hatch covers the top bar at frame 2 (its top is at y = 20.0, the bar ends at 64.0)",
        s1 + "hatch is drawn over the door's frame at frame 2 (it reaches 270.0..390.0 x 20.0..320.0, the door "
             "148.0..332.0 x 158.0..470.0)",
        s1 + "text 'a clue' is 10.0 px in the room" + readable,
        s1 + "text 'far too long for it' runs 57.3 px past the plate it is drawn on",
        s1 + "text 'odd face' names font 'No Such Face', which no font of the document is (it has Humor Sans)",
        s1 + "text 'tiny' in board1 is 10.5 px on the zoomed board" + readable,
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(faults, expected);
}

}  // namespace
}  // namespace lk
