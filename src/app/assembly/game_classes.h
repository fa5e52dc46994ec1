// Registers every behaviour class of the game with what it expects of its
// symbol, so the stage can bind them and the validator can check the art: the
// game layer's screens, the ads and overlays, and the classes placed in rooms.
#pragma once

#include "runtime/classes.h"

namespace lk {

void registerGameClasses(ClassRegistry& registry);

}  // namespace lk
