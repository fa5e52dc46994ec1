// Draws a DisplayList on an SDL_Renderer. Each drawing is rasterised once by
// cairo at its on-screen scale (rounded up to a quarter octave, so a zoom
// redraws only when the scale moves far enough) and kept as a texture; a
// frame is then texture copies with rotation, flips and alpha. Glowing groups
// are painted and filtered as one cached image. On a GPU a frame where little
// changed repaints only that (platform/damage.h) into a kept copy of the
// frame. The stage is letterboxed into the renderer's output, and
// letterbox() maps input back to stage points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/letterbox.h"
#include "runtime/display_list.h"
#include "runtime/stage.h"

struct SDL_Renderer;

namespace lk {

class SdlCompositor final : public Compositor {
public:
    // Loads the library's fonts at once; a font that cannot be read is one
    // warning, and text is then left out rather than stopping the game.
    SdlCompositor(SDL_Renderer* renderer, const Library& library, WarningSink warn = {});
    ~SdlCompositor() override;
    SdlCompositor(const SdlCompositor&) = delete;
    SdlCompositor& operator=(const SdlCompositor&) = delete;

    // Draws the list over the whole output; the caller presents the frame.
    void render(const DisplayList& list) override;
    // The stage's place in the output during the last render.
    const Letterbox& letterbox() const;
    // Bytes of texture kept across frames (drawings and glowing groups together).
    // Over it, the least recently drawn go first. 32 MB by default: the first
    // screens and one room with its boards fit, so play never redraws them.
    void setCacheBudget(size_t bytes);
    size_t cacheBytes() const;
    // Hands the memory of textures let go at scene changes back to the
    // system; it takes a few ms, so the window calls it before a long sleep.
    void returnReleasedMemory();
    void clearCache();

    // Partial redraws: the frame is kept in a texture, and the next frame
    // repaints only the boxes where its drawings changed (moved, restyled,
    // restacked, come or gone), then copies the kept frame to the output. A
    // change over half the stage, a new output size, the first frame and a
    // reset device are drawn in full. On by default for GPU renderers, off
    // for the software one and without render-target support; the setting
    // LATCHKEY_REDRAW=full|partial in the environment overrides the default.
    void setPartialRedraw(bool on);
    bool partialRedraw() const;
    struct RedrawStats {
        uint64_t full = 0;           // frames drawn whole
        uint64_t partial = 0;        // frames that repainted only their damage
        uint64_t unchanged = 0;      // partial frames with nothing to repaint (only the copy)
        uint64_t partialPixels = 0;  // output pixels the partial frames repainted
    };
    const RedrawStats& redrawStats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace lk
