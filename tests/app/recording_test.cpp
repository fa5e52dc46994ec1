// The desktop game through the windowed platform's own event path, on SDL's
// dummy video driver: SDL events pushed into SDL's queue are what a player's
// clicks, keys and focus changes would be. A game recorded that way is then
// played again headless by latchkey-run and must end in the same state and
// the same picture. The keys of the desktop (Escape, the kept window size)
// and a machine without sound are played the same way.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/scoped_env.h"
#include "app/shared/app_context.h"
#include "app/shared/recorder.h"
#include "app/shared/window_title.h"
#include "core/game_bridge.h"
#include "platform/headless_platform.h"
#include "platform/letterbox.h"
#include "platform/sdl_platform.h"
#include "platform/window_settings.h"
#include "../file_text.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

// The desktop game on SDL's dummy drivers, in a data folder of its own.
class DesktopGame : public ::testing::Test {
protected:
    DesktopGame() : video_("SDL_VIDEODRIVER", "dummy"), audio_("SDL_AUDIODRIVER", "dummy") {}

    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("latchkey-desktop-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        bridge_ = makeGameBridge();
        app_ = std::make_unique<AppContext>(LATCHKEY_DEFAULT_ASSETS, *bridge_);
        ASSERT_TRUE(app_->ok());
        LaunchSettings launch;
        launch.dataDir = dir_ / "data";
        launch.ads = LaunchSettings::Ads::House;
        launch.warn = [this](const std::string& m) { warnings_.push_back(m); };
        bridge_->configure(launch);
    }
    void TearDown() override {
        stage_.reset();
        platform_.reset();
        if (!std::getenv("LATCHKEY_KEEP_TEST_FILES")) fs::remove_all(dir_);
    }

    // Starts the game on the windowed platform as the game's main does.
    void startGame(uint64_t seed) {
        platform_ =
            std::make_unique<SdlPlatform>(app_->library(), [this](const std::string& m) { warnings_.push_back(m); });
        stage_ = app_->makeStage(*platform_);
        stage_->random().seed(seed);
        bridge_->onStart(*stage_);
        stage_->start();
    }

    WindowOptions windowOptions() {
        WindowOptions o;
        o.hiddenDisplayOk = true;
        o.software = true;
        o.onBackKey = [this] { return bridge_->goBack(*stage_) != BackStep::Quit; };
        return o;
    }

    Clip& clip(const std::string& path) {
        Clip* c = stage_->root().find(path);
        if (!c) ADD_FAILURE() << "no clip " << path;
        return c ? *c : stage_->root();
    }

    // ---- SDL events, as the player's devices would send them ---------------
    // The window point over a stage point, through the letterbox the platform draws with.
    // Plays the recorded script (which ends with `screenshot final.png`) in
    // latchkey-run, into dir_/out, and requires its last picture to be the
    // window's stage as it is now, byte for byte.
    void replayHeadlessAndCompare(const fs::path& script) {
        HeadlessPlatform painter(app_->library());
        ASSERT_EQ(painter.screenshot(*stage_, (dir_ / "window.png").string()), "");
        const fs::path out = dir_ / "out";
        const std::string command = std::string("'") + LATCHKEY_RUN_EXE + "' --assets '" + LATCHKEY_DEFAULT_ASSETS +
                                    "' --data-dir '" + (dir_ / "replay-data").string() + "' --fresh-data --out '" +
                                    out.string() + "' '" + script.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << readAll(script);
        EXPECT_TRUE(readAll(out / "final.png") == readAll(dir_ / "window.png"))
            << "the headless game's last picture differs from the window's";
    }

