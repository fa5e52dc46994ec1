// The cairo rasteriser and the glow filter, checked by reading pixels back:
// each primitive kind covers what it should and nothing else, tints reach
// every colour, text sits where its box and alignment say, and glows spread
// where their kind says.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <set>
#include <thread>
#include <vector>

#include "platform/glow.h"
#include "platform/rasterizer.h"
#include "runtime/loader.h"
#include "font_library.h"

namespace lk {
namespace {

Paint solid(float r, float g, float b, float a = 1) {
    Paint p;
    p.kind = Paint::Kind::Solid;
    p.color = {r, g, b, a};
    return p;
}

// The shape is finalised after its primitives are moved in, so a caller gets back one that is
// ready to rasterise.
Shape shapeOf(std::vector<Primitive> prims) {
    Shape s;
    s.primitives = std::move(prims);
    s.finalise();
    return s;
}

// The pixel covering drawing point p (in pixel space), transparent off the image.
uint32_t pixelAt(const Rasterizer::Raster& r, Point p) {
    // Floor, not a plain cast, picks the pixel, because drawings reach left of and above the
    // origin. With a raster whose left is -3, x = -1.5 floors to -2 and lands in column 1; a cast
    // would give -1 and read column 2.
    const int x = static_cast<int>(std::floor(p.x)) - r.left, y = static_cast<int>(std::floor(p.y)) - r.top;
    if (x < 0 || y < 0 || x >= r.image.width || y >= r.image.height) return 0;
    return r.image.at(x, y);
}

// The identity matrix makes one drawing unit one pixel, so tests can give their sample points in
// the shape's own coordinates. The raster's left and top, which pixelAt subtracts, account for
// where the image starts.
Rasterizer::Raster draw1x(const Rasterizer& rz, const Shape& s, const std::string* text = nullptr,
                          const ColorTransform& tint = {}) {
    return rz.rasterise(s, text, tint, Matrix{});
}

// ---- Primitive coverage -------------------------------------------------------

struct CoverageCase {
    const char* what;
    Primitive prim;
    // Inside points must come out fully opaque red and outside points fully transparent, so both
    // are chosen clear of pixels that an edge only partly covers.
    std::vector<Point> inside, outside;
};

Primitive rect(Rect box, double radius) {
    Primitive p;
    p.kind = Primitive::Kind::Rect;
    p.box = box;
    p.radius = radius;
    p.fill = solid(1, 0, 0);
    return p;
}

Primitive pathOf(std::vector<PathCommand> cmds) {
    Primitive p;
    p.kind = Primitive::Kind::Path;
    p.path = std::move(cmds);
    p.fill = solid(1, 0, 0);
    return p;
}

std::vector<CoverageCase> coverageCases() {
    using Op = PathCommand::Op;
    std::vector<CoverageCase> cases;
    // The box spans 10 to 50 across and 10 to 30 down, so (49.5, 29.5) is its last pixel and x =
    // 9.5 and x = 50.5 are the first ones beyond it.
    cases.push_back({"a square rect fills to its corners",
                     rect({10, 10, 40, 20}, 0),
                     {{10.5, 10.5}, {49.5, 29.5}, {30, 20}},
                     {{9.5, 9.5}, {50.5, 20}}});
    // A radius of 10 on a height of 20 makes each end a half circle. The left one is centred on
    // (20, 20): (12.5, 20) is 7.5 away and filled, while (10.5, 10.5) is about 13.4 away and
    // empty.
    cases.push_back({"a rounded rect leaves its corners empty",
                     rect({10, 10, 40, 20}, 10),
                     {{30, 20}, {12.5, 20}},
                     {{10.5, 10.5}, {49.5, 29.5}}});
    Primitive ell;
    ell.kind = Primitive::Kind::Ellipse;
    ell.box = {0, 0, 40, 20};
    ell.fill = solid(1, 0, 0);
    // The centre is (20, 10) and the radii are 20 and 10. For (3, 2) the ellipse equation gives
    // 0.72 + 0.64 = 1.36, more than 1, so the point is inside the box but outside the curve.
    cases.push_back({"an ellipse fills its box but not the box's corners",
                     ell,
                     {{20, 10}, {1.5, 10}, {38.5, 10}},
                     {{3, 2}, {37, 18}}});
    Primitive tri;
    tri.kind = Primitive::Kind::Polygon;
    tri.points = {{0, 0}, {40, 0}, {0, 40}};
    tri.fill = solid(1, 0, 0);
    // The long side runs along x + y = 40: (30, 5) adds up to 35 and is filled, (30, 20) adds up
    // to 50 and is not.
    cases.push_back({"a polygon is closed and filled", tri, {{5, 5}, {30, 5}}, {{30, 20}, {35, 35}}});
    // Halfway along, the curve passes through (30, 30). A straight edge would pass through (20,
    // 20), so a filled (27, 27) proves the bulge and an empty (33, 33) proves that the curve stops
    // short of its control.
    cases.push_back(
        {"a quadratic curve bulges towards its control",
         pathOf({{Op::Move, {{0, 0}}}, {Op::Line, {{40, 0}}}, {Op::Quad, {{40, 40}, {0, 40}}}, {Op::Close, {}}}),
         {{5, 5}, {27, 27}},
         {{33, 33}}});
    // With both controls at (40, 40) the halfway point is (35, 35), farther out than the
    // quadratic's (30, 30). That is why (32, 32) must be filled here, and (37.5, 37.5) must still
    // be empty.
    cases.push_back({"a cubic curve bulges towards its controls",
                     pathOf({{Op::Move, {{0, 0}}},
                             {Op::Line, {{40, 0}}},
                             {Op::Cubic, {{40, 40}, {40, 40}, {0, 40}}},
                             {Op::Close, {}}}),
                     {{5, 5}, {32, 32}},
                     {{37.5, 37.5}}});
    Primitive vee;
    vee.kind = Primitive::Kind::Line;
    vee.points = {{0, 0}, {20, 20}, {40, 0}};
    vee.stroke.paint = solid(1, 0, 0);
    vee.stroke.width = 4;
    vee.fill = solid(0, 0, 1);  // never painted: a line is its stroke
    // The point (20, 8) lies between the two arms, inside the triangle a fill would cover, so a
    // blue fill painted by mistake would show there.
    cases.push_back({"a line is drawn with its stroke alone", vee, {{10, 10}, {20, 19}, {30, 10}}, {{20, 8}}});
    Primitive frame = rect({0, 0, 40, 40}, 0);
    // The helper gave the rect a red fill; it is taken away so that the stroke is the only thing
    // that can colour a pixel.
    frame.fill = {};
    frame.stroke.paint = solid(1, 0, 0);
    frame.stroke.width = 4;
    // A stroke of 4 reaches 2 to each side of the outline at x = 0. The pixels at -1.5 and 1.5 are
    // covered in full, and the one at -2.5 is just beyond.
    cases.push_back({"a stroke straddles the outline and leaves the inside",
                     frame,
                     {{-1.5, 20}, {1.5, 20}},
                     {{20, 20}, {-2.5, 20}}});
    return cases;
}

TEST(Rasterizer, EachPrimitiveKindCoversItsAreaOnly) {
    Rasterizer rz;
    for (const CoverageCase& c : coverageCases()) {
        SCOPED_TRACE(c.what);
        const Rasterizer::Raster r = draw1x(rz, shapeOf({c.prim}));
        // pixelAt answers 0 off the image, so an empty raster would meet every outside check; the
        // case stops here instead.
        ASSERT_FALSE(r.image.empty());
        for (Point p : c.inside) {
            const uint32_t px = pixelAt(r, p);
            EXPECT_EQ(px, 0xffff0000u) << "at " << p.x << "," << p.y;
        }
        for (Point p : c.outside) EXPECT_EQ(pixelAt(r, p), 0u) << "at " << p.x << "," << p.y;
    }
}

TEST(Rasterizer, EdgesAreAntiAliased) {
    Rasterizer rz;
    // A rect from x = 10.5 half covers the pixel column at x = 10.
    const Rasterizer::Raster r = draw1x(rz, shapeOf({rect({10.5, 10, 20, 10}, 0)}));
    // Half of 255 is 127.5, and the tolerance of 2 leaves room for how coverage is rounded. Row 15
    // is midway between the top and bottom edges, so only the left edge affects the value.
    const int a = alphaOf(pixelAt(r, {10, 15}));
    EXPECT_NEAR(a, 128, 2);
    EXPECT_EQ(alphaOf(pixelAt(r, {11, 15})), 255);
}

TEST(Rasterizer, TheMatrixPlacesAndScalesTheImage) {
    Rasterizer rz;
    const Shape bar = shapeOf({rect({0, 0, 20, 4}, 0)});
    // Three times the width and twice the height turn the 20 by 4 bar into 60 by 8 pixels, before
    // the spare ones are added.
    const Rasterizer::Raster big = rz.rasterise(bar, nullptr, {}, Matrix{3, 0, 0, 2, 0, 0});
    EXPECT_EQ(big.image.width, 62);  // 60 pixels and one spare on each side
    EXPECT_EQ(big.image.height, 10);
    EXPECT_EQ(big.left, -1);
    // This is the last of the 60 columns and the last of the 8 rows, so both scales must reach the
    // far corner.
    EXPECT_EQ(alphaOf(pixelAt(big, {59.5, 7.5})), 255);
    // A quarter turn clockwise stands the bar on end, to the left of the origin.
    const Rasterizer::Raster turned = rz.rasterise(bar, nullptr, {}, Matrix::fromTransform(0, 0, 1, 1, 90));
    // The turn sends (x, y) to (-y, x), so the bar covers -4 to 0 across and 0 to 20 down. The
    // second point is where the bar would be if it had not turned.
    EXPECT_EQ(alphaOf(pixelAt(turned, {-2, 15})), 255);
    EXPECT_EQ(alphaOf(pixelAt(turned, {15, 2})), 0);
}

// ---- Paints and tints -------------------------------------------------------------

TEST(Rasterizer, TintReachesSolidColoursAndGradientStops) {
    Rasterizer rz;
    ColorTransform half;
    half.rMul = 0.5f;
    half.gAdd = 0.5f;
    // A channel is multiplied and then added to. Red is 1 x 0.5 and green is 0 + 0.5, both about
    // 128, and blue stays 0.
    const uint32_t tinted = pixelAt(draw1x(rz, shapeOf({rect({0, 0, 10, 10}, 0)}), nullptr, half), {5, 5});
    EXPECT_NEAR(redOf(tinted), 128, 1);
    EXPECT_NEAR(greenOf(tinted), 128, 1);
    EXPECT_EQ(blueOf(tinted), 0);

    Primitive grad = rect({0, 0, 100, 10}, 0);
    grad.fill.kind = Paint::Kind::Linear;
    grad.fill.from = {0, 0};
    grad.fill.to = {100, 0};
    grad.fill.stops = {{0, {1, 0, 0, 1}}, {1, {0, 1, 0, 1}}};
    const Shape g = shapeOf({grad});
    const Rasterizer::Raster plain = draw1x(rz, g);
    EXPECT_GT(redOf(pixelAt(plain, {1, 5})), 240);
    EXPECT_GT(greenOf(pixelAt(plain, {99, 5})), 240);
    // Halfway along, red and green are mixed in equal parts. The sampled pixel's centre is at
    // 50.5, a little past the middle, which the tolerance of 4 allows for.
    EXPECT_NEAR(redOf(pixelAt(plain, {50, 5})), 128, 4);

    ColorTransform noRed;
    noRed.rMul = 0;
    // The tint has to be applied to the stops as well as to plain colours: the red end loses its
    // red and the green end keeps its full strength.
    const Rasterizer::Raster tintedGrad = draw1x(rz, g, nullptr, noRed);
    EXPECT_EQ(redOf(pixelAt(tintedGrad, {1, 5})), 0);
    EXPECT_GT(greenOf(pixelAt(tintedGrad, {99, 5})), 240);
}

// ---- Text -----------------------------------------------------------------------

struct Ink {
    // The sum of alphas, in whole pixels, and the centre of the ink weighted by alpha.
    double sum = 0, cx = 0, cy = 0;
    // The extents start inside out, so the first solid pixel sets both. With no solid pixel minX
    // stays above maxX.
    double minX = 1e9, maxX = -1e9;
};

Ink inkOf(const Rasterizer::Raster& r) {
    Ink k;
    for (int y = 0; y < r.image.height; ++y)
        for (int x = 0; x < r.image.width; ++x) {
            const double a = alphaOf(r.image.at(x, y)) / 255.0;
            if (a <= 0) continue;
            // The half moves from a pixel's corner to its centre, in drawing coordinates: column 0
            // of an image whose left is -1 counts as x = -0.5.
            const double px = x + r.left + 0.5, py = y + r.top + 0.5;
            k.sum += a;
            k.cx += a * px;
            k.cy += a * py;
            // Only pixels more than half covered set the extents, so a faint anti-aliased fringe
            // does not widen the text.
            if (a > 0.5) {
                k.minX = std::min(k.minX, px);
                k.maxX = std::max(k.maxX, px);
            }
        }
    // A blank image keeps its zeros rather than dividing by zero; the missing font test relies on
    // a sum of 0.
    if (k.sum > 0) {
        k.cx /= k.sum;
        k.cy /= k.sum;
    }
    return k;
}

// The box is 200 by 60 with its corner at the origin, so centred text is expected around (100,
// 30).
Primitive label(const char* text, TextAlign align, bool bold = false) {
    Primitive p;
    p.kind = Primitive::Kind::Text;
    p.box = {0, 0, 200, 60};
    p.text = text;
    p.fontSize = 20;
    p.bold = bold;
    p.align = align;
    p.fill = solid(1, 1, 1);
    return p;
}

class RasterizerText : public ::testing::Test {
protected:
    // loadFonts returns an empty string when it succeeds. A fatal failure in SetUp keeps the
    // test's body from running without fonts.
    void SetUp() override { ASSERT_EQ(rz.loadFonts(fontLibrary()), ""); }
    Ink ink(const Primitive& p, const std::string* text = nullptr) { return inkOf(draw1x(rz, shapeOf({p}), text)); }
    Rasterizer rz;
};

TEST_F(RasterizerText, TextSitsInItsBoxByAlignmentAndIsCentredVertically) {
    // The letters of HHHH are symmetrical and have no descenders, so the centre of their ink is a
    // fair measure of where the line was placed.
    const Ink centre = ink(label("HHHH", TextAlign::Centre));
    ASSERT_GT(centre.sum, 50);
    EXPECT_NEAR(centre.cx, 100, 2);
    EXPECT_NEAR(centre.cy, 30, 2);
    const Ink left = ink(label("HHHH", TextAlign::Left));
    // The first stem begins slightly inside the box because of the blank that belongs to the
    // letter. The right-aligned check below mirrors this at 198.
    EXPECT_NEAR(left.minX, 2, 2.5);
    EXPECT_NEAR(left.cy, 30, 2);
    const Ink right = ink(label("HHHH", TextAlign::Right));
    EXPECT_NEAR(right.maxX, 198, 2.5);
}

TEST_F(RasterizerText, BoldOverrideAndOverflowChangeWhatIsDrawn) {
    const Ink regular = ink(label("Latch", TextAlign::Centre));
    EXPECT_GT(ink(label("Latch", TextAlign::Centre, true)).sum, regular.sum * 1.2);

    const std::string longer = "Latchkey room";
    // The override takes the place of the primitive's own text for this drawing, and the longer
    // words must spread at least 40 pixels wider.
    const Ink overridden = ink(label("Latch", TextAlign::Centre), &longer);
    EXPECT_GT(overridden.maxX - overridden.minX, regular.maxX - regular.minX + 40);

    // Text wider than its box is not cut off at the box.
    Primitive narrow = label("A long line of text", TextAlign::Centre);
    narrow.box = {0, 0, 40, 30};
    // The box is centred on x = 20, so bounds beyond -40 and 80 need text more than 120 wide. The
    // bounds are checked first, then the painted ink, since both have to go past the box.
    const Rect b = rz.drawnBounds(shapeOf({narrow}), nullptr);
    EXPECT_LT(b.x, -40);
    EXPECT_GT(b.right(), 80);
    const Ink spilled = ink(narrow);
    EXPECT_LT(spilled.minX, -40);
}

// ---- Painting in place, in bands and on several threads ---------------------------

// A room piece in miniature: a gradient panel with a translucent outline, a
// soft shadow, a curved path and a line of text, so fills, strokes, alpha,
// gradients and glyphs all reach the pixels.
Shape roomPiece() {
    Primitive panel = rect({0, 0, 120, 90}, 12);
    panel.fill.kind = Paint::Kind::Linear;
    panel.fill.from = {0, 0};
    panel.fill.to = {0, 90};
    panel.fill.stops = {{0, {0.9f, 0.6f, 0.3f, 1}}, {1, {0.3f, 0.2f, 0.1f, 1}}};
    panel.stroke.paint = solid(0.1f, 0.1f, 0.1f, 0.7f);
    panel.stroke.width = 2.5;
    Primitive shadow;
    shadow.kind = Primitive::Kind::Ellipse;
    shadow.box = {10, 80, 100, 20};
    shadow.fill = solid(0, 0, 0, 0.35f);
    using Op = PathCommand::Op;
    Primitive arch =
        pathOf({{Op::Move, {{20, 60}}}, {Op::Quad, {{60, 5}, {100, 60}}}, {Op::Line, {{20, 60}}}, {Op::Close, {}}});
    arch.fill = solid(0.2f, 0.5f, 0.8f, 0.8f);
    Primitive text = label("Latch 42", TextAlign::Centre, true);
    text.box = {0, 30, 120, 40};
    return shapeOf({shadow, panel, arch, text});
}

// The same drawing as painted onto a surface cairo makes and clears itself.
Rasterizer::Raster onCairosOwnSurface(const Rasterizer& rz, const Shape& shape, const Matrix& m) {
    // The frame comes from the rasteriser itself, so both images have the same place and size and
    // can be compared pixel by pixel.
    const Rasterizer::PixelFrame area = rz.frameOf(shape, nullptr, m);
    Rasterizer::Raster out;
    if (area.empty()) return out;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width, area.height);
    cairo_t* cr = cairo_create(s);
    // Cairo applies the transform added last first: points go through the shape's matrix and are
    // then shifted so that the frame's corner is pixel (0, 0). In the other order the shift would
    // itself be scaled.
    cairo_translate(cr, -area.left, -area.top);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_transform(cr, &cm);
    rz.draw(cr, shape, nullptr, {});
    cairo_destroy(cr);
    // Drawing still pending must reach the surface's memory before its pixels are read directly.
    cairo_surface_flush(s);
    out.left = area.left;
    out.top = area.top;
    out.image = Image(area.width, area.height);
    // The stride is in bytes and may be more than width x 4, so each row is found through it.
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            out.image.at(x, y) =
                reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + ptrdiff_t(y) * stride)[x];
    cairo_surface_destroy(s);
    return out;
}

