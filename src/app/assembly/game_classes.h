// Registers every behaviour class of the game with what it expects of its
// symbol, so the stage can bind them and the validator can check the art: the
// game layer's screens, the ads and overlays, and the classes placed in rooms,
// each family from its rows of the tables; then every class gets its readable id.
#pragma once

#include <string>

#include "game/tables.h"
#include "runtime/classes.h"

namespace lk {

// Returns the rows the families left out (the faults of reading the files
// are in tables.problems).
TableProblems registerGameClasses(ClassRegistry& registry, const GameTables& tables);

// The folder whose tables/ a game on `assetsDir` reads: its own, or the
// shipped game's when it has none (the small libraries of tests).
std::string tablesFolder(const std::string& assetsDir);

// The tables of the project's own assets, for tests and benches that
// register the game's classes without a bridge.
GameTables projectTables();

}  // namespace lk
