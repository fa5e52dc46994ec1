// The showcase scene: what the game executable shows on a document without a
// game root (the `showcase` symbol, centred on the stage, its `glowing` clip
// lit), and the highlight glow that code puts on a clip.
#pragma once

#include "runtime/display_list.h"
#include "runtime/stage.h"

namespace lk {

// The warm glow of a highlighted clip; scenarios set it with `set PATH.glow on`.
GlowFilter highlightGlow();

// On a started stage whose root is bare, adds the showcase as the root's only
// child. Returns false, after a warning, when the library has no `showcase`.
bool showShowcase(Stage& stage);

}  // namespace lk