// Pixels that differ between two images of the same place and size (-1: not the same place or size).
int differingPixels(const Rasterizer::Raster& got, const Rasterizer::Raster& want) {
    // This also keeps the loop below within both images. The -1 counts as a difference where
    // callers test for anything but 0.
    if (got.left != want.left || got.top != want.top || got.image.width != want.image.width ||
        got.image.height != want.image.height)
        return -1;
    int differing = 0;
    for (size_t i = 0; i < got.image.pixels.size(); ++i) differing += got.image.pixels[i] != want.image.pixels[i];
    return differing;
}

// A point at x = 0 lands on 17.25 and one at x = 120 on 173.25, so edges fall inside pixels and
// show any difference in anti-aliasing.
const Matrix kOffGrid{1.3, 0, 0, 1.3, 17.25, 9.5};  // scaled, between pixels

TEST_F(RasterizerText, EveryDrawingOfTheGamePaintedInPlaceHasThePixelsOfCairosOwnSurface) {
    // Cairo paints onto a surface it cleared itself differently from one
    // handed to it (a room's wall came out a shade off): each of the game's
    // drawings, rooms included, must come out with exactly the same pixels.
    Library lib;
    ASSERT_TRUE(loadLibrary(LATCHKEY_DEFAULT_ASSETS, lib).ok());
    ASSERT_TRUE(loadDeferredLibraries(lib).ok());
    // The names and frames are gathered before any is loaded, so the symbols are not being walked
    // while the loader works on the library.
    std::vector<std::pair<std::string, int>> levels;
    for (const auto& [name, symbol] : lib.symbols())
        for (const auto& [frame, file] : symbol.externalFrames) levels.emplace_back(name, frame);
    for (const auto& [name, frame] : levels) ASSERT_TRUE(loadExternalFrame(lib, name, frame).ok()) << name << frame;
    // A set of pointers, so a drawing shared by several elements is compared once. The library
    // outlives the set and keeps the shapes alive.
    std::set<const Shape*> drawings;
    for (const auto& [name, symbol] : lib.symbols())
        for (const Layer& layer : symbol.layers)
            for (const Keyframe& k : layer.keyframes)
                for (const Element& e : k.elements)
                    if (e.shape) drawings.insert(e.shape.get());
    // Without this, a library that loaded next to nothing would pass with no wrong drawings.
    ASSERT_GT(drawings.size(), 500u);
    int wrong = 0;
    for (const Shape* d : drawings) {
        const int differing = differingPixels(rz.rasterise(*d, nullptr, {}, Matrix{}), onCairosOwnSurface(rz, *d, {}));
        // Counts drawings rather than pixels; one whose place or size differs counts too.
        wrong += differing != 0;
    }
    EXPECT_EQ(wrong, 0) << "of " << drawings.size() << " drawings";
    const Shape piece = roomPiece();
    EXPECT_EQ(differingPixels(rz.rasterise(piece, nullptr, {}, kOffGrid), onCairosOwnSurface(rz, piece, kOffGrid)), 0)
        << "scaled, between pixels";
}

