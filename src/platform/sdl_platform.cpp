// Sections: display check - services - the window - input - the main loop
#include "platform/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <vector>

#include "platform/frame_log.h"
#include "platform/pointer_router.h"
#include "platform/report.h"
#include "platform/sdl_compositor.h"
#include "platform/sound_player.h"
#include "platform/window_icon.h"
#include "platform/window_settings.h"
#include "runtime/frame_pacer.h"

namespace lk {

namespace {

// A sleep at least this long leaves time for work no frame should wait for.
constexpr int64_t kHousekeepingUs = 100'000;
// The longest the loop sleeps without looking whether it was told to quit,
// so an interrupt or a termination is answered within a second, as a still
// screen otherwise sleeps up to a second and a signal need not wake SDL's wait.
constexpr int kQuitCheckMs = 200;
// How long one pass keeps taking input that is already waiting before it
// draws: a flood of events (a window manager's replies to many full-screen
// toggles) is then worked through in a few passes, not one frame per event.
constexpr int64_t kDrainUs = 50'000;

// Set by SIGINT or SIGTERM while the window plays; the loop quits on it
// whatever input is still queued. SDL's own handlers are not used: they
// queue a quit event behind everything else, and drop it when the queue is full.
volatile std::sig_atomic_t quitSignal = 0;
extern "C" void onQuitSignal(int) { quitSignal = 1; }

// The game's handlers for the two signals while run() plays, the ones
// before put back afterwards.
class QuitSignals {
public:
    QuitSignals() {
        quitSignal = 0;
        int_ = std::signal(SIGINT, onQuitSignal);
        term_ = std::signal(SIGTERM, onQuitSignal);
    }
    ~QuitSignals() {
        std::signal(SIGINT, int_ == SIG_ERR ? SIG_DFL : int_);
        std::signal(SIGTERM, term_ == SIG_ERR ? SIG_DFL : term_);
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    void (*int_)(int) = SIG_DFL;
    void (*term_)(int) = SIG_DFL;
};

// Whether a quit is waiting among `events`: the window's close or the system's quit.
bool quitAmong(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& e : events)
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) return true;
    return false;
}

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

SdlPlatform::SdlPlatform(const Library& library, WarningSink warn) : library_(library), warn_(std::move(warn)) {}

SdlPlatform::~SdlPlatform() {
    sound_.reset();
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

SoundPlayer& SdlPlatform::sound() {
    if (!sound_) sound_ = std::make_unique<SoundPlayer>(library_, warn_);
    return *sound_;
}

void SdlPlatform::playSound(const std::string& name) { sound().play(name); }
bool SdlPlatform::soundAvailable() const { return !sound_ || !sound_->settled() || sound_->audible(); }
void SdlPlatform::stopAllSounds() {
    if (sound_) sound_->stopAll();  // nothing plays before audio is open
}

// The opening thread wakes the game's loop with an event of the game's own;
// the loop takes the result over between two frames.
void SdlPlatform::openSound() {
    static const Uint32 kSoundSettled = SDL_RegisterEvents(1);
    sound().startOpening([] {
        if (kSoundSettled == static_cast<Uint32>(-1)) return;  // no event left: the next pass finds it
        SDL_Event e{};
        e.type = kSoundSettled;
        SDL_PushEvent(&e);
    });
}

void SdlPlatform::waitForSound() { settleSound(true, {}); }

void SdlPlatform::settleSound(bool wait, const InputListener& note) {
    if (!sound_ || !sound_->finishOpening(wait) || sound_->audible()) return;
    if (note) note({InputNote::Kind::NoSound, {}});
    tellNoSound();
}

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
// It is the frame pacer's host: it sleeps in SDL's event wait, hands the
// events over when the pacer asks, and draws what the pacer gives it.
class Session final : public PacerHost {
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
    // Called as each pass hands input over: where audio opened beside the
    // game is taken over, so its result lands between two frames.
    std::function<void()> settleSound;
    // The size the window had last while not full screen, to keep for the next run.
    WindowSize windowedSize() const { return windowed_; }

    int64_t waitForInput(int64_t maxUs) override;
    void deliverInput() override;
    bool visible() override;
    void draw(const DisplayList& list) override;

private:
    // In whole and part seconds, so the counter (ns since boot on Linux) times
    // a million cannot overflow however long the machine has been up.
    static int64_t nowUs() {
        const Uint64 c = SDL_GetPerformanceCounter(), f = SDL_GetPerformanceFrequency();
        return static_cast<int64_t>(c / f * 1'000'000 + c % f * 1'000'000 / f);
    }
    Point toStage(double windowX, double windowY) const;
    Point fingerToStage(float nx, float ny) const;
    static bool fingerStillDown(const PointerRouter::FingerId& f);
    void handle(const SDL_Event& e, const WindowOptions& o);
    void takeWaitingEvents();  // SDL's queue into pending_, without waiting
    void handleKey(const SDL_KeyboardEvent& k, const WindowOptions& o);
    void toggleFullScreen();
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
    WindowSize windowed_;
    std::string title_;

    const WindowOptions* options_ = nullptr;
    FramePacer pacer_{stage_};
    FrameLog log_;
    std::vector<SDL_Event> pending_;
    int64_t lastReturnUs_ = 0;  // when waitForInput last returned
    int64_t passStartUs_ = 0;   // when this pass woke, for the frame log
    int64_t driverWakeUs_ = FramePacer::kForever;
    int pass_ = 0;
    bool background_ = false;   // the system sent the app to the background
    bool firstFrameShown_ = false;
    bool toggleFullScreen_ = false;  // an odd number of F11s in this pass: one toggle at its end
};

std::string Session::open(const WindowOptions& o) {
    // The size of the last run, else the usual one; a window larger than the
    // screen would hide the bottom of the stage, so it is shrunk to fit.
    WindowSize wanted{o.width, o.height};
    if (!o.sizeFile.empty())
        if (const auto saved = readWindowSize(o.sizeFile, warn_)) wanted = *saved;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
    const WindowSize size = fitToScreen(wanted, {usable.w, usable.h});
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return std::string("cannot open the window: ") + SDL_GetError();
    windowed_ = size;
    title_ = o.title;
    setWindowIcon(window_, library_, o.iconSymbol);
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

// Leaving full screen gives the window back the size it had before, also
// where the window manager (or none) would leave it screen-sized.
void Session::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    const WindowSize before = windowed_;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        report(warn_, std::string("cannot ") + (full ? "leave" : "enter") + " full screen: " + SDL_GetError());
        return;
    }
    if (full) SDL_SetWindowSize(window_, before.width, before.height);
}

// Keys of the desktop: Escape goes back a screen (and closes the game on the
// menu), F11 and Alt+Enter toggle full screen, F12 marks the moment for a
// recording. A held key's repeats do nothing.
void Session::handleKey(const SDL_KeyboardEvent& k, const WindowOptions& o) {
    if (k.repeat) return;
    const SDL_Keycode key = k.keysym.sym;
    if (key == SDLK_ESCAPE) {
        if (!o.onBackKey) {
            quit_ = true;
            return;
        }
        if (o.onInput) o.onInput({InputNote::Kind::Back, {}});
        if (!o.onBackKey()) quit_ = true;
    } else if (key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT))) {
        // Each toggle makes the window manager redo the window; a burst of
        // them in one pass is one toggle or none.
        toggleFullScreen_ = !toggleFullScreen_;
    } else if (key == SDLK_F12) {
        if (o.onInput) o.onInput({InputNote::Kind::Screenshot, {}});
    }
}

