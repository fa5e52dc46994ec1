// The browser's compositor: turns each frame's display list into a flat
// buffer of numbers that the page's Canvas 2D renderer (web/renderer.js)
// draws, and hands it over only when it differs from the last one drawn, so
// a still screen costs no redraw. Drawings and texts are sent to the page
// once each, by id, the first time they appear; the page caches each drawing
// as a bitmap per scale bucket. Glows run through the shared glow code on
// pixels the page paints (glowPadding / applyGroupGlows).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display_list.h"

namespace lk {

// One item of the frame buffer, as doubles: see encode() for the layout.
constexpr int kItemStride = 20;
constexpr int kHeaderSize = 8;

class CanvasCompositor final : public Compositor {
public:
    // Sink for what the page must learn before a frame: a drawing's
    // description (JSON) by id, a text by id, and the frame buffer itself.
    struct Page {
        virtual ~Page() = default;
        virtual void defineShape(int id, const std::string& json) = 0;
        virtual void defineText(int id, const std::string& text) = 0;
        // Returns false when some drawings were placed from a bitmap of
        // another scale to keep the frame short; the next frame then draws again.
        virtual bool drawFrame(const double* buffer, size_t count) = 0;
    };
    explicit CanvasCompositor(Page& page) : page_(page) {}

    void render(const DisplayList& list) override;
    // Forces the next render to draw even when nothing changed (the canvas was resized).
    void invalidate() { drawn_.clear(); }
    uint64_t framesDrawn() const { return framesDrawn_; }

    // For the page while it paints a glowing group (item index of the BeginGroup).
    int groupPadding(size_t item, double pxPerStage) const;
    // Pixels in the page's layout (straight RGBA bytes), glowed in place.
    void applyGroupGlows(size_t item, uint8_t* rgba, int width, int height, double pxPerStage) const;

    // A drawing as the page reads it (exposed for tests).
    static std::string shapeJson(const Shape& shape);

private:
    int shapeId(const Shape* shape);
    int textId(const std::string* text);
    void encode(const DisplayList& list);

    Page& page_;
    std::unordered_map<const Shape*, int> shapes_;
    std::unordered_map<std::string, int> texts_;
    std::vector<double> buffer_, drawn_;
    const DisplayList* current_ = nullptr;  // the list being drawn, for the glow calls
    uint64_t framesDrawn_ = 0;
};

}  // namespace lk
