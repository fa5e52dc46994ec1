// Partial redraws. The damage between two frames is checked on its own, then
// two compositors on SDL's software renderer are fed the same frames, one
// drawing each in full and one repainting only the damage into its kept
// frame: after every frame their outputs must be the same bytes. A pixel the
// partial one forgets to repaint (a drawing that moved away, a glow's edge,
// a restacked corner) shows as a difference. The frames come from hand-made
// lists and from the game itself, played by taps.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../ads/launch.h"
#include "platform/damage.h"
#include "platform/sdl_compositor.h"
#include "runtime/clip.h"
#include "scoped_env.h"
#include "font_library.h"

namespace lk {
namespace {

// ---- The damage between two frames -------------------------------------------

Footprint fp(const std::string& look, PixelBox box) { return {look, box}; }

TEST(Damage, CoversWhatChangedAndNothingElse) {
    const PixelBox a{0, 0, 10, 10}, b{5, 5, 20, 20}, c{100, 100, 110, 110}, far{300, 300, 310, 310};
    struct Case {
        const char* what;
        std::vector<Footprint> before, after;
        std::vector<PixelBox> expected;
    };
    const std::vector<Case> cases = {
        {"the same frame again", {fp("a", a), fp("b", b)}, {fp("a", a), fp("b", b)}, {}},
        {"nothing before, nothing now", {}, {}, {}},
        {"a drawing moved: where it was and where it is",
         {fp("a", a), fp("c", c)},
         {fp("a", a), fp("c2", far)},
         {c, far}},
        {"a drawing gone", {fp("a", a), fp("c", c)}, {fp("a", a)}, {c}},
        {"a drawing come, at the bottom of the stack", {fp("c", c)}, {fp("a", a), fp("c", c)}, {a}},
        {"two overlapping drawings swapped: the one that moved in the stack",
         {fp("a", a), fp("b", b)},
         {fp("b", b), fp("a", a)},
         {b}},
        {"restyled in place", {fp("a", a)}, {fp("a-dim", a)}, {a}},
        {"one of two copies gone", {fp("a", a), fp("a", a)}, {fp("a", a)}, {a}},
        {"overlapping damage is one box", {fp("a", a), fp("b", b)}, {}, {{0, 0, 20, 20}}},
        {"a drawing that shows nothing damages nothing", {fp("a", a)}, {fp("a", a), fp("e", {})}, {}},
    };
    for (const Case& k : cases) {
        std::vector<PixelBox> got = damage(k.before, k.after, 4);
        EXPECT_EQ(got, k.expected) << k.what;
    }
}

TEST(Damage, ManyBoxesAreMergedToFewThatStillCoverThem) {
    std::vector<Footprint> before, after;
    for (int i = 0; i < 10; ++i) {
        const PixelBox at{i * 40, 0, i * 40 + 10, 10};
        before.push_back(fp("d" + std::to_string(i), at));
        after.push_back(fp("d" + std::to_string(i) + "'", at));
    }
    const std::vector<PixelBox> got = damage(before, after, 3);
    ASSERT_LE(got.size(), 3u);
    for (const Footprint& f : before) {
        long long covered = 0;
        for (const PixelBox& g : got) covered += f.box.intersected(g).area();
        EXPECT_EQ(covered, f.box.area()) << "a changed drawing left out of the damage";
    }
    // Past 64 changed drawings the damage is one box around them all.
    before.clear();
    after.clear();
    for (int i = 0; i < 70; ++i) after.push_back(fp("n" + std::to_string(i), {i, i, i + 2, i + 2}));
    EXPECT_EQ(damage(before, after, 4), (std::vector<PixelBox>{{0, 0, 71, 71}}));
}

// ---- The same frames drawn in full and in part ----------------------------------

// Where a compositor draws: SDL's software renderer on a surface, as the
// headless platform draws, or a GPU renderer on a hidden window, as the game
// draws (SDL's offscreen video driver gives one where the machine has GL).
enum class Device { Software, Gpu };

struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlCompositor> compositor;
    int width, height;
    Canvas(const Library& lib, int w, int h, bool partial, Device device = Device::Software) : width(w), height(h) {
        if (device == Device::Software) {
            surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        } else {
            window = SDL_CreateWindow("partial redraw test", 0, 0, w, h, SDL_WINDOW_HIDDEN);
            renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
            SDL_RendererInfo info;
            if (renderer && (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)))
                return;  // no GPU renderer here
        }
        if (!renderer) return;
        compositor = std::make_unique<SdlCompositor>(renderer, lib);
        compositor->setPartialRedraw(partial);
    }
    ~Canvas() {
        compositor.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (surface) SDL_FreeSurface(surface);
    }
    // The output's pixels as 0xRRGGBB (the window's alpha means nothing).
    std::vector<uint32_t> pixels() const {
        std::vector<uint32_t> out(static_cast<size_t>(width) * static_cast<size_t>(height));
        if (surface) {
            for (int y = 0; y < height; ++y)
                std::memcpy(&out[static_cast<size_t>(y) * static_cast<size_t>(width)],
                            static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                            static_cast<size_t>(width) * 4);
        } else {
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), width * 4);
        }
        for (uint32_t& px : out) px &= 0xFFFFFF;
        return out;
    }
};

