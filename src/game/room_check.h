// The checks of the rooms that only the game knows to make, run with the art
// validator: every level frame of the game clip holds its door and its three
// slots; a level with boards also holds the backdrop `black_mc`, the close
// control's holder `back_mc` (with `close_btn`, Symbol399_265) and `clip1`;
// every board is large enough to reach a zoom limit; and every lock gated on
// a clue flag has a class in its room that sets the flag, and every board
// gate its board. Faults name the level file and frame, as the art validator's do.
#pragma once

#include "runtime/classes.h"
#include "runtime/library.h"
#include "runtime/loader.h"

namespace lk {
struct GameTables;
}

namespace lk {

// validateLibrary, then the checks above on every symbol bound to the game
// clip's class. Call it on a library whose level files are not read yet, so
// the faults of a level can name its file.
// The rooms are held up against the items and rules of `tables`.
AssetReport validateGameLibrary(Library& lib, const ClassRegistry& classes, const GameTables& tables);

}  // namespace lk
