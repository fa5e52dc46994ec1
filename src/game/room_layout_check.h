// The room check's reports of how a built room reads, which a person should
// not have to look for, run over every level frame with the other room checks:
//   - a text a player reads smaller than kLeastTextPx where it is read: at the
//     room's scale, or at the zoomed board's for a text inside board1..board10
//     (a text marked "decor": true is exempt: a book's spine, a brand name);
//   - a text that runs past its plate (the filled shape it is drawn on, in its
//     own drawing or the element under it), and a shape drawn over a text;
//   - a clip that, at any frame of its timeline, covers the top bar (in the
//     room, or zoomed for a board) or is drawn over the door's frame (the door
//     clip with the trim the rooms draw round it, kDoorTrim wide).
// Text is measured with the metrics of the document's own font files, as the
// rasteriser sets it. A fault the assets list in known_room_faults.json (by
// its text, with the assets folder left out) is tolerated; an entry that no
// longer occurs is itself a fault, so the list only shrinks.
#pragma once

#include <map>
#include <string>

#include "runtime/library.h"
#include "runtime/loader.h"

namespace lk {

constexpr double kLeastTextPx = 14;
constexpr const char* kKnownFaultsFile = "known_room_faults.json";

// `levelFiles`: frame -> level file, as messages show it, of the game clip
// `game`. Call it once its level frames are read.
void checkRoomLayouts(const Library& lib, const Symbol& game, const std::map<int, std::string>& levelFiles,
                      AssetReport& report);

}  // namespace lk
