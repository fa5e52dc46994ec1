// The game's own walkthrough pages, band-1.html to band-7.html (rooms 1-10
// up to 61-70) and an index.html, built from the room walkthrough scenarios
// (tests/walkthroughs/sNNN.scn): each step of a walkthrough (walkthrough_steps.h)
// is its caption and a picture of the screen just before it, its taps and
// drags marked. Rooms without a recorded walkthrough say so. `latchkey-run --walkthrough-pages
// DIR SCRIPT...` calls it; the install step runs that.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/run/scenario.h"

namespace lk {

// Writes the pages into `dir`, playing each walkthrough with `options` (its
// data and output folders are set here). Scripts not named sNNN.scn for a
// room of 1-70 are reported and skipped. Returns 0, or 1 when a walkthrough
// has an action in no step, does not play through, or a page cannot be
// written (reported on stderr; every other page is still written).
int writeWalkthroughPages(RunOptions options, const std::filesystem::path& dir,
                          const std::vector<std::string>& scripts);

}  // namespace lk
