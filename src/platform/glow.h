// The glow filter of a clip, built on the CPU from the alpha of its drawn
// contents: box-blurred `quality` times, multiplied by strength, clamped and
// coloured. An outer glow lies under the contents, an inner one inside their
// edge; knockout keeps the glow alone. Blur sizes are in stage pixels, so a
// glow keeps its softness when the clip is zoomed.
#pragma once

#include "platform/image.h"
#include "runtime/display_list.h"

namespace lk {

// Spare pixels the glow needs on every side of the contents, at `pxPerStage`
// image pixels per stage pixel.
int glowPadding(const GlowFilter& filter, double pxPerStage);

// Replaces the premultiplied image by the contents with the glow applied.
// The image must already carry glowPadding() spare pixels around the contents.
void applyGlow(Image& image, const GlowFilter& filter, double pxPerStage);

}  // namespace lk
