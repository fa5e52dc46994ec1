/*
 * Draws rings and arrows over a scaled copy of a screenshot, adds their labels, and hands back the
 * picture; a second function writes a picture out as PNG. Mark positions arrive in the
 * screenshot's pixels and are multiplied by `scale`, while radii, stroke widths and text keep
 * their size in output pixels. Each label is measured, placed, drawn and then added to the list of
 * taken boxes, so earlier marks get first choice of place. The helpers share one cairo context,
 * whose font must be set before labels are measured. Both functions return an empty string on
 * success and a message otherwise.
 */
#include "platform/step_marks.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

namespace lk {

namespace {

constexpr double kPi = std::numbers::pi;

// Sizes in pixels of the written picture.
constexpr double kRingRadius = 17;
constexpr double kDotRadius = 6;
// Strokes are centred on their path, so 8 under 4 leaves 2 px of dark edge showing on each side.
constexpr double kBright = 4, kOutline = 8;  // stroke widths: the colour, and the dark edge under it
constexpr double kHeadLength = 16, kHeadHalfWidth = 10;
constexpr double kLabelSize = 14;

// A hot pink that no room's palette uses, on a near-black edge.
void bright(cairo_t* cr) { cairo_set_source_rgb(cr, 1.0, 0.16, 0.62); }
void dark(cairo_t* cr) { cairo_set_source_rgba(cr, 0.06, 0.04, 0.10, 0.92); }

// Strokes the current path twice: a wide dark edge, then the colour on it.
void strokeMarked(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    dark(cr);
    cairo_set_line_width(cr, kOutline);
    cairo_stroke_preserve(cr);
    bright(cr);
    cairo_set_line_width(cr, kBright);
    cairo_stroke(cr);
}

// Fills the current path with the same 2 px dark edge as a stroked mark: the dark stroke is 8 - 4
// = 4 wide and half of it falls outside the path. The colour goes on last because it must cover
// the inner half. Uses up the path.
void fillMarked(cairo_t* cr) {
    dark(cr);
    cairo_set_line_width(cr, kOutline - kBright);
    cairo_fill_preserve(cr);
    cairo_stroke_preserve(cr);
    bright(cr);
    cairo_fill(cr);
}

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    // The shared area in square pixels; boxes that only touch give 0.
    double overlap(const Box& o) const {
        const double ox = std::min(x + w, o.x + o.w) - std::max(x, o.x);
        const double oy = std::min(y + h, o.y + o.h) - std::max(y, o.y);
        return ox > 0 && oy > 0 ? ox * oy : 0;
    }
};

// Where a label's tag goes beside the point `p` of its mark: the first of
// eight places around it that covers no other mark nor label, kept inside
// the picture; the least covered place when each covers something.
Box placeLabel(Point p, double tagW, double tagH, const std::vector<Box>& taken, double w, double h) {
    // 17 * 0.8 = 13.6 both across and down puts a tag's nearest corner about 19.2 from `p`, just
    // outside the ring's radius. The last four places are centred on a side, 3 px beyond that
    // radius.
    const double d = kRingRadius * 0.8;
    const Point kPlaces[] = {{d, -d - tagH},
                             {-d - tagW, -d - tagH},
                             {d, d},
                             {-d - tagW, d},
                             {-tagW / 2, -kRingRadius - tagH - 3},
                             {-tagW / 2, kRingRadius + 3},
                             {kRingRadius + 3, -tagH / 2},
                             {-kRingRadius - 3 - tagW, -tagH / 2}};
    Box best;
    // Negative means no place has been tried yet, so the first is taken whatever it covers.
    double bestCover = -1;
    for (const Point& o : kPlaces) {
        // The inner max keeps the upper bound from falling below the lower, which std::clamp does
        // not allow. With w = 50 and tagW = 60 the bound would be -11; it becomes 1 and the tag
        // runs off the right side instead.
        Box b{std::clamp(p.x + o.x, 1.0, std::max(1.0, w - tagW - 1)),
              std::clamp(p.y + o.y, 1.0, std::max(1.0, h - tagH - 1)), tagW, tagH};
        double cover = 0;
        for (const Box& t : taken) cover += b.overlap(t);
        // Strictly less, so on a tie the earlier place in the list wins.
        if (bestCover < 0 || cover < bestCover) best = b, bestCover = cover;
        if (cover == 0) break;
    }
    return best;
}

// Measures with the context's current font face and leaves the font size set, which drawLabel
// relies on. The tag gets 5 px of room on each side of the text and is always 14 + 8 = 22 high.
void tagSize(cairo_t* cr, const std::string& text, double& tagW, double& tagH, cairo_text_extents_t& ext) {
    cairo_set_font_size(cr, kLabelSize);
    cairo_text_extents(cr, text.c_str(), &ext);
    tagW = ext.x_advance + 10;
    tagH = kLabelSize + 8;
}

// The label on a dark rounded tag filling `box`.
void drawLabel(cairo_t* cr, const std::string& text, const Box& box, const cairo_text_extents_t& ext) {
    // Half the height, so each end is a half circle; cairo joins the two arcs with straight lines.
    const double r = box.h / 2;
    cairo_new_path(cr);
    cairo_arc(cr, box.x + r, box.y + r, r, kPi / 2, 3 * kPi / 2);
    cairo_arc(cr, box.x + box.w - r, box.y + r, r, -kPi / 2, kPi / 2);
    cairo_close_path(cr);
    dark(cr);
    cairo_fill_preserve(cr);
    bright(cr);
    // Half of this border lies outside the box, which fits the 1 px margin placeLabel keeps at the
    // picture's edge when the tag fits.
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Text is drawn from its baseline, and y_bearing is negative for ink above it. With y_bearing
    // -10, height 10 and a 22 px tag, the baseline falls at box.y + 16 and the ink spans 6 to 16,
    // centred on 11.
    cairo_move_to(cr, box.x + (box.w - ext.x_advance) / 2, box.y + box.h / 2 - ext.y_bearing - ext.height / 2);
    cairo_show_text(cr, text.c_str());
}

void drawRing(cairo_t* cr, Point c) {
    // Without a fresh path, cairo_arc would draw a line to the circle from any current point left
    // behind.
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, kRingRadius, 0, 2 * kPi);
    strokeMarked(cr);
}

