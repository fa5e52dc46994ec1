// The compositor as the headless platform runs it (SDL's software renderer at
// 1x), read back pixel by pixel: placement of drawings under every kind of
// transform, alpha, tints and text in the cache keys, glowing groups, the
// letterbox, and screenshots that are the same bytes on every run.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/headless_platform.h"
#include "platform/letterbox.h"
#include "platform/texture_placement.h"
#include "scoped_env.h"
#include "runtime/clip.h"
#include "font_library.h"

namespace lk {
namespace {

// An opaque paint. Channels run from 0 to 1, so solid(1, 0, 0) is read back from the image as
// 0xffff0000.
Paint solid(float r, float g, float b) {
    Paint p;
    p.kind = Paint::Kind::Solid;
    p.color = {r, g, b, 1};
    return p;
}

// A shape of one filled rectangle in its own coordinates. finalise() comes after the primitive is
// in place, and whoever adds another one calls it again, as the bar below does.
std::shared_ptr<Shape> boxShape(Rect box, Paint fill) {
    auto s = std::make_shared<Shape>();
    Primitive p;
    p.kind = Primitive::Kind::Rect;
    p.box = box;
    p.fill = std::move(fill);
    s->primitives.push_back(p);
    s->finalise();
    return s;
}

// White text in a 100 x 40 box, needing the fonts that testLibrary() takes from fontLibrary().
std::shared_ptr<Shape> textShape(const std::string& text) {
    auto s = std::make_shared<Shape>();
    Primitive p;
    p.kind = Primitive::Kind::Text;
    p.box = {0, 0, 100, 40};
    p.text = text;
    p.fontSize = 30;
    p.fill = solid(1, 1, 1);
    s->primitives.push_back(p);
    s->finalise();
    return s;
}

// Fonts for the text, a black background and a single sound, so that any other sound name is
// unknown to the platform.
Library testLibrary() {
    Library lib = fontLibrary();
    lib.document.background = {0, 0, 0, 1};
    lib.sounds["click_snd"] = {"click_snd", "sounds/click_snd.wav"};
    return lib;
}

// The item gets a bare pointer, so the caller must keep the shape alive until the list has been
// composited. The matrix and alpha are those on the stage, not relative to an enclosing group.
DrawItem shapeItem(const Shape* s, Matrix world, float alpha = 1, ColorTransform tint = {}) {
    DrawItem it;
    it.shape = s;
    it.world = world;
    it.alpha = alpha;
    it.tint = tint;
    return it;
}

// Opens a group with one glow filter; the caller adds its contents and closeGroup().
void openGroup(DisplayList& list, Matrix world, float alpha, const GlowFilter* glow) {
    DrawItem b;
    b.kind = DrawItem::Kind::BeginGroup;
    b.world = world;
    b.alpha = alpha;
    // The index is taken before the glow is appended, so it points at the entry the glow is about
    // to fill. With no glow the count is 0 and nothing is appended.
    b.filterFirst = static_cast<uint32_t>(list.filters.size());
    b.filterCount = glow ? 1 : 0;
    if (glow) list.filters.push_back(*glow);
    list.items.push_back(b);
}

// Ends the group opened last. Each openGroup() needs its own call, and inner groups are closed
// before outer ones.
void closeGroup(DisplayList& list) {
    DrawItem e;
    e.kind = DrawItem::Kind::EndGroup;
    list.items.push_back(e);
}

// Gives each test a platform of its own with nothing drawn on it yet. Several composites within
// one test share that platform, and with it whatever it has cached.
class Compositing : public ::testing::Test {
protected:
    // Returns the image even after an error. A fatal ASSERT cannot be used in a function that
    // returns a value, so the failure is recorded and the test goes on to its pixel checks.
    Image composite(const DisplayList& list) {
        Image img;
        const std::string error = platform.composite(list, img);
        EXPECT_EQ(error, "");
        return img;
    }
    static DisplayList listOf(std::vector<DrawItem> items) {
        DisplayList l;
        l.background = {0, 0, 0, 1};
        l.items = std::move(items);
        return l;
    }
    Library lib = testLibrary();
    std::vector<std::string> warnings;
    // Members are built in the order they are declared, so the library and the warnings list must
    // stand above the platform that uses them.
    HeadlessPlatform platform{lib, [this](const std::string& m) { warnings.push_back(m); }};
    std::shared_ptr<Shape> red = boxShape({0, 0, 20, 20}, solid(1, 0, 0));
    // A bar from the origin along +x with a notch of blue at its far end, so
    // every rotation and mirror puts the blue somewhere else.
    std::shared_ptr<Shape> bar = [] {
        auto s = boxShape({0, 0, 40, 10}, solid(1, 0, 0));
        Primitive tip = s->primitives[0];
        // The tip is a copy of the red bar with a new box and paint. It is added second and so
        // drawn over the red from x 30 to 40.
        tip.box = {30, 0, 10, 10};
        tip.fill = solid(0, 0, 1);
        s->primitives.push_back(tip);
        s->finalise();
        return s;
    }();
};

TEST_F(Compositing, TheBackgroundFillsTheStage) {
    DisplayList l = listOf({});
    // Pixels are read as alpha, red, green, blue: green 0.5 becomes 0x80 and the full blue 0xff,
    // hence 0xff0080ff in both far corners.
    l.background = {0, 0.5f, 1, 1};
    const Image img = composite(l);
    ASSERT_EQ(img.width, 480);
    ASSERT_EQ(img.height, 800);
    EXPECT_EQ(img.at(0, 0), 0xff0080ffu);
    EXPECT_EQ(img.at(479, 799), 0xff0080ffu);
}

TEST_F(Compositing, DrawingsLandWhereTheirMatrixPutsThem) {
    struct Case {
        const char* what;
        Matrix world;
        // Stage points expected to show the red part, the blue tip and bare background. In the
        // quarter turn (x, y) goes to (-y, x), so the blue at (35, 5) lands 5 left of and 35 below
        // (240, 400), at (235, 435).
        Point red, blue, empty;
    };
    const Case cases[] = {
        {"moved", Matrix::fromTransform(240, 400, 1, 1, 0), {245, 405}, {275, 405}, {245, 395}},
        {"turned a quarter clockwise", Matrix::fromTransform(240, 400, 1, 1, 90), {235, 405}, {235, 435}, {250, 405}},
        {"turned half way", Matrix::fromTransform(240, 400, 1, 1, 180), {235, 395}, {205, 395}, {245, 405}},
        {"mirrored left to right", Matrix::fromTransform(240, 400, -1, 1, 0), {235, 405}, {205, 405}, {245, 405}},
        {"mirrored top to bottom", Matrix::fromTransform(240, 400, 1, -1, 0), {245, 395}, {275, 395}, {245, 405}},
        {"doubled", Matrix::fromTransform(240, 400, 2, 2, 0), {245, 415}, {305, 415}, {245, 425}},
        {"at a fractional position",
         Matrix::fromTransform(240.5, 400.25, 1, 1, 0),
         {241.5, 405},
         {275, 405},
         {239, 405}},
    };
    // The seven cases run on one platform with the same shape, so an image kept from one matrix
    // must not be shown for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image img = composite(listOf({shapeItem(bar.get(), c.world)}));
        // The cast cuts off the fraction: 241.5 reads column 241, the first one fully covered by a
        // bar that starts at 240.5.
        auto at = [&](Point p) { return img.at(static_cast<int>(p.x), static_cast<int>(p.y)); };
        EXPECT_EQ(at(c.red), 0xffff0000u);
        EXPECT_EQ(at(c.blue), 0xff0000ffu);
        EXPECT_EQ(at(c.empty), 0xff000000u);
    }
}

TEST_F(Compositing, FractionalPositionsAreDrawnBetweenPixels) {
    // The square spans x 10.5 to 30.5. Columns 10 and 30 are half covered, and half of 255 over
    // black is about 128; the columns between them are full red.
    const Image img = composite(listOf({shapeItem(red.get(), Matrix::fromTransform(10.5, 10, 1, 1, 0))}));
    EXPECT_NEAR(redOf(img.at(10, 15)), 128, 3);  // half covered
    EXPECT_EQ(img.at(11, 15), 0xffff0000u);
    EXPECT_NEAR(redOf(img.at(30, 15)), 128, 3);
}

TEST_F(Compositing, AlphaAndTintsAreThoseOfEachItem) {
    // One drawing three times: plain, half transparent, tinted green. Each
    // needs its own texture or its own alpha, whatever the cache holds.
    const Image img = composite(listOf(
        {shapeItem(red.get(), Matrix::fromTransform(10, 10, 1, 1, 0)),
         shapeItem(red.get(), Matrix::fromTransform(40, 10, 1, 1, 0), 0.5f),
         shapeItem(red.get(), Matrix::fromTransform(70, 10, 1, 1, 0), 1, ColorTransform::tint({0, 1, 0, 1}, 1))}));
    EXPECT_EQ(img.at(20, 20), 0xffff0000u);
    // Half transparent red over the black background leaves about 128. The pixel itself stays
    // opaque, so the blend has to be read from its red channel.
    EXPECT_NEAR(redOf(img.at(50, 20)), 128, 2);
    // A tint of full strength replaces the colour altogether, so no red is left.
    EXPECT_EQ(img.at(80, 20), 0xff00ff00u);
}

TEST_F(Compositing, ChangedTextIsRedrawn) {
    const auto label = textShape("1");
    std::string text = "1";
    DrawItem item = shapeItem(label.get(), Matrix::fromTransform(100, 100, 1, 1, 0));
    // The item points at the string and does not copy it, so changing text below changes what is
    // drawn although the item and the shape stay the same. The string has to outlive the item.
    item.textOverride = &text;
    const Image one = composite(listOf({item}));
    text = "8";
    const Image eight = composite(listOf({item}));
    EXPECT_NE(one.pixels, eight.pixels);
    text = "1";
    // Going back to the first text must give exactly the first image, not the one of "8" drawn
    // just before.
    EXPECT_EQ(composite(listOf({item})).pixels, one.pixels);
}

TEST_F(Compositing, ARoomsFirstFrameIsTheSameWithOrWithoutHelperThreads) {
    // A room's first frame: a back wall larger than a band (a soft-edged
    // gradient panel placed between pixels) and furniture beside it, drawn
    // with the helper threads (the wall in bands at once) and without them.
    // The frames must be the same.
    auto wall = std::make_shared<Shape>();
    Primitive panel;
    panel.kind = Primitive::Kind::Rect;
    // Placed at (4.25, 3.5), the wall ends at about y 694, well above the furniture at 750 and
    // below, so the two furniture samples see plain colours.
    panel.box = {0, 0, 470, 690};
    panel.radius = 30;
    panel.fill.kind = Paint::Kind::Linear;
    panel.fill.from = {0, 0};
    panel.fill.to = {0, 690};
    panel.fill.stops = {{0, {0.8f, 0.7f, 0.5f, 1}}, {0.6f, {0.4f, 0.3f, 0.6f, 0.8f}}, {1, {0.2f, 0.1f, 0.1f, 1}}};
    panel.stroke.paint = solid(0.1f, 0.1f, 0.1f);
    panel.stroke.width = 3;
    wall->primitives.push_back(panel);
    wall->finalise();
    auto chair = boxShape({0, 0, 30, 30}, solid(0, 1, 0));
    const DisplayList room = listOf({shapeItem(wall.get(), Matrix::fromTransform(4.25, 3.5, 1, 1, 0)),
                                     shapeItem(red.get(), Matrix::fromTransform(20, 760, 1, 1, 0)),
                                     shapeItem(chair.get(), Matrix::fromTransform(400, 750, 1, 1, 0))});
    // The variable is set before the platform is built. Each call makes a new platform, so the
    // second frame is really drawn and does not come from the cache of the first.
    auto firstFrame = [&](const char* helpers) {
        ScopedEnv env("LATCHKEY_RASTER_HELPERS", helpers);
        HeadlessPlatform device(lib);
        Image img;
        EXPECT_EQ(device.composite(room, img), "");
        return img;
    };
    const Image oneThread = firstFrame("0"), fourThreads = firstFrame("3");
    int differing = 0;
    // Counts the pixels that differ, so a failure shows one number and not two whole images. Even
    // a last-bit difference at a seam between bands counts.
    for (size_t i = 0; i < oneThread.pixels.size(); ++i) differing += oneThread.pixels[i] != fourThreads.pixels[i];
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(fourThreads.at(30, 770), 0xffff0000u);
    EXPECT_EQ(fourThreads.at(415, 765), 0xff00ff00u);
    // Two frames that both lack the wall would also be equal; a centre pixel that is not black
    // rules that out.
    EXPECT_NE(fourThreads.at(240, 400), 0xff000000u) << "the wall is drawn";
}

TEST_F(Compositing, GlowingGroupsSpreadTheirGlowAndKeepTheirContents) {
    GlowFilter glow;
    glow.color = {1, 1, 0, 1};
    glow.blurX = glow.blurY = 8;
    glow.strength = 2;
    // The group puts the red square at 100 to 120 in both directions. The checks read its middle,
    // a point 2 px to its left where the glow is strong, and one 20 px to its left beyond the
    // glow's reach.
    const Matrix at = Matrix::fromTransform(100, 100, 1, 1, 0);
    auto withGlow = [&](float alpha, const GlowFilter& g, Point child) {
        DisplayList l = listOf({});
        openGroup(l, at, alpha, &g);
        // The child repeats the group's matrix and alpha because items carry their final values.
        // In the faded case its middle must come out near 128; alpha applied both to the child and
        // to the group would give about 64.
        l.items.push_back(shapeItem(red.get(), at * Matrix::fromTransform(child.x, child.y, 1, 1, 0), alpha));
        closeGroup(l);
        return composite(l);
    };
    const Image lit = withGlow(1, glow, {0, 0});
    EXPECT_EQ(lit.at(110, 110), 0xffff0000u);
    EXPECT_GT(redOf(lit.at(98, 110)), 100);
    EXPECT_GT(greenOf(lit.at(98, 110)), 100);
    // The glow is yellow, so beside the square there is red and green but no blue.
    EXPECT_EQ(blueOf(lit.at(98, 110)), 0);
    EXPECT_EQ(lit.at(80, 110), 0xff000000u);

    // The group's alpha fades contents and glow together.
    const Image faded = withGlow(0.5f, glow, {0, 0});
    EXPECT_NEAR(redOf(faded.at(110, 110)), 128, 2);
    EXPECT_LT(greenOf(faded.at(98, 110)), greenOf(lit.at(98, 110)));

    // A child moved inside the group is not mistaken for the cached image.
    const Image moved = withGlow(1, glow, {30, 0});
    EXPECT_EQ(moved.at(140, 110), 0xffff0000u);
    EXPECT_NE(moved.at(110, 110), 0xffff0000u);

    // With knockout the drawing is cut out of its own glow: the middle shows the black background
    // while the glow outside remains.
    GlowFilter knockout = glow;
    knockout.knockout = true;
    const Image cut = withGlow(1, knockout, {0, 0});
    EXPECT_EQ(cut.at(110, 110), 0xff000000u);
    EXPECT_GT(greenOf(cut.at(98, 110)), 100);
}

TEST_F(Compositing, GroupsInsideGroupsAndPlainGroupsDrawAllTheirContents) {
    GlowFilter glow;
    glow.color = {0, 0, 1, 1};
    DisplayList l = listOf({});
    const Matrix outer = Matrix::fromTransform(100, 100, 1, 1, 0);
    openGroup(l, outer, 1, &glow);
    l.items.push_back(shapeItem(red.get(), outer));
    // The inner matrix includes the outer one, as the compositor is given stage positions. The
    // inner square covers x 140 to 160, and x 162 is just outside it.
    openGroup(l, outer * Matrix::fromTransform(40, 0, 1, 1, 0), 1, &glow);
    l.items.push_back(shapeItem(red.get(), outer * Matrix::fromTransform(40, 0, 1, 1, 0)));
    closeGroup(l);
    closeGroup(l);
    // A group with no filter still needs its begin and end. Its content must show like any other
    // item.
    openGroup(l, Matrix{}, 1, nullptr);
    l.items.push_back(shapeItem(red.get(), Matrix::fromTransform(300, 100, 1, 1, 0)));
    closeGroup(l);
    // Drawn after every group is closed, so it shows only if drawing has returned from the groups
    // to the stage itself.
    l.items.push_back(shapeItem(red.get(), Matrix::fromTransform(300, 300, 1, 1, 0)));
    const Image img = composite(l);
    EXPECT_EQ(img.at(110, 110), 0xffff0000u);
    EXPECT_EQ(img.at(150, 110), 0xffff0000u);
    EXPECT_GT(blueOf(img.at(162, 110)), 0);  // glow beyond the inner group's drawing
    EXPECT_EQ(img.at(310, 110), 0xffff0000u);
    EXPECT_EQ(img.at(310, 310), 0xffff0000u);
}

// ---- Letterbox and texture placement ---------------------------------------------

TEST(Letterbox, FitsTheStageCentredWithBars) {
    struct Case {
        int w, h;
        double scale, offsetX, offsetY;
    };
    // The scale is the smaller of the two ratios and the rest is split evenly: 1000 - 480 leaves
    // 260 on each side. At 961 wide the spare pixel would give 0.5, which becomes 0.
    const Case cases[] = {
        {480, 800, 1, 0, 0},        // exact
        {960, 1600, 2, 0, 0},       // high DPI
        {1000, 800, 1, 260, 0},     // wide: bars left and right
        {480, 1000, 1, 0, 100},     // tall: bars above and below
        {432, 720, 0.9, 0, 0},      // the default window
        {961, 1600, 2, 0, 0},       // a spare odd pixel: offsets stay whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const Letterbox b = Letterbox::fit(c.w, c.h, 480, 800);
        EXPECT_NEAR(b.scale, c.scale, 1e-3);
        EXPECT_EQ(b.offsetX, c.offsetX);
        EXPECT_EQ(b.offsetY, c.offsetY);
        // Mapping a point to the output and back must return it, which ties the two directions
        // together whatever the bars are.
        const Point p = b.toStage(b.toOutput({123, 456}));
        EXPECT_NEAR(p.x, 123, 1e-9);
        EXPECT_NEAR(p.y, 456, 1e-9);
    }
    // An output without any size gives scale 0, a value that callers can test for.
    EXPECT_EQ(Letterbox::fit(0, 0, 480, 800).scale, 0);
}

// Where SDL_RenderCopyEx shows texture point (u, v) for a placement: the
// flip within the rectangle first, then the rotation about the centre.
Point shownAt(const TexturePlacement& p, int w, int h, double u, double v) {
    // The order counts: a flip made after the rotation would mirror the turned image and put the
    // corners elsewhere.
    if (p.flipVertical) v = h - v;
    const double px = p.x + u * p.w / w, py = p.y + v * p.h / h;
    // centreX and centreY are measured from the rectangle's corner, not from the stage, so the
    // corner is added. With y pointing down a positive angle turns clockwise.
    const double cx = p.x + p.centreX, cy = p.y + p.centreY;
    const double r = p.angle * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
    return {cx + cs * (px - cx) - sn * (py - cy), cy + sn * (px - cx) + cs * (py - cy)};
}

TEST(TexturePlacement, RotatedScaledAndMirroredTexturesCoverTheirDrawing) {
    const Point origin{-12.5, -7};
    const int w = 50, h = 30;
    // Texture pixels per unit of the drawing: 50 x 30 pixels at 2 and 1.5 cover 25 x 20 units,
    // starting at the origin (-12.5, -7).
    const double kx = 2, ky = 1.5;
    // shownAt() knows only a vertical flip, so a left-right mirror has to come out as that flip
    // plus a half turn. The last case adds an outer scale to a mirrored, turned matrix.
    const Matrix cases[] = {
        Matrix::fromTransform(100, 50, 1, 1, 0),
        Matrix::fromTransform(100, 50, 3, 0.5, 0),
        Matrix::fromTransform(100, 50, 1, 1, 30),
        Matrix::fromTransform(100, 50, 2, 0.7, -120),
        Matrix::fromTransform(100, 50, 1, -1, 0),
        Matrix::fromTransform(100, 50, -1, 1, 0),
        Matrix::fromTransform(100, 50, -1.5, 2, 45),
        Matrix{1.5, 0, 0, 1.5, 40, 40} * Matrix::fromTransform(10, 20, 1, -2, 170),
    };
    for (const Matrix& m : cases) {
        SCOPED_TRACE(testing::Message() << "matrix " << m.a << " " << m.b << " " << m.c << " " << m.d);
        const TexturePlacement p = placeTexture(origin, w, h, kx, ky, m);
        ASSERT_TRUE(p.visible);
        // The corners fix position, size, angle and flip. The point (17, 4) lies off centre, so it
        // has no symmetric partner that could hide a mistake.
        for (auto [u, v] : {std::pair{0.0, 0.0}, {50.0, 0.0}, {0.0, 30.0}, {50.0, 30.0}, {17.0, 4.0}}) {
            const Point want = m.apply({origin.x + u / kx, origin.y + v / ky});
            const Point got = shownAt(p, w, h, u, v);
            EXPECT_NEAR(got.x, want.x, 1e-6) << "u " << u << " v " << v;
            EXPECT_NEAR(got.y, want.y, 1e-6) << "u " << u << " v " << v;
        }
    }
    // A matrix that squeezes the width to nothing has no area to show, so the placement is marked
    // invisible.
    EXPECT_FALSE(placeTexture(origin, w, h, kx, ky, Matrix{0, 0, 0, 1, 0, 0}).visible);
}

// ---- Screenshots and recorded services ------------------------------------------

std::string readFile(const std::string& path) {
    // Binary mode keeps the bytes as written. A file that cannot be opened reads as an empty
    // string, which the size check in the screenshot test turns into a failure.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A stage whose root shows a gradient card with a label and a glowing badge.
class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        Primitive card;
        card.kind = Primitive::Kind::Rect;
        card.box = {-100, -60, 200, 120};
        card.radius = 16;
        card.fill.kind = Paint::Kind::Linear;
        card.fill.from = {0, -60};
        card.fill.to = {0, 60};
        card.fill.stops = {{0, {0.9f, 0.9f, 1, 1}}, {1, {0.2f, 0.3f, 0.6f, 1}}};
        // The label starts as a copy of the card, so it has the same box. It follows the card in
        // the primitive list and is therefore drawn on top of it.
        Primitive text = card;
        text.kind = Primitive::Kind::Text;
        text.text = "Room 12";
        text.fontSize = 28;
        text.fill = solid(1, 1, 1);
        auto cardShape = std::make_shared<Shape>();
        cardShape->primitives = {card, text};
        cardShape->finalise();

        lib.add(symbolWith("Badge", drawing(boxShape({-15, -15, 30, 30}, solid(1, 0.5f, 0)))));
        Element badge;
        badge.symbol = "Badge";
        badge.name = "badge";
        badge.x = 240;
        badge.y = 600;
        Element cardEl = drawing(cardShape);
        cardEl.x = 240;
        cardEl.y = 300;
        cardEl.rotation = 10;
        Symbol root = symbolWith("Root", cardEl);
        // symbolWith() makes one layer with one keyframe, so both indexes are valid. The badge
        // joins the card in that frame.
        root.layers[0].keyframes[0].elements.push_back(badge);
        lib.add(root);
        lib.document.rootSymbol = "Root";
        // The stage is built once the library holds both symbols and the root's name. It must be
        // started before the badge is looked up among the root's children.
        stage = std::make_unique<Stage>(lib, classes, platform);
        stage->start();
        Clip* b = stage->root().child("badge");
        ASSERT_NE(b, nullptr);
        GlowFilter g;
        g.color = {1, 1, 1, 1};
        g.blurX = g.blurY = 10;
        // The glow is set on the running clip and not in the library, so the screenshot also
        // covers filters given at run time.
        b->setFilters({g});
    }
    static Element drawing(std::shared_ptr<Shape> s) {
        Element e;
        e.kind = Element::Kind::Drawing;
        e.shape = std::move(s);
        return e;
    }
    static Symbol symbolWith(const std::string& name, Element e) {
        Symbol s;
        s.name = name;
        Keyframe k;
        k.elements.push_back(std::move(e));
        Layer layer;
        layer.name = "art";
        layer.keyframes.push_back(k);
        s.layers.push_back(layer);
        return s;
    }
    std::string path(const char* name) const { return ::testing::TempDir() + name; }

