// The player's back key (Escape on the desktop), one screen at a time. In a
// room it taps the top bar's back button at its centre, through the stage's
// own hit test and input lock, so it does exactly what that tap would do and
// nothing when the tap would not land (an animation or a zoom has input off,
// the pause panel covers the bar). The level select and the "How to escape"
// card have no back button; there the key returns to the menu, the screen
// before them. On the menu there is nothing before: the caller closes the game.
#pragma once

#include "core/game_bridge.h"

namespace lk {

class Stage;

BackStep goBackOneScreen(Stage& stage);

}  // namespace lk
