// Reads the path data of a "path" primitive (the SVG `d` attribute) into the
// runtime's path commands. The loader calls it once per path; drawing and hit
// tests only ever see the resulting M L Q C Z commands in absolute coordinates.
// Accepted: M L H V Q C Z and their relative lowercase forms, with the SVG
// rule that extra coordinate pairs repeat the command (after M, as L).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/library.h"

namespace lk {

// Appends the commands of `d` to `out`. On bad data returns false, leaves
// `out` as it was and puts a one-line reason (with the character position) in `error`.
bool parseSvgPath(std::string_view d, std::vector<PathCommand>& out, std::string& error);

}  // namespace lk
