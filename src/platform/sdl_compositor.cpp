// Sections: cache keys - uploading - placing a texture - the frame
#include "platform/sdl_compositor.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/damage.h"
#include "platform/group_image.h"
#include "platform/raster_workers.h"
#include "platform/rasterizer.h"
#include "platform/report.h"
#include "platform/texture_cache.h"
#include "platform/texture_pixels.h"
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
// A partial redraw repaints at most this many boxes, and only while they
// cover at most half the stage. Measured in a window on a software GL (the
// level select's page turn damages 50-70 % of the stage): repainting that in
// part and copying the kept frame cost 5-15 % more CPU than a full redraw,
// while below half the stage partial frames cost 25-50 % less.
constexpr size_t kMaxDamageBoxes = 4;
constexpr double kPartialShare = 0.5;

Uint8 alphaByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

template <class T>
void appendBytes(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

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

// Partial redraws are on for a GPU renderer, where they were measured to
// pay. SDL's software renderer stays on full redraws: the headless platform
// draws a screenshot now and then, not a run of frames, and in a window it
// redraws a turning drawing from scratch each frame, which no saving in
// compositing changes. LATCHKEY_REDRAW=full or =partial overrides either.
bool partialByDefault(SDL_Renderer* renderer) {
    if (!SDL_RenderTargetSupported(renderer)) return false;
    if (const char* env = std::getenv("LATCHKEY_REDRAW")) {
        if (std::strcmp(env, "partial") == 0) return true;
        if (std::strcmp(env, "full") == 0) return false;
    }
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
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
    // The drawings this frame misses, rasterised on the helper threads while
    // the frame is drawn, and taken out one by one as the frame reaches them.
    // A large drawing is painted as a few bands of rows at once, one job each.
    struct Prepared {
        Rasterizer::PixelFrame area;
        size_t firstJob = 0;
        std::vector<Rasterizer::Raster> bands;  // in straight alpha
        std::vector<char> shows;                // whether anything of each band shows
    };
    struct PrepareJob {
        const DrawItem* item;
        Matrix toPixels;
        Prepared* out;
        size_t band;
        int firstRow, endRow;
    };
    std::unordered_map<ShapeKey, Prepared, ShapeKeyHash> prepared;
    std::vector<PrepareJob> prepareJobs;
    RasterWorkers workers{RasterWorkers::defaultHelpers()};

    static int SDLCALL watchResets(void* self, SDL_Event* e);
    void warnOnce(const std::string& message) {
        if (warned.insert(message).second) report(warn, message);
    }

    Placement placement(const Matrix& screen) const;
    bool onScreen(const DrawItem& item, Matrix& screen) const;  // sets `screen` to the item's map to output pixels
    ShapeKey keyOf(const DrawItem& item, const Placement& p) const;
    void prepareMisses(const DisplayList& list);
    CachedTexture upload(Rasterizer::Raster& r, const Placement& p);  // converts r's pixels in place
    CachedTexture uploadStraight(const Rasterizer::Raster& r, const Placement& p, bool shows);
    // One texture of `area`'s size from bands of its rows, each in straight alpha.
    CachedTexture uploadBands(std::span<const Rasterizer::Raster> bands, const Rasterizer::PixelFrame& area,
                              const Placement& p, bool shows);
    const CachedTexture* shapeTexture(const DrawItem& item, const Placement& p);
    const CachedTexture* groupTexture(const DisplayList& list, size_t begin, const Placement& p, std::string& key);

    // ---- The frame: gathered first, then drawn in full or where it changed
    // A drawing as the frame copies it: an exact texture 1:1 to `exactAt`, a
    // bucketed one scaled, rotated and flipped by `scaled`.
    struct Drawable {
        const CachedTexture* texture;
        SDL_Rect exactAt;
        TexturePlacement scaled;
        float alpha;
        PixelBox box;  // output pixels it can touch, within the stage
    };
    void gather(const DrawItem& item, const CachedTexture* t, const Matrix& screen, const Placement& p,
                std::string look);
    void gatherShape(const DrawItem& item);
    void gatherGroup(const DisplayList& list, size_t begin);
    void drawOne(const Drawable& d);
    void paint(const PixelBox& area, const Color& background, bool whole);  // whole: every drawing, unclipped test
    void paintAll(const Color& background);
    bool renderPartially(const DisplayList& list, int outW, int outH);
    bool sameOutput(const DisplayList& list) const;
    void dropTarget();

    PixelBox stageBox;                  // the stage's pixels in the output this frame
    std::vector<Drawable> drawables;    // this frame's, in stacking order
    std::vector<Footprint> footprints;  // of this frame's drawings, when redrawing partially
    // Partial redraws: the frame is drawn into `target`, which keeps it, and
    // copied to the output; the next frame repaints only where it differs.
    bool partial = false;
    SDL_Texture* target = nullptr;
    int targetW = 0, targetH = 0;
    bool targetHolds = false;  // the target holds the frame lastFootprints describes
    bool comparable = false;   // lastFootprints describe the last frame, drawn on this output
    std::vector<Footprint> lastFootprints;
    Letterbox lastBox;
    Color lastBackground;
    RedrawStats stats;
    // Set by SDL's event watch, which may run on another thread.
    std::atomic<bool> targetsLost{false}, deviceLost{false};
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
    impl_->partial = partialByDefault(renderer);
    SDL_AddEventWatch(&Impl::watchResets, impl_.get());
}

SdlCompositor::~SdlCompositor() {
    SDL_DelEventWatch(&Impl::watchResets, impl_.get());
    impl_->dropTarget();  // before the caches: all of it belongs to the renderer
}

// The renderer says a device or its render targets were reset; the next
// frame starts afresh.
int SDLCALL SdlCompositor::Impl::watchResets(void* self, SDL_Event* e) {
    auto* m = static_cast<Impl*>(self);
    if (e->type == SDL_RENDER_DEVICE_RESET) m->deviceLost = true;
    else if (e->type == SDL_RENDER_TARGETS_RESET) m->targetsLost = true;
    return 0;
}

void SdlCompositor::setPartialRedraw(bool on) {
    if (!on) impl_->dropTarget();
    impl_->partial = on && SDL_RenderTargetSupported(impl_->renderer);
}
bool SdlCompositor::partialRedraw() const { return impl_->partial; }
const SdlCompositor::RedrawStats& SdlCompositor::redrawStats() const { return impl_->stats; }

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
    // Exact textures are copied 1:1, so their clear pixels are never sampled.
    const bool shows = !r.image.empty() && toStraightAlpha(r.image, !exact);
    return uploadStraight(r, p, shows);
}

