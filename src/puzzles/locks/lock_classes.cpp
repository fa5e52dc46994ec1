// Registers the combination locks and sequence keypads.
#include "puzzles/puzzle_classes.h"

namespace lk {

void registerLockClasses(ClassRegistry&) {}

}  // namespace lk
