// Turns a rasterised drawing (cairo's premultiplied pixels) into the straight
// alpha an SDL texture holds, in place. The compositor calls it once per
// texture it uploads, so it runs over every pixel of a room's first frame and
// is kept to table look-ups.
#pragma once

#include "platform/image.h"

namespace lk {

// Un-premultiplies every pixel. With fillClearEdges, fully transparent pixels
// take the colour of an opaque neighbour, so a texture the renderer scales
// with linear filtering does not blend in black at its edge and leave a dark
// fringe; a texture copied 1:1 never samples them and skips that pass, as
// does an image with no clear pixel (a room's wall, a panel). Returns whether
// any pixel shows at all.
bool toStraightAlpha(Image& image, bool fillClearEdges);

}  // namespace lk