CachedTexture SdlCompositor::Impl::uploadStraight(const Rasterizer::Raster& r, const Placement& p, bool shows) {
    return uploadBands({&r, 1}, {r.left, r.top, r.image.width, r.image.height}, p, shows);
}

CachedTexture SdlCompositor::Impl::uploadBands(std::span<const Rasterizer::Raster> bands,
                                               const Rasterizer::PixelFrame& area, const Placement& p, bool shows) {
    CachedTexture e;
    e.kx = p.toPixels.a;
    e.ky = p.toPixels.d;
    e.origin = exact ? Point{double(area.left), double(area.top)} : Point{area.left / e.kx, area.top / e.ky};
    e.bytes = kEmptyEntryBytes;
    if (!shows || area.empty()) return e;
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, area.width, area.height);
    if (!t) {
        warnOnce("cannot make a texture of " + std::to_string(area.width) + "x" + std::to_string(area.height) + ": " +
                 SDL_GetError());
        return e;
    }
    for (const Rasterizer::Raster& band : bands) {
        if (band.image.empty()) continue;
        const SDL_Rect rows{0, band.top - area.top, band.image.width, band.image.height};
        SDL_UpdateTexture(t, &rows, band.image.pixels.data(), band.image.width * 4);
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    e.texture = t;
    e.width = area.width;
    e.height = area.height;
    e.bytes = static_cast<size_t>(e.width) * static_cast<size_t>(e.height) * 4;
    return e;
}

ShapeKey SdlCompositor::Impl::keyOf(const DrawItem& item, const Placement& p) const {
    return {item.shape, item.textOverride != nullptr, item.textOverride ? *item.textOverride : std::string(), item.tint,
            p.form};
}

