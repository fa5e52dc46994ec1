/*
 * Gathers the asset library, the game clip's separately stored frames and the game tables, then
 * asks roomContents about one level after another and prints a line for each. The frames have to
 * be loaded before that loop, because it reads the rooms out of the game clip. Load errors and
 * table problems pile up in two lists that go to stderr and decide the exit status; only a missing
 * game clip ends the report early.
 */
#include "app/run/room_report.h"

#include <cstdio>
#include <set>

#include "app/assembly/game_classes.h"
#include "game/game_mc.h"
#include "game/item_rules.h"
#include "game/items.h"
#include "game/room_contents.h"
#include "puzzles/puzzle_classes.h"
#include "runtime/loader.h"

namespace lk {

namespace {

constexpr const char* kGameClass = "Symbol330_1";

// An item by its readable id; by its number when the items table has no row for it.
std::string itemName(const ItemTable& items, int item) {
    const ItemRow* row = items.row(item);
    return row ? row->id : std::to_string(item);
}

// Joins the items with "/" and puts the target after ">": items 12, 7 and 0 without table rows and
// the target "door" give "12/7>door". Item numbers of 0 or below are skipped.
std::string ruleText(const ItemTable& items, const ItemRule& rule) {
    std::string s;
    for (int item : rule.items)
        if (item > 0) s += (s.empty() ? "" : "/") + itemName(items, item);
    return s + ">" + (rule.target.empty() ? std::string("anywhere") : std::string(rule.target));
}

// Pads to three digits, so level 7 looks for s007.scn although its report line starts with s7.
std::string walkthroughName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "s%03d.scn", level);
    return name;
}

}  // namespace

int printRoomReport(const std::string& assetsDir, const std::filesystem::path& testsDir) {
    Library lib;
    AssetReport loaded = loadLibrary(assetsDir, lib);
    const AssetReport deferred = loadDeferredLibraries(lib);
    loaded.errors.insert(loaded.errors.end(), deferred.errors.begin(), deferred.errors.end());
    const Symbol* game = nullptr;
    // There is no break, so the last match would win if several symbols had this class.
    for (const auto& [name, s] : lib.symbols())
        if (s.className == kGameClass) game = &s;
    if (game) {
        const std::string name = game->name;
        const auto frames = game->externalFrames;  // reading a frame removes it from the map
        for (const auto& [frame, file] : frames) {
            const AssetReport r = loadExternalFrame(lib, name, frame);
            loaded.errors.insert(loaded.errors.end(), r.errors.begin(), r.errors.end());
        }
        // Found again by name, so that nothing below relies on a pointer taken before the loads
        // changed the library.
        game = lib.find(name);
    }
    for (const auto& e : loaded.errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!game) {
        std::fprintf(stderr, "latchkey-run: %s has no symbol of the game clip's class %s\n", assetsDir.c_str(),
                     kGameClass);
        return 1;
    }

    const GameTables tables = readGameTables(tablesFolder(assetsDir));
    // Starts with the problems of reading the tables; readItemTable gets the same list, so both
    // kinds are printed and counted together.
    std::vector<std::string> tableProblems = tables.problems;
    const ItemTable items = readItemTable(tables, tableProblems);
    for (const auto& p : tableProblems) std::fprintf(stderr, "%s\n", p.c_str());
    ClassRegistry placed;
    registerPlacedClasses(placed, tables);
    nameClasses(placed, tables);  // the report shows each class by its readable id
    // Holds class names, not ids, to match the registry's keys in the comparison after the loop.
    std::set<std::string> standing;
    for (int level = 1; level <= GameMc::kLevels; ++level) {
        const RoomContents room = roomContents(lib, *game, level, placed, tables);
        std::string classes, pickUps, rules;
        for (const PlacedClass& p : room.placed) {
            classes += " " + placed.idOf(p.className);
            standing.insert(p.className);
        }
        for (int item : room.items) pickUps += " " + itemName(items, item);
        for (const ItemRule* rule : room.rules) rules += " " + ruleText(items, *rule);
        // Shown in brackets only; such a rule does not affect the exit status.
        for (const ItemRule* rule : room.unfirable) rules += " (" + ruleText(items, *rule) + " lacks a clip)";
        // Entries bring their own leading space, so the dash for an empty list has one too.
        auto orNone = [](const std::string& s) { return s.empty() ? std::string(" -") : s; };
        std::string line = "s" + std::to_string(level) + "  classes:" + orNone(classes) + "  items:" + orNone(pickUps) +
                           "  rules:" + orNone(rules);
        const bool walk = std::filesystem::exists(testsDir / "walkthroughs" / walkthroughName(level));
        line += std::string("  walkthrough: ") + (walk ? "yes" : "no");
        std::printf("%s\n", line.c_str());
    }
    std::set<std::string> missing;  // by id, so the list reads in order
    for (const auto& [name, entry] : placed.entries())
        if (!standing.count(name)) missing.insert(placed.idOf(name));
    std::string list;
    for (const std::string& id : missing) list += " " + id;
    std::printf("in no room (%zu of %zu placed classes):%s\n", missing.size(), placed.entries().size(), list.c_str());
    // A fault in the assets leaves the report short of what it cannot read: say so in the exit status.
    return loaded.errors.empty() && tableProblems.empty() ? 0 : 1;
}

}  // namespace lk
