// The desktop window's title: the game's name, and the room being played
// ("Latchkey - Room 12"), so a player can tell windows and screenshots apart.
#pragma once

#include <string>

#include "runtime/stage.h"

namespace lk {

std::string windowTitle(Stage& stage);

}  // namespace lk
