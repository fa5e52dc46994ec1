// Registers the tile-swap, token-graph, sliding and rotation puzzles; each
// family binds its rows of puzzles.json.
#include "puzzles/puzzle_classes.h"
#include "puzzles/arrangement/rotation.h"
#include "puzzles/arrangement/sliding.h"
#include "puzzles/arrangement/tile_swap.h"
#include "puzzles/arrangement/token_graph.h"

namespace lk {

void registerArrangementClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems) {
    registerTileSwapClasses(registry, tables, problems);
    registerTokenGraphClasses(registry, tables, problems);
    registerSlidingClasses(registry, tables, problems);
    registerRotationClasses(registry, tables, problems);
}

}  // namespace lk
