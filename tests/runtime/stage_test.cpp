// The runtime's clock, timeline and dispatch, on symbols built in code so
// these tests stand apart from the loader. Input-driven behaviour is covered
// again by the scenario scripts in tests/runtime/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/stage.h"

namespace lk {
namespace {

// A 100 x 100 square drawing centred on the origin.
std::shared_ptr<const Shape> square(double size = 100) {
    auto s = std::make_shared<Shape>();
    Primitive p;
    p.kind = Primitive::Kind::Rect;
    p.box = {-size / 2, -size / 2, size, size};
    p.fill.kind = Paint::Kind::Solid;
    s->primitives.push_back(p);
    // Called once the primitive is in and before the shape is handed out: the returned pointer is
    // to const, so nothing can be added through it later.
    s->finalise();
    return s;
}

// Takes channels from 0 to 255 and fixes alpha at 1, so rgb(255, 0, 0) gives {1, 0, 0, 1}. The
// float divisor matters, because whole-number division would turn each value below 255 into 0.
Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

Element drawing(std::shared_ptr<const Shape> s) {
    Element e;
    e.kind = Element::Kind::Drawing;
    e.shape = std::move(s);
    return e;
}

// Leaves kind at Element's default, unlike drawing(), so the fixture depends on that default
// meaning a placed symbol.
Element instance(std::string symbol, std::string name, double x = 0, double y = 0) {
    Element e;
    e.symbol = std::move(symbol);
    e.name = std::move(name);
    e.x = x;
    e.y = y;
    return e;
}

// Works out each keyframe's span, which key() leaves unset. Keyframes must be given in rising
// frame order on each layer, or a span comes out zero or negative.
Symbol symbol(std::string name, int frames, std::vector<Layer> layers, std::string cls = {}) {
    Symbol s;
    s.name = std::move(name);
    s.frameCount = frames;
    s.className = std::move(cls);
    s.layers = std::move(layers);
    for (auto& l : s.layers) {
        for (size_t i = 0; i < l.keyframes.size(); ++i) {
            // A keyframe lasts until the next one on its layer, and the last one through the final
            // frame, hence frames + 1. For "host" with 4 frames and keys at 1, 2 and 4 the spans
            // are 1, 2 and 5 - 4 = 1.
            const int end = i + 1 < l.keyframes.size() ? l.keyframes[i + 1].frame : frames + 1;
            l.keyframes[i].span = end - l.keyframes[i].frame;
        }
    }
    return s;
}

Layer layer(std::vector<Keyframe> kfs) { return Layer{"l", std::move(kfs)}; }
Keyframe key(int frame, std::vector<Element> els, bool motion = false) {
    Keyframe k;
    k.frame = frame;
    k.motion = motion;
    k.elements = std::move(els);
    return k;
}

// Records into a shared log when its frame-1 action runs.
std::vector<std::string>* gLog = nullptr;
class Logger : public Behaviour {
public:
    void attach(Clip& self) override {
        gLog->push_back("attach " + self.name());
        // The action outlives this call, so it holds a copied pointer to the clip and reads the
        // name when it runs, not when it is set.
        Clip* me = &self;
        self.setFrameAction(1, [me] { gLog->push_back("frame1 " + me->name()); });
    }
};

// The stage is declared last so that it is destroyed first, while the library, classes, services
// and log it works with still exist. Keep one Fixture alive at a time, since gLog points at the
// log of the newest.
struct Fixture {
    Library lib;
    ClassRegistry classes;
    NullServices services;
    std::vector<std::string> log;
    std::unique_ptr<Stage> stage;

