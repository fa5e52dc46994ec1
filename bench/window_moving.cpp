// The game in a real window while a little of it moves, for bench/window.sh:
// room 71's looping fan shadow, step dials turning with their glow (tapped
// again as each turn ends), and the level select's pages turning (a large
// change, for contrast). Each scene settles, then is held for a stretch while
// the process's CPU time is measured. One line per scene on stdout,
// "scene NAME CPU_PERCENT FROM_US TO_US"; the frame times in that stretch
// come from LATCHKEY_FRAME_LOG. LATCHKEY_REDRAW=full|partial picks the
// compositor's way of redrawing.
//   window_moving [--hold SECONDS] [--size W H] [--data-dir DIR] [--sweep] [--software]
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/frame_log.h"
#include "window_game.h"
#include "runtime/clip.h"

namespace {

int64_t cpuUs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (int64_t(u.ru_utime.tv_sec) + u.ru_stime.tv_sec) * 1'000'000 + u.ru_utime.tv_usec + u.ru_stime.tv_usec;
}

lk::Clip* find(lk::Stage& s, const std::string& path) {
    lk::Clip* c = &s.root();
    size_t from = 0;
    while (c) {
        const size_t dot = path.find('.', from);
        c = c->child(path.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    return c;
}

// Presses and releases at the centre of the clip's bounds, as a finger would.
bool tap(lk::Stage& s, const std::string& path) {
    lk::Clip* c = find(s, path);
    if (!c || !c->visible()) return false;
    const lk::Rect r = c->stageBounds();
    s.pointerDown(r.centre());
    s.pointerUp(r.centre());
    return true;
}

// A scene: what starts it, and what keeps it moving (called on every pass
// when the last call asked; returns the ms until it wants the next call).
struct Scene {
    std::string name;
    std::function<void(lk::Stage&)> begin;
    std::function<int64_t(lk::Stage&)> keepMoving;
};

}  // namespace

int main(int argc, char** argv) {
    double hold = 4;
    std::string dataDir = "/tmp/latchkey-window-moving";
    lk::WindowOptions window;
    bool sweep = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--hold" && i + 1 < argc) hold = std::atof(argv[++i]);
        else if (a == "--data-dir" && i + 1 < argc) dataDir = argv[++i];
        else if (a == "--sweep") sweep = true;
        else if (a == "--software") window.software = true;
        else if (a == "--size" && i + 2 < argc) {
            window.width = std::atoi(argv[++i]);
            window.height = std::atoi(argv[++i]);
        }
    }
    bench::WindowGame launched;
    if (!launched.start(dataDir)) return 1;
    lk::SdlPlatform& platform = launched.platform;
    lk::AppContext& app = launched.app;
    lk::Stage* stage = launched.stage.get();

    auto go = [&](const std::string& label) { launched.go(*stage, label); };
    int taps = 0;
    std::vector<Scene> scenes{
        {"room_71_fan", [&](lk::Stage&) { go("s71"); }, nullptr},
        {"step_dials",
         [&](lk::Stage& s) {
             go("s1");
             auto dials = s.create("Symbol18copy17_2096", "bench_dials");
             dials->setX(240);
             dials->setY(470);
             if (lk::Clip* game = find(s, "gameMc")) game->addChild(dials);
         },
         // Each turn takes 300 ms; the next tap comes as it ends.
         [&](lk::Stage& s) {
             tap(s, "gameMc.bench_dials.b" + std::to_string(taps++ % 5 + 1));
             return int64_t(320);
         }},
        {"level_select_pages", [&](lk::Stage&) { go("inst"); },
         // A page turns in about a second; on, and back again.
         [&](lk::Stage& s) {
             const bool on = taps++ % 2 == 0;
             if (!tap(s, on ? "gameMc.btn2" : "gameMc.btn1")) tap(s, on ? "gameMc.btn1" : "gameMc.btn2");
             return int64_t(1100);
         }},
    };

    // --sweep: instead, a translucent panel the width of the stage and a
    // share of its height sliding a pixel a frame over room 1, for share after
    // share: where repainting in part stops paying.
    if (sweep) {
        scenes.clear();
        for (int percent : {10, 25, 40, 55, 70, 85}) {
            auto x = std::make_shared<double>(240);
            scenes.push_back({"panel_" + std::to_string(percent) + "%",
                              [&, percent, x](lk::Stage& s) {
                                  go("s1");
                                  auto panel = s.create("probe", "bench_panel");
                                  panel->setWidth(480);
                                  panel->setHeight(800 * percent / 100.0);
                                  panel->setX(*x);
                                  panel->setY(400);
                                  panel->setAlpha(0.6);
                                  if (lk::Clip* game = find(s, "gameMc")) game->addChild(panel);
                              },
                              [&, x](lk::Stage& s) {
                                  *x = *x == 240 ? 241 : 240;
                                  if (lk::Clip* p = find(s, "gameMc.bench_panel")) p->setX(*x);
                                  return int64_t(16);
                              }});
        }
    }

    constexpr int64_t kSettleUs = 1'500'000;
    const int64_t holdUs = static_cast<int64_t>(hold * 1e6);
    enum class Phase { Menu, Begin, Settling, Measuring } phase = Phase::Menu;
    size_t at = 0;
    int64_t phaseStart = 0, cpuAt = 0, nextMoveUs = 0;
    window.afterFirstFrame = [&app] { app.readDeferredLibrariesInBackground(); };
    window.driver = [&](lk::Stage& s) -> int64_t {
        const int64_t now = lk::FrameLog::nowUs();
        switch (phase) {
        case Phase::Menu:  // the menu is about to be drawn; the rest of the art is read meanwhile
            phaseStart = now;
            phase = Phase::Begin;
            return kSettleUs / 1000;
        case Phase::Begin:
            if (now - phaseStart < kSettleUs) return (kSettleUs - (now - phaseStart)) / 1000 + 1;
            if (at >= scenes.size()) return -1;
            scenes[at].begin(s);
            phaseStart = nextMoveUs = now;
            phase = Phase::Settling;
            break;
        case Phase::Settling:
            if (now - phaseStart < kSettleUs) break;
            phase = Phase::Measuring;
            phaseStart = now;
            cpuAt = cpuUs();
            break;
        case Phase::Measuring:
            if (now - phaseStart < holdUs) break;
            std::printf("scene %s %.1f %lld %lld\n", scenes[at].name.c_str(),
                        100.0 * double(cpuUs() - cpuAt) / double(now - phaseStart), static_cast<long long>(phaseStart),
                        static_cast<long long>(now));
            std::fflush(stdout);
            ++at;
            phase = Phase::Begin;
            phaseStart = now - kSettleUs;
            return 1;
        }
        const Scene& sc = scenes[at];
        if (sc.keepMoving && now >= nextMoveUs) nextMoveUs = now + sc.keepMoving(s) * 1000;
        const int64_t phaseLeft = (phase == Phase::Settling ? kSettleUs : holdUs) - (now - phaseStart);
        int64_t wakeUs = phaseLeft;
        if (sc.keepMoving) wakeUs = std::min(wakeUs, nextMoveUs - now);
        return std::max<int64_t>(1, wakeUs / 1000 + 1);
    };
    return platform.run(*stage, window);
}
