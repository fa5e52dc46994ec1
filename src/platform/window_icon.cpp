/*
 * Turns a library symbol into a square pixel image and hands it to SDL as a window's icon. The
 * drawing takes two passes over the same elements: the first gathers the drawings and joins their
 * boxes, the second rasterises each one under a single matrix fitted to the joined box. Blending
 * works on premultiplied colour, and the finished pixels are converted to straight alpha once at
 * the end.
 */
#include "platform/window_icon.h"

#include <SDL.h>

#include <algorithm>

#include "platform/rasterizer.h"

namespace lk {

Image renderIcon(const Library& library, const std::string& symbolName, int size) {
    const Symbol* symbol = library.find(symbolName);
    if (!symbol || size <= 0) return {};
    std::vector<const Element*> drawings;
    Rect bounds;
    bool any = false;
    for (const Layer& layer : symbol->layers) {
        const Keyframe* k = layer.keyframeAt(1);
        if (!k) continue;
        for (const Element& e : k->elements) {
            if (e.kind != Element::Kind::Drawing || !e.shape) continue;
            const Rect b = Matrix::fromTransform(e.x, e.y, e.scaleX, e.scaleY, e.rotation).mapRect(e.shape->bounds);
            // The first box replaces the empty rectangle instead of joining it, so the origin is
            // not pulled into the bounds of art that lies away from it.
            bounds = any ? bounds.united(b) : b;
            any = true;
            drawings.push_back(&e);
        }
    }
    if (!any || bounds.w <= 0 || bounds.h <= 0) return {};

    Rasterizer raster;
    raster.loadFonts(library);  // an icon with text in it draws without when fonts are missing
    // The longer side fills the square and the shorter is centred: bounds of 100 by 50 at size 64
    // give a scale of 0.64, so the art is 32 high with 16 pixels above and below.
    const double scale = size / std::max(bounds.w, bounds.h);
    const Matrix fit{scale,
                     0,
                     0,
                     scale,
                     (size - bounds.w * scale) / 2 - bounds.x * scale,
                     (size - bounds.h * scale) / 2 - bounds.y * scale};
    Image icon(size, size);
    for (const Element* e : drawings) {
        const Matrix toPixels = fit * Matrix::fromTransform(e->x, e->y, e->scaleX, e->scaleY, e->rotation);
        const Rasterizer::Raster r = raster.rasterise(*e->shape, nullptr, e->tint, toPixels);
        // Source-over, premultiplied, as the drawings stack on the stage.
        for (int y = 0; y < r.image.height; ++y) {
            for (int x = 0; x < r.image.width; ++x) {
                const int ix = r.left + x, iy = r.top + y;
                if (ix < 0 || iy < 0 || ix >= size || iy >= size) continue;
                const uint32_t s = r.image.at(x, y), d = icon.at(ix, iy);
                const uint32_t keep = 255 - alphaOf(s);
                auto channel = [&](int shift) {
                    const uint32_t v = ((s >> shift) & 0xff) + (((d >> shift) & 0xff) * keep + 127) / 255;
                    return std::min<uint32_t>(v, 255) << shift;
                };
                icon.at(ix, iy) = channel(24) | channel(16) | channel(8) | channel(0);
            }
        }
    }
    // Window icons take straight alpha.
    for (uint32_t& px : icon.pixels) {
        const uint32_t a = alphaOf(px);
        // Alpha 0 would divide by zero and alpha 255 needs no change. In between, a channel of 64
        // under alpha 128 becomes (64 * 255 + 64) / 128 = 128.
        if (a == 0 || a == 255) continue;
        auto un = [&](int shift) {
            return std::min<uint32_t>((((px >> shift) & 0xff) * 255 + a / 2) / a, 255) << shift;
        };
        px = (a << 24) | un(16) | un(8) | un(0);
    }
    return icon;
}

void setWindowIcon(SDL_Window* window, const Library& library, const std::string& symbol) {
    Image icon = renderIcon(library, symbol, 64);
    if (icon.empty()) return;
    // The surface borrows icon's pixels rather than copying them, so icon must outlive s.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
}

}  // namespace lk
