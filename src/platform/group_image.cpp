/*
 * Draws a group of the display list into one image, with its glows applied. renderGroup first
 * measures the contents in the space of the group's own clip, adds room for the glows and fixes
 * the image's size and origin. A Painter then walks the items, giving each nested group a layer of
 * the same size, which is filtered before it is laid on its parent. The outer group's filters come
 * last, once all its contents are painted.
 */
#include "platform/group_image.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/glow.h"

namespace lk {

namespace {

// Groups larger than this on screen are not worth a blur; they are skipped
// rather than allowed to allocate without bound.
constexpr int kMaxGroupPixels = 4096;

// A matrix with no area cannot be inverted, and passing one to cairo_transform puts the context in
// an error state that drops all later drawing.
bool invertible(const Matrix& m) { return std::abs(m.determinant()) > 1e-12; }

struct Painter {
    const Rasterizer& raster;
    const DisplayList& list;
    Matrix toPixels;
    double pxPerStage;
    int width, height;
    double x0, y0;  // pixel-space point at the image's top-left corner

    cairo_surface_t* newSurface() const { return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height); }

    // Cairo applies the last transform first, so a point goes through toPixels and is then shifted
    // by the origin: with x0 = -5, pixel-space 0 lands in column 5.
    cairo_t* newContext(cairo_surface_t* s) const {
        cairo_t* cr = cairo_create(s);
        cairo_translate(cr, -x0, -y0);
        cairo_matrix_t m;
        cairo_matrix_init(&m, toPixels.a, toPixels.b, toPixels.c, toPixels.d, toPixels.tx, toPixels.ty);
        cairo_transform(cr, &m);
        return cr;
    }

    // Paints items (first, end) into cr; `toGroup` maps stage to group space,
    // `parentAlpha` is the alpha already carried by the enclosing group.
    void paint(cairo_t* cr, size_t first, size_t end, const Matrix& toGroup, float parentAlpha) const {
        for (size_t i = first; i < end; ++i) {
            const DrawItem& it = list.items[i];
            if (it.kind == DrawItem::Kind::EndGroup) continue;
            // Item alphas include their group's, so the group's share is divided out: 0.3 inside a
            // group of 0.6 paints at 0.5. A parent of 0 gives 0 and avoids the division.
            const float alpha = parentAlpha > 0 ? std::clamp(it.alpha / parentAlpha, 0.0f, 1.0f) : 0.0f;
            if (it.kind == DrawItem::Kind::BeginGroup) {
                const size_t close = matchingGroupEnd(list, i);
                paintNested(cr, i, close, toGroup, alpha);
                // The nested group has painted everything up to its end, so the loop resumes after
                // it.
                i = close;
                continue;
            }
            if (!it.shape) continue;
            const Matrix rel = toGroup * it.world;
            if (!invertible(rel)) continue;
            cairo_save(cr);
            cairo_matrix_t m;
            cairo_matrix_init(&m, rel.a, rel.b, rel.c, rel.d, rel.tx, rel.ty);
            cairo_transform(cr, &m);
            // A drawing fades as a whole, as its texture does outside a group.
            const bool fade = alpha < 1.0f;
            if (fade) cairo_push_group(cr);
            raster.draw(cr, *it.shape, it.textOverride, it.tint);
            if (fade) {
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, alpha);
            }
            cairo_restore(cr);
        }
    }

    // A group inside the group: painted on its own layer so its glows see only its contents.
    void paintNested(cairo_t* cr, size_t begin, size_t close, const Matrix& toGroup, float alpha) const {
        cairo_surface_t* layer = newSurface();
        cairo_t* lcr = newContext(layer);
        paint(lcr, begin + 1, close, toGroup, list.items[begin].alpha);
        cairo_destroy(lcr);
        applyFilters(layer, list.items[begin]);
        cairo_save(cr);
        // The layer has the size and origin of its target, so it is copied pixel for pixel; the
        // current transform would apply toPixels a second time.
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, layer, 0, 0);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
        cairo_surface_destroy(layer);
    }

    void applyFilters(cairo_surface_t* s, const DrawItem& begin) const {
        if (begin.filterCount == 0) return;
        // Cairo requires a flush before its pixels are read directly, and cairo_surface_mark_dirty
        // after they are changed.
        cairo_surface_flush(s);
        Image img(width, height);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        const size_t rowBytes = static_cast<size_t>(width) * 4;
        // Copied row by row, because cairo's stride may be longer than a row of pixels.
        for (int y = 0; y < height; ++y)
            std::memcpy(&img.at(0, y), data + static_cast<ptrdiff_t>(y) * stride, rowBytes);
        // Each filter works on the result of the one before, so their order matters.
        for (uint32_t f = 0; f < begin.filterCount && begin.filterFirst + f < list.filters.size(); ++f)
            applyGlow(img, list.filters[begin.filterFirst + f], pxPerStage);
        for (int y = 0; y < height; ++y)
            std::memcpy(data + static_cast<ptrdiff_t>(y) * stride, &img.at(0, y), rowBytes);
        cairo_surface_mark_dirty(s);
    }
};

}  // namespace

