// The placed classes rooms are built from: the four families, and nothing else.
#include "puzzles/puzzle_classes.h"

namespace lk {

void registerPlacedClasses(ClassRegistry& r) {
    registerLockClasses(r);
    registerSceneClasses(r);
    registerArrangementClasses(r);
    registerSpecialClasses(r);
}

}  // namespace lk
