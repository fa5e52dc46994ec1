// latchkey: the game. With a display it opens the window and plays; without
// one it says so on one line and plays a short attract demo headless,
// leaving screenshots under out/. A document without a game root shows the
// showcase scene instead of the game.
//   latchkey [--assets DIR] [--data-dir DIR] [--ads house|unsupported] [--frames N] [--showcase] [--record FILE.scn]
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "app/shared/app_context.h"
#include "app/shared/command_line.h"
#include "app/shared/message_text.h"
#include "app/shared/recorder.h"
#include "app/shared/showcase.h"
#include "app/shared/window_title.h"
#include "core/game_bridge.h"
#include "platform/headless_platform.h"
#include "platform/sdl_platform.h"
#include "platform/window_settings.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: latchkey [--assets DIR] [--data-dir DIR] [--ads house|unsupported] [--frames N] [--showcase]\n"
    "                [--record FILE.scn]\n"
    "  --assets DIR    the assets folder (default: $LATCHKEY_ASSETS, else the one beside the sources)\n"
    "  --data-dir DIR  where progress is kept (default: $XDG_DATA_HOME/latchkey or ~/.local/share/latchkey)\n"
    "  --ads KIND      house: the game's own ad panels (default); unsupported: a device without ads\n"
    "  --frames N      quit after N displayed frames (for smoke tests)\n"
    "  --showcase      show the art library's showcase scene over the game\n"
    "  --record FILE   write every input as a scenario script, for latchkey-run FILE to play again\n"
    "keys: Escape goes back a screen (on the menu: quits), F11 or Alt+Enter full screen,\n"
    "      F12 marks a screenshot in a recording\n";

// The player's progress lives where the desktop keeps application data.
fs::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "latchkey";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/latchkey";
    return fs::path("latchkey-data");
}

int usageError(const std::string& why) { return lk::usageError("latchkey", kUsage, why); }

// A player gets new shuffles every launch; the attract demo and the tests
// keep the fixed seed so their pictures repeat.
uint64_t freshSeed() {
    std::random_device device;
    return (uint64_t(device()) << 32) ^ device();
}

// Builds and starts a stage on `services`: the game, with the showcase over
// it when asked for (or alone, on a document without a game root).
std::unique_ptr<lk::Stage> startStage(lk::AppContext& app, lk::GameBridge& bridge, lk::Services& services,
                                      bool showcase = false, std::optional<uint64_t> seed = {}) {
    auto stage = app.makeStage(services);
    if (seed) stage->random().seed(*seed);
    bridge.onStart(*stage);
    stage->start();
    if (showcase || app.library().document.rootSymbol.empty()) lk::showShowcase(*stage);
    return stage;
}

