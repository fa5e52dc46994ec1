// Draws the library's vector drawings with cairo: every primitive kind, solid
// and linear-gradient paints, strokes and text set in the library's own
// faces (read through FreeType from Library::fonts, never looked up on
// the system, so every machine draws the same pixels). A tint is applied to
// each colour and gradient stop before drawing. The compositor calls
// rasterise() on a cache miss and draw() when it paints a glowing group.
// Once the fonts are loaded, drawnBounds(), draw() and rasterise() may run on
// several threads at once (each with its own cairo context).
#pragma once

#include <memory>
#include <string>

#include "platform/image.h"
#include "runtime/library.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace lk {

class Rasterizer {
public:
    Rasterizer();
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    // Reads the interface's regular face (first entry) and bold face (second;
    // the regular one stands in when absent), and every later entry as the
    // face of the family its file names, relative to library.root. Returns
    // "" or a message naming each file that could not be read; text is then
    // drawn in whatever face did load, or left out when none did, and a text
    // whose family did not load is set in the interface's face.
    std::string loadFonts(const Library& library);
    bool hasFonts() const;

    // The area the drawing paints in its own coordinates: the primitives'
    // bounds, plus text measured as set, since long text may overflow its box.
    Rect drawnBounds(const Shape& shape, const std::string* textOverride) const;

    // Paints the drawing into cr in cr's current user space. textOverride,
    // when set, replaces the text of every text primitive.
    void draw(cairo_t* cr, const Shape& shape, const std::string* textOverride, const ColorTransform& tint) const;

    // The drawing mapped by `toPixels` (drawing units -> image pixel space),
    // anti-aliased, cropped to drawnBounds plus a pixel of edge. The image's
    // top-left pixel is at (left, top) of that pixel space. Empty when the
    // drawing covers nothing.
    struct Raster {
        Image image;
        int left = 0, top = 0;
    };
    Raster rasterise(const Shape& shape, const std::string* textOverride, const ColorTransform& tint,
                     const Matrix& toPixels) const;

    // rasterise() in two steps, so a large drawing can be painted as bands of
    // rows on several threads: the pixel rectangle its image would cover
    // (empty when it covers nothing), then the rows [firstRow, endRow) of
    // that rectangle as an image of their own, the same pixels rasterise()
    // gives those rows.
    struct PixelFrame {
        int left = 0, top = 0, width = 0, height = 0;
        bool empty() const { return width <= 0 || height <= 0; }
    };
    PixelFrame frameOf(const Shape& shape, const std::string* textOverride, const Matrix& toPixels) const;
    Raster rasteriseRows(const Shape& shape, const std::string* textOverride, const ColorTransform& tint,
                         const Matrix& toPixels, const PixelFrame& frame, int firstRow, int endRow) const;

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

// A cairo ARGB32 surface painting into the image's own pixels (its rows are
// packed, a stride cairo accepts for ARGB32). The image must outlive the
// surface; finish the surface before reading the pixels.
cairo_surface_t* surfaceOver(Image& image);

}  // namespace lk
