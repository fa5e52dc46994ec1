// The contact sheet of the rooms, docs/rooms.png: every room as it first
// looks, a thumbnail with its number, ten rows of ten, so a maintainer sees
// at a glance which rooms are built and whether they look like one game.
// `latchkey-run --rooms-sheet FILE` calls it; the build keeps the picture
// current.
#pragma once

#include <filesystem>

#include "app/run/scenario.h"

namespace lk {

// Enters each room in a fresh game (all rooms open) and writes the sheet to
// `file`. Returns 0, or 1 with the reason on stderr.
int writeRoomsSheet(RunOptions options, const std::filesystem::path& file);

}  // namespace lk