// Draws each frame on both canvases and compares them.
class FullAndPartial {
public:
    FullAndPartial(const Library& lib, int w, int h, Device device = Device::Software)
        : full_(lib, w, h, false, device), partial_(lib, w, h, true, device) {}
    bool ready() const { return full_.compositor && partial_.compositor && partial_.compositor->partialRedraw(); }
    // Returns an empty string, or where the partial frame differs.
    std::string same(const DisplayList& list) {
        full_.compositor->render(list);
        partial_.compositor->render(list);
        SDL_RenderFlush(full_.renderer);
        SDL_RenderFlush(partial_.renderer);
        const std::vector<uint32_t> a = full_.pixels(), b = partial_.pixels();
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) {
                const size_t w = static_cast<size_t>(full_.width);
                return "first stale pixel at " + std::to_string(i % w) + "," + std::to_string(i / w);
            }
        return {};
    }
    const SdlCompositor::RedrawStats& stats() const { return partial_.compositor->redrawStats(); }

private:
    Canvas full_, partial_;
};

Paint solid(float r, float g, float b, float a = 1) {
    Paint p;
    p.kind = Paint::Kind::Solid;
    p.color = {r, g, b, a};
    return p;
}

std::shared_ptr<Shape> shapeOf(Primitive::Kind kind, Rect box, Paint fill, const std::string& text = {}) {
    auto s = std::make_shared<Shape>();
    Primitive p;
    p.kind = kind;
    p.box = box;
    p.fill = std::move(fill);
    p.text = text;
    p.fontSize = 24;
    s->primitives.push_back(p);
    s->finalise();
    return s;
}

// One frame of the hand-made scene: a wall, a translucent panel, a round
// knob, a label, and a glowing badge, each with what a test may change.
struct Scene {
    std::shared_ptr<Shape> wall = shapeOf(Primitive::Kind::Rect, {0, 0, 480, 800}, solid(0.3f, 0.35f, 0.4f));
    std::shared_ptr<Shape> panel = shapeOf(Primitive::Kind::Rect, {0, 0, 120, 80}, solid(0.9f, 0.8f, 0.2f, 0.7f));
    std::shared_ptr<Shape> knob = shapeOf(Primitive::Kind::Ellipse, {-20, -20, 40, 40}, solid(0.8f, 0.1f, 0.1f));
    std::shared_ptr<Shape> label = shapeOf(Primitive::Kind::Text, {0, 0, 160, 40}, solid(1, 1, 1), "0000");
    std::shared_ptr<Shape> badge = shapeOf(Primitive::Kind::Rect, {-15, -15, 30, 30}, solid(0.1f, 0.6f, 0.9f));
    // A clock hand turning about its end, so where it sweeps depends on which way it turns.
    std::shared_ptr<Shape> hand = shapeOf(Primitive::Kind::Rect, {0, -4, 90, 8}, solid(0.95f, 0.95f, 0.9f));

    Point panelAt{60, 100}, knobAt{200, 400}, badgeAt{380, 600};
    float panelAlpha = 1, knobRotation = 0, handRotation = 0;
    bool knobShown = true, knobOnTop = false, badgeShown = true, badgeGlows = false;
    float glowBlur = 8;
    ColorTransform labelTint;
    std::string labelText = "1234";

