// Sections: cache keys - uploading - placing a texture - the frame
#include "platform/sdl_compositor.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/group_image.h"
#include "platform/rasterizer.h"
#include "platform/report.h"
#include "platform/texture_cache.h"
#include "platform/texture_placement.h"

namespace lk {

namespace {

constexpr size_t kDefaultBudget = 32u << 20;
constexpr int kBucketsPerOctave = 4;
// Nothing drawn that small is visible; such items are skipped.
constexpr double kMinScale = 1.0 / 1024;
// A cached entry that shows nothing still costs something, so the cache
// cannot fill with them without bound.
constexpr size_t kEmptyEntryBytes = 64;

// The scale a drawing is rasterised at: the on-screen scale rounded up to a
// quarter octave. Rounding up keeps the texture at least as sharp as the
// screen; 1:1 drawings land exactly on bucket 0.
int bucketOf(double scale) { return static_cast<int>(std::ceil(std::log2(scale) * kBucketsPerOctave - 1e-6)); }
double scaleOfBucket(int bucket) { return std::exp2(double(bucket) / kBucketsPerOctave); }

// ---- Cache keys -------------------------------------------------------------

// How a texture is made from its drawing, as whole numbers for a cache key:
// the scale buckets (accelerated renderers), or the rounded linear map and
// sub-pixel phase (the software renderer).
using Form = std::array<int64_t, 6>;

struct ShapeKey {
    const Shape* shape = nullptr;
    bool hasText = false;
    std::string text;
    ColorTransform tint;
    Form form{};
    bool operator==(const ShapeKey&) const = default;
};

void mix(size_t& h, size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

struct ShapeKeyHash {
    size_t operator()(const ShapeKey& k) const {
        size_t h = std::hash<const void*>{}(k.shape);
        if (k.hasText) mix(h, std::hash<std::string>{}(k.text));
        const ColorTransform& t = k.tint;
        for (float v : {t.rMul, t.gMul, t.bMul, t.aMul, t.rAdd, t.gAdd, t.bAdd, t.aAdd}) {
            v += 0.0f;  // -0 equals +0, so it must hash the same
            uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            mix(h, bits);
        }
        for (int64_t v : k.form) mix(h, static_cast<size_t>(v));
        return h;
    }
};

// A glowing group is keyed by everything that decides its pixels, written out
// as bytes: the texture's form, and for each item inside the group, its
// matrix relative to the group, tint, alpha and text, and every filter.
// Matrices are rounded finely so a group moving as a whole keeps its key
// despite floating-point noise in the relative matrices.
class GroupKeyWriter {
public:
    void num(int64_t v) { bytes_.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void q(double v, double unit) { num(std::llround(v * unit)); }
    void ptr(const void* p) { num(static_cast<int64_t>(reinterpret_cast<uintptr_t>(p))); }
    void text(const std::string* t) {
        if (!t) return num(-1);
        num(static_cast<int64_t>(t->size()));
        bytes_.append(*t);
    }
    void filter(const GlowFilter& f) {
        for (float v : {f.color.r, f.color.g, f.color.b, f.color.a, f.alpha, f.blurX, f.blurY, f.strength}) q(v, 4096);
        num(f.quality);
        num(f.inner * 2 + f.knockout);
    }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

struct StringHash {
    size_t operator()(const std::string& s) const { return std::hash<std::string>{}(s); }
};

// Cairo's premultiplied pixels -> SDL's straight alpha, in place. Fully
// transparent pixels take the colour of an opaque neighbour, so linear
// filtering at an edge does not blend in black and leave a dark fringe; an
// image without any (a room's wall, a panel) skips that pass. Returns whether
// any pixel shows at all.
bool toStraightAlpha(Image& img) {
    bool shows = false, clear = false;
    for (uint32_t& px : img.pixels) {
        const uint32_t a = alphaOf(px);
        if (a == 0) {
            clear = true;
            continue;
        }
        shows = true;
        if (a == 255) continue;
        auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        px = a << 24 | un(redOf(px)) << 16 | un(greenOf(px)) << 8 | un(blueOf(px));
    }
    if (!shows || !clear) return shows;
    std::vector<uint32_t>& out = img.pixels;
    const int w = img.width, h = img.height;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            if (alphaOf(out[i]) != 0) continue;
            uint32_t r = 0, g = 0, b = 0, n = 0;
            auto take = [&](int nx, int ny) {
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
                const uint32_t q = out[static_cast<size_t>(ny) * static_cast<size_t>(w) + static_cast<size_t>(nx)];
                if (alphaOf(q) == 0) return;  // a pixel filled just before is still clear: it does not spread
                r += redOf(q);
                g += greenOf(q);
                b += blueOf(q);
                ++n;
            };
            take(x - 1, y);
            take(x + 1, y);
            take(x, y - 1);
            take(x, y + 1);
            if (n) out[i] = (r / n) << 16 | (g / n) << 8 | (b / n);
        }
    }
    return true;
}

}  // namespace

// ---- The compositor's state -------------------------------------------------

// A texture's form for one item, with the matrix that rasterises it and, for
// the software renderer, the whole pixel its image is offset from.
struct Placement {
    Form form{};
    Matrix toPixels;
    int wholeX = 0, wholeY = 0;
};

struct SdlCompositor::Impl {
    SDL_Renderer* renderer = nullptr;
    WarningSink warn;
    Rasterizer raster;
    TextureCache<ShapeKey, ShapeKeyHash> shapes;
    TextureCache<std::string, StringHash> groups;
    Letterbox box;
    size_t budget = kDefaultBudget;
    uint64_t frame = 0;
    uint64_t scene = 0;     // the display list's scene of the last render
    uint64_t sceneSeq = 0;  // how many scenes have been drawn
    size_t released = 0;    // bytes of texture let go since returnReleasedMemory()
    int maxTexture = 8192;
    // The software renderer rotates and scales textures roughly (and rounds
    // positions down), so there each texture is rasterised with its item's
    // whole on-screen transform and copied 1:1; screenshots are then exactly
    // what cairo draws. Accelerated renderers reuse a texture per scale bucket.
    bool exact = false;
    std::set<std::string> warned;

