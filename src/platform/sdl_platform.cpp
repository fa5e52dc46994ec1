// Sections: display check - services - the window - input - the main loop
#include "platform/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/pointer_router.h"
#include "platform/report.h"
#include "platform/sdl_compositor.h"
#include "platform/sound_player.h"

namespace lk {

namespace {

// A stall (a breakpoint, a dragged window, a phone waking) must not
// fast-forward the game: one loop never advances the stage by more than this.
constexpr int64_t kMaxStepUs = 100'000;
// Without vsync the loop waits out the rest of a 60 Hz frame instead of spinning.
constexpr Uint32 kFallbackFrameMs = 16;

bool realVideoDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

}  // namespace

// ---- Display check ------------------------------------------------------------

bool displayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool real = realVideoDriver() && SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

// ---- Services -------------------------------------------------------------------

SdlPlatform::SdlPlatform(const Library& library, WarningSink warn)
    : library_(library), warn_(std::move(warn)), sound_(std::make_unique<SoundPlayer>(library, warn_)) {}

SdlPlatform::~SdlPlatform() {
    sound_.reset();
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlPlatform::playSound(const std::string& name) { sound_->play(name); }
void SdlPlatform::stopAllSounds() { sound_->stopAll(); }

void SdlPlatform::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) report(warn_, "cannot open link '" + url + "': " + SDL_GetError());
}

void SdlPlatform::setKeepAwake(bool keepAwake) {
    keepAwake_ = keepAwake;
    applyKeepAwake();
}