// Counts depth from the BeginGroup at `begin`: for begin, begin, end, end it returns 3 from index
// 0 and 2 from index 1. A group that is never closed runs to the end of the list.
size_t matchingGroupEnd(const DisplayList& list, size_t begin) {
    int depth = 0;
    for (size_t i = begin; i < list.items.size(); ++i) {
        if (list.items[i].kind == DrawItem::Kind::BeginGroup) ++depth;
        else if (list.items[i].kind == DrawItem::Kind::EndGroup && --depth == 0) return i;
    }
    return list.items.size();
}

// The result stays empty when a matrix cannot be inverted, nothing is drawable or the size is out
// of range. The group's own alpha is left out of the image.
Rasterizer::Raster renderGroup(const Rasterizer& rasterizer, const DisplayList& list, size_t begin,
                               const Matrix& toPixels, double pxPerStage) {
    Rasterizer::Raster out;
    const DrawItem& head = list.items[begin];
    if (!invertible(head.world) || !invertible(toPixels)) return out;
    const Matrix toGroup = head.world.inverted();
    const size_t close = matchingGroupEnd(list, begin);

    // The contents' extent in group space, and the room every glow inside may spread into.
    Rect bounds;
    bool any = false;
    int pad = 1;
    for (size_t i = begin; i < close; ++i) {
        const DrawItem& it = list.items[i];
        if (it.kind == DrawItem::Kind::BeginGroup) {
            // Paddings add up, since an outer glow spreads from what an inner one has already
            // spread: glows needing 7 and 4 give a pad of 12 with the initial 1.
            for (uint32_t f = 0; f < it.filterCount && it.filterFirst + f < list.filters.size(); ++f)
                pad += glowPadding(list.filters[it.filterFirst + f], pxPerStage);
            continue;
        }
        if (it.kind != DrawItem::Kind::Shape || !it.shape) continue;
        const Matrix rel = toGroup * it.world;
        if (!invertible(rel)) continue;
        const Rect b = rel.mapRect(rasterizer.drawnBounds(*it.shape, it.textOverride));
        bounds = any ? bounds.united(b) : b;
        any = true;
    }
    if (!any) return out;
    const Rect px = toPixels.mapRect(bounds);
    // Rounding outwards keeps the image on whole pixels: contents from 10.3 to 20.2 with a pad of
    // 2 span 8 to 23, so the width is 15 and `left` is 8.
    const double x0 = std::floor(px.x) - pad, y0 = std::floor(px.y) - pad;
    const double x1 = std::ceil(px.right()) + pad, y1 = std::ceil(px.bottom()) + pad;
    const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
    if (w <= 0 || h <= 0 || w > kMaxGroupPixels || h > kMaxGroupPixels) return out;

    Painter painter{rasterizer, list, toPixels, pxPerStage, w, h, x0, y0};
    Image image(w, h);  // painted in place, as a single drawing is
    cairo_surface_t* surface = surfaceOver(image);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return out;
    }
    cairo_t* cr = painter.newContext(surface);
    painter.paint(cr, begin + 1, close, toGroup, head.alpha);
    cairo_destroy(cr);
    painter.applyFilters(surface, head);
    // Ends cairo's use of the image's pixels before the image is moved out.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);

    out.image = std::move(image);
    out.left = static_cast<int>(x0);
    out.top = static_cast<int>(y0);
    return out;
}

}  // namespace lk