TEST_F(RasterizerText, BandsOfRowsJoinIntoTheWholeImage) {
    const Shape piece = roomPiece();
    const Rasterizer::Raster whole = rz.rasterise(piece, nullptr, {}, kOffGrid);
    const Rasterizer::PixelFrame area = rz.frameOf(piece, nullptr, kOffGrid);
    ASSERT_EQ(area.height, whole.image.height);
    // Uneven bands, cut through the text, the curve and the outline.
    const std::vector<int> cuts = {0, 1, 37, 38, 90, area.height};
    // Copied for its place and size and then blanked, so a row that no band fills shows as a
    // difference instead of keeping the right pixels.
    Rasterizer::Raster joined = whole;
    std::fill(joined.image.pixels.begin(), joined.image.pixels.end(), 0u);
    for (size_t b = 0; b + 1 < cuts.size(); ++b) {
        // Rows are counted from the top of the frame, not from the drawing's origin, which is why
        // the band's top is the whole image's top plus the cut.
        const Rasterizer::Raster band = rz.rasteriseRows(piece, nullptr, {}, kOffGrid, area, cuts[b], cuts[b + 1]);
        ASSERT_EQ(band.left, whole.left);
        ASSERT_EQ(band.top, whole.top + cuts[b]);
        ASSERT_EQ(band.image.height, cuts[b + 1] - cuts[b]);
        for (int y = 0; y < band.image.height; ++y)
            for (int x = 0; x < band.image.width; ++x) joined.image.at(x, cuts[b] + y) = band.image.at(x, y);
    }
    EXPECT_EQ(differingPixels(joined, whole), 0);
    // A band with no rows and a frame with no area both give an empty image.
    EXPECT_TRUE(rz.rasteriseRows(piece, nullptr, {}, kOffGrid, area, 40, 40).image.empty());
    EXPECT_TRUE(rz.rasteriseRows(piece, nullptr, {}, kOffGrid, {}, 0, 10).image.empty());
}

