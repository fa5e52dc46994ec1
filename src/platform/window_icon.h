// The window's icon, drawn from the game's own art: a library symbol (the
// game's is `app_icon`, the menu's brass key on a tile) rasterised at start
// into a square image, which the windowed platform gives its window.
#pragma once

#include <string>

#include "platform/image.h"
#include "runtime/library.h"

struct SDL_Window;

namespace lk {

// The drawings of `symbol`'s first frame, scaled so the symbol's drawn bounds
// fill a `size` x `size` square, in straight (not premultiplied) ARGB as
// window icons take it. Empty when the library has no such symbol or it draws
// nothing.
Image renderIcon(const Library& library, const std::string& symbol, int size);

// Gives `window` the icon drawn from `symbol` at 64 x 64; without the symbol
// the window keeps the system's icon.
void setWindowIcon(SDL_Window* window, const Library& library, const std::string& symbol);

}  // namespace lk
