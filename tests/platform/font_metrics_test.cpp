// The font metrics the room check measures text with, held up against cairo
// setting the same text with the rasteriser's settings (FreeType, hinting
// off, metrics unhinted): every face the game ships, plain and accented
// text, one line and several. And damaged font files: a message, no crash.
#include <gtest/gtest.h>

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <iterator>
#include <string>

#include "runtime/font_metrics.h"

namespace lk {
namespace {

std::string fontPath(const char* file) { return std::string(LATCHKEY_DEFAULT_ASSETS) + "/fonts/" + file; }

struct CairoFont {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_font_face_t* cf = nullptr;
    explicit CairoFont(const std::string& path, double size) {
        FT_Init_FreeType(&lib);
        FT_New_Face(lib, path.c_str(), 0, &face);
        cf = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        cairo_set_font_face(cr, cf);
        cairo_set_font_size(cr, size);
        cairo_set_font_options(cr, o);
        cairo_font_options_destroy(o);
    }
    ~CairoFont() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        cairo_font_face_destroy(cf);
        FT_Done_Face(face);
        FT_Done_FreeType(lib);
    }
    double advance(const std::string& line) {
        cairo_text_extents_t te;
        cairo_text_extents(cr, line.c_str(), &te);
        return te.x_advance;
    }
};

TEST(FontMetrics, MeasuresTextAsCairoSetsIt) {
    struct Case {
        const char* file;
        const char* family;
        const char* text;
        double size;
    };
    const Case cases[] = {
        {"DejaVuSans.ttf", "DejaVu Sans", "wrong one? restart", 11},
        {"DejaVuSans-Bold.ttf", "DejaVu Sans", "0123 -> 9876", 30},
        {"Humor-Sans.ttf", "Humor Sans", "press these: 4 1 7", 18},
        {"Humor-Sans.ttf", "Humor Sans", "Wäre \xe2\x86\x92 gut", 14},  // characters it may lack take its blank's
        {"Quattrocento-Regular.otf", "Quattrocento", "ANNO MDCCCXII", 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        std::string error;
        const auto m = FontMetrics::read(fontPath(c.file), error);
        ASSERT_TRUE(m) << error;
        EXPECT_EQ(m->family(), c.family);
        CairoFont cairo(fontPath(c.file), c.size);
        EXPECT_NEAR(m->width(c.text) * c.size, cairo.advance(c.text), 0.01);
        cairo_font_extents_t fe;
        cairo_font_extents(cairo.cr, &fe);
        EXPECT_NEAR(m->ascent() * c.size, fe.ascent, 0.01);
        EXPECT_NEAR(m->descent() * c.size, fe.descent, 0.01);
        EXPECT_NEAR(m->lineHeight() * c.size, fe.height, 0.01);
    }
}

// Two lines, right-aligned in a box: the widest line sets the width, the
// block is centred on the box's middle as the rasteriser places it.
TEST(FontMetrics, SetBoxOfAPrimitive) {
    std::string error;
    const auto m = FontMetrics::read(fontPath("DejaVuSans.ttf"), error);
    ASSERT_TRUE(m) << error;
    Primitive p;
    p.kind = Primitive::Kind::Text;
    p.text = "ab\nlonger line";
    p.fontSize = 20;
    p.align = TextAlign::Right;
    p.box = {10, 10, 300, 100};
    const Rect r = m->setBox(p);
    const double wide = m->width("longer line") * 20;
    const double block = m->lineHeight() * 20 + (m->ascent() + m->descent()) * 20;
    EXPECT_NEAR(r.x, 310 - wide, 1e-9);
    EXPECT_NEAR(r.w, wide, 1e-9);
    EXPECT_NEAR(r.y, 10 + (100 - block) / 2, 1e-9);
    EXPECT_NEAR(r.h, block, 1e-9);
}

// Every cut of a real font, and a few forged headers: each is a message.
TEST(FontMetrics, DamagedFontsAreAMessage) {
    std::ifstream in(fontPath("Humor-Sans.ttf"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 1000u);
    for (std::size_t cut : {std::size_t(0), std::size_t(5), std::size_t(12), std::size_t(100), bytes.size() / 2}) {
        std::string error;
        EXPECT_FALSE(FontMetrics::fromBytes(std::string_view(bytes).substr(0, cut), error)) << cut;
        EXPECT_FALSE(error.empty()) << cut;
    }
    std::string forged = bytes;
    forged[4] = '\xff';  // a table count far past the file
    std::string error;
    EXPECT_FALSE(FontMetrics::fromBytes(forged, error));
    EXPECT_EQ(error, "its table list is cut short");
    EXPECT_FALSE(FontMetrics::read(fontPath("no-such-font.ttf"), error));
    EXPECT_EQ(error, "cannot open the font");
}

}  // namespace
}  // namespace lk