    DisplayList list() const {
        DisplayList l;
        l.background = {0.1f, 0.1f, 0.12f, 1};
        auto put = [&](const Shape* s, Matrix m, float alpha = 1, ColorTransform tint = {}) {
            DrawItem it;
            it.shape = s;
            it.world = m;
            it.alpha = alpha;
            it.tint = tint;
            l.items.push_back(it);
        };
        put(wall.get(), {});
        put(hand.get(), Matrix::fromTransform(240, 650, 1, 1, handRotation));
        auto knobItem = [&] {
            if (knobShown) put(knob.get(), Matrix::fromTransform(knobAt.x, knobAt.y, 1, 1, knobRotation));
        };
        if (!knobOnTop) knobItem();
        put(panel.get(), Matrix::fromTransform(panelAt.x, panelAt.y, 1, 1, 0), panelAlpha);
        put(label.get(), Matrix::fromTransform(150, 380, 1, 1, 0), 1, labelTint);
        l.items.back().textOverride = &labelText;
        if (badgeShown) {
            DrawItem begin;
            begin.kind = DrawItem::Kind::BeginGroup;
            begin.world = Matrix::fromTransform(badgeAt.x, badgeAt.y, 1, 1, 0);
            if (badgeGlows) {
                begin.filterFirst = static_cast<uint32_t>(l.filters.size());
                begin.filterCount = 1;
                l.filters.push_back(makeGlow(0x00FFCC, 1, glowBlur, 3, 1));
            }
            l.items.push_back(begin);
            put(badge.get(), begin.world);
            DrawItem end;
            end.kind = DrawItem::Kind::EndGroup;
            l.items.push_back(end);
        }
        if (knobOnTop) knobItem();
        return l;
    }
};

class PartialRedraw : public ::testing::Test {
protected:
    Library lib = fontLibrary();
};

// SDL's video on its offscreen driver, for a GPU renderer without a display.
// Video and the GL driver stay up for the rest of the test's process:
// unloading the driver would leave its own allocations in the leak checker's
// report with no library to tell them from the game's.
class OnTheGpu : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
        SDL_GL_LoadLibrary(nullptr);  // held, so closing the last window does not unload it
        Canvas probe(lib, 16, 16, true, Device::Gpu);
        if (!probe.compositor || !probe.compositor->partialRedraw()) GTEST_SKIP() << "no GPU renderer with targets";
    }
    Library lib = fontLibrary();

private:
    ScopedEnv video_{"SDL_VIDEODRIVER", "offscreen"};
};