void drawArrow(cairo_t* cr, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // A drag too short to draw as an arrow is shown where it starts.
    if (len < kHeadLength * 1.5) return drawRing(cr, a);
    // The length is at least 24 here, so the division cannot be by zero.
    const double ux = dx / len, uy = dy / len;
    // The shaft stops at the back of the head, so its round, wide end does not stick out past the
    // tip. From (0,0) to (100,0) the base is (84,0) and the head's back corners are (84,10) and
    // (84,-10).
    const Point base{b.x - ux * kHeadLength, b.y - uy * kHeadLength};
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, base.x, base.y);
    strokeMarked(cr);
    cairo_new_path(cr);
    cairo_arc(cr, a.x, a.y, kDotRadius, 0, 2 * kPi);
    fillMarked(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, b.x, b.y);
    cairo_line_to(cr, base.x - uy * kHeadHalfWidth, base.y + ux * kHeadHalfWidth);
    cairo_line_to(cr, base.x + uy * kHeadHalfWidth, base.y - ux * kHeadHalfWidth);
    cairo_close_path(cr);
    fillMarked(cr);
}

// Owns the font handles for one picture. Those never made stay null and are skipped, so an early
// return after a failed load releases just what exists.
struct FontFace {
    FT_Library lib = nullptr;
    FT_Face ft = nullptr;
    cairo_font_face_t* face = nullptr;
    ~FontFace() {
        if (face) cairo_font_face_destroy(face);  // before the FreeType face it draws from
        if (ft) FT_Done_Face(ft);
        if (lib) FT_Done_FreeType(lib);
    }
};

}  // namespace

