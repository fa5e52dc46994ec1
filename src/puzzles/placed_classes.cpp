// The placed classes rooms are built from: the four families, and nothing else.
#include "puzzles/puzzle_classes.h"

namespace lk {

TableProblems registerPlacedClasses(ClassRegistry& r, const GameTables& tables) {
    TableProblems problems;
    registerLockClasses(r, tables, problems);
    registerSceneClasses(r, tables, problems);
    registerArrangementClasses(r, tables, problems);
    registerSpecialClasses(r, tables, problems);
    return problems;
}

TableProblems checkPlacedTables(const GameTables& tables, const Library& library) {
    TableProblems problems;
    checkLockTables(tables, library, problems);
    return problems;
}

}  // namespace lk