// Plays the hand-made scene through its changes on `device`, at 1x and
// letterboxed into a smaller output, where drawings land between pixels.
void playTheScene(const Library& lib, Device device) {
    for (const auto& [w, h] : {std::pair{480, 800}, std::pair{300, 560}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        FullAndPartial canvases(lib, w, h, device);
        ASSERT_TRUE(canvases.ready());
        Scene s;
        struct Step {
            const char* what;
            std::function<void(Scene&)> change;
        };
        const std::vector<Step> steps = {
            {"the first frame", [](Scene&) {}},
            {"nothing changes", [](Scene&) {}},
            {"the panel moves a few pixels", [](Scene& sc) { sc.panelAt.x += 3; }},
            {"the panel moves by a fraction", [](Scene& sc) { sc.panelAt.y += 0.4; }},
            {"the panel fades", [](Scene& sc) { sc.panelAlpha = 0.5f; }},
            {"the knob turns", [](Scene& sc) { sc.knobRotation = 30; }},
            {"the hand turns a little", [](Scene& sc) { sc.handRotation = 20; }},
            {"the hand turns on, past a quarter", [](Scene& sc) { sc.handRotation = 110; }},
            {"the hand turns back the other way", [](Scene& sc) { sc.handRotation = -60; }},
            {"the knob goes over the label", [](Scene& sc) { sc.knobOnTop = true; }},
            {"the knob goes back under", [](Scene& sc) { sc.knobOnTop = false; }},
            {"the knob is hidden", [](Scene& sc) { sc.knobShown = false; }},
            {"the label's text changes in place", [](Scene& sc) { sc.labelText = "1235"; }},
            {"the label is tinted", [](Scene& sc) { sc.labelTint.rMul = 0.5f; }},
            {"the badge glows", [](Scene& sc) { sc.badgeGlows = true; }},
            {"its glow widens", [](Scene& sc) { sc.glowBlur = 14; }},
            {"the glowing badge moves", [](Scene& sc) { sc.badgeAt.x -= 7; }},
            {"the glowing badge is removed", [](Scene& sc) { sc.badgeShown = false; }},
            {"nothing changes again", [](Scene&) {}},
            {"two changes far apart",
             [](Scene& sc) {
                 sc.badgeShown = true;
                 sc.panelAt = {20, 20};
             }},
            {"most of the stage changes",
             [](Scene& sc) {
                 sc.panelAt = {0, 0};
                 sc.panel = shapeOf(Primitive::Kind::Rect, {0, 0, 480, 700}, solid(0.2f, 0.5f, 0.3f, 0.8f));
             }},
            {"the knob comes back", [](Scene& sc) { sc.knobShown = true; }},
        };
        for (const Step& st : steps) {
            st.change(s);
            EXPECT_EQ(canvases.same(s.list()), "") << st.what;
        }
        // The partial canvas did repaint in part, including a frame with nothing to repaint.
        EXPECT_GE(canvases.stats().partial, 12u);
        EXPECT_GE(canvases.stats().unchanged, 1u);
        EXPECT_GE(canvases.stats().full, 3u) << "the first frame, the next to fill the kept frame, the large change";
    }
}

TEST_F(PartialRedraw, EveryFrameIsTheFullFrameByteForByte) { playTheScene(lib, Device::Software); }
TEST_F(OnTheGpu, EveryFrameIsTheFullFrameByteForByte) { playTheScene(lib, Device::Gpu); }

TEST_F(PartialRedraw, AResetRendererRedrawsTheWholeFrame) {
    FullAndPartial canvases(lib, 480, 800);
    ASSERT_TRUE(canvases.ready());
    Scene s;
    ASSERT_EQ(canvases.same(s.list()), "");
    for (Uint32 type : {Uint32(SDL_RENDER_TARGETS_RESET), Uint32(SDL_RENDER_DEVICE_RESET)}) {
        const uint64_t fullBefore = canvases.stats().full;
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
        s.panelAt.x += 1;
        EXPECT_EQ(canvases.same(s.list()), "");
        EXPECT_EQ(canvases.stats().full, fullBefore + 1) << "event " << type;
    }
}

TEST_F(PartialRedraw, SoftwareRenderingStaysWholeUnlessTheSettingAsks) {
    struct Case {
        const char* setting;  // LATCHKEY_REDRAW, or null for none
        bool partial;
    };
    for (const Case& k : {Case{nullptr, false}, Case{"full", false}, Case{"partial", true}, Case{"sideways", false}}) {
        std::unique_ptr<ScopedEnv> env;
        if (k.setting) env = std::make_unique<ScopedEnv>("LATCHKEY_REDRAW", k.setting);
        else unsetenv("LATCHKEY_REDRAW");
        Canvas c(lib, 480, 800, false);
        ASSERT_TRUE(c.compositor);
        SdlCompositor fresh(c.renderer, lib);
        EXPECT_EQ(fresh.partialRedraw(), k.partial) << (k.setting ? k.setting : "no setting");
    }
}

// ---- The game's own frames ----------------------------------------------------

// Plays the level select's pages, room 71's fan and step dials turning with
// their glow, frame by frame, on `device` at a letterboxed `w` x `h`.
void playTheGame(Device device, int w, int h) {
    testing::Launch game(LaunchSettings::Ads::Unsupported);
    Stage& stage = game.stage();
    FullAndPartial canvases(stage.library(), w, h, device);
    ASSERT_TRUE(canvases.ready());
    DisplayList list;
    auto frames = [&](int n, const char* what) {
        for (int i = 0; i < n; ++i) {
            stage.advanceFrames(1);
            stage.buildDisplayList(list);
            const std::string diff = canvases.same(list);
            ASSERT_EQ(diff, "") << what << ", frame " << i + 1;
        }
    };
    // The level select turning a page and back.
    game.go("inst");
    frames(2, "the level select");
    ASSERT_TRUE(game.tap("gameMc.btn2"));
    frames(20, "the page turning on");
    ASSERT_TRUE(game.tap("gameMc.btn2"));
    frames(20, "the next page turning on");
    // Room 71's fan shadow loops over the door.
    game.go("s71");
    frames(30, "room 71's fan");
    // Step dials that glow as they turn, over the fan.
    auto dials = stage.create("Symbol18copy17_2096", "sd");
    ASSERT_TRUE(dials);
    dials->setX(240);
    dials->setY(500);
    game.find("gameMc")->addChild(dials);
    frames(1, "the dials placed");
    for (const char* dial : {"gameMc.sd.b1", "gameMc.sd.b3", "gameMc.sd.b5"}) {
        ASSERT_TRUE(game.tap(dial)) << dial;
        frames(12, dial);
    }
    // The dials taken away again.
    dials->removeFromParent();
    frames(2, "the dials removed");
    EXPECT_GT(canvases.stats().partial, canvases.stats().full) << "the small changes were repainted in part";
}

TEST(PartialRedrawInTheGame, RoomsDialsAndPagesAreTheFullFrameByteForByte) { playTheGame(Device::Software, 480, 800); }
TEST_F(OnTheGpu, TheGamesRoomsDialsAndPagesAreTheFullFrameByteForByte) { playTheGame(Device::Gpu, 360, 640); }

}  // namespace
}  // namespace lk
