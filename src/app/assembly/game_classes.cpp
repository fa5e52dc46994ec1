#include "app/assembly/game_classes.h"

#include <filesystem>

#include "ads/ad_classes.h"
#include "game/screen_classes.h"
#include "puzzles/puzzle_classes.h"

namespace lk {

TableProblems registerGameClasses(ClassRegistry& r, const GameTables& tables) {
    registerScreenClasses(r, tables);
    registerAdClasses(r);
    TableProblems problems = registerPlacedClasses(r, tables);
    nameClasses(r, tables);
    return problems;
}

std::string tablesFolder(const std::string& assetsDir) {
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::path(assetsDir) / "tables", ec)) return assetsDir;
    // Where the shipped tables are not there either (an installed game that
    // lost its folder), the messages name the folder the game was given.
    if (!std::filesystem::is_directory(std::filesystem::path(LATCHKEY_DEFAULT_ASSETS) / "tables", ec)) return assetsDir;
    return LATCHKEY_DEFAULT_ASSETS;
}

GameTables projectTables() { return readGameTables(LATCHKEY_DEFAULT_ASSETS); }

}  // namespace lk