const CachedTexture* SdlCompositor::Impl::shapeTexture(const DrawItem& item, const Placement& p) {
    ShapeKey key = keyOf(item, p);
    if (const CachedTexture* hit = shapes.find(key, frame)) return hit;
    if (!raster.hasFonts()) {
        for (const auto& prim : item.shape->primitives)
            if (prim.kind == Primitive::Kind::Text) {
                warnOnce("no fonts listed in the document; text is not drawn");
                break;
            }
    }
    if (auto ready = prepared.find(key); ready != prepared.end()) {
        Prepared& done = ready->second;
        for (size_t b = 0; b < done.bands.size(); ++b) workers.waitFor(done.firstJob + b);
        const bool shows = std::find(done.shows.begin(), done.shows.end(), 1) != done.shows.end();
        CachedTexture e = uploadBands(done.bands, done.area, p, shows);
        prepared.erase(ready);  // its pixels are in the texture now
        return &shapes.insert(std::move(key), e, frame);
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

const CachedTexture* SdlCompositor::Impl::groupTexture(const DisplayList& list, size_t begin, const Placement& p,
                                                       std::string& key) {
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
    key = w.take();
    if (const CachedTexture* hit = groups.find(key, frame)) return hit;
    Rasterizer::Raster r = renderGroup(raster, list, begin, p.toPixels, box.scale);
    return &groups.insert(key, upload(r, p), frame);
}

// ---- Placing a texture ----------------------------------------------------------

// ---- The frame ------------------------------------------------------------------

namespace {

// A drawing placed a thousand million pixels away, or scaled past what any
// texture holds, is off every screen; its pixel position must not be cast.
bool withinPixels(const Matrix& m) {
    constexpr double kFar = 1e9, kLinear = 1e5;
    return std::abs(m.tx) < kFar && std::abs(m.ty) < kFar && std::abs(m.a) < kLinear && std::abs(m.b) < kLinear &&
           std::abs(m.c) < kLinear && std::abs(m.d) < kLinear;
}

// Whether something placed on the output by `screen` can be drawn at all.
bool placeable(const Matrix& screen) {
    return screen.scaleX() >= kMinScale && screen.scaleY() >= kMinScale && withinPixels(screen);
}

}  // namespace

bool SdlCompositor::Impl::onScreen(const DrawItem& item, Matrix& screen) const {
    if (!item.shape || item.alpha <= 0) return false;
    screen = box.matrix() * item.world;
    return placeable(screen);
}

// A room's first frame misses most of its drawings. They are handed to the
// helper threads here, before the frame is drawn, in the order the frame
// meets them. A room's back wall is most of the frame's pixels, so a large
// drawing is split into bands of rows that are painted at once; that is done
// only for 1:1 textures, whose clear pixels need no look at the next band.
// Drawings inside a glowing group are painted with the group, and one too
// large for a texture is left to the frame's own path, which handles that.
void SdlCompositor::Impl::prepareMisses(const DisplayList& list) {
    constexpr int64_t kBandPixels = 128 * 1024;
    prepareJobs.clear();
    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (item.kind == DrawItem::Kind::BeginGroup && item.filterCount > 0) i = matchingGroupEnd(list, i);
        Matrix screen;
        if (item.kind != DrawItem::Kind::Shape || !onScreen(item, screen)) continue;
        const Placement p = placement(screen);
        ShapeKey key = keyOf(item, p);
        if (shapes.contains(key) || prepared.count(key)) continue;
        const Rasterizer::PixelFrame area = raster.frameOf(*item.shape, item.textOverride, p.toPixels);
        if (area.empty() || area.width > maxTexture || area.height > maxTexture) continue;
        const int64_t pixels = int64_t(area.width) * area.height;
        const int bands = exact ? static_cast<int>(std::clamp<int64_t>(pixels / kBandPixels, 1, workers.threads())) : 1;
        Prepared& out = prepared[std::move(key)];
        out.area = area;
        out.firstJob = prepareJobs.size();
        out.bands.resize(static_cast<size_t>(bands));
        out.shows.assign(static_cast<size_t>(bands), 0);
        for (int b = 0; b < bands; ++b)
            prepareJobs.push_back(
                {&item, p.toPixels, &out, size_t(b), area.height * b / bands, area.height * (b + 1) / bands});
    }
    if (prepareJobs.size() < 2) {  // not worth waking the helpers
        prepared.clear();
        prepareJobs.clear();
        return;
    }
    workers.begin(prepareJobs.size(), [this](size_t j) {
        const PrepareJob& job = prepareJobs[j];
        Rasterizer::Raster& band = job.out->bands[job.band];
        band = raster.rasteriseRows(*job.item->shape, job.item->textOverride, job.item->tint, job.toPixels,
                                    job.out->area, job.firstRow, job.endRow);
        job.out->shows[job.band] = !band.image.empty() && toStraightAlpha(band.image, !exact);
    });
}

// What a drawing's texture is and where it goes, gathered before anything is
// drawn so that a partial redraw knows which drawings meet the damage.
void SdlCompositor::Impl::gather(const DrawItem& item, const CachedTexture* t, const Matrix& screen, const Placement& p,
                                 std::string look) {
    if (!t || !t->texture) return;
    Drawable d{t, {}, {}, item.alpha, {}};
    if (exact) {
        const int x = p.wholeX + static_cast<int>(t->origin.x), y = p.wholeY + static_cast<int>(t->origin.y);
        d.exactAt = {x, y, t->width, t->height};
        d.box = {x, y, x + t->width, y + t->height};
    } else {
        d.scaled = placeTexture(t->origin, t->width, t->height, t->kx, t->ky, screen);
        const TexturePlacement& tp = d.scaled;
        if (!tp.visible) return;
        // The rotated rectangle's corners, and a pixel more for the renderer's filtering at the edges.
        const double r = tp.angle * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
        const double cx = tp.x + tp.centreX, cy = tp.y + tp.centreY;
        double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
        for (const auto& [u, v] :
             {std::pair{tp.x, tp.y}, {tp.x + tp.w, tp.y}, {tp.x, tp.y + tp.h}, std::pair{tp.x + tp.w, tp.y + tp.h}}) {
            const double px = cx + (u - cx) * cs - (v - cy) * sn, py = cy + (u - cx) * sn + (v - cy) * cs;
            x0 = std::min(x0, px);
            y0 = std::min(y0, py);
            x1 = std::max(x1, px);
            y1 = std::max(y1, py);
        }
        d.box = {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                 static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
    }
    d.box = d.box.intersected(stageBox);
    if (partial && !d.box.empty()) {
        // Its pixels are decided by its texture's key, where that lands and the alpha it is copied with.
        if (exact) {
            appendBytes(look, p.wholeX);
            appendBytes(look, p.wholeY);
        } else {
            for (double v : {screen.a, screen.b, screen.c, screen.d, screen.tx, screen.ty}) appendBytes(look, v);
        }
        appendBytes(look, alphaByte(item.alpha));
        footprints.push_back({std::move(look), d.box});
    }
    drawables.push_back(d);
}

void SdlCompositor::Impl::gatherShape(const DrawItem& item) {
    Matrix screen;
    if (!onScreen(item, screen)) return;
    const Placement p = placement(screen);
    const CachedTexture* t = shapeTexture(item, p);
    std::string look;
    if (partial) {
        look.push_back('S');
        appendBytes(look, item.shape);
        appendBytes(look, static_cast<int64_t>(item.textOverride ? item.textOverride->size() : -1));
        if (item.textOverride) look.append(*item.textOverride);
        const ColorTransform& c = item.tint;
        for (float v : {c.rMul, c.gMul, c.bMul, c.aMul, c.rAdd, c.gAdd, c.bAdd, c.aAdd}) appendBytes(look, v);
        for (int64_t v : p.form) appendBytes(look, v);
    }
    gather(item, t, screen, p, std::move(look));
}

void SdlCompositor::Impl::gatherGroup(const DisplayList& list, size_t begin) {
    const DrawItem& head = list.items[begin];
    if (head.alpha <= 0) return;
    const Matrix screen = box.matrix() * head.world;
    if (!placeable(screen)) return;
    const Placement p = placement(screen);
    std::string key;
    const CachedTexture* t = groupTexture(list, begin, p, key);
    gather(head, t, screen, p, partial ? "G" + key : std::string());
}

// Copies a gathered drawing's texture into place, at its alpha.
void SdlCompositor::Impl::drawOne(const Drawable& d) {
    SDL_Texture* t = d.texture->texture;
    SDL_SetTextureAlphaMod(t, alphaByte(d.alpha));
    if (exact) {
        SDL_RenderCopy(renderer, t, nullptr, &d.exactAt);
        return;
    }
    const TexturePlacement& tp = d.scaled;
    const SDL_FRect dst{static_cast<float>(tp.x), static_cast<float>(tp.y), static_cast<float>(tp.w),
                        static_cast<float>(tp.h)};
    const SDL_FPoint centre{static_cast<float>(tp.centreX), static_cast<float>(tp.centreY)};
    if (!tp.flipVertical && std::abs(tp.angle) < 1e-4) SDL_RenderCopyF(renderer, t, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer, t, nullptr, &dst, tp.angle, &centre,
                          tp.flipVertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

// The background over `area` and every drawing that meets it, clipped to it.
void SdlCompositor::Impl::paint(const PixelBox& area, const Color& background, bool whole) {
    const SDL_Rect r{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
    SDL_RenderSetClipRect(renderer, &r);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, alphaByte(background.r), alphaByte(background.g), alphaByte(background.b), 255);
    SDL_RenderFillRect(renderer, &r);
    for (const Drawable& d : drawables)
        if (whole || d.box.overlaps(area)) drawOne(d);
}

// The whole output: black bars, the stage's background, every drawing.
void SdlCompositor::Impl::paintAll(const Color& background) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (stageBox.empty()) return;
    // Whatever lies off the stage stays under the bars, as past a phone's screen edge.
    paint(stageBox, background, true);
}

void SdlCompositor::Impl::dropTarget() {
    if (target) SDL_DestroyTexture(target);
    target = nullptr;
    targetW = targetH = 0;
    targetHolds = false;
}

bool SdlCompositor::Impl::sameOutput(const DisplayList& list) const {
    const Letterbox& a = lastBox;
    return comparable && a.scale == box.scale && a.offsetX == box.offsetX && a.offsetY == box.offsetY &&
           a.outputWidth == box.outputWidth && a.outputHeight == box.outputHeight && a.stageWidth == box.stageWidth &&
           a.stageHeight == box.stageHeight && lastBackground.r == list.background.r &&
           lastBackground.g == list.background.g && lastBackground.b == list.background.b;
}

// Repaints only where the frame changed, in the kept target, and copies the
// target to the output. False when the frame is better drawn whole, straight
// on the output: the first frame, a new output, a change over the share
// (a page turning, a room coming in), or no target to be had. Such a frame
// leaves the target behind; the next small change draws it whole once more,
// and the frames after that repaint in part.
bool SdlCompositor::Impl::renderPartially(const DisplayList& list, int outW, int outH) {
    if (!sameOutput(list)) {
        targetHolds = false;
        return false;
    }
    std::vector<PixelBox> boxes = damage(lastFootprints, footprints, kMaxDamageBoxes);
    long long area = 0;
    for (PixelBox& b : boxes) {
        b = b.intersected(stageBox);
        area += b.area();
    }
    if (double(area) > kPartialShare * double(stageBox.area())) {
        targetHolds = false;
        return false;
    }
    if (!target || targetW != outW || targetH != outH) {
        dropTarget();
        target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW, outH);
        if (!target) {
            warnOnce(std::string("cannot keep the frame for partial redraws (") + SDL_GetError() +
                     "); every frame is drawn in full");
            partial = false;
            return false;
        }
        targetW = outW;
        targetH = outH;
        SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(target, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer, target) != 0) {
        warnOnce(std::string("cannot draw into the kept frame (") + SDL_GetError() + "); every frame is drawn in full");
        dropTarget();
        partial = false;
        return false;
    }
    if (!targetHolds) {
        paintAll(list.background);
        ++stats.full;
    } else {
        for (const PixelBox& b : boxes)
            if (!b.empty()) paint(b, list.background, false);
        ++stats.partial;
        if (area == 0) ++stats.unchanged;
        stats.partialPixels += static_cast<uint64_t>(area);
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, target, nullptr, nullptr);
    targetHolds = true;
    return true;
}

void SdlCompositor::render(const DisplayList& list) {
    Impl& m = *impl_;
    ++m.frame;
    // The device lost every texture: what the cache holds shows nothing now.
    if (m.deviceLost.exchange(false)) {
        m.shapes.clear();
        m.groups.clear();
        m.dropTarget();
    }
    // The kept frame's pixels are gone; the texture itself stays.
    if (m.targetsLost.exchange(false)) m.targetHolds = false;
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
    m.stageBox = {};
    if (m.box.scale > 0) {
        const int x = static_cast<int>(m.box.offsetX), y = static_cast<int>(m.box.offsetY);
        m.stageBox = {x, y, x + static_cast<int>(std::lround(list.stageWidth * m.box.scale)),
                      y + static_cast<int>(std::lround(list.stageHeight * m.box.scale))};
    }

    m.drawables.clear();
    m.footprints.clear();
    if (m.box.scale > 0) {
        m.prepareMisses(list);
        for (size_t i = 0; i < list.items.size(); ++i) {
            const DrawItem& item = list.items[i];
            switch (item.kind) {
            case DrawItem::Kind::Shape: m.gatherShape(item); break;
            case DrawItem::Kind::BeginGroup:
                // A group without glows is only a bracket: its drawings are drawn one by one.
                if (item.filterCount == 0) break;
                m.gatherGroup(list, i);
                i = matchingGroupEnd(list, i);
                break;
            case DrawItem::Kind::EndGroup: break;
            }
        }
    }
    m.workers.finish();  // the gathering reached every drawing it handed out; this is a guard
    m.prepared.clear();
    m.prepareJobs.clear();
    const bool inPart = m.partial && outW > 0 && outH > 0 && m.renderPartially(list, outW, outH);
    if (!inPart) {
        m.paintAll(list.background);
        SDL_RenderSetClipRect(m.renderer, nullptr);
        ++m.stats.full;
    }
    if (m.partial) {
        m.lastFootprints.swap(m.footprints);
        m.lastBox = m.box;
        m.lastBackground = list.background;
        m.comparable = true;
    } else {
        m.lastFootprints.clear();
        m.comparable = false;
    }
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
