// The windowed loop's pacing, played on a host whose real time is scripted:
// a still screen sleeps and draws nothing, the clock still fires every timer
// on time after a long sleep, what a tap starts then runs its full length,
// and a stall does not fast-forward the game. DrawnFrame is the "did the
// picture change" test the pacer draws by.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../ads/launch.h"
#include "core/data.h"
#include "runtime/frame_pacer.h"

namespace lk {
namespace {

// A window whose real time moves only when the pacer sleeps: input is
// scripted at real moments, and drawing takes no time.
class ScriptedHost final : public PacerHost {
public:
    int64_t realUs = 0;
    std::multimap<int64_t, std::function<void()>> input;  // real µs -> what arrives then
    int64_t stallUs = 0;          // added to every sleep (a host that oversleeps)
    std::vector<int64_t> drawnAt;  // real µs of every frame drawn
    std::function<void()> onDraw;

    int64_t waitForInput(int64_t maxUs) override {
        const int64_t from = realUs;
        int64_t wake = maxUs == FramePacer::kForever ? INT64_MAX : from + maxUs;
        if (!input.empty()) wake = std::min(wake, std::max(from, input.begin()->first));
        EXPECT_NE(wake, INT64_MAX) << "the pacer would sleep for ever with nothing to wake it";
        realUs = wake == INT64_MAX ? from : wake + stallUs;
        return realUs - from;
    }
    void deliverInput() override {
        while (!input.empty() && input.begin()->first <= realUs) {
            auto fn = std::move(input.begin()->second);
            input.erase(input.begin());
            fn();
        }
    }
    bool visible() override { return true; }
    void draw(const DisplayList&) override {
        drawnAt.push_back(realUs);
        if (onDraw) onDraw();
    }
    void runUntil(FramePacer& pacer, int64_t us) {
        while (realUs < us) pacer.pass(*this);
    }
};

TEST(FramePacer, AfterTenStillSecondsTheGameTimerHasFiredTenTimesAndATapsTweenRunsItsFullLength) {
    testing::Launch game(LaunchSettings::Ads::Unsupported);
    game.go("inst");
    FramePacer pacer(game.stage());
    ScriptedHost host;
    pacer.pass(host);  // the level select's first frame, drawn without a sleep
    ASSERT_EQ(host.drawnAt.size(), 1u);
    const double timeAtStart = Data::timeCount;

    // Ten still seconds: the level select draws nothing, and the clock still
    // wakes for the 1-second game timer every time.
    constexpr int64_t kTapUs = 10'000'000;
    Clip* pages = game.find("gameMc.level_mc");
    ASSERT_TRUE(pages);
    const double fromX = pages->x();
    std::vector<std::pair<int64_t, double>> slide;  // real µs, level_mc.x at each frame after the tap
    host.input.emplace(kTapUs, [&] { ASSERT_TRUE(game.tap("gameMc.btn2")); });
    host.onDraw = [&] {
        if (host.realUs >= kTapUs) slide.emplace_back(host.realUs - kTapUs, pages->x());
    };
    host.runUntil(pacer, kTapUs);
    EXPECT_EQ(Data::timeCount - timeAtStart, 10);
    EXPECT_EQ(host.drawnAt.size(), 1u) << "a frame was drawn in the still stretch";

    // The page slides for its full second from the tap, a frame at a time.
    host.runUntil(pacer, kTapUs + 1'500'000);
    ASSERT_GE(slide.size(), 30u) << "the slide was not drawn frame by frame";
    const double toX = slide.back().second;
    EXPECT_NE(toX, fromX);
    for (const auto& [us, x] : slide) {
        const double done = (x - fromX) / (toX - fromX);
        if (us < 900'000) {
            EXPECT_LT(done, 0.999) << "the slide had ended " << us << " µs after the tap";
        } else if (us >= 1'000'000) {
            EXPECT_DOUBLE_EQ(x, toX) << us << " µs after the tap";
        }
    }
    EXPECT_LT((slide.front().second - fromX) / (toX - fromX), 0.1) << "the slide's first frame is not near its start";
    EXPECT_EQ(Data::timeCount - timeAtStart, host.realUs / 1'000'000) << "once a second, on time, after the slide too";
}

TEST(FramePacer, AStallAdvancesTheClockByAtMostTheSleepAskedForPlusTheAllowance) {
    testing::Launch game(LaunchSettings::Ads::Unsupported);
    game.go("inst");
    FramePacer pacer(game.stage());
    ScriptedHost host;
    pacer.pass(host);
    ASSERT_TRUE(game.tap("gameMc.btn2"));  // a tween: the pacer asks for one frame's sleep
    host.stallUs = 5'000'000;
    const int64_t before = game.stage().nowUs();
    pacer.pass(host);
    EXPECT_EQ(game.stage().nowUs() - before, 16'667 + FramePacer::kMaxStallUs);
}

// ---- DrawnFrame -------------------------------------------------------------------

TEST(DrawnFrame, TellsAChangedPictureFromTheSame) {
    const Shape square, circle;
    std::string label = "12";
    auto make = [&] {
        DisplayList l;
        DrawItem& a = l.items.emplace_back();
        a.shape = &square;
        a.world = Matrix{1, 0, 0, 1, 10, 20};
        DrawItem& t = l.items.emplace_back();
        t.shape = &circle;
        t.textOverride = &label;
        return l;
    };
    struct Case {
        const char* what;
        std::function<void(DisplayList&)> change;
        bool differs;
    };
    const Case cases[] = {
        {"the same list", [](DisplayList&) {}, false},
        {"a drawing moved by a fraction of a pixel", [](DisplayList& l) { l.items[0].world.tx += 0.25; }, true},
        {"a drawing faded", [](DisplayList& l) { l.items[0].alpha = 0.5f; }, true},
        {"a drawing tinted", [](DisplayList& l) { l.items[0].tint.rMul = 0.5f; }, true},
        {"another drawing", [&](DisplayList& l) { l.items[0].shape = &circle; }, true},
        {"a drawing more", [&](DisplayList& l) { l.items.push_back(l.items[0]); }, true},
        {"the text changed in place", [&](DisplayList&) { label = "13"; }, true},
        {"a glow added", [](DisplayList& l) { l.filters.push_back(GlowFilter{}); }, true},
        {"another background", [](DisplayList& l) { l.background.g = 1; }, true},
    };
    for (const Case& c : cases) {
        label = "12";
        DrawnFrame drawn;
        EXPECT_TRUE(drawn.differs(make())) << "nothing drawn yet";
        drawn.remember(make());
        DisplayList next = make();
        c.change(next);
        EXPECT_EQ(drawn.differs(next), c.differs) << c.what;
        drawn.forget();
        EXPECT_TRUE(drawn.differs(make())) << c.what << ", after forget";
    }
}

}  // namespace
}  // namespace lk
