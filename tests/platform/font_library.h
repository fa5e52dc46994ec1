// A library that holds only the shipped fonts, for tests that draw text
// without loading the game's art.
#pragma once

#include "runtime/library.h"

namespace lk {

inline Library fontLibrary() {
    Library lib;
    lib.root = LATCHKEY_DEFAULT_ASSETS;
    lib.fonts = {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"};
    return lib;
}

}  // namespace lk
