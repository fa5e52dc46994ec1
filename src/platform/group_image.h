// Paints a glowing group of the display list (the items between a BeginGroup
// and its EndGroup, nested groups included) into one image in the group's
// own coordinates, then applies the group's glows to it. The compositor caches
// the result as one texture, so a glowing clip costs a blur only when what it
// shows changes.
#pragma once

#include <cstddef>

#include "platform/rasterizer.h"
#include "runtime/display_list.h"

namespace lk {

// Index of the EndGroup that closes the BeginGroup at `begin` (items.size()
// when the list ends first).
size_t matchingGroupEnd(const DisplayList& list, size_t begin);

// The group opened at `begin`, its own space mapped to image pixel space by
// `toPixels`; glow sizes are scaled by pxPerStage (image pixels per stage
// pixel). Item alphas are taken relative to the group's, which the caller
// applies when it draws the image.
Rasterizer::Raster renderGroup(const Rasterizer& rasterizer, const DisplayList& list, size_t begin,
                               const Matrix& toPixels, double pxPerStage);

}  // namespace lk
