// Registers the tile-swap, token-graph, sliding and rotation puzzles.
#include "puzzles/puzzle_classes.h"

namespace lk {

void registerArrangementClasses(ClassRegistry&) {}

}  // namespace lk
