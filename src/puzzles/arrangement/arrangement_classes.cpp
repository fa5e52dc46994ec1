// Registers the tile-swap, token-graph, sliding and rotation puzzles; each
// family binds the rows of its own table.
#include "puzzles/puzzle_classes.h"
#include "puzzles/arrangement/rotation.h"
#include "puzzles/arrangement/sliding.h"
#include "puzzles/arrangement/tile_swap.h"
#include "puzzles/arrangement/token_graph.h"

namespace lk {

void registerArrangementClasses(ClassRegistry& registry) {
    registerTileSwapClasses(registry);
    registerTokenGraphClasses(registry);
    registerSlidingClasses(registry);
    registerRotationClasses(registry);
}

}  // namespace lk