TEST_F(RasterizerText, SeveralThreadsAtOnceDrawWhatOneDraws) {
    const Shape piece = roomPiece();
    // The expected images are drawn before any thread starts, so they cannot be affected by what
    // is being tested.
    const Rasterizer::Raster alone = rz.rasterise(piece, nullptr, {}, kOffGrid);
    const std::string texts[] = {"12", "Room 7", "HHHH", "?"};
    std::vector<Rasterizer::Raster> labelsAlone;
    for (const std::string& t : texts) labelsAlone.push_back(rz.rasterise(piece, &t, {}, Matrix{}));
    constexpr int kThreads = 4, kRounds = 20;
    // Each thread adds to its own element, so the counts need no lock, and they are read only
    // after the joins.
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                wrong[t] += differingPixels(rz.rasterise(piece, nullptr, {}, kOffGrid), alone) != 0;
                // The thread's number shifts the choice, so in any one round the four threads ask
                // for four different texts: in round 0, thread 0 sets "12" while thread 1 sets
                // "Room 7".
                const size_t which = size_t(t + round) % std::size(texts);
                wrong[t] += differingPixels(rz.rasterise(piece, &texts[which], {}, Matrix{}), labelsAlone[which]) != 0;
            }
        });
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

TEST(Rasterizer, MissingFontsAreNamedAndTextIsLeftOut) {
    Library lib = fontLibrary();
    // This replaces the shipped fonts, so no face is left to fall back on: the text must leave no
    // ink, and the error must name the file.
    lib.fonts = {"fonts/NoSuchFace.ttf"};
    Rasterizer rz;
    const std::string error = rz.loadFonts(lib);
    EXPECT_NE(error.find("fonts/NoSuchFace.ttf"), std::string::npos) << error;
    EXPECT_FALSE(rz.hasFonts());
    EXPECT_EQ(inkOf(draw1x(rz, shapeOf({label("HH", TextAlign::Centre)}))).sum, 0);
}

