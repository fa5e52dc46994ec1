// Registers the game layer's own behaviour classes: the root, the game clip,
// the door, the top bar's jump buttons, the items and the board zoom.
#pragma once

#include "runtime/classes.h"

namespace lk {

void registerScreenClasses(ClassRegistry& registry);

}  // namespace lk