std::string drawStepPicture(const Image& shot, const std::vector<StepMark>& marks, double scale,
                            const std::string& fontFile, Image& result) {
    // Written as a negated range so that a NaN scale is refused too. `result` is left alone on
    // every failure return.
    if (shot.empty() || !(scale > 0 && scale <= 4)) return "no picture to draw on";
    // The font file is opened only when some mark has a label, so unlabelled pictures do not need
    // one.
    const bool labelled = std::any_of(marks.begin(), marks.end(), [](const StepMark& m) { return !m.label.empty(); });
    FontFace font;
    if (labelled) {
        if (FT_Init_FreeType(&font.lib) != 0 || FT_New_Face(font.lib, fontFile.c_str(), 0, &font.ft) != 0)
            return "cannot read the label font '" + fontFile + "'";
        font.face = cairo_ft_font_face_create_for_ft_face(font.ft, 0);
    }

    Image pixels = shot;  // cairo draws from it; the caller's picture stays as it was
    cairo_surface_t* src =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            pixels.width, pixels.height, pixels.width * 4);
    // Rounding could give 0 for a tiny picture (3 px at 0.1 is 0.3), so each side is at least 1.
    const int w = std::max(1, static_cast<int>(std::lround(pixels.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(pixels.height * scale)));
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(out);

    // The scaling is undone after the picture is painted; otherwise the marks would be scaled
    // twice and their strokes would change width.
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, src, 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);

    const auto at = [scale](Point p) { return Point{p.x * scale, p.y * scale}; };
    for (const StepMark& m : marks) {
        if (m.kind == StepMark::Kind::Ring) drawRing(cr, at(m.from));
        else drawArrow(cr, at(m.from), at(m.to));
    }
    // Labels last, so no mark covers one, each placed clear of the marks
    // and the labels already placed.
    std::vector<Box> taken;
    for (const StepMark& m : marks) {
        const Point a = at(m.from), b = at(m.to);
        taken.push_back({std::min(a.x, b.x) - kRingRadius, std::min(a.y, b.y) - kRingRadius,
                         std::abs(a.x - b.x) + 2 * kRingRadius, std::abs(a.y - b.y) + 2 * kRingRadius});
        if (m.kind == StepMark::Kind::Arrow)
            taken.back() = {a.x - kRingRadius, a.y - kRingRadius, 2 * kRingRadius, 2 * kRingRadius};
    }
    if (font.face) cairo_set_font_face(cr, font.face);
    for (const StepMark& m : marks) {
        if (m.label.empty() || !font.face) continue;
        // A ring's label sits beside it; an arrow's beside its head, where the finger lets go.
        const Point p = m.kind == StepMark::Kind::Ring ? at(m.from) : at(m.to);
        double tagW = 0, tagH = 0;
        cairo_text_extents_t ext;
        tagSize(cr, m.label, tagW, tagH, ext);
        const Box box = placeLabel(p, tagW, tagH, taken, w, h);
        drawLabel(cr, m.label, box, ext);
        taken.push_back(box);
    }

    cairo_destroy(cr);
    // Pending drawing must reach the pixels before they are read directly.
    cairo_surface_flush(out);
    result = Image(w, h);
    const auto* data = cairo_image_surface_get_data(out);
    // Cairo may pad its rows, so they are copied one at a time, 4 bytes a pixel, rather than as
    // one block.
    const int stride = cairo_image_surface_get_stride(out);
    for (int y = 0; y < h; ++y)
        std::memcpy(&result.at(0, y), data + static_cast<ptrdiff_t>(y) * stride, static_cast<size_t>(w) * 4);
    cairo_surface_destroy(out);
    // This surface borrows the memory of `pixels`, so it goes before that does.
    cairo_surface_destroy(src);
    return {};
}

std::string writeImagePng(const Image& image, const std::string& path) {
    if (image.empty()) return path + ": no picture to write";
    // Cairo wants a writable pointer, which the const picture cannot give, so it reads from a
    // copy.
    Image pixels = image;
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            pixels.width, pixels.height, pixels.width * 4);
    const cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
    // Released before the status is looked at, so failure and success both free it.
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS)
        return path + ": cannot write the picture (" + cairo_status_to_string(status) + ")";
    return {};
}

}  // namespace lk
