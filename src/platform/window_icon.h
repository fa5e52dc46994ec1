// The window's icon, drawn from the game's own art: a library symbol (the
// game's is `app_icon`, the menu's brass key on a tile) rasterised at start
// into a square image. The windowed platform hands it to SDL_SetWindowIcon.
#pragma once

#include <string>

#include "platform/image.h"
#include "runtime/library.h"

namespace lk {

// The drawings of `symbol`'s first frame, scaled so the symbol's drawn bounds
// fill a `size` x `size` square, in straight (not premultiplied) ARGB as
// window icons take it. Empty when the library has no such symbol or it draws
// nothing.
Image renderIcon(const Library& library, const std::string& symbol, int size);

}  // namespace lk
