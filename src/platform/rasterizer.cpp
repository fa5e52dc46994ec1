// Sections: fonts - paints - primitive paths - text - drawing - rasterising
#include "platform/rasterizer.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace lk {

// ---- Fonts ----------------------------------------------------------------

namespace {

// One FreeType library for the whole process, never closed: cairo keeps font
// faces alive in its own caches after their last user lets go, and a face
// must not outlive the library it was opened from.
FT_Library freeType() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

const cairo_user_data_key_t kFaceKey{};

void doneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// Opens a font file as a cairo face that owns its FreeType face; `family`
// is the family name the file gives itself.
cairo_font_face_t* openFace(const std::string& path, std::string& family, std::string& error) {
    FT_Library lib = freeType();
    if (!lib) {
        error = "FreeType did not start";
        return nullptr;
    }
    FT_Face face = nullptr;
    if (const FT_Error e = FT_New_Face(lib, path.c_str(), 0, &face); e != 0) {
        error = "cannot read font (FreeType error " + std::to_string(e) + ")";
        return nullptr;
    }
    family = face->family_name ? face->family_name : "";
    // No hinting: glyph shapes then scale exactly with the drawing, and the
    // pixels do not depend on a machine's FreeType hinting settings.
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
    if (cairo_font_face_set_user_data(cf, &kFaceKey, face, doneFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(cf);
        FT_Done_Face(face);
        error = "cannot use font with cairo";
        return nullptr;
    }
    return cf;
}

}  // namespace

struct Rasterizer::Fonts {
    cairo_font_face_t* regular = nullptr;
    cairo_font_face_t* bold = nullptr;
    std::map<std::string, cairo_font_face_t*> families;  // the faces texts name by family
    cairo_font_options_t* options = nullptr;