    Library lib = testLibrary();
    ClassRegistry classes;
    HeadlessPlatform platform{lib};
    // Declared last, so it is destroyed first, while the library, the classes and the platform it
    // was built from still exist.
    std::unique_ptr<Stage> stage;
};

TEST_F(Screenshots, TheSameStageGivesTheSameBytesEveryTime) {
    ASSERT_EQ(platform.screenshot(*stage, path("lk_shot_a.png")), "");
    ASSERT_EQ(platform.screenshot(*stage, path("lk_shot_b.png")), "");  // from a warm cache
    // The second platform shares the library and the stage but has drawn nothing yet, so its image
    // must match without help from a cache.
    HeadlessPlatform fresh(lib);
    ASSERT_EQ(fresh.screenshot(*stage, path("lk_shot_c.png")), "");
    const std::string a = readFile(path("lk_shot_a.png"));
    // Three missing or empty files would compare equal, so the first must have real content.
    // Characters 1 to 3 of a PNG file spell its name.
    ASSERT_GT(a.size(), 1000u);
    EXPECT_EQ(a.substr(1, 3), "PNG");
    EXPECT_EQ(a, readFile(path("lk_shot_b.png")));
    EXPECT_EQ(a, readFile(path("lk_shot_c.png")));

    // Moves the badge 10 px to the right. A screenshot that ignored the stage's present state
    // would pass the checks above but fail here.
    stage->root().child("badge")->setX(250);
    ASSERT_EQ(platform.screenshot(*stage, path("lk_shot_d.png")), "");
    EXPECT_NE(a, readFile(path("lk_shot_d.png")));
}

