// Plain clips: scene clips that stop on their stop frames and never touch the
// input lock, so the player can go on tapping while they play. Their code is
// a frame script (animations.h): stop frames plus the effect of a few frames.
#pragma once

#include <vector>

#include "puzzles/scene/animations.h"
#include "runtime/classes.h"

namespace lk {

// The plainClips of scenes.json: each row's stop frames and frame effects.
void registerPlainClipClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems);

}  // namespace lk