// A text naming a family is set in that family's face; one naming a family
// no font has is set in the interface's face (the validator reports it).
TEST(Rasterizer, TextIsSetInTheFamilyItNames) {
    Library lib = fontLibrary();
    lib.fonts.push_back("fonts/Humor-Sans.ttf");
    lib.fonts.push_back("fonts/Quattrocento-Regular.otf");
    Rasterizer rz;
    ASSERT_EQ(rz.loadFonts(lib), "");
    auto in = [&](const char* family) {
        Primitive p = label("Note 42", TextAlign::Centre);
        p.font = family;
        return draw1x(rz, shapeOf({p}));
    };
    // An empty family stands for the interface's face, the one the others are held against.
    const auto interfaceFace = in("");
    ASSERT_GT(inkOf(interfaceFace).sum, 0);
    // The images must share a frame for this to pass, since differingPixels answers -1 otherwise,
    // which is not above 50 either.
    EXPECT_GT(differingPixels(in("Humor Sans"), interfaceFace), 50);
    EXPECT_GT(differingPixels(in("Quattrocento"), interfaceFace), 50);
    EXPECT_GT(differingPixels(in("Quattrocento"), in("Humor Sans")), 50);
    EXPECT_EQ(differingPixels(in("No Such Family"), interfaceFace), 0);
    EXPECT_EQ(differingPixels(in("DejaVu Sans"), interfaceFace), 0);
}

