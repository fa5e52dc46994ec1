// The browser's compositor without a browser: what it tells the page (each
// drawing and text once, a frame buffer only when the picture changed), the
// drawing descriptions the page's renderer reads, the shared glow on the
// page's straight-alpha pixels, and which links a page may open.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/web/canvas_compositor.h"
#include "platform/web/web_platform.h"

namespace lk {
namespace {

// Records what the compositor sends, as the page would receive it.
struct PageLog final : CanvasCompositor::Page {
    std::vector<int> shapes, texts;
    std::vector<std::string> shapeJson;
    std::vector<std::vector<double>> frames;
    bool complete = true;
    void defineShape(int id, const std::string& json) override {
        shapes.push_back(id);
        shapeJson.push_back(json);
    }
    void defineText(int id, const std::string&) override { texts.push_back(id); }
    bool drawFrame(const double* b, size_t n) override {
        frames.emplace_back(b, b + n);
        return complete;
    }
};

Shape rectShape(double radius) {
    Shape s;
    Primitive p;
    p.kind = Primitive::Kind::Rect;
    p.box = {0, 0, 40, 20};
    p.radius = radius;
    p.fill.kind = Paint::Kind::Solid;
    p.fill.color = {1, 0, 0, 1};
    s.primitives.push_back(p);
    s.finalise();
    return s;
}

DisplayList listOf(const Shape& shape, const std::string* text, double x) {
    DisplayList list;
    DrawItem& it = list.items.emplace_back();
    it.shape = &shape;
    it.textOverride = text;
    it.world = {1, 0, 0, 1, x, 10};
    return list;
}

TEST(CanvasCompositor, DrawsOnlyWhenThePictureChanges) {
    PageLog page;
    CanvasCompositor c(page);
    const Shape shape = rectShape(4);
    const std::string score = "12";
    c.render(listOf(shape, &score, 5));
    ASSERT_EQ(page.frames.size(), 1u);
    EXPECT_EQ(page.shapes, std::vector<int>{0});
    EXPECT_EQ(page.texts, std::vector<int>{0});
    // Item 0 of the buffer: a drawing, id 0, text id 0, at (5, 10).
    const std::vector<double>& f = page.frames[0];
    ASSERT_EQ(f.size(), size_t(kHeaderSize + kItemStride));
    EXPECT_EQ(f[5], 1);                 // one item
    EXPECT_EQ(f[kHeaderSize + 0], 0);   // a drawing
    EXPECT_EQ(f[kHeaderSize + 1], 0);   // drawing id
    EXPECT_EQ(f[kHeaderSize + 2], 0);   // text id
    EXPECT_EQ(f[kHeaderSize + 7], 5);   // tx
    EXPECT_EQ(f[kHeaderSize + 9], 1);   // alpha

    struct Case {
        const char* what;
        double x;
        const std::string* text;
        bool invalidate;
        bool complete;
        size_t frames;
    };
    const std::string same = "12", other = "13";
    const Case cases[] = {
        {"the same picture again: no redraw", 5, &same, false, true, 1},
        {"moved by a pixel: redrawn", 6, &same, false, true, 2},
        {"still again", 6, &same, false, true, 2},
        {"the canvas was resized: redrawn", 6, &same, true, true, 3},
        {"another text: redrawn, but the page stood in a bitmap of another scale", 6, &other, false, false, 4},
        {"so the same picture is drawn again, sharp", 6, &other, false, true, 5},
        {"and then it rests", 6, &other, false, true, 5},
    };
    for (const Case& k : cases) {
        if (k.invalidate) c.invalidate();
        page.complete = k.complete;
        c.render(listOf(shape, k.text, k.x));
        EXPECT_EQ(page.frames.size(), k.frames) << k.what;
    }
    // Each drawing and each text went to the page once.
    EXPECT_EQ(page.shapes, std::vector<int>{0});
    EXPECT_EQ(page.texts, (std::vector<int>{0, 1}));
    EXPECT_EQ(c.framesDrawn(), 5u);
}

TEST(CanvasCompositor, DescribesEveryPrimitiveForThePage) {
    Shape s;
    auto add = [&s](Primitive::Kind kind) -> Primitive& {
        Primitive& p = s.primitives.emplace_back();
        p.kind = kind;
        p.box = {1, 2, 30, 40};
        return p;
    };
    Primitive& r = add(Primitive::Kind::Rect);
    r.radius = 6;
    r.stroke.paint.kind = Paint::Kind::Solid;
    r.stroke.width = 2;
    Primitive& e = add(Primitive::Kind::Ellipse);
    e.fill.kind = Paint::Kind::Linear;
    e.fill.from = {0, 0};
    e.fill.to = {0, 40};
    e.fill.stops = {{-0.5f, {1, 1, 1, 1}}, {1.5f, {0, 0, 0, 1}}};
    add(Primitive::Kind::Polygon).points = {{0, 0}, {10, 0}, {5, 8}};
    Primitive& path = add(Primitive::Kind::Path);
    PathCommand m, q, z;
    m.op = PathCommand::Op::Move;
    m.p[0] = {0, 0};
    q.op = PathCommand::Op::Quad;
    q.p[0] = {5, 9};
    q.p[1] = {10, 0};
    z.op = PathCommand::Op::Close;
    path.path = {m, q, z};
    add(Primitive::Kind::Line).points = {{0, 0}, {3, 4}};
    Primitive& t = add(Primitive::Kind::Text);
    t.text = "Play";
    t.fontSize = 22;
    t.bold = true;
    t.align = TextAlign::Right;
    s.finalise();

    const auto j = nlohmann::json::parse(CanvasCompositor::shapeJson(s));
    const auto& p = j.at("prims");
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0]["k"], "rect");
    EXPECT_EQ(p[0]["r"], 6);
    EXPECT_EQ(p[0]["sw"], 2);
    EXPECT_EQ(p[0]["bounds"], nlohmann::json::parse("[0, 1, 32, 42]"));  // the stroke's half width outside
    EXPECT_TRUE(p[0]["fill"].is_null());
    EXPECT_EQ(p[1]["k"], "ellipse");
    // Gradient stops are clamped to the gradient, as cairo clamps them.
    EXPECT_EQ(p[1]["fill"]["stops"][0][0], 0);
    EXPECT_EQ(p[1]["fill"]["stops"][1][0], 1);
    EXPECT_EQ(p[2]["pts"], nlohmann::json::parse("[0, 0, 10, 0, 5, 8]"));
    EXPECT_EQ(p[3]["path"], nlohmann::json::parse(R"([["M", 0, 0], ["Q", 5, 9, 10, 0], ["Z"]])"));
    EXPECT_EQ(p[4]["k"], "line");
    EXPECT_FALSE(p[4].contains("stroke"));  // a line without a stroke width draws nothing
    EXPECT_EQ(p[5]["text"], "Play");
    EXPECT_EQ(p[5]["size"], 22);
    EXPECT_EQ(p[5]["bold"], true);
    EXPECT_EQ(p[5]["align"], "right");
}

