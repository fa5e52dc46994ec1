// The game in a real window, played by itself for bench/window.sh: it holds
// each still screen (the menu, the level select, room 1, the pause overlay)
// for a stretch and measures the process's CPU time over it, then enters every
// room once and reports the resident memory as it goes. One line per figure
// on stdout ("cpu SCREEN PERCENT", "rss AFTER KB", "room N STEADY_US" for the
// moment each room was entered); the frame times come from LATCHKEY_FRAME_LOG.
//   window_tour [--hold SECONDS] [--rooms N] [--data-dir DIR]
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/frame_log.h"
#include "window_game.h"

namespace {

int64_t cpuUs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (int64_t(u.ru_utime.tv_sec) + u.ru_stime.tv_sec) * 1'000'000 + u.ru_utime.tv_usec + u.ru_stime.tv_usec;
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// One step of the tour: what to do when it begins, how long to let the
// screen settle, and how long to measure it (0: no CPU figure).
struct Step {
    std::string name;
    std::function<void(lk::Stage&)> begin;
    int64_t settleUs = 0, measureUs = 0;
};

}  // namespace

int main(int argc, char** argv) {
    double hold = 3;
    int rooms = 100;
    std::string dataDir = "/tmp/latchkey-window-tour";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--hold") hold = std::atof(argv[i + 1]);
        else if (a == "--rooms") rooms = std::atoi(argv[i + 1]);
        else if (a == "--data-dir") dataDir = argv[i + 1];
    }
    bench::WindowGame launched;
    if (!launched.start(dataDir)) return 1;
    lk::SdlPlatform& platform = launched.platform;
    lk::AppContext& app = launched.app;
    lk::Stage* stage = launched.stage.get();

    const int64_t holdUs = static_cast<int64_t>(hold * 1e6);
    auto go = [&](const std::string& label) { return [&, label](lk::Stage& s) { launched.go(s, label); }; };
    std::vector<Step> steps{
        {"menu", [](lk::Stage&) {}, 1'500'000, holdUs},
        {"level_select", go("inst"), 1'000'000, holdUs},
        {"room_1", go("s1"), 1'500'000, holdUs},
        {"pause_overlay", [](lk::Stage& s) { s.deactivate(); }, 1'000'000, holdUs},
        {"rooms",
         [&](lk::Stage& s) {
             s.activate();
             std::printf("rss after_level_select_and_room_1 %ld\n", residentKb());
         },
         0, 0},
    };
    for (int n = 1; n <= rooms; ++n) {
        steps.push_back({"room " + std::to_string(n),
                         [&, n](lk::Stage& s) {
                             go("s" + std::to_string(n))(s);
                             std::printf("room %d %lld\n", n, static_cast<long long>(lk::FrameLog::nowUs()));
                         },
                         400'000, 0});
        if (n == 2 || n % 10 == 0)
            steps.push_back({"", [n](lk::Stage&) { std::printf("rss after_room_%d %ld\n", n, residentKb()); }, 0, 0});
    }

    size_t at = 0;
    bool measuring = false;
    int64_t phaseUs = 0, cpuAt = 0;
    lk::WindowOptions window;
    window.afterFirstFrame = [&app] { app.readDeferredLibrariesInBackground(); };
    window.driver = [&](lk::Stage& s) -> int64_t {
        const int64_t now = lk::FrameLog::nowUs();
        if (phaseUs == 0) phaseUs = now;  // the first pass: the menu is about to be drawn
        for (;;) {
            if (at >= steps.size()) {
                std::fflush(stdout);
                return -1;
            }
            Step& st = steps[at];
            if (!measuring && now - phaseUs < st.settleUs) return (st.settleUs - (now - phaseUs)) / 1000 + 1;
            if (!measuring && st.measureUs > 0) {
                measuring = true;
                phaseUs = now;
                cpuAt = cpuUs();
                return st.measureUs / 1000 + 1;
            }
            if (measuring && now - phaseUs < st.measureUs) return (st.measureUs - (now - phaseUs)) / 1000 + 1;
            if (measuring) {
                std::printf("cpu %s %.1f\n", st.name.c_str(), 100.0 * double(cpuUs() - cpuAt) / double(now - phaseUs));
                measuring = false;
            }
            ++at;
            phaseUs = now;
            if (at < steps.size() && steps[at].begin) steps[at].begin(s);
            std::fflush(stdout);
        }
    };
    const int rc = platform.run(*stage, window);
    std::printf("rss peak %ld\n", [] {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
        return 0L;
    }());
    return rc;
}
