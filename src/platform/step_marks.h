// Marks drawn over a screenshot to show a player where a step touches the
// screen: a ring around each tap, an arrow from where a drag starts to
// where it ends, each with a short label ("1", "2", "x5"). The walkthrough
// pages call it; the marks go onto the picture, never into the game. Marks
// are bright with a dark outline, so they read on any room.
#pragma once

#include <string>
#include <vector>

#include "platform/image.h"
#include "runtime/geometry.h"

namespace lk {

struct StepMark {
    enum class Kind { Ring, Arrow };
    Kind kind = Kind::Ring;
    Point from, to;     // stage points; a ring is at `from`
    std::string label;  // drawn beside the mark; none when empty
};

// Draws `marks` over `shot` (the stage at 1x) scaled by `scale` into `out`;
// marks keep their size in the scaled picture. `fontFile` sets the labels.
// Returns "" or what went wrong.
std::string drawStepPicture(const Image& shot, const std::vector<StepMark>& marks, double scale,
                            const std::string& fontFile, Image& out);
// Writes a picture as a PNG; "" or what went wrong, naming the file.
std::string writeImagePng(const Image& image, const std::string& path);

}  // namespace lk
