// Quitting the window game is prompt whatever is queued: an interrupt, a
// termination or the window's close ends the loop within a second, even
// behind (or before) tens of thousands of minimise, focus and full-screen
// events; and such a flood is worked through quickly, not one frame and
// one full-screen toggle per event. Played on SDL's dummy video driver, with
// events pushed into SDL's queue as a window manager would send them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>

#include "../platform/scoped_env.h"
#include "app/shared/app_context.h"
#include "core/game_bridge.h"
#include "platform/sdl_platform.h"

namespace lk {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

bool push(SDL_Event e) { return SDL_PushEvent(&e) == 1; }

bool pushWindowEvent(SDL_Window* w, Uint8 event) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w);
    e.window.event = event;
    return push(e);
}

bool pushF11(SDL_Window* w) {
    SDL_Event e{};
    e.key.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(w);
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_F11;
    return push(e);
}

// What a player's restless minutes leave queued: minimise, restore, focus
// lost and found, F11, over and over; `events` of them, or until SDL's
// queue is full (0). Returns how many were queued.
int pushFlood(SDL_Window* w, int events) {
    static const Uint8 kWindowEvents[] = {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                                          SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED};
    int n = 0;
    for (; events == 0 || n < events; ++n)
        if (!(n % 5 == 4 ? pushF11(w) : pushWindowEvent(w, kWindowEvents[n % 5]))) break;
    return n;
}

class PromptQuit : public ::testing::Test {
protected:
    PromptQuit() : video_("SDL_VIDEODRIVER", "dummy"), audio_("SDL_AUDIODRIVER", "dummy") {}

    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("latchkey-quit-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        bridge_ = makeGameBridge();
        app_ = std::make_unique<AppContext>(LATCHKEY_DEFAULT_ASSETS, *bridge_);
        ASSERT_TRUE(app_->ok());
        LaunchSettings launch;
        launch.dataDir = dir_ / "data";
        launch.ads = LaunchSettings::Ads::House;
        bridge_->configure(launch);
        platform_ = std::make_unique<SdlPlatform>(app_->library());
        stage_ = app_->makeStage(*platform_);
        bridge_->onStart(*stage_);
        stage_->start();
    }
    void TearDown() override {
        stage_.reset();
        platform_.reset();
        std::filesystem::remove_all(dir_);
    }

    WindowOptions options() {
        WindowOptions o;
        o.hiddenDisplayOk = true;
        o.software = true;
        o.maxFrames = 100'000;  // only if the quit is never seen
        return o;
    }

    ScopedEnv video_, audio_;
    std::filesystem::path dir_;
    std::unique_ptr<GameBridge> bridge_;
    std::unique_ptr<AppContext> app_;
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<Stage> stage_;
};

// Each way of quitting, on a still screen and behind a full queue. On the
// still screen the signal comes from another thread while the loop sleeps,
// as kill(1) sends it; behind the queue it comes as the queue fills up (SDL
// had no room left there for the quit it makes of a signal), and the close
// is a quit event at the back of the queue.
TEST_F(PromptQuit, EachWayOfQuittingEndsTheLoopWithinASecond) {
    struct Case {
        const char* what;
        int signal;  // 0: the window's close, queued
        int flood;   // events queued before the quit; 0: none
        bool full;   // SDL's queue filled to the top
    };
    const Case cases[] = {
        {"termination on a still screen", SIGTERM, 0, false},        {"interrupt on a still screen", SIGINT, 0, false},
        {"termination behind a full queue", SIGTERM, 0, true},       {"interrupt behind a full queue", SIGINT, 0, true},
        {"the window closed behind 60000 events", 0, 60'000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowOptions o = options();
        Clock::time_point quitAt{};
        std::thread sender;
        o.beforeEvents = [&](int pass, SDL_Window* w) {
            if (pass != 3) return;
            if (c.full || c.flood > 0) { EXPECT_GE(pushFlood(w, c.flood), 60'000); }
            quitAt = Clock::now();
            if (c.signal == 0) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                EXPECT_TRUE(push(quit));
            } else if (c.full) {
                std::raise(c.signal);
            } else {
                sender = std::thread([sig = c.signal] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    ::kill(::getpid(), sig);
                });
            }
        };
        ASSERT_EQ(platform_->run(*stage_, o), 0);
        const double took = msSince(quitAt);
        if (sender.joinable()) sender.join();
        EXPECT_LT(took, 1000.0) << "the game went on for " << took << " ms after it was told to quit";
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what was left behind the quit
    }
}

// 60000 queued events with no quit among them are worked through in well
// under a second, and the 12000 F11s among them make one full-screen toggle
// at most (an even number in one pass: none), not a toggle each.
TEST_F(PromptQuit, AFloodOfEventsIsWorkedThroughWithoutATogglePerKey) {
    WindowOptions o = options();
    Clock::time_point floodAt{};
    double drained = -1;
    // Every full-screen toggle resizes the window; SDL reports each as it happens.
    int resizes = 0;
    const SDL_EventFilter countResizes = [](void* n, SDL_Event* e) {
        if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_RESIZED) ++*static_cast<int*>(n);
        return 0;
    };
    o.beforeEvents = [&](int pass, SDL_Window* w) {
        if (pass == 3) {
            SDL_AddEventWatch(countResizes, &resizes);
            EXPECT_EQ(pushFlood(w, 60'000), 60'000);
            floodAt = Clock::now();
        } else if (pass > 3 && drained < 0 && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
            drained = msSince(floodAt);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            push(quit);
        }
    };
    ASSERT_EQ(platform_->run(*stage_, o), 0);
    SDL_DelEventWatch(countResizes, &resizes);
    ASSERT_GE(drained, 0) << "the queue was never empty";
    EXPECT_LT(drained, 1000.0) << "60000 events took " << drained << " ms";
    EXPECT_LE(resizes, 2) << "the F11s were toggled one by one";
}

}  // namespace
}  // namespace lk
