// The first frame drawn after entering a room, headless: the room's drawings
// are rasterised and uploaded anew, except what the screen before shares with
// it. Each iteration enters the next of rooms 1-100, either from the level
// select (/0: nothing of a room is cached then) or from the room before it,
// as after solving one (/1); the screen before is drawn first, untimed, and
// the level file is read before the clock runs. Reported: the mean, and the
// slowest room as the counters max_ms and slowest_room. One iteration per room, so each is
// entered once, as the first time a player does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "game_world.h"
#include "platform/headless_platform.h"
#include "platform/image.h"

namespace {

using namespace lk;

void BM_FirstFrameAfterRoomEntry(benchmark::State& st) {
    bench::GameWorld& w = bench::gameWorld();
    if (!w.problem.empty()) {
        st.SkipWithError(w.problem.c_str());
        return;
    }
    HeadlessPlatform device(w.lib, [](const std::string&) {});
    DisplayList list;
    Image img;
    int room = 0;
    double slowest = 0;
    int slowestRoom = 0;
    for (auto _ : st) {
        st.PauseTiming();
        w.game->gotoAndStop(st.range(0) == 0 || room == 0 ? std::string("inst") : "s" + std::to_string(room));
        w.stage->buildDisplayList(list);
        device.composite(list, img);
        room = room % 100 + 1;
        w.game->gotoAndStop("s" + std::to_string(room));
        w.stage->buildDisplayList(list);
        st.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        device.composite(list, img);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (ms > slowest) {
            slowest = ms;
            slowestRoom = room;
        }
    }
    st.counters["max_ms"] = slowest;
    st.counters["slowest_room"] = slowestRoom;
}
// What the texture cache holds, in MB, on each of the first screens and
// rooms as a player meets them (menu, level select, rooms 1 and 2), and the
// most it holds over rooms 1-100 entered one after another. Counters only.
void BM_TextureBytes(benchmark::State& st) {
    bench::GameWorld& w = bench::gameWorld();
    if (!w.problem.empty()) {
        st.SkipWithError(w.problem.c_str());
        return;
    }
    for (auto _ : st) {
        HeadlessPlatform device(w.lib, [](const std::string&) {});
        DisplayList list;
        Image img;
        size_t most = 0;
        auto show = [&](const std::string& label) {
            w.game->gotoAndStop(label);
            w.stage->buildDisplayList(list);
            device.composite(list, img);
            most = std::max(most, device.textureBytes());
            return double(device.textureBytes()) / (1 << 20);
        };
        st.counters["menu"] = show("menu");
        st.counters["inst"] = show("inst");
        st.counters["s1"] = show("s1");
        st.counters["s2"] = show("s2");
        for (int n = 3; n <= 100; ++n) show("s" + std::to_string(n));
        st.counters["most"] = double(most) / (1 << 20);
    }
}
BENCHMARK(BM_TextureBytes)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_FirstFrameAfterRoomEntry)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