    void warnOnce(const std::string& message) {
        if (warned.insert(message).second) report(warn, message);
    }

    Placement placement(const Matrix& screen) const;
    CachedTexture upload(Rasterizer::Raster& r, const Placement& p);  // converts r's pixels in place
    const CachedTexture* shapeTexture(const DrawItem& item, const Placement& p);
    const CachedTexture* groupTexture(const DisplayList& list, size_t begin, const Placement& p);
    void place(const CachedTexture& t, const Matrix& screen, const Placement& p, float alpha);
    void drawShape(const DrawItem& item);
    void drawGroup(const DisplayList& list, size_t begin);
};

SdlCompositor::SdlCompositor(SDL_Renderer* renderer, const Library& library, WarningSink warn)
    : impl_(std::make_unique<Impl>()) {
    impl_->renderer = renderer;
    impl_->warn = std::move(warn);
    if (const std::string error = impl_->raster.loadFonts(library); !error.empty()) impl_->warnOnce(error);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        impl_->exact = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        const int limit = std::min(info.max_texture_width > 0 ? info.max_texture_width : 8192,
                                   info.max_texture_height > 0 ? info.max_texture_height : 8192);
        impl_->maxTexture = std::min(limit, 8192);
    }
}

SdlCompositor::~SdlCompositor() = default;

const Letterbox& SdlCompositor::letterbox() const { return impl_->box; }
void SdlCompositor::setCacheBudget(size_t bytes) { impl_->budget = bytes; }
void SdlCompositor::returnReleasedMemory() {
    if (impl_->released < (1u << 20)) return;
    impl_->released = 0;
#ifdef __GLIBC__
    // The pixels let go sit in the middle of the heap, where the allocator
    // would keep them from the system.
    malloc_trim(0);
#endif
}

size_t SdlCompositor::cacheBytes() const { return impl_->shapes.bytes() + impl_->groups.bytes(); }
void SdlCompositor::clearCache() {
    impl_->shapes.clear();
    impl_->groups.clear();
}

// ---- Uploading ----------------------------------------------------------------

Placement SdlCompositor::Impl::placement(const Matrix& screen) const {
    Placement p;
    if (!exact) {
        const int bx = bucketOf(screen.scaleX()), by = bucketOf(screen.scaleY());
        p.form = {bx, by, 0, 0, 0, 0};
        p.toPixels = {scaleOfBucket(bx), 0, 0, scaleOfBucket(by), 0, 0};
        return p;
    }
    // The linear part is rounded finely and the position split into a whole
    // pixel and a quarter-pixel phase, so a drawing that only moves by whole
    // pixels reuses its texture.
    constexpr double kLinear = 4096, kPhase = 4;
    const double fx = std::floor(screen.tx), fy = std::floor(screen.ty);
    p.wholeX = static_cast<int>(fx);
    p.wholeY = static_cast<int>(fy);
    p.form = {std::llround(screen.a * kLinear),        std::llround(screen.b * kLinear),
              std::llround(screen.c * kLinear),        std::llround(screen.d * kLinear),
              std::llround((screen.tx - fx) * kPhase), std::llround((screen.ty - fy) * kPhase)};
    p.toPixels = {double(p.form[0]) / kLinear, double(p.form[1]) / kLinear, double(p.form[2]) / kLinear,
                  double(p.form[3]) / kLinear, double(p.form[4]) / kPhase,  double(p.form[5]) / kPhase};
    return p;
}

CachedTexture SdlCompositor::Impl::upload(Rasterizer::Raster& r, const Placement& p) {
    CachedTexture e;
    e.kx = p.toPixels.a;
    e.ky = p.toPixels.d;
    e.origin = exact ? Point{double(r.left), double(r.top)} : Point{r.left / e.kx, r.top / e.ky};
    e.bytes = kEmptyEntryBytes;
    if (r.image.empty() || !toStraightAlpha(r.image)) return e;
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, r.image.width, r.image.height);
    if (!t) {
        warnOnce("cannot make a texture of " + std::to_string(r.image.width) + "x" + std::to_string(r.image.height) +
                 ": " + SDL_GetError());
        return e;
    }
    SDL_UpdateTexture(t, nullptr, r.image.pixels.data(), r.image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    e.texture = t;
    e.width = r.image.width;
    e.height = r.image.height;
    e.bytes = static_cast<size_t>(e.width) * static_cast<size_t>(e.height) * 4;
    return e;
}

const CachedTexture* SdlCompositor::Impl::shapeTexture(const DrawItem& item, const Placement& p) {
    ShapeKey key{item.shape, item.textOverride != nullptr, item.textOverride ? *item.textOverride : std::string(),
                 item.tint, p.form};
    if (const CachedTexture* hit = shapes.find(key, frame)) return hit;
    if (!raster.hasFonts()) {
        for (const auto& prim : item.shape->primitives)
            if (prim.kind == Primitive::Kind::Text) {
                warnOnce("no fonts listed in the document; text is not drawn");
                break;
            }
    }
    Placement use = p;
    Rasterizer::Raster r = raster.rasterise(*item.shape, item.textOverride, item.tint, use.toPixels);
    if (r.image.width > maxTexture || r.image.height > maxTexture) {
        if (exact) {
            warnOnce("a drawing of " + std::to_string(r.image.width) + "x" + std::to_string(r.image.height) +
                     " pixels is too large to draw");
            r = {};
        } else {
            // A drawing zoomed past what a texture can hold is drawn softer instead.
            const double f = double(maxTexture - 4) / std::max(r.image.width, r.image.height);
            use.toPixels.a *= f;
            use.toPixels.d *= f;
            r = raster.rasterise(*item.shape, item.textOverride, item.tint, use.toPixels);
        }
    }
    return &shapes.insert(std::move(key), upload(r, use), frame);
}

const CachedTexture* SdlCompositor::Impl::groupTexture(const DisplayList& list, size_t begin, const Placement& p) {
    const DrawItem& head = list.items[begin];
    const size_t close = matchingGroupEnd(list, begin);
    const Matrix toGroup = head.world.inverted();
    GroupKeyWriter w;
    for (int64_t v : p.form) w.num(v);
    w.q(box.scale, 4096);
    for (size_t i = begin; i < close; ++i) {
        const DrawItem& it = list.items[i];
        w.num(static_cast<int64_t>(it.kind));
        if (it.kind == DrawItem::Kind::EndGroup) continue;
        w.q(head.alpha > 0 ? it.alpha / head.alpha : 0, 4096);
        if (it.kind == DrawItem::Kind::BeginGroup) {
            for (uint32_t f = 0; f < it.filterCount && it.filterFirst + f < list.filters.size(); ++f)
                w.filter(list.filters[it.filterFirst + f]);
            continue;
        }
        const Matrix rel = toGroup * it.world;
        w.ptr(it.shape);
        w.text(it.textOverride);
        for (double v : {rel.a, rel.b, rel.c, rel.d}) w.q(v, 65536);
        w.q(rel.tx, 256);
        w.q(rel.ty, 256);
        for (float v : {it.tint.rMul, it.tint.gMul, it.tint.bMul, it.tint.aMul, it.tint.rAdd, it.tint.gAdd,
                        it.tint.bAdd, it.tint.aAdd})
            w.q(v, 4096);
    }
    std::string key = w.take();
    if (const CachedTexture* hit = groups.find(key, frame)) return hit;
    Rasterizer::Raster r = renderGroup(raster, list, begin, p.toPixels, box.scale);
    return &groups.insert(std::move(key), upload(r, p), frame);
}

// ---- Placing a texture ----------------------------------------------------------

// Draws a cached image for an item whose drawing units map to output pixels
// by `screen`: an exact texture is copied 1:1 at its whole-pixel offset, a
// bucketed one is scaled, rotated and flipped into place by the renderer.
void SdlCompositor::Impl::place(const CachedTexture& t, const Matrix& screen, const Placement& p, float alpha) {
    if (!t.texture) return;
    SDL_SetTextureAlphaMod(t.texture, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)));
    if (exact) {
        const SDL_Rect dst{p.wholeX + static_cast<int>(t.origin.x), p.wholeY + static_cast<int>(t.origin.y), t.width,
                           t.height};
        SDL_RenderCopy(renderer, t.texture, nullptr, &dst);
        return;
    }
    const TexturePlacement tp = placeTexture(t.origin, t.width, t.height, t.kx, t.ky, screen);
    if (!tp.visible) return;
    const SDL_FRect dst{static_cast<float>(tp.x), static_cast<float>(tp.y), static_cast<float>(tp.w),
                        static_cast<float>(tp.h)};
    const SDL_FPoint centre{static_cast<float>(tp.centreX), static_cast<float>(tp.centreY)};
    if (!tp.flipVertical && std::abs(tp.angle) < 1e-4) SDL_RenderCopyF(renderer, t.texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer, t.texture, nullptr, &dst, tp.angle, &centre,
                          tp.flipVertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

// ---- The frame ------------------------------------------------------------------

namespace {

// A drawing placed a thousand million pixels away, or scaled past what any
// texture holds, is off every screen; its pixel position must not be cast.
bool withinPixels(const Matrix& m) {
    constexpr double kFar = 1e9, kLinear = 1e5;
    return std::abs(m.tx) < kFar && std::abs(m.ty) < kFar && std::abs(m.a) < kLinear && std::abs(m.b) < kLinear &&
           std::abs(m.c) < kLinear && std::abs(m.d) < kLinear;
}

}  // namespace

void SdlCompositor::Impl::drawShape(const DrawItem& item) {
    if (!item.shape || item.alpha <= 0) return;
    const Matrix screen = box.matrix() * item.world;
    if (screen.scaleX() < kMinScale || screen.scaleY() < kMinScale || !withinPixels(screen)) return;
    const Placement p = placement(screen);
    if (const CachedTexture* t = shapeTexture(item, p)) place(*t, screen, p, item.alpha);
}

void SdlCompositor::Impl::drawGroup(const DisplayList& list, size_t begin) {
    const DrawItem& head = list.items[begin];
    if (head.alpha <= 0) return;
    const Matrix screen = box.matrix() * head.world;
    if (screen.scaleX() < kMinScale || screen.scaleY() < kMinScale || !withinPixels(screen)) return;
    const Placement p = placement(screen);
    if (const CachedTexture* t = groupTexture(list, begin, p)) place(*t, screen, p, head.alpha);
}

void SdlCompositor::render(const DisplayList& list) {
    Impl& m = *impl_;
    ++m.frame;
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(m.renderer, &outW, &outH) != 0) {
        m.warnOnce(std::string("cannot read the output size: ") + SDL_GetError());
        return;
    }
    m.box = Letterbox::fit(outW, outH, list.stageWidth, list.stageHeight);
    const bool newScene = list.scene != m.scene;
    if (newScene) {
        m.scene = list.scene;
        ++m.sceneSeq;
        m.shapes.setScene(m.sceneSeq);
        m.groups.setScene(m.sceneSeq);
    }

    SDL_RenderSetClipRect(m.renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
    SDL_RenderClear(m.renderer);
    if (m.box.scale <= 0) return;

    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    const SDL_Rect stage{static_cast<int>(m.box.offsetX), static_cast<int>(m.box.offsetY),
                         static_cast<int>(std::lround(list.stageWidth * m.box.scale)),
                         static_cast<int>(std::lround(list.stageHeight * m.box.scale))};
    SDL_SetRenderDrawColor(m.renderer, byte(list.background.r), byte(list.background.g), byte(list.background.b), 255);
    SDL_RenderFillRect(m.renderer, &stage);
    // Whatever lies off the stage stays under the bars, as past a phone's screen edge.
    SDL_RenderSetClipRect(m.renderer, &stage);

    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        switch (item.kind) {
        case DrawItem::Kind::Shape: m.drawShape(item); break;
        case DrawItem::Kind::BeginGroup:
            // A group without glows is only a bracket: its drawings are drawn one by one.
            if (item.filterCount == 0) break;
            m.drawGroup(list, i);
            i = matchingGroupEnd(list, i);
            break;
        case DrawItem::Kind::EndGroup: break;
        }
    }
    SDL_RenderSetClipRect(m.renderer, nullptr);
    // A new scene keeps what it drew in its first frame and what the scene
    // before it drew: a room left for the level select keeps its top bar and
    // slots for the next room, and one more scene lets it go.
    if (newScene && m.sceneSeq >= 2) {
        const size_t before = m.shapes.bytes() + m.groups.bytes();
        m.shapes.dropScenesBefore(m.sceneSeq - 1);
        m.groups.dropScenesBefore(m.sceneSeq - 1);
        m.released += before - (m.shapes.bytes() + m.groups.bytes());
    }
    m.shapes.trim(m.budget / 4 * 3, m.frame);
    m.groups.trim(m.budget / 4, m.frame);
}

}  // namespace lk
