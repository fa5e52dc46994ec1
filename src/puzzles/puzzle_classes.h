// Registration of the placed-clip families that rooms are built from: locks
// and keypads, scene animations and click-to-reveal clips, arrangement
// puzzles, and the single-room special puzzles. Each family registers its
// rows (class name, what it expects of its symbol, its behaviour) in its own
// file; registerPlacedClasses calls all four.
#pragma once

#include "runtime/classes.h"

namespace lk {

void registerLockClasses(ClassRegistry& registry);         // src/puzzles/locks/
void registerSceneClasses(ClassRegistry& registry);        // src/puzzles/scene/ (animations, tap clips)
void registerArrangementClasses(ClassRegistry& registry);  // src/puzzles/arrangement/ (tile, graph, slide, rotation)
void registerSpecialClasses(ClassRegistry& registry);      // src/puzzles/special/

// All four families: the placed classes rooms are built from (and nothing else).
void registerPlacedClasses(ClassRegistry& registry);

}  // namespace lk
