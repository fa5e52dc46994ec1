// Registers the the single-room special puzzles.
#include "puzzles/puzzle_classes.h"

namespace lk {

void registerSpecialClasses(ClassRegistry&) {}

}  // namespace lk
