/*
 * Records sound and link requests as a last value and a count, and turns a display list into
 * pixels on demand. Both screenshot and composite go through draw, which makes or reuses the
 * Canvas and leaves the frame in its surface; the first then encodes that surface as a PNG, the
 * second copies it into an Image. The Canvas is remade only when the stage size changes. Errors
 * travel up as text.
 */
#include "platform/headless_platform.h"
#include "platform/png_writer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/report.h"
#include "platform/sdl_compositor.h"

namespace lk {

// The software renderer drawing into a surface of the stage's size, and the
// compositor on it; kept between screenshots so its texture cache stays warm.
struct HeadlessPlatform::Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlCompositor> compositor;
    int width = 0, height = 0;

    // The null checks matter because draw can drop a half-built Canvas when the surface or
    // renderer could not be made. The renderer goes before the surface it draws into.
    ~Canvas() {
        compositor.reset();  // its textures belong to the renderer
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

HeadlessPlatform::HeadlessPlatform(const Library& library, WarningSink warn)
    : library_(library), warn_(std::move(warn)) {}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::playSound(const std::string& name) {
    lastSound_ = name;
    ++soundCount_;
    // The insert runs only for a name the library lacks, and its second is false on a repeat,
    // which ends the call before the report.
    if (library_.sounds.count(name) || !unknownSounds_.insert(name).second) return;
    report(warn_, "unknown sound '" + name + "'");
}

void HeadlessPlatform::openUrl(const std::string& url) {
    lastLink_ = url;
    ++linkCount_;
}

std::string HeadlessPlatform::draw(const DisplayList& list) {
    if (list.stageWidth <= 0 || list.stageHeight <= 0)
        return "stage size " + std::to_string(list.stageWidth) + "x" + std::to_string(list.stageHeight) +
               " cannot be drawn";
    if (!canvas_ || canvas_->width != list.stageWidth || canvas_->height != list.stageHeight) {
        // Built in a local and moved into canvas_ only when complete, so a failure on the way
        // leaves the previous Canvas in place.
        auto c = std::make_unique<Canvas>();
        c->width = list.stageWidth;
        c->height = list.stageHeight;
        c->surface = SDL_CreateRGBSurfaceWithFormat(0, c->width, c->height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!c->surface) return std::string("cannot make the screenshot surface: ") + SDL_GetError();
        c->renderer = SDL_CreateSoftwareRenderer(c->surface);
        if (!c->renderer) return std::string("cannot start the software renderer: ") + SDL_GetError();
        c->compositor = std::make_unique<SdlCompositor>(c->renderer, library_, warn_);
        canvas_ = std::move(c);
    }
    canvas_->compositor->render(list);
    // SDL may hold draw commands in a queue; the callers read the surface's pixels directly, so
    // the queue has to be run first.
    SDL_RenderFlush(canvas_->renderer);
    return {};
}

std::string HeadlessPlatform::composite(const DisplayList& list, Image& out) {
    if (std::string error = draw(list); !error.empty()) return error;
    SDL_Surface* s = canvas_->surface;
    if (out.width != s->w || out.height != s->h) out = Image(s->w, s->h);  // every pixel is written below
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            static_cast<ptrdiff_t>(y) * s->pitch);
        uint32_t* dst = &out.at(0, y);
        // The stage is opaque almost everywhere: an opaque row is the same
        // premultiplied or not and is copied whole; only a row with a
        // see-through pixel (straight alpha on the surface) is converted.
        uint32_t allAlpha = 0xff000000u;
        // One pixel with alpha 0x80 is enough to turn the result into something other than
        // 0xff000000.
        for (int x = 0; x < s->w; ++x) allAlpha &= row[x];
        std::memcpy(dst, row, static_cast<size_t>(s->w) * 4);
        if (allAlpha == 0xff000000u) continue;
        for (int x = 0; x < s->w; ++x) {
            const uint32_t px = dst[x], a = alphaOf(px);
            if (a == 255) continue;
            // Adding 127 rounds to the nearest value: c = 201 at a = 128 gives 25855 / 255 = 101,
            // where plain division would give 100.
            auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
            dst[x] = a << 24 | pm(redOf(px)) << 16 | pm(greenOf(px)) << 8 | pm(blueOf(px));
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return {};
}

std::string HeadlessPlatform::screenshot(const Stage& stage, const std::string& path) {
    stage.buildDisplayList(list_);
    // draw's messages do not name the path, so it is added here; writePng's already start with it.
    if (std::string error = draw(list_); !error.empty()) return path + ": " + error;
    return writePng(canvas_->surface, path);
}

}  // namespace lk

namespace lk {
size_t HeadlessPlatform::textureBytes() const { return canvas_ ? canvas_->compositor->cacheBytes() : 0; }
}  // namespace lk
