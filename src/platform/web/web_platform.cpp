// Sections: calls into the page - services - input - the frame
#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <algorithm>

namespace lk {

// ---- Calls into the page ------------------------------------------------------
// Each forwards to the page's script object `LK` (web/latchkey.js).

EM_JS(void, lkPageDefineShape, (int id, const char* json), { LK.renderer.defineShape(id, UTF8ToString(json)); });
EM_JS(void, lkPageDefineText, (int id, const char* text), { LK.renderer.defineText(id, UTF8ToString(text)); });
EM_JS(int, lkPageDraw, (const double* buffer, int count),
      { return LK.renderer.draw(HEAPF64.subarray(buffer >> 3, (buffer >> 3) + count)) ? 1 : 0; });
EM_JS(void, lkPagePlaySound, (const char* name), { LK.sound.play(UTF8ToString(name)); });
EM_JS(void, lkPageStopSounds, (), { LK.sound.stopAll(); });
EM_JS(void, lkPageOpen, (const char* address), { LK.openLink(UTF8ToString(address)); });
EM_JS(void, lkPageKeepAwake, (int on), { LK.keepAwake(!!on); });
EM_JS(int, lkPagePointerDown, (int id), { return LK.pointerIsDown(id) ? 1 : 0; });

// ---- Services -------------------------------------------------------------------

WebPlatform::WebPlatform(std::string assetsRoot, WarningSink warn)
    : assetsRoot_(std::move(assetsRoot)), warn_(std::move(warn)), compositor_(*this) {}

void WebPlatform::playSound(const std::string& name) { lkPagePlaySound(name.c_str()); }
void WebPlatform::stopAllSounds() { lkPageStopSounds(); }

void WebPlatform::openUrl(const std::string& url) {
    std::string why;
    const std::string address = pageAddress(url, assetsRoot_, why);
    if (address.empty()) {
        if (warn_) warn_(why);
        return;
    }
    lkPageOpen(address.c_str());
}

void WebPlatform::setKeepAwake(bool keepAwake) { lkPageKeepAwake(keepAwake); }

void WebPlatform::defineShape(int id, const std::string& json) { lkPageDefineShape(id, json.c_str()); }
void WebPlatform::defineText(int id, const std::string& text) { lkPageDefineText(id, text.c_str()); }
bool WebPlatform::drawFrame(const double* buffer, size_t count) {
    return lkPageDraw(buffer, static_cast<int>(count)) != 0;
}

// ---- Input ----------------------------------------------------------------------

// One pointer id of the page is one finger for the router; the page knows
// which pointers are still down, so a lift the browser lost is repaired.
void WebPlatform::attach(Stage& stage) {
    stage_ = &stage;
    router_ = std::make_unique<PointerRouter>(
        stage, [](const PointerRouter::FingerId& f) { return lkPagePointerDown(static_cast<int>(f.finger)) != 0; });
}

Point WebPlatform::toStage(double x, double y) const {
    if (!stage_) return {};
    return Letterbox::fit(width_, height_, stage_->width(), stage_->height()).toStage({x, y});
}

void WebPlatform::pointerDown(PointerKind kind, int id, double x, double y) {
    if (!router_) return;
    if (kind == PointerKind::Mouse) router_->mouseDown(toStage(x, y), false);
    else router_->fingerDown({0, id}, toStage(x, y));
}

void WebPlatform::pointerMove(PointerKind kind, int id, double x, double y) {
    if (!router_) return;
    if (kind == PointerKind::Mouse) router_->mouseMove(toStage(x, y), false);
    else router_->fingerMove({0, id}, toStage(x, y));
}

void WebPlatform::pointerUp(PointerKind kind, int id, double x, double y) {
    if (!router_) return;
    if (kind == PointerKind::Mouse) router_->mouseUp(toStage(x, y), false);
    else router_->fingerUp({0, id}, toStage(x, y));
}

// A touch the browser took over (a system gesture) ends without a click.
void WebPlatform::pointerCancel(int) {
    if (router_) router_->leave();
}

void WebPlatform::setActive(bool active) {
    if (router_) router_->setActive(active);
}

// ---- The frame ------------------------------------------------------------------

namespace {
// A stall (a background tab, a debugger) must not fast-forward the game.
constexpr double kMaxStepMs = 100;
}  // namespace

bool WebPlatform::frame(double elapsedMs, int canvasWidth, int canvasHeight) {
    if (!stage_) return false;
    if (canvasWidth != width_ || canvasHeight != height_) {
        width_ = canvasWidth;
        height_ = canvasHeight;
        compositor_.invalidate();
    }
    stage_->advanceMs(std::clamp(elapsedMs, 0.0, kMaxStepMs));
    stage_->buildDisplayList(list_);
    compositor_.render(list_);
    return stage_->pointerOverButton();
}

}  // namespace lk