TEST_F(Screenshots, AnUnwritablePathIsAnErrorNamingIt) {
    // The folders in this path do not exist, so the file cannot be created. The error must contain
    // the full path, so the user can see which one failed.
    const std::string bad = path("no_such_folder/sub/shot.png");
    const std::string error = platform.screenshot(*stage, bad);
    EXPECT_NE(error.find(bad), std::string::npos) << error;
}

TEST(HeadlessServices, RequestsAreRecordedAndUnknownSoundsReportedOnce) {
    Library lib = testLibrary();
    std::vector<std::string> warnings;
    HeadlessPlatform p(lib, [&](const std::string& m) { warnings.push_back(m); });
    EXPECT_EQ(p.soundCount(), 0);
    p.playSound("click_snd");
    p.playSound("thud");
    p.playSound("thud");
    EXPECT_EQ(p.lastSound(), "thud");
    // An unknown sound is still counted and remembered as the last one; only its warning is held
    // back the second time.
    EXPECT_EQ(p.soundCount(), 3);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("thud"), std::string::npos);
    p.openUrl("https://example.com/a");
    p.openUrl("https://example.com/b");
    // Only the latest link can be read back, while the count covers both.
    EXPECT_EQ(p.lastLink(), "https://example.com/b");
    EXPECT_EQ(p.linkCount(), 2);
    p.stopAllSounds();
    EXPECT_EQ(p.stopCount(), 1);
    p.setKeepAwake(true);
    EXPECT_TRUE(p.keepAwake());
    p.setKeepAwake(false);
    EXPECT_FALSE(p.keepAwake());
}

}  // namespace
}  // namespace lk
