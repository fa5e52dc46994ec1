// Registration of the placed-clip families that rooms are built from: locks
// and keypads, scene animations and click-to-reveal clips, arrangement
// puzzles, and the single-room special puzzles. Each family registers its
// rows (class name, what it expects of its symbol, its behaviour) in its own
// file, reading them from the game's tables; registerPlacedClasses calls all four.
#pragma once

#include "game/tables.h"
#include "runtime/classes.h"
#include "runtime/library.h"

namespace lk {

// Each family reads its rows from `tables`; a bad row goes to `problems`.
void registerLockClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems);  // locks/
void registerSceneClasses(ClassRegistry& registry, const GameTables& tables,
                          TableProblems& problems);        // src/puzzles/scene/ (animations, tap clips)
void registerArrangementClasses(ClassRegistry& registry, const GameTables& tables,
                                TableProblems& problems);  // src/puzzles/arrangement/ (tile, graph, slide, rotation)
void registerSpecialClasses(ClassRegistry& registry, const GameTables& tables,
                            TableProblems& problems);      // src/puzzles/special/

// The art checks of each family (see checkPlacedTables).
void checkLockTables(const GameTables& tables, const Library& library, TableProblems& problems);

// All four families: the placed classes rooms are built from (and nothing
// else). Returns the rows left out, one line each.
TableProblems registerPlacedClasses(ClassRegistry& registry, const GameTables& tables);

// What only the art can tell of the rows: a lock's target beyond the frames
// of its dial. One line per fault, naming the file and row.
TableProblems checkPlacedTables(const GameTables& tables, const Library& library);

}  // namespace lk