void Session::handle(const SDL_Event& e, const WindowOptions& o) {
    switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_KEYDOWN: handleKey(e.key, o); break;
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
        // The window's contents may be gone or the wrong size: draw it anew.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: pacer_.redrawNext(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            pacer_.redrawNext();
            // Full screen is not a size to open at next time.
            if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
                int w = 0, h = 0;
                SDL_GetWindowSize(window_, &w, &h);
                if (w > 0 && h > 0) windowed_ = {w, h};
            }
            break;
        default: break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        background_ = true;
        pointer_.setActive(false);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        background_ = false;
        pacer_.redrawNext();
        pointer_.setActive(true);
        break;
    default: break;
    }
}

// ---- The main loop ------------------------------------------------------------

// The frame pacer runs the passes: a still screen sleeps in SDL's event wait
// until input or the stage's next timer, tick or tween step, and a frame is
// drawn and presented only when the picture changed. While something moves,
// frames follow the display's refresh (vsync) or a 60 Hz sleep.
void Session::loop(const WindowOptions& o) {
    options_ = &o;
    if (o.onInput) pointer_.setListener(o.onInput);
    pacer_.setFrameUs(vsync_ ? 0 : 16'667);
    pacer_.setWholeFrames(o.wholeFrames);
    lastReturnUs_ = nowUs();
    for (pass_ = 0; !quit_ && !quitSignal && (o.maxFrames <= 0 || pass_ < o.maxFrames); ++pass_)
        pacer_.pass(*this, driverWakeUs_);
}

void Session::takeWaitingEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) pending_.push_back(e);
}

