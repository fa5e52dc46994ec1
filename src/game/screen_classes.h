// Registers the game layer's own behaviour classes: the root, the game clip,
// the door, the top bar's jump buttons, the items, the board zoom and the
// inert props. The pick-ups come from the items of `tables`, and the game
// clip holds its rules.
#pragma once

#include "runtime/classes.h"

namespace lk {

struct GameTables;

void registerScreenClasses(ClassRegistry& registry, const GameTables& tables);

}  // namespace lk
