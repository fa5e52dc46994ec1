// Registers the scene animations, the plain clips, the click-to-reveal clips
// and the direction-button path.
#include "puzzles/puzzle_classes.h"
#include "puzzles/scene/animations.h"
#include "puzzles/scene/direction_path.h"
#include "puzzles/scene/plain_clips.h"
#include "puzzles/scene/tap_clips.h"

namespace lk {

void registerSceneClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems) {
    registerAnimationClasses(registry, tables, problems);
    registerPlainClipClasses(registry, tables, problems);
    registerTapClipClasses(registry, tables, problems);
    registerDirectionPathClass(registry, tables, problems);
}

}  // namespace lk
