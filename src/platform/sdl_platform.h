// The game on a real device: a resizable window with the stage letterboxed
// and sharp on high-DPI screens, touch or mouse as the one pointer, sounds,
// links and keep-awake. The app makes the platform (it is the stage's
// Services), builds and starts the stage on it, then calls run(), which plays
// until Escape or the window closes. displayAvailable() tells the app whether
// to open a window at all.
#pragma once

#include <memory>
#include <functional>
#include <string>

#include "runtime/services.h"
#include "runtime/stage.h"

namespace lk {

class SoundPlayer;

struct WindowOptions {
    std::string title = "Latchkey";
    int width = 432, height = 720;  // window points; the stage's aspect, shrunk to fit the screen
    bool software = false;          // use SDL's software renderer even when a GPU one exists
    int maxFrames = 0;              // quit after this many displayed frames (0: until closed)
    // Runs once, right after the first frame is on screen: time for work the
    // first screen does not need (the game reads the rest of its art then).
    std::function<void()> afterFirstFrame;
};

// Whether SDL can open windows on a real display (not its dummy or offscreen
// driver). Starts and stops the video subsystem to find out.
bool displayAvailable();

class SdlPlatform final : public Services {
public:
    // Opens audio and loads the library's sounds; no device means a warning
    // and silence, never a failure.
    explicit SdlPlatform(const Library& library, WarningSink warn = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void playSound(const std::string& name) override;
    void stopAllSounds() override;
    void openUrl(const std::string& url) override;  // a failure is reported, not raised
    void setKeepAwake(bool keepAwake) override;

    // Opens the window and plays `stage` (already started, built on this
    // platform) until quit. Returns 0, or 1 after reporting why no window
    // could be opened.
    int run(Stage& stage, const WindowOptions& options = {});

private:
    void applyKeepAwake() const;

    const Library& library_;
    WarningSink warn_;
    std::unique_ptr<SoundPlayer> sound_;
    bool keepAwake_ = false;
    bool videoUp_ = false;
};

}  // namespace lk