    Fixture() {
        gLog = &log;
        classes.add("Logger", {}, [] { return std::make_unique<Logger>(); });
        lib.add(symbol("box", 1, {layer({key(1, {drawing(square())})})}));
        lib.add(symbol("leaf", 1, {layer({key(1, {drawing(square(20))})})}, "Logger"));
        // host: frame 1 empty, frames 2-3 hold two Logger children; frame 4 holds "box".
        lib.add(symbol("host", 4,
                       {layer({key(1, {}), key(2, {instance("leaf", "a"), instance("leaf", "b", 50)}),
                               key(4, {instance("box", "c")})})}));
        // mover: "box" moves from x 0 to x 90 over frames 1..10 by motion.
        lib.add(symbol("mover", 10,
                       {layer({key(1, {instance("box", "m", 0)}, true), key(10, {instance("box", "m", 90)})})}));
        // lamp: the same "box" on frames 1 and 2, red on the first, green on the second.
        Element red = instance("box", "");
        red.tint = ColorTransform::tint(rgb(255, 0, 0), 0.8f);
        Element green = instance("box", "");
        green.tint = ColorTransform::tint(rgb(0, 255, 0), 0.8f);
        // The three keyframes place the same symbol under the same empty name, which lets one
        // child be kept across them. The third has no tint, so a kept child has to lose the green
        // one.
        lib.add(symbol("lamp", 3, {layer({key(1, {red}), key(2, {green}), key(3, {instance("box", "")})})}));
        stage = std::make_unique<Stage>(lib, classes, services);
        stage->start();
    }
    // The local pointer is gone on return and the root keeps the clip alive, so the reference
    // holds only while the clip stays in the tree. The symbol must be in lib, as the result of
    // create is used unchecked.
    Clip& spawn(const std::string& sym, const std::string& name) {
        auto c = stage->create(sym);
        c->setName(name);
        return *stage->root().addChild(c);
    }
};

TEST(Timeline, EnteringAFrameCreatesChildrenThenRunsParentThenChildren) {
    Fixture f;
    Clip& host = f.spawn("host", "host");
    host.stop();
    host.setFrameAction(2, [&] { f.log.push_back("host action"); });
    // The jump does all its work before it returns, so the log can be compared without a tick.
    // Both children attach first, then the host's action runs, then the children's own frame 1
    // actions.
    host.gotoAndStop(2);
    const std::vector<std::string> want = {"attach a", "attach b", "host action", "frame1 a", "frame1 b"};
    EXPECT_EQ(f.log, want);
    ASSERT_NE(host.child("a"), nullptr);
    // Frame 3 keeps the same children: nothing is created again.
    f.log.clear();
    host.gotoAndStop(3);
    EXPECT_TRUE(f.log.empty());
    // Frame 4 throws them away.
    host.gotoAndStop(4);
    EXPECT_EQ(host.child("a"), nullptr);
    EXPECT_NE(host.child("c"), nullptr);
}

TEST(Timeline, PlayingWrapsAndRunsActionsOnEveryEntry) {
    Fixture f;
    Clip& host = f.spawn("host", "host");
    int entries = 0;
    // Set after the clip already stands on frame 1, so that first showing is not counted and the
    // single entry comes from wrapping round after frame 4.
    host.setFrameAction(1, [&] { ++entries; });
    host.gotoAndPlay(2);
    f.stage->advanceFrames(3);  // 3, 4, 1
    EXPECT_EQ(host.frame(), 1);
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(host.playing());
}

TEST(Timeline, JumpAskedInsideOwnActionIsAppliedAfterIt) {
    Fixture f;
    Clip& host = f.spawn("host", "host");
    host.stop();
    std::vector<int> seen;
    host.setFrameAction(2, [&] {
        host.gotoAndStop(4);
        seen.push_back(host.frame());  // still 2: the jump waits for this action to end
    });
    host.setFrameAction(4, [&] { seen.push_back(40); });
    host.gotoAndStop(2);
    // Had the jump been applied at once, frame 4's action would have logged 40 first and
    // host.frame() would then have read 4, giving {40, 4}.
    EXPECT_EQ(seen, (std::vector<int>{2, 40}));
    EXPECT_EQ(host.frame(), 4);
    EXPECT_FALSE(host.playing());
}

// A clip's frame action that throws away another playing clip in the same
// tick: the other does not move, and nothing is freed while the tick runs.
TEST(Timeline, AClipRemovedDuringATickDoesNotMove) {
    Fixture f;
    Clip& first = f.spawn("mover", "first");
    Clip& second = f.spawn("mover", "second");
    auto keepNothing = f.stage->root().children().back();  // `second`, held only by the root after this scope
    keepNothing.reset();
    // The reference `second` may dangle once this has run, so the check after the tick looks the
    // clip up by name instead.
    first.setFrameAction(2, [&] { f.stage->root().removeChild(&second); });
    f.stage->tick();
    EXPECT_EQ(first.frame(), 2);
    EXPECT_EQ(f.stage->root().child("second"), nullptr);
    f.stage->tick();
    EXPECT_EQ(first.frame(), 3);
}

TEST(Timeline, MotionInterpolatesUntilCodeMovesTheChild) {
    Fixture f;
    Clip& mover = f.spawn("mover", "mover");
    mover.gotoAndStop(4);
    Clip* m = mover.child("m");
    ASSERT_NE(m, nullptr);
    // From x 0 on frame 1 to x 90 on frame 10 is nine steps of 10, and frame 4 is three steps in.
    EXPECT_NEAR(m->x(), 30, 1e-9);
    m->setX(5);
    // Motion alone would put the child at 60 here. Once code has set x, the timeline leaves it at
    // 5.
    mover.gotoAndStop(7);
    EXPECT_NEAR(m->x(), 5, 1e-9);
}

TEST(Timeline, AKeptChildTakesEachKeyframesTint) {
    Fixture f;
    Clip& lamp = f.spawn("lamp", "lamp");
    ASSERT_EQ(lamp.children().size(), 1u);
    const Clip* shown = lamp.children()[0].get();
    EXPECT_EQ(shown->tint(), ColorTransform::tint(rgb(255, 0, 0), 0.8f));
    lamp.gotoAndStop(2);
    ASSERT_EQ(lamp.children().size(), 1u);
    EXPECT_EQ(lamp.children()[0].get(), shown);  // the same child, kept
    EXPECT_EQ(shown->tint(), ColorTransform::tint(rgb(0, 255, 0), 0.8f));
    lamp.gotoAndStop(3);
    EXPECT_FALSE(lamp.children()[0]->hasTint());
}

TEST(Display, RotationStaysInHalfOpenRange) {
    struct Case {
        double in, out;
    } cases[] = {{190, -170}, {180, 180}, {-180, 180}, {-190, 170}, {540, 180}, {0, 0}, {-360, 0}};
    Fixture f;
    Clip& c = f.spawn("box", "b");
    for (auto [in, out] : cases) {
        c.setRotation(in);
        EXPECT_DOUBLE_EQ(c.rotation(), out) << "set " << in;
    }
}

TEST(Display, WidthAndHeightScaleAboutTheOrigin) {
    Fixture f;
    Clip& c = f.spawn("box", "b");
    c.setX(200);
    c.setWidth(300);
    c.setHeight(50);
    EXPECT_DOUBLE_EQ(c.scaleX(), 3);
    EXPECT_DOUBLE_EQ(c.scaleY(), 0.5);
    const Rect r = c.stageBounds();
    // The box is 100 wide about its origin, so at scale 3 it reaches 150 to each side of x 200,
    // from 50 to 350.
    EXPECT_DOUBLE_EQ(r.x, 50);
    EXPECT_DOUBLE_EQ(r.w, 300);
}

TEST(Clock, TimersFireAtTheirTimeInOrder) {
    Fixture f;
    std::vector<std::string> fired;
    f.stage->after(100, [&] { fired.push_back("once"); });
    f.stage->every(40, [&] { fired.push_back("every"); });
    // Steps add up across calls: the repeating timer fires at 40 and 80 here, the single one at
    // 100, and the repeating one again at 120, which makes four in all.
    f.stage->advanceMs(99);
    EXPECT_EQ(fired, (std::vector<std::string>{"every", "every"}));
    f.stage->advanceMs(1);
    EXPECT_EQ(fired.back(), "once");
    f.stage->advanceMs(20);
    EXPECT_EQ(fired.back(), "every");
    EXPECT_EQ(fired.size(), 4u);
}

TEST(Clock, ANewTweenOfAPropertyTakesItOver) {
    Fixture f;
    Clip& c = f.spawn("box", "b");
    int firstDone = 0, secondDone = 0;
    f.stage->tween(c, {{TweenProp::X, 100}}, 1.0, [&] { ++firstDone; });
    f.stage->advanceMs(500);
    f.stage->tween(c, {{TweenProp::X, -50}}, 0.5, [&] { ++secondDone; });
    // Tween lengths are in seconds but the clock moves in milliseconds. This reaches 1500 ms, past
    // the 1000 ms at which both tweens would end, so a replaced tween that still lived would have
    // called its callback.
    f.stage->advanceMs(1000);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_DOUBLE_EQ(c.x(), -50);
}

TEST(Clock, TweenOfOtherPropertyRunsAlongside) {
    Fixture f;
    Clip& c = f.spawn("box", "b");
    int done = 0;
    f.stage->tween(c, {{TweenProp::X, 100}}, 0.5, [&] { ++done; });
    f.stage->tween(c, {{TweenProp::Y, 100}}, 0.5, [&] { ++done; });
    // Runs 100 ms past the end of both tweens, so the values must stop exactly on their targets.
    f.stage->advanceMs(600);
    EXPECT_EQ(done, 2);
    EXPECT_DOUBLE_EQ(c.x(), 100);
    EXPECT_DOUBLE_EQ(c.y(), 100);
}

TEST(Input, InnermostFirstThenOutwardsThenStage) {
    Fixture f;
    Clip& host = f.spawn("host", "host");
    host.gotoAndStop(2);
    host.setX(100);
    host.setY(100);
    std::vector<std::string> order;
    // Child "a" sits at the host's origin, so the tap at (100, 100) hits its centre. The target
    // stays "a" while the event moves outwards, which is why the host logs "host:a".
    host.child("a")->on(EventType::Click, [&](Event& e) { order.push_back("a:" + e.target->name()); });
    host.on(EventType::Click, [&](Event& e) { order.push_back("host:" + e.target->name()); });
    f.stage->on(EventType::Click, [&](Event&) { order.push_back("stage"); });
    f.stage->pointerDown({100, 100});
    f.stage->pointerUp({100, 100});
    EXPECT_EQ(order, (std::vector<std::string>{"a:a", "host:a", "stage"}));
}

TEST(Input, SwitchesOffPassThroughToTheStageOnly) {
    Fixture f;
    Clip& host = f.spawn("host", "host");
    host.gotoAndStop(2);
    int clicks = 0, stageReleases = 0;
    host.on(EventType::Click, [&](Event&) { ++clicks; });
    f.stage->on(EventType::Release, [&](Event&) { ++stageReleases; });
    host.setMouseEnabled(false);
    host.setMouseChildren(false);
    f.stage->pointerDown({0, 0});
    f.stage->pointerUp({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(stageReleases, 1);
    // Children off but the clip on: the clip itself takes the tap.
    host.setMouseEnabled(true);
    // On frame 2 the host has no drawing of its own, so the tap can reach it only through the area
    // its children cover.
    f.stage->pointerDown({0, 0});
    f.stage->pointerUp({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST(Input, PressHereReleaseThereIsNoClick) {
    Fixture f;
    Clip& host = f.spawn("host", "host");
    host.gotoAndStop(2);  // a at x 0, b at x 50, each 20 wide
    int clicks = 0, outside = 0;
    host.child("a")->on(EventType::Click, [&](Event&) { ++clicks; });
    host.child("a")->on(EventType::ReleaseOutside, [&](Event&) { ++outside; });
    // The press lands on "a", which covers x -10 to 10, and the release on "b", which covers 40 to
    // 60. The clip that was pressed hears of the release outside it.
    f.stage->pointerDown({0, 0});
    f.stage->pointerUp({50, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(outside, 1);
}

TEST(Input, TheHandShowsOverWhatTakesTaps) {
    Fixture f;
    Clip& host = f.spawn("host", "host");
    host.gotoAndStop(2);  // a at x 0, b at x 50
    host.child("a")->on(EventType::Click, [](Event&) {});
    // Button mode is enough without a handler, just as a click handler on "a" is enough without
    // button mode.
    host.child("b")->setButtonMode(true);
    struct Case {
        Point at;
        bool hand;
    } cases[] = {{{0, 0}, true}, {{50, 0}, true}, {{300, 300}, false}};
    for (const auto& c : cases) {
        f.stage->pointerMove(c.at);
        EXPECT_EQ(f.stage->pointerOverButton(), c.hand) << c.at.x << "," << c.at.y;
    }
}

TEST(Input, SwipeReportsItsDirectionAndIsNoClick) {
    Fixture f;
    std::vector<int> offsets;
    int clicks = 0;
    f.stage->on(EventType::Swipe, [&](Event& e) { offsets.push_back(e.offsetX); });
    f.stage->on(EventType::Click, [&](Event&) { ++clicks; });
    // Scaled to 480, the box covers x -240 to 240. The left swipe ends at 90, still over it, and
    // the right one at 390, beyond it; neither may count as a click.
    f.spawn("box", "wide").setWidth(480);
    for (int dir : {-1, 1}) {
        f.stage->pointerDown({240, 0});
        f.stage->advanceMs(50);
        f.stage->pointerMove({240.0 + dir * 150, 5});
        f.stage->pointerUp({240.0 + dir * 150, 5});
    }
    EXPECT_EQ(offsets, (std::vector<int>{-1, 1}));
    EXPECT_EQ(clicks, 0);
}

TEST(Input, ARemovedClipsHandlerStillRunsSafely) {
    Fixture f;
    Clip& host = f.spawn("host", "host");
    host.gotoAndStop(2);
    int hostHeard = 0;
    // Removes the clip from its host while its own handler is running. The event must still go on
    // to the host, although the two are no longer joined.
    host.child("a")->on(EventType::Press, [&](Event& e) { e.currentTarget->removeFromParent(); });
    host.on(EventType::Press, [&](Event&) { ++hostHeard; });
    f.stage->pointerDown({0, 0});
    EXPECT_EQ(host.child("a"), nullptr);
    EXPECT_EQ(hostHeard, 1);
}

TEST(Random, SameSeedSameSequence) {
    Random a(7), b(7), c(8);
    for (int i = 0; i < 5; ++i) {
        const int x = a.below(100);
        EXPECT_EQ(x, b.below(100));
        (void)c.below(100);
    }
    // Compares full values, because below(100) has only 100 results and two seeds could agree by
    // chance.
    EXPECT_NE(Random(7).next(), Random(8).next());
}

}  // namespace
}  // namespace lk