int64_t Session::waitForInput(int64_t maxUs) {
    if (options_->beforeEvents) options_->beforeEvents(pass_, window_);
    // A still screen ahead: time for the heap's housekeeping.
    if (maxUs > kHousekeepingUs) compositor_->returnReleasedMemory();
    // Asleep in slices, so a quit signal is seen within one of them.
    for (bool woken = false; !woken && !quitSignal;) {
        int ms = kQuitCheckMs;
        if (maxUs != FramePacer::kForever) {
            const int64_t left = maxUs - (nowUs() - lastReturnUs_);
            // Whole milliseconds, rounded up, so the wake never comes before what it waits for.
            const int64_t wantMs = left > 0 ? (left + 999) / 1000 : 0;
            ms = static_cast<int>(std::min<int64_t>(wantMs, kQuitCheckMs));
            woken = wantMs <= kQuitCheckMs;
        }
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, ms)) {
            pending_.push_back(e);
            woken = true;
        }
    }
    takeWaitingEvents();
    const int64_t now = nowUs();
    const int64_t passed = now - lastReturnUs_;
    lastReturnUs_ = passStartUs_ = now;
    return passed;
}

void Session::deliverInput() {
    // Input that keeps coming is taken for a while before the pass draws;
    // a quit, signalled or queued, ends the pass at once, and whatever is
    // queued behind or before it is not worked through first.
    const int64_t until = nowUs() + kDrainUs;
    while (!pending_.empty()) {
        if (quitSignal || quitAmong(pending_)) {
            quit_ = true;
            break;
        }
        for (const SDL_Event& e : pending_) {
            handle(e, *options_);
            if (quit_) break;
        }
        pending_.clear();
        if (quit_ || nowUs() >= until) break;
        takeWaitingEvents();
    }
    pending_.clear();
    if (quitSignal) quit_ = true;
    if (quit_) return;
    if (toggleFullScreen_) {
        toggleFullScreen_ = false;
        toggleFullScreen();
    }
    if (settleSound) settleSound();
    showHandCursor(stage_.pointerOverButton());
    if (options_->titleNow)
        if (std::string t = options_->titleNow(); t != title_) {
            title_ = std::move(t);
            SDL_SetWindowTitle(window_, title_.c_str());
        }
    if (options_->driver) {
        const int64_t ms = options_->driver(stage_);
        if (ms < 0) quit_ = true;
        driverWakeUs_ = ms < 0 ? FramePacer::kForever : ms * 1000;
    }
}

bool Session::visible() {
    return !background_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Session::draw(const DisplayList& list) {
    compositor_->render(list);
    SDL_RenderPresent(renderer_);
    const int64_t presented = FrameLog::nowUs();
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        if (options_->afterFirstFrame) options_->afterFirstFrame();
    }
    if (log_.on()) log_.frame(presented, (nowUs() - passStartUs_));
}

}  // namespace

int SdlPlatform::run(Stage& stage, const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        report(warn_, std::string("cannot start video: ") + SDL_GetError());
        return 1;
    }
    // SDL falls back to an invisible offscreen display when there is no real
    // one; a game running there would play to nobody and never be closed.
    if (!options.hiddenDisplayOk && !realVideoDriver()) {
        const char* driver = SDL_GetCurrentVideoDriver();
        report(warn_,
               std::string("no display to open a window on (video driver '") + (driver ? driver : "none") + "')");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    videoUp_ = true;
    applyKeepAwake();
    int rc = 0;
    {
        // Opening audio takes a while and the first frame needs none of it.
        WindowOptions o = options;
        o.afterFirstFrame = [this, &options] {
            openSound();
            if (options.afterFirstFrame) options.afterFirstFrame();
        };
        const QuitSignals signals;
        Session session(stage, library_, warn_);
        session.settleSound = [this, &o] { settleSound(false, o.onInput); };
        if (const std::string error = session.open(o); !error.empty()) {
            report(warn_, error);
            rc = 1;
        } else {
            session.loop(o);
            // A game closed at once still hears how its audio turned out, and
            // the opening thread is done before video goes down.
            settleSound(true, o.onInput);
            if (!options.sizeFile.empty())
                if (const std::string e = writeWindowSize(options.sizeFile, session.windowedSize()); !e.empty())
                    report(warn_, "the window's size is not kept: " + e);
        }
    }
    videoUp_ = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return rc;
}

}  // namespace lk