// The attract demo: the first screen, then (in the game) the level select
// and the first room, a second apart, each left as a screenshot. It keeps
// its progress in the folder given with --data-dir; without one, in a fresh
// folder of its own under out/, so the player's progress is untouched.
int attractDemo(lk::AppContext& app, lk::GameBridge& bridge, lk::LaunchSettings launch, bool dataDirGiven) {
    static const char* const kShots[] = {"", "inst", "s1"};  // where the game is sent before each shot
    const fs::path out = "out";
    std::error_code ec;
    if (!dataDirGiven) {
        launch.dataDir = out / "attract-data";
        fs::remove_all(launch.dataDir, ec);
    }
    fs::create_directories(out, ec);
    if (!ec) fs::create_directories(launch.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "latchkey: cannot make %s: %s\n", launch.dataDir.string().c_str(), ec.message().c_str());
        return 1;
    }
    bridge.configure(launch);
    lk::HeadlessPlatform platform(app.library(), lk::warnToStderr);
    auto stage = startStage(app, bridge, platform);

    std::string written;
    int shot = 0;
    for (const char* label : kShots) {
        // On the showcase there is no game to send anywhere: it just plays on.
        if (*label) bridge.gotoLabel(*stage, label);
        if (shot > 0) {
            // A second of play, a frame at a time as on a device.
            const int frames = static_cast<int>(stage->frameRate() + 0.5);
            for (int f = 0; f < frames; ++f) stage->advanceFrames(1);
        }
        const std::string file = (out / ("attract-" + std::to_string(++shot) + ".png")).string();
        if (std::string error = platform.screenshot(*stage, file); !error.empty()) {
            std::fprintf(stderr, "latchkey: %s\n", error.c_str());
            return 1;
        }
        written += (written.empty() ? "" : " ") + file;
    }
    std::printf("latchkey: attract demo screenshots: %s\n", written.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assetsFlag, dataDir, ads = "house", recordFile;
    bool showcase = false;
    lk::WindowOptions window;
    lk::CommandLine line(argc, argv, "latchkey", kUsage);
    while (line.nextOwn(assetsFlag, dataDir)) {
        const std::string& arg = line.arg();
        auto value = [&line](std::string& out) { return line.value(out); };
        if (arg == "--ads") {
            if (!value(ads) || (ads != "house" && ads != "unsupported"))
                return usageError("--ads takes house or unsupported");
        } else if (arg == "--record") {
            if (!value(recordFile) || recordFile.empty()) return usageError("--record needs a file to write");
        } else if (arg == "--showcase") {
            showcase = true;
        } else if (arg == "--frames") {
            std::string n;
            if (!value(n) || n.empty()) return usageError("--frames needs a number");
            // In digits, and refused past what the loop counts, not wrapped round.
            const auto frames = lk::parseWhole(n);
            if (!frames || *frames < 1 || *frames > uint64_t(INT32_MAX))
                return usageError("--frames needs a whole number from 1 to " + std::to_string(INT32_MAX) + ", not '" +
                                  lk::shownText(n) + "'");
            window.maxFrames = static_cast<int>(*frames);
        } else {
            return usageError("unknown argument '" + arg + "'");
        }
    }
    if (line.exitCode()) return *line.exitCode();

    if (!recordFile.empty() && showcase) return usageError("--record plays the game; the showcase is not recorded");

    auto bridge = lk::makeGameBridge();
    const std::string assetsDir = lk::resolveAssetsDir(assetsFlag);
    lk::AppContext app(assetsDir, *bridge);  // every error is on stderr by now
    if (!app.ok()) {
        std::fprintf(stderr, "latchkey: the assets in %s have %zu error(s), listed above; not starting\n",
                     assetsDir.c_str(), app.errors().size());
        return 1;
    }

    lk::LaunchSettings launch;
    launch.dataDir = dataDir.empty() ? defaultDataDir() : fs::path(dataDir);
    launch.ads = ads == "house" ? lk::LaunchSettings::Ads::House : lk::LaunchSettings::Ads::Unsupported;
    launch.warn = lk::warnToStderr;
    bridge->configure(launch);

    // Without a window the attract demo plays headless; a recording needs a
    // window, so it fails instead and records nothing.
    auto withoutWindow = [&](const char* noWindow, const char* why) {
        if (!recordFile.empty()) {
            std::fprintf(stderr, "latchkey: --record needs a window to play in, and %s; nothing recorded\n", noWindow);
            return 1;
        }
        std::printf("latchkey: %s; playing the attract demo headless instead\n", why);
        std::fflush(stdout);
        return attractDemo(app, *bridge, launch, !dataDir.empty());
    };
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(x11 && *x11) && !(wayland && *wayland))
        return withoutWindow("there is none", "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");

    // Nothing is written yet: a game that gets no window leaves FILE as it was.
    lk::Recorder recorder;
    if (!recordFile.empty()) {
        if (const std::string e = recorder.prepare(recordFile); !e.empty()) {
            std::fprintf(stderr, "latchkey: %s\n", e.c_str());
            return 1;
        }
        recorder.onFailure = [](const std::string& why) { std::fprintf(stderr, "latchkey: %s\n", why.c_str()); };
    }

    // The window is opened straight away; only when that fails (the reason is
    // on stderr by then) does the headless demo play instead.
    {
        lk::SdlPlatform platform(app.library(), lk::warnToStderr);
        const uint64_t seed = freshSeed();
        auto stage = startStage(app, *bridge, platform, showcase, seed);
        // The menu is up: read the rooms' and puzzles' art now, beside the frame loop.
        window.afterFirstFrame = [&app, &recorder, &recordFile] {
            app.readDeferredLibrariesInBackground();
            // The game is on screen: now the recording's file is made.
            if (!recordFile.empty())
                if (const std::string e = recorder.open(); !e.empty())
                    std::fprintf(stderr, "latchkey: %s\n", e.c_str());
        };
        window.sizeFile = launch.dataDir / lk::kWindowSizeFile;
        window.titleNow = [&stage] { return lk::windowTitle(*stage); };
        window.onBackKey = [&bridge, &stage] { return bridge->goBack(*stage) != lk::BackStep::Quit; };
        if (!recordFile.empty()) {
            // Audio is not open yet: a device without sound shows up later,
            // as a `sound none` at the frame the game heard it.
            recorder.begin(lk::describeStart(*bridge, ads, seed, platform.soundAvailable()), *stage);
            window.wholeFrames = true;
            window.onInput = [&recorder](const lk::InputNote& n) { recorder.note(n); };
        }
        const int rc = platform.run(*stage, window);
        if (rc == 0) {
            if (recordFile.empty()) return 0;
            const std::string said = recorder.finish();
            // A recording that could not be written in full fails the run,
            // as it was said when it happened.
            std::fprintf(recorder.failed() ? stderr : stdout, "latchkey: %s\n", said.c_str());
            return recorder.failed() ? 1 : 0;
        }
    }
    return withoutWindow("none opened", "the display cannot be opened");
}
