// The game on a real device: a resizable window with the stage letterboxed
// and sharp on high-DPI screens, touch or mouse as the one pointer, sounds,
// links and keep-awake. The app makes the platform (it is the stage's
// Services), builds and starts the stage on it, then calls run(), which plays
// until the window closes (or Escape, when the game has no screen to go back
// to). F11 and Alt+Enter toggle full screen. displayAvailable() tells the app
// whether to open a window at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <functional>
#include <string>

#include "platform/input_note.h"
#include "runtime/services.h"
#include "runtime/stage.h"

struct SDL_Window;

namespace lk {

class SoundPlayer;

struct WindowOptions {
    std::string title = "Latchkey";
    int width = 432, height = 720;  // window points; the stage's aspect, shrunk to fit the screen
    bool software = false;          // use SDL's software renderer even when a GPU one exists
    int maxFrames = 0;              // quit after this many passes of the loop, drawn or not (0: until closed)
    // Runs once, right after the first frame is on screen: time for work the
    // first screen does not need (the game reads the rest of its art then).
    std::function<void()> afterFirstFrame;

    // Where the window's size is kept between runs (platform/window_settings.h);
    // empty: always the size above.
    std::filesystem::path sizeFile;
    std::string iconSymbol = "app_icon";  // the library symbol drawn as the window's icon
    // What the title should say now (the game and the room); asked every
    // frame, set when it changes. Null: `title` throughout.
    std::function<std::string()> titleNow;
    // Escape: the game goes back one screen. Returns false when there is none
    // to go back to, and the window closes. Null: Escape closes the window.
    std::function<bool()> onBackKey;
    // Hears every input given to the stage, and the back and screenshot keys.
    InputListener onInput;
    // Step the clock a whole frame at a time, with input between frames only,
    // so a recording of the inputs plays back frame for frame.
    bool wholeFrames = false;
    // For tests: play on SDL's dummy or offscreen video driver, and be called
    // before each pass reads its events (to push SDL events of their own).
    bool hiddenDisplayOk = false;
    std::function<void(int pass, SDL_Window* window)> beforeEvents;
    // Called on every pass of the loop, after input and before drawing, for
    // a benchmark that plays the game by itself. Returns the ms until it
    // wants its next call (the loop then wakes by then at the latest), or a
    // negative number to close the window.
    std::function<int64_t(Stage&)> driver;
};

// Whether SDL can open windows on a real display (not its dummy or offscreen
// driver). Starts and stops the video subsystem to find out; the game does not
// ask first, it opens the window and falls back when run() cannot.
bool displayAvailable();

class SdlPlatform final : public Services {
public:
    // Audio opens (and the library's sounds load) on a thread of its own once
    // the window's first frame is shown; sounds asked for before it is open
    // are not played. No device means a warning, silence and the game's
    // no-sound notice between two frames, never a failure.
    explicit SdlPlatform(const Library& library, WarningSink warn = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void playSound(const std::string& name) override;
    void stopAllSounds() override;
    void openUrl(const std::string& url) override;  // a failure is reported, not raised
    void setKeepAwake(bool keepAwake) override;
    bool soundAvailable() const override;  // false once no audio device could be opened

    // Opens the window and plays `stage` (already started, built on this
    // platform) until quit. Returns 0, or 1 after reporting why no window
    // could be opened (nothing has been shown then).
    int run(Stage& stage, const WindowOptions& options = {});

    // Starts opening audio beside the game (run() does, after its first
    // frame); later calls do nothing.
    void openSound();
    // Blocks until an opening under way has finished and takes it over,
    // telling the game when there is no device (run() does so itself).
    void waitForSound();

private:
    void applyKeepAwake() const;
    SoundPlayer& sound();  // the player, made (not opened) on first use
    // Takes over a finished opening (`wait`: waits for it); with no device,
    // `note` hears it and then the game is told. On the game's thread only.
    void settleSound(bool wait, const InputListener& note);

    const Library& library_;
    WarningSink warn_;
    std::unique_ptr<SoundPlayer> sound_;
    bool keepAwake_ = false;
    bool videoUp_ = false;
};

}  // namespace lk