    Fonts() {
        options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    }
    ~Fonts() {
        if (regular) cairo_font_face_destroy(regular);
        if (bold) cairo_font_face_destroy(bold);
        for (auto& [name, f] : families) cairo_font_face_destroy(f);
        cairo_font_options_destroy(options);
    }
    // The face of a family when the text names one that loaded, else the
    // interface's (the validator reports a family no font has).
    cairo_font_face_t* face(const Primitive& p) const {
        if (!p.font.empty())
            if (auto it = families.find(p.font); it != families.end()) return it->second;
        return p.bold && bold ? bold : regular ? regular : bold;
    }
};

namespace {

// A 1x1 context used only to measure text, one per thread: a cairo context
// must not be shared between threads, and the compositor's helper threads
// measure drawings while they rasterise them.
cairo_t* measuringContext() {
    struct Scratch {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* cr = cairo_create(surface);
        ~Scratch() {
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
        }
    };
    thread_local Scratch scratch;
    return scratch.cr;
}

}  // namespace

Rasterizer::Rasterizer() : fonts_(std::make_unique<Fonts>()) {}
Rasterizer::~Rasterizer() = default;

bool Rasterizer::hasFonts() const { return fonts_->regular || fonts_->bold; }

std::string Rasterizer::loadFonts(const Library& library) {
    std::string errors;
    std::string interfaceFamily;
    auto load = [&](size_t index, cairo_font_face_t** slot) {
        const std::string& file = library.fonts[index];
        const std::string path = library.root.empty() ? file : library.root + "/" + file;
        std::string error, family;
        cairo_font_face_t* f = openFace(path, family, error);
        if (!f) {
            if (!errors.empty()) errors += "\n";
            errors += path + ": " + error;
            return;
        }
        if (index == 0) interfaceFamily = family;
        // A family named twice, or the interface's own, keeps its first face.
        if (!slot && (family == interfaceFamily || fonts_->families.count(family))) {
            cairo_font_face_destroy(f);
            return;
        }
        cairo_font_face_t*& into = slot ? *slot : fonts_->families[family];
        if (into) cairo_font_face_destroy(into);
        into = f;
    };
    for (size_t i = 0; i < library.fonts.size(); ++i)
        load(i, i == 0 ? &fonts_->regular : i == 1 ? &fonts_->bold : nullptr);
    return errors;
}

// ---- Paints ---------------------------------------------------------------

namespace {

// Sets cr's source to the paint with the tint applied; false when it paints nothing.
bool setSource(cairo_t* cr, const Paint& paint, const ColorTransform& tint) {
    switch (paint.kind) {
    case Paint::Kind::None: return false;
    case Paint::Kind::Solid: {
        const Color c = tint.apply(paint.color);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        return true;
    }
    case Paint::Kind::Linear: {
        if (paint.stops.empty()) return false;
        cairo_pattern_t* p = cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y);
        for (const GradientStop& s : paint.stops) {
            const Color c = tint.apply(s.color);
            cairo_pattern_add_color_stop_rgba(p, std::clamp<double>(s.offset, 0, 1), c.r, c.g, c.b, c.a);
        }
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        return true;
    }
    }
    return false;
}

// ---- Primitive paths --------------------------------------------------------

void roundedRect(cairo_t* cr, const Rect& b, double radius) {
    const double r = std::min({radius, b.w / 2, b.h / 2});
    if (r <= 0) {
        cairo_rectangle(cr, b.x, b.y, b.w, b.h);
        return;
    }
    constexpr double kQuarter = M_PI / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.right() - r, b.y + r, r, -kQuarter, 0);
    cairo_arc(cr, b.right() - r, b.bottom() - r, r, 0, kQuarter);
    cairo_arc(cr, b.x + r, b.bottom() - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(cr, b.x + r, b.y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, const Rect& b) {
    // A zero radius would make the scale singular and put cr in an error state for good.
    if (b.w <= 0 || b.h <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, b.x + b.w / 2, b.y + b.h / 2);
    cairo_scale(cr, b.w / 2, b.h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void polyline(cairo_t* cr, const std::vector<Point>& pts, bool closed) {
    if (pts.empty()) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    if (closed) cairo_close_path(cr);
}

void pathCommands(cairo_t* cr, const std::vector<PathCommand>& path) {
    for (const PathCommand& c : path) {
        switch (c.op) {
        case PathCommand::Op::Move: cairo_move_to(cr, c.p[0].x, c.p[0].y); break;
        case PathCommand::Op::Line: cairo_line_to(cr, c.p[0].x, c.p[0].y); break;
        case PathCommand::Op::Quad: {
            // cairo has cubics only; a quadratic is the cubic with controls
            // two thirds of the way from each end to its one control.
            double x0 = c.p[0].x, y0 = c.p[0].y;
            if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &x0, &y0);
            else cairo_move_to(cr, x0, y0);
            const Point q = c.p[0], e = c.p[1];
            cairo_curve_to(cr, x0 + 2.0 / 3 * (q.x - x0), y0 + 2.0 / 3 * (q.y - y0), e.x + 2.0 / 3 * (q.x - e.x),
                           e.y + 2.0 / 3 * (q.y - e.y), e.x, e.y);
            break;
        }
        case PathCommand::Op::Cubic:
            cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
            break;
        case PathCommand::Op::Close: cairo_close_path(cr); break;
        }
    }
}

// ---- Text -------------------------------------------------------------------

// Sets the primitive's face and size on cr; false when no face is loaded.
bool selectFont(cairo_t* cr, const Primitive& p, cairo_font_face_t* face, const cairo_font_options_t* options) {
    if (!face) return false;
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, p.fontSize > 0 ? p.fontSize : 1);
    cairo_set_font_options(cr, options);
    return true;
}

// Lays the text out in the primitive's box: lines split at '\n', each placed
// by the alignment, the block centred vertically on the font's ascent and
// descent. Calls fn(line, x, baseline) for each line with the font selected.
template <class Fn>
void layoutText(cairo_t* cr, const Primitive& p, const std::string& text, Fn&& fn) {
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t nl = text.find('\n', start);
        lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    const double blockHeight = double(lines.size() - 1) * fe.height + fe.ascent + fe.descent;
    double baseline = p.box.y + (p.box.h - blockHeight) / 2 + fe.ascent;
    for (const std::string& line : lines) {
        cairo_text_extents_t te;
        cairo_text_extents(cr, line.c_str(), &te);
        double x = p.box.x;
        if (p.align == TextAlign::Centre) x = p.box.x + (p.box.w - te.x_advance) / 2;
        else if (p.align == TextAlign::Right) x = p.box.right() - te.x_advance;
        fn(line, x, baseline, te);
        baseline += fe.height;
    }
}

const std::string& textOf(const Primitive& p, const std::string* textOverride) {
    return textOverride ? *textOverride : p.text;
}

}  // namespace

// ---- Drawing ----------------------------------------------------------------

Rect Rasterizer::drawnBounds(const Shape& shape, const std::string* textOverride) const {
    Rect out;
    bool first = true;
    auto add = [&](const Rect& r) {
        if (first) {
            out = r;
            first = false;
        } else out = out.united(r);
    };
    for (const Primitive& p : shape.primitives) {
        if (p.kind != Primitive::Kind::Text) {
            add(p.bounds());
            continue;
        }
        add(p.box);
        const std::string& text = textOf(p, textOverride);
        cairo_t* cr = measuringContext();
        if (text.empty() || !selectFont(cr, p, fonts_->face(p), fonts_->options)) continue;
        const double pad = p.stroke.paint.visible() ? p.stroke.width / 2 : 0;
        layoutText(cr, p, text, [&](const std::string&, double x, double baseline, const cairo_text_extents_t& te) {
            if (te.width <= 0 || te.height <= 0) return;
            add({x + te.x_bearing - pad, baseline + te.y_bearing - pad, te.width + 2 * pad, te.height + 2 * pad});
        });
    }
    return out;
}

void Rasterizer::draw(cairo_t* cr, const Shape& shape, const std::string* textOverride,
                      const ColorTransform& tint) const {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Primitive& p : shape.primitives) {
        const bool stroked = p.stroke.paint.visible() && p.stroke.width > 0;
        cairo_new_path(cr);
        if (p.kind == Primitive::Kind::Text) {
            const std::string& text = textOf(p, textOverride);
            if (text.empty() || !selectFont(cr, p, fonts_->face(p), fonts_->options)) continue;
            layoutText(cr, p, text,
                       [&](const std::string& line, double x, double baseline, const cairo_text_extents_t&) {
                           if (setSource(cr, p.fill, tint)) {
                               cairo_move_to(cr, x, baseline);
                               cairo_show_text(cr, line.c_str());
                           }
                           if (stroked && setSource(cr, p.stroke.paint, tint)) {
                               cairo_new_path(cr);
                               cairo_move_to(cr, x, baseline);
                               cairo_text_path(cr, line.c_str());
                               cairo_set_line_width(cr, p.stroke.width);
                               cairo_stroke(cr);
                           }
                       });
            continue;
        }
        switch (p.kind) {
        case Primitive::Kind::Rect: roundedRect(cr, p.box, p.radius); break;
        case Primitive::Kind::Ellipse: ellipse(cr, p.box); break;
        case Primitive::Kind::Polygon: polyline(cr, p.points, true); break;
        case Primitive::Kind::Path: pathCommands(cr, p.path); break;
        case Primitive::Kind::Line: polyline(cr, p.points, false); break;
        case Primitive::Kind::Text: break;
        }
        // A line is drawn with its stroke alone: filling an open polyline would
        // paint the area its closing chord cuts off.
        if (p.kind != Primitive::Kind::Line && setSource(cr, p.fill, tint)) cairo_fill_preserve(cr);
        if (stroked && setSource(cr, p.stroke.paint, tint)) {
            cairo_set_line_width(cr, p.stroke.width);
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
    }
}

// ---- Rasterising ------------------------------------------------------------

Rasterizer::PixelFrame Rasterizer::frameOf(const Shape& shape, const std::string* textOverride,
                                           const Matrix& toPixels) const {
    PixelFrame out;
    if (shape.primitives.empty() || std::abs(toPixels.determinant()) < 1e-12) return out;
    const Rect local = drawnBounds(shape, textOverride);
    if (local.w <= 0 && local.h <= 0) return out;
    const Rect b = toPixels.mapRect(local);
    // One spare pixel on every side holds the anti-aliased edge.
    const double x0 = std::floor(b.x) - 1, y0 = std::floor(b.y) - 1;
    const double x1 = std::ceil(b.right()) + 1, y1 = std::ceil(b.bottom()) + 1;
    // Larger than a cairo surface holds, or placed past an int: nothing can
    // be drawn (and the sizes must not be cast).
    constexpr double kMaxSide = 32767, kMaxOffset = 1e9;
    if (!(x1 - x0 <= kMaxSide && y1 - y0 <= kMaxSide && std::abs(x0) <= kMaxOffset && std::abs(y0) <= kMaxOffset))
        return out;
    const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
    if (w <= 0 || h <= 0) return out;
    out = {static_cast<int>(x0), static_cast<int>(y0), w, h};
    return out;
}

Rasterizer::Raster Rasterizer::rasteriseRows(const Shape& shape, const std::string* textOverride,
                                             const ColorTransform& tint, const Matrix& toPixels,
                                             const PixelFrame& frame, int firstRow, int endRow) const {
    Raster out;
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, frame.height);
    if (frame.empty() || firstRow >= endRow) return out;
    // Cairo paints straight into the image's own cleared pixels: no surface
    // of its own to clear, and no copy out of it afterwards.
    Image image(frame.width, endRow - firstRow);
    cairo_surface_t* surface = surfaceOver(image);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return out;
    }
    out.left = frame.left;
    out.top = frame.top + firstRow;
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, -double(out.left), -double(out.top));
    cairo_matrix_t m;
    cairo_matrix_init(&m, toPixels.a, toPixels.b, toPixels.c, toPixels.d, toPixels.tx, toPixels.ty);
    cairo_transform(cr, &m);
    draw(cr, shape, textOverride, tint);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    out.image = std::move(image);
    return out;
}

Rasterizer::Raster Rasterizer::rasterise(const Shape& shape, const std::string* textOverride,
                                         const ColorTransform& tint, const Matrix& toPixels) const {
    const PixelFrame frame = frameOf(shape, textOverride, toPixels);
    return rasteriseRows(shape, textOverride, tint, toPixels, frame, 0, frame.height);
}

cairo_surface_t* surfaceOver(Image& image) {
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * 4);
    // Cleared through cairo, so cairo knows the surface is clear and paints
    // the first drawing onto it exactly as onto a surface of its own.
    cairo_t* cr = cairo_create(s);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_destroy(cr);
    return s;
}

}  // namespace lk