// ---- Glow -----------------------------------------------------------------------

// A white 20 x 20 square in the middle of a 60 x 60 image.
Image squareImage() {
    // The margin of 20 pixels on each side gives an outer glow room to spread and leaves corners
    // it should not reach.
    Image img(60, 60);
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 40; ++x) img.at(x, y) = 0xffffffffu;
    return img;
}

GlowFilter redGlow(bool inner, bool knockout) {
    GlowFilter f;
    // Red glow on white contents lets the green channel tell them apart: 255 where the contents
    // show untouched, 0 where there is glow alone.
    f.color = {1, 0, 0, 1};
    f.blurX = f.blurY = 8;
    f.strength = 1;
    f.quality = 1;
    f.inner = inner;
    f.knockout = knockout;
    return f;
}

TEST(Glow, EachKindPutsTheGlowAndTheContentsWhereItSays) {
    struct Case {
        const char* what;
        bool inner, knockout;
        bool centreShows, edgeInsideRed, outsideGlows;
    };
    const Case cases[] = {
        {"outer glow: contents on top, glow beyond the edge", false, false, true, false, true},
        {"outer knockout: the glow alone, the contents cut out", false, true, false, false, true},
        {"inner glow: glow inside the edge over the contents", true, false, true, true, false},
        {"inner knockout: the inside glow alone", true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image img = squareImage();
        applyGlow(img, redGlow(c.inner, c.knockout), 1);
        // The centre is 10 pixels from the nearest edge, column 20 is the first inside the square,
        // and column 18 is the second outside it.
        const uint32_t centre = img.at(30, 30), edgeIn = img.at(20, 30), outside = img.at(18, 30);
        EXPECT_EQ(alphaOf(centre), c.centreShows ? 255 : 0);
        if (c.centreShows) { EXPECT_EQ(greenOf(centre), 255); }
        if (c.edgeInsideRed) {
            EXPECT_GT(alphaOf(edgeIn), 0);
            EXPECT_GT(redOf(edgeIn), greenOf(edgeIn) + 40);
        } else if (!c.knockout) {
            // An outer glow lies under the contents, so even their edge stays pure white. The
            // outer knockout case makes no claim about this pixel.
            EXPECT_EQ(edgeIn, 0xffffffffu);
        }
        if (c.outsideGlows) {
            EXPECT_GT(alphaOf(outside), 40);
            EXPECT_EQ(greenOf(outside), 0);
            EXPECT_GT(alphaOf(img.at(19, 30)), alphaOf(outside));  // fading with distance
        } else {
            EXPECT_EQ(alphaOf(outside), 0);
        }
        // This corner is 18 pixels from the square both ways, beyond the reach of a blur of 8.
        EXPECT_EQ(img.at(2, 2), 0u);
    }
}

TEST(Glow, StrengthQualityAndAlphaShapeTheSpread) {
    // applyGlow works in place, so each measurement starts from a fresh square.
    auto outsideAlpha = [](GlowFilter f, int x) {
        Image img = squareImage();
        applyGlow(img, f, 1);
        return static_cast<int>(alphaOf(img.at(x, 30)));
    };
    const GlowFilter base = redGlow(false, false);
    GlowFilter strong = base;
    strong.strength = 3;
    EXPECT_GT(outsideAlpha(strong, 18), outsideAlpha(base, 18));
    GlowFilter soft = base;
    soft.quality = 3;
    // Column 12 is 8 pixels out from the square's edge: a quality of 1 does not reach it, while a
    // quality of 3 spreads the same blur farther.
    EXPECT_EQ(outsideAlpha(base, 12), 0);
    EXPECT_GT(outsideAlpha(soft, 12), 0);
    // However strong, a glow is never more opaque than its alpha.
    GlowFilter faint = base;
    faint.alpha = 0.5f;
    faint.strength = 100;
    // The strength saturates the glow, and the alpha of 0.5 then caps it at about 128 of 255.
    EXPECT_NEAR(outsideAlpha(faint, 18), 128, 1);
    // Blur sizes are in stage pixels: twice the pixels per stage pixel, twice the reach.
    Image img = squareImage();
    applyGlow(img, base, 2);
    EXPECT_GT(alphaOf(img.at(13, 30)), 0);
}

TEST(Glow, PaddingHoldsTheWholeSpread) {
    for (int quality : {1, 2, 3}) {
        for (float blur : {2.0f, 7.5f, 16.0f}) {
            GlowFilter f = redGlow(false, false);
            f.quality = quality;
            f.blurX = f.blurY = blur;
            f.strength = 255;  // shows the faintest reach
            const int pad = glowPadding(f, 1);
            // The image is the square plus the padding on each side: a padding of 6 would give 32
            // by 32, with the square in columns 6 to 25.
            Image img(20 + 2 * pad, 20 + 2 * pad);
            for (int y = pad; y < pad + 20; ++y)
                for (int x = pad; x < pad + 20; ++x) img.at(x, y) = 0xffffffffu;
            applyGlow(img, f, 1);
            SCOPED_TRACE(testing::Message() << "quality " << quality << ", blur " << blur << ", pad " << pad);
            // The two checks hold the padding from both sides. The outermost column must be clear,
            // so no glow is cut off, and column 2 must have some, so the padding is not much wider
            // than the spread needs.
            EXPECT_EQ(alphaOf(img.at(0, img.height / 2)), 0);
            EXPECT_GT(alphaOf(img.at(2, img.height / 2)), 0);
        }
    }
}

}  // namespace
}  // namespace lk