    static void toWindow(SDL_Window* w, Point stagePoint, int& x, int& y) {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(w, &ww, &wh);
        SDL_GetRendererOutputSize(SDL_GetRenderer(w), &ow, &oh);
        const Point out = Letterbox::fit(ow, oh, 480, 800).toOutput(stagePoint);
        x = static_cast<int>(std::lround(out.x * ww / ow));
        y = static_cast<int>(std::lround(out.y * wh / oh));
    }
    static void mouse(SDL_Window* w, Uint32 type, Point at) {
        SDL_Event e{};
        int x = 0, y = 0;
        toWindow(w, at, x, y);
        if (type == SDL_MOUSEMOTION) {
            e.motion = {type, SDL_GetTicks(), SDL_GetWindowID(w), 0, 0, x, y, 0, 0};
        } else {
            e.button.type = type;
            e.button.windowID = SDL_GetWindowID(w);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    static void click(SDL_Window* w, Point at) {
        mouse(w, SDL_MOUSEMOTION, at);
        mouse(w, SDL_MOUSEBUTTONDOWN, at);
        mouse(w, SDL_MOUSEBUTTONUP, at);
    }
    static void key(SDL_Window* w, SDL_Keycode k, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.key.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(w);
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    static void windowEvent(SDL_Window* w, Uint8 event) {
        SDL_Event e{};
        e.window.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(w);
        e.window.event = event;
        SDL_PushEvent(&e);
    }
    Point centre(const std::string& path) { return clip(path).stageBounds().centre(); }

    ScopedEnv video_, audio_;
    fs::path dir_;
    std::vector<std::string> warnings_;
    std::unique_ptr<GameBridge> bridge_;
    std::unique_ptr<AppContext> app_;
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<Stage> stage_;
};

// The player's plan, pass by pass of the window's loop: the menu, the card,
// room 1, a focus change that pauses, the pause closed, F12, Escape back to
// the level select, a swipe there, and the pointer leaving the window.
TEST_F(DesktopGame, ARecordingOfPlayInTheWindowPlaysTheSameHeadless) {
    constexpr uint64_t kSeed = 4242;
    startGame(kSeed);
    Recorder recorder;
    const fs::path script = dir_ / "play.scn";
    ASSERT_EQ(recorder.open(script), "");
    recorder.begin(describeStart(*bridge_, "house", kSeed, platform_->soundAvailable()), *stage_);

    std::map<int, std::function<void(SDL_Window*)>> plan = {
        {2, [&](SDL_Window* w) { click(w, centre("gameMc.play_btn")); }},
        {6, [&](SDL_Window* w) { click(w, centre("gameMc.start_btn")); }},
        {10, [&](SDL_Window* w) { click(w, centre("gameMc.level_mc.a1")); }},
        {14, [&](SDL_Window* w) { windowEvent(w, SDL_WINDOWEVENT_FOCUS_LOST); }},
        {16, [&](SDL_Window* w) { windowEvent(w, SDL_WINDOWEVENT_FOCUS_GAINED); }},
        {20, [&](SDL_Window* w) { click(w, centre("pauseMclip.back_btn")); }},
        {24, [&](SDL_Window* w) { key(w, SDLK_F12); }},
        {26, [&](SDL_Window* w) { key(w, SDLK_ESCAPE); }},
        // A swipe to the left, pressed between the room buttons, onto the next page.
        {30, [&](SDL_Window* w) { mouse(w, SDL_MOUSEBUTTONDOWN, {366, 388}); }},
        {31, [&](SDL_Window* w) { mouse(w, SDL_MOUSEMOTION, {300, 389}); }},
        {32, [&](SDL_Window* w) { mouse(w, SDL_MOUSEMOTION, {230, 390}); }},
        {33, [&](SDL_Window* w) { mouse(w, SDL_MOUSEMOTION, {160, 391}); }},
        {34, [&](SDL_Window* w) { mouse(w, SDL_MOUSEBUTTONUP, {110, 392}); }},
        {40, [&](SDL_Window* w) { windowEvent(w, SDL_WINDOWEVENT_LEAVE); }},
    };
    WindowOptions o = windowOptions();
    o.wholeFrames = true;
    o.onInput = [&recorder](const InputNote& n) { recorder.note(n); };
    o.maxFrames = 60;
    std::vector<std::string> seen;  // the screen after each planned step, for the failure message
    o.beforeEvents = [&](int pass, SDL_Window* w) {
        // Real time passes between steps, so the clock steps whole frames
        // in between and timers and tweens run as they would for a player.
        SDL_Delay(12);
        if (auto it = plan.find(pass); it != plan.end()) it->second(w);
        if (plan.count(pass - 1)) seen.push_back(clip("gameMc").label());
    };
    ASSERT_EQ(platform_->run(*stage_, o), 0);
    const std::string said = recorder.finish();
    EXPECT_NE(said.find(script.string()), std::string::npos) << said;

    // The window's game went where the plan took it.
    std::string trail;
    for (const auto& s : seen) trail += s + " ";
    ASSERT_EQ(clip("gameMc").label(), "inst") << trail;
    EXPECT_EQ(clip("pauseMclip").frame(), 1) << trail;
    EXPECT_NE(clip("gameMc.level_mc").x(), 960) << "the swipe should have moved the page";
    EXPECT_GT(stage_->tickCount(), 10u);

    const std::string text = readAll(script);
    for (const char* line : {"ads house\n", "seed 4242\n", "store game_level 1\n", "start\n", "deactivate\n",
                             "activate\n", "key escape\n", "screenshot \"play-1.png\"\n", "leave\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " missing from:\n" << text;

    // What the window's game ended as, for the headless game to match.
    std::ofstream(script, std::ios::app) << "expect gameMc.label == \"" << clip("gameMc").label() << "\"\n"
                                         << "expect gameMc.level_mc.x == " << clip("gameMc.level_mc").x() << "\n"
                                         << "expect gameMc.level_mc.playing == "
                                         << (clip("gameMc.level_mc").playing() ? "true" : "false") << "\n"
                                         << "expect pauseMclip.frame == " << clip("pauseMclip").frame() << "\n"
                                         << "expect input == " << (bridge_->inputOn().value_or(false) ? "on" : "off")
                                         << "\n"
                                         << "screenshot final.png\n";
    replayHeadlessAndCompare(script);
    EXPECT_TRUE(fs::exists(dir_ / "out" / "play-1.png"));
}

// Escape goes back one screen at a time and closes the game on the menu; the
// title names the room while one is played; F11 and Alt+Enter toggle full
// screen; the window opens at the size kept from the last run and keeps the
// new one.
TEST_F(DesktopGame, EscapeStepsBackToTheMenuThenClosesAndTheWindowSizeIsKept) {
    startGame(1);
    ASSERT_EQ(writeWindowSize(dir_ / "data" / kWindowSizeFile, {330, 560}), "");
    ASSERT_EQ(bridge_->gotoLabel(*stage_, "s1"), "");
    WindowOptions o = windowOptions();
    o.sizeFile = dir_ / "data" / kWindowSizeFile;
    o.maxFrames = 100;
    o.titleNow = [this] { return windowTitle(*stage_); };
    std::vector<std::string> labels, titles;
    int passes = 0;
    o.beforeEvents = [&](int pass, SDL_Window* w) {
        passes = pass + 1;
        if (pass == 1) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(w, &ww, &wh);
            EXPECT_EQ(ww, 330);
            EXPECT_EQ(wh, 560);
            SDL_SetWindowSize(w, 300, 500);
        }
        // F11 into full screen, Alt+Enter out again; full screen is not the
        // size kept for the next run.
        const bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (pass == 3) key(w, SDLK_F11);
        if (pass == 4) {
            EXPECT_TRUE(full);
            key(w, SDLK_RETURN, KMOD_LALT);
        }
        if (pass == 5) { EXPECT_FALSE(full); }
        if (pass % 4 == 2) {
            labels.push_back(clip("gameMc").label());
            titles.push_back(SDL_GetWindowTitle(w));
            key(w, SDLK_ESCAPE);
        }
    };
    ASSERT_EQ(platform_->run(*stage_, o), 0);
    EXPECT_EQ(labels, (std::vector<std::string>{"s1", "inst", "menu"}));
    EXPECT_EQ(titles, (std::vector<std::string>{"Latchkey - Room 1", "Latchkey", "Latchkey"}));
    EXPECT_EQ(clip("gameMc").label(), "menu");
    EXPECT_LT(passes, 20) << "Escape on the menu should have closed the window";
    EXPECT_EQ(readWindowSize(o.sizeFile, {}), (WindowSize{300, 500}));
}

// No audio device, found once the window's first frame is shown: the toggle
// shows on until then, turns off when the game hears it, and a tap on it
// afterwards keeps it off. The recording says at which frame that came, and
// plays back headless to the same toggle and the same picture.
TEST_F(DesktopGame, WithoutAnAudioDeviceTheToggleTurnsOffAfterTheFirstFrameAndTheRecordingSaysWhen) {
    ScopedEnv noAudio("SDL_AUDIODRIVER", "no_such_audio_driver");
    constexpr uint64_t kSeed = 7;
    startGame(kSeed);
    EXPECT_TRUE(platform_->soundAvailable()) << "nothing is known of the device before the first frame";
    EXPECT_TRUE(warnings_.empty()) << "audio must not open before the first frame";
    EXPECT_EQ(clip("sound_mc").frame(), 1);
    Recorder recorder;
    const fs::path script = dir_ / "no-sound.scn";
    ASSERT_EQ(recorder.open(script), "");
    recorder.begin(describeStart(*bridge_, "house", kSeed, platform_->soundAvailable()), *stage_);

    WindowOptions o = windowOptions();
    o.wholeFrames = true;
    o.onInput = [&recorder](const InputNote& n) { recorder.note(n); };
    o.maxFrames = 400;  // only if the notice never comes
    int firstFramePass = -1, tapPass = -1;
    o.afterFirstFrame = [&] { firstFramePass = 0; };
    o.beforeEvents = [&](int pass, SDL_Window* w) {
        SDL_Delay(12);
        if (firstFramePass == 0) firstFramePass = pass;
        if (tapPass < 0 && clip("sound_mc").frame() == 2) {
            click(w, centre("sound_mc"));
            tapPass = pass;
        }
        if (tapPass >= 0 && pass == tapPass + 4) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    ASSERT_EQ(platform_->run(*stage_, o), 0);
    recorder.finish();
    ASSERT_GE(tapPass, 0) << "the toggle never turned off";
    EXPECT_GT(tapPass, firstFramePass) << "the notice came before the first frame was shown";
    EXPECT_FALSE(platform_->soundAvailable());
    EXPECT_EQ(clip("sound_mc").frame(), 2);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("sound off"), std::string::npos) << warnings_[0];

    const std::string text = readAll(script);
    const size_t start = text.find("start\n"), none = text.find("sound none\n"), press = text.find("pressxy");
    ASSERT_NE(none, std::string::npos) << text;
    EXPECT_LT(start, none) << "the device said it had no sound after the game started:\n" << text;
    EXPECT_LT(none, press) << "and before the tap on the toggle:\n" << text;

    std::ofstream(script, std::ios::app) << "expect sound_mc.frame == 2\n"
                                         << "screenshot final.png\n";
    replayHeadlessAndCompare(script);
}

}  // namespace
}  // namespace lk