// SDL keeps the screen awake by default once video is up, so the "may
// sleep" state has to be set as explicitly as the other; before video is up
// the wish is kept and applied when the window opens.
void SdlPlatform::applyKeepAwake() const {
    if (!videoUp_) return;
    if (keepAwake_) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

// ---- The window ---------------------------------------------------------------

namespace {

// What one run holds: the window, its renderer and the compositor on it, and
// the pointer state that turns SDL's events into the stage's single pointer.
class Session {
public:
    Session(Stage& stage, const Library& library, const WarningSink& warn)
        : stage_(stage), library_(library), warn_(warn), pointer_(stage, fingerStillDown) {}
    ~Session() {
        if (hand_) SDL_FreeCursor(hand_);
        compositor_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    std::string open(const WindowOptions& o);
    void loop(const WindowOptions& o);

private:
    Point toStage(double windowX, double windowY) const;
    Point fingerToStage(float nx, float ny) const;
    static bool fingerStillDown(const PointerRouter::FingerId& f);
    void handle(const SDL_Event& e);
    // The hand over buttons, the arrow elsewhere; changed only when it must.
    void showHandCursor(bool hand) {
        if (hand == handShown_) return;
        if (!hand_) hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        if (!hand_) return;  // no cursors on this system: nothing to show
        if (!arrow_) arrow_ = SDL_GetDefaultCursor();
        SDL_SetCursor(hand ? hand_ : arrow_);
        handShown_ = hand;
    }

    Stage& stage_;
    const Library& library_;
    const WarningSink& warn_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCompositor> compositor_;
    bool vsync_ = false;
    bool quit_ = false;
    PointerRouter pointer_;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;  // SDL's own; never freed
    bool handShown_ = false;
};

std::string Session::open(const WindowOptions& o) {
    int w = std::max(1, o.width), h = std::max(1, o.height);
    // A window taller than the screen would hide the bottom of the stage:
    // shrink it, keeping its shape.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h * 9 / 10) {
        const double f = usable.h * 0.9 / h;
        w = std::max(1, static_cast<int>(w * f));
        h = std::max(1, static_cast<int>(h * f));
    }
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return std::string("cannot open the window: ") + SDL_GetError();
    if (!o.software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return std::string("cannot start a renderer: ") + SDL_GetError();
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    compositor_ = std::make_unique<SdlCompositor>(renderer_, library_, warn_);
    return {};
}

// ---- Input --------------------------------------------------------------------

// Mouse positions come in window points, which on a high-DPI screen are not
// the renderer's pixels; the letterbox is in pixels.
Point Session::toStage(double windowX, double windowY) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const Letterbox box = Letterbox::fit(ow, oh, stage_.width(), stage_.height());
    return box.toStage({windowX * ow / std::max(ww, 1), windowY * oh / std::max(wh, 1)});
}

Point Session::fingerToStage(float nx, float ny) const {
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return Letterbox::fit(ow, oh, stage_.width(), stage_.height()).toStage({double(nx) * ow, double(ny) * oh});
}

// Whether SDL still lists the finger as on the glass.
bool Session::fingerStillDown(const PointerRouter::FingerId& id) {
    const int n = SDL_GetNumTouchFingers(id.touch);
    for (int i = 0; i < n; ++i) {
        const SDL_Finger* f = SDL_GetTouchFinger(id.touch, i);
        if (f && f->id == id.finger) return true;
    }
    return false;
}

void Session::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE) quit_ = true;
        break;
    // Touch screens report each touch twice, as a finger and as a mouse
    // event marked SDL_TOUCH_MOUSEID; the router keeps the finger.
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
            pointer_.mouseDown(toStage(e.button.x, e.button.y), e.button.which == SDL_TOUCH_MOUSEID);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
            pointer_.mouseUp(toStage(e.button.x, e.button.y), e.button.which == SDL_TOUCH_MOUSEID);
        break;
    case SDL_MOUSEMOTION:
        pointer_.mouseMove(toStage(e.motion.x, e.motion.y), e.motion.which == SDL_TOUCH_MOUSEID);
        break;
    case SDL_FINGERDOWN:
        pointer_.fingerDown({e.tfinger.touchId, e.tfinger.fingerId}, fingerToStage(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        pointer_.fingerMove({e.tfinger.touchId, e.tfinger.fingerId}, fingerToStage(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERUP:
        pointer_.fingerUp({e.tfinger.touchId, e.tfinger.fingerId}, fingerToStage(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_LEAVE: pointer_.leave(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: pointer_.setActive(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: pointer_.setActive(true); break;
        default: break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        pointer_.setActive(false);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        pointer_.setActive(true);
        break;
    default:
        break;
    }
}

// ---- The main loop ------------------------------------------------------------

// One pass per displayed frame: input, then the clock by the real time since
// the last pass, then a full redraw. Tweens are evaluated at every pass, so
// they are as smooth as the display's refresh, whatever the document's frame rate.
void Session::loop(const WindowOptions& o) {
    DisplayList list;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frames = 0; !quit_ && (o.maxFrames <= 0 || frames < o.maxFrames); ++frames) {
        const Uint32 started = SDL_GetTicks();
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (quit_) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        const int64_t us = static_cast<int64_t>((now - last) * 1'000'000 / freq);
        last = now;
        stage_.advance(std::clamp<int64_t>(us, 0, kMaxStepUs));
        showHandCursor(stage_.pointerOverButton());

        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) {
            SDL_Delay(kFallbackFrameMs * 3);
            continue;
        }
        stage_.buildDisplayList(list);
        compositor_->render(list);
        SDL_RenderPresent(renderer_);
        if (frames == 0 && o.afterFirstFrame) o.afterFirstFrame();
        if (!vsync_) {
            const Uint32 spent = SDL_GetTicks() - started;
            if (spent < kFallbackFrameMs) SDL_Delay(kFallbackFrameMs - spent);
        }
    }
}

}  // namespace

int SdlPlatform::run(Stage& stage, const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        report(warn_, std::string("cannot start video: ") + SDL_GetError());
        return 1;
    }
    // SDL falls back to an invisible offscreen display when there is no real
    // one; a game running there would play to nobody and never be closed.
    if (!realVideoDriver()) {
        const char* driver = SDL_GetCurrentVideoDriver();
        report(warn_, std::string("no display to open a window on (video driver '") + (driver ? driver : "none") + "')");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    videoUp_ = true;
    applyKeepAwake();
    int rc = 0;
    {
        Session session(stage, library_, warn_);
        if (const std::string error = session.open(options); !error.empty()) {
            report(warn_, error);
            rc = 1;
        } else {
            session.loop(options);
        }
    }
    videoUp_ = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return rc;
}

}  // namespace lk
