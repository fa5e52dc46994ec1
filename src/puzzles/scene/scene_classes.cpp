// Registers the scene animations and click-to-reveal clips.
#include "puzzles/puzzle_classes.h"

namespace lk {

void registerSceneClasses(ClassRegistry&) {}

}  // namespace lk