// An opaque red pixel in a 9 x 9 transparent layer, glowed white: the pixel
// keeps its colour, the glow reaches its neighbours, and the far corner stays clear.
TEST(CanvasCompositor, GlowsThePagesPixelsWithTheSharedGlow) {
    const Shape shape = rectShape(0);
    DisplayList list;
    DrawItem& begin = list.items.emplace_back();
    begin.kind = DrawItem::Kind::BeginGroup;
    begin.filterCount = 1;
    list.filters.push_back(makeGlow(0xFFFFFF, 1, 4, 2, 1));
    DrawItem& item = list.items.emplace_back();
    item.shape = &shape;
    list.items.emplace_back().kind = DrawItem::Kind::EndGroup;

    // The glow calls are answered while the page draws the frame.
    struct Glowing final : CanvasCompositor::Page {
        CanvasCompositor* c = nullptr;
        std::vector<uint8_t> px = std::vector<uint8_t>(9 * 9 * 4, 0);
        int pad = 0;
        void defineShape(int, const std::string&) override {}
        void defineText(int, const std::string&) override {}
        bool drawFrame(const double*, size_t) override {
            pad = c->groupPadding(0, 1);
            px[(4 * 9 + 4) * 4 + 0] = 255;
            px[(4 * 9 + 4) * 4 + 3] = 255;
            c->applyGroupGlows(0, px.data(), 9, 9, 1);
            return true;
        }
    } glowing;
    CanvasCompositor g(glowing);
    glowing.c = &g;
    g.render(list);
    EXPECT_GT(glowing.pad, 0);
    const uint8_t* centre = &glowing.px[(4 * 9 + 4) * 4];
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[3], 255);
    const uint8_t* beside = &glowing.px[(4 * 9 + 5) * 4];
    EXPECT_GT(beside[3], 0);
    EXPECT_EQ(beside[0], 255);  // white glow, straight alpha
    EXPECT_EQ(beside[1], 255);
    EXPECT_EQ(glowing.px[3], 0);
    // Outside a frame there is no list to glow from: nothing changes.
    std::vector<uint8_t> untouched(4, 7);
    g.applyGroupGlows(0, untouched.data(), 1, 1, 1);
    EXPECT_EQ(untouched, std::vector<uint8_t>(4, 7));
}

TEST(WebLinks, OnlyHttpsAndTheGamesOwnPagesOpen) {
    struct Case {
        const char* url;
        const char* address;
    };
    const Case cases[] = {
        {"https://store.example.com/apps/game", "https://store.example.com/apps/game"},
        {"file:///assets/walkthrough/band-1.html", "walkthrough/band-1.html"},
        // Everything else opens nothing.
        {"file:///home/player/notes.html", ""},
        {"file:///assets/../etc/passwd", ""},
        {"file:///assets/", ""},
        {"file:///assets//etc/passwd", ""},
        {"file:///assets/javascript:alert(1)", ""},
        {"http://store.example.com/", ""},
        {"javascript:alert(1)", ""},
        {"", ""},
    };
    for (const Case& k : cases) {
        std::string why;
        EXPECT_EQ(WebPlatform::pageAddress(k.url, "/assets", why), k.address) << k.url;
        EXPECT_EQ(why.empty(), *k.address != '\0') << k.url << ": " << why;
    }
}

}  // namespace
}  // namespace lk
