/*
 * Parses a TrueType or OpenType font into per-character advances, line metrics and a family name,
 * then measures text with them. read loads the file and hands its bytes to fromBytes, which checks
 * the table list first, since later reads rely on those offsets and lengths, and returns nothing
 * but an error text when a needed part is unusable. Metrics are kept as fractions of the em, so
 * advance and width give em units and setBox multiplies by the font size to place a block of lines
 * in a primitive's box.
 */
#include "runtime/font_metrics.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <vector>

namespace lk {

namespace {

constexpr std::size_t kLargestFont = 16u << 20;  // as large as any asset file may be

// Big-endian reads that answer false past the end instead of reading it.
class Bytes {
public:
    explicit Bytes(std::string_view b) : b_(b) {}
    // Subtracting after the first test avoids the wrap that at + n could suffer with a huge
    // offset.
    bool has(std::size_t at, std::size_t n) const { return at <= b_.size() && n <= b_.size() - at; }
    // Does no bounds check, nor do i16 and u32: callers establish the range with has or a table
    // length first. The uint8_t casts keep bytes from 0x80 up from being sign-extended where char
    // is signed.
    uint16_t u16(std::size_t at) const { return static_cast<uint16_t>((uint8_t(b_[at]) << 8) | uint8_t(b_[at + 1])); }
    int16_t i16(std::size_t at) const { return static_cast<int16_t>(u16(at)); }
    uint32_t u32(std::size_t at) const { return (uint32_t(u16(at)) << 16) | u16(at + 2); }
    std::string_view view() const { return b_; }

private:
    std::string_view b_;
};

struct Table {
    std::size_t offset = 0, length = 0;
};

// The UTF-16 (big-endian) name of the Windows platform, kept to what UTF-8
// spells in one to three bytes; or the Mac platform's Roman name, as ASCII.
std::string nameText(const Bytes& f, std::size_t at, std::size_t length, bool utf16) {
    std::string out;
    if (!utf16) {
        for (std::size_t i = 0; i < length; ++i) out += f.view()[at + i];
        return out;
    }
    // Stepping by pairs ignores an odd last byte. For U+00E9 the two-byte branch below gives C3
    // A9.
    for (std::size_t i = 0; i + 1 < length; i += 2) {
        const uint16_t c = f.u16(at + i);
        if (c < 0x80) out += char(c);
        else if (c < 0x800) out += char(0xC0 | (c >> 6)), out += char(0x80 | (c & 0x3F));
        else out += char(0xE0 | (c >> 12)), out += char(0x80 | ((c >> 6) & 0x3F)), out += char(0x80 | (c & 0x3F));
    }
    return out;
}

// Decodes one UTF-8 character at `i`, moving `i` past it; a broken byte is
// read as itself, as a renderer shows something for it.
char32_t nextChar(std::string_view s, std::size_t& i) {
    // Needs i < s.size(). At least one byte is consumed per call, which is what lets the loop in
    // width end.
    const uint8_t b = uint8_t(s[i++]);
    int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = more == 3 ? b & 0x07 : more == 2 ? b & 0x0F : more == 1 ? b & 0x1F : b;
    // Stops at the first byte that is not a continuation, so a cut sequence does not swallow the
    // next character. E2 82 AC builds 0x2, 0x82, then 0x20AC.
    for (; more > 0 && i < s.size() && (uint8_t(s[i]) & 0xC0) == 0x80; --more) c = (c << 6) | (uint8_t(s[i++]) & 0x3F);
    return c;
}

}  // namespace

std::optional<FontMetrics> FontMetrics::read(const std::string& path, std::string& error) {
    // Plain C reads: a stream here would bring the whole of iostreams and
    // locales into the browser build for one file read.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in) {
        error = "cannot open the font";
        return std::nullopt;
    }
    std::string bytes;
    // One byte more than allowed, so a file over the limit shows up as a full buffer without
    // asking for its size; the next resize trims to what was read.
    bytes.resize(kLargestFont + 1);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in.get()));
    if (bytes.size() > kLargestFont) {
        error = "the font is larger than 16 MB";
        return std::nullopt;
    }
    return fromBytes(bytes, error);
}

std::optional<FontMetrics> FontMetrics::fromBytes(std::string_view bytes, std::string& error) {
    const Bytes f(bytes);
    auto fail = [&error](const char* why) {
        error = why;
        return std::nullopt;
    };
    if (!f.has(0, 12)) return fail("too short for a font");
    const uint32_t version = f.u32(0);
    if (version != 0x00010000 && version != 0x4F54544F /* OTTO */ && version != 0x74727565 /* true */)
        return fail("not a TrueType or OpenType font");
    std::map<std::string, Table> tables;
    const uint16_t count = f.u16(4);
    if (!f.has(12, std::size_t(count) * 16)) return fail("its table list is cut short");
    for (std::size_t i = 0; i < count; ++i) {
        // Records of 16 bytes follow a 12-byte header: tag at 0, offset at 8, length at 12. A
        // repeated tag keeps the last record.
        const std::size_t at = 12 + 16 * i;
        const Table t{f.u32(at + 8), f.u32(at + 12)};
        if (!f.has(t.offset, t.length)) return fail("a table runs past the end of the file");
        tables[std::string(bytes.substr(at, 4))] = t;
    }
    for (const char* needed : {"head", "hhea", "hmtx", "cmap"})
        if (!tables.count(needed)) return fail("it lacks one of the tables head, hhea, hmtx and cmap");
    const Table head = tables["head"], hhea = tables["hhea"], hmtx = tables["hmtx"], cmap = tables["cmap"];
    // These lengths cover the furthest fields read below: the two bytes at 18 in head and at 34 in
    // hhea.
    if (head.length < 54 || hhea.length < 36) return fail("its head or hhea table is cut short");
    const double upem = f.u16(head.offset + 18);
    if (upem <= 0) return fail("its units per em are 0");

    FontMetrics m;
    const int asc = f.i16(hhea.offset + 4), desc = f.i16(hhea.offset + 6), gap = f.i16(hhea.offset + 8);
    // The font stores descent as a negative number, hence the sign changes. With 1000 units per
    // em, 800, -200 and 90 give an ascent of 0.8, a descent of 0.2 and a line height of 1.09.
    m.ascent_ = asc / upem;
    m.descent_ = -desc / upem;
    m.lineHeight_ = (asc - desc + gap) / upem;
    const uint16_t metrics = f.u16(hhea.offset + 34);
    // Zero metrics must be refused here, as advanceOf falls back to entry metrics - 1.
    if (metrics == 0 || hmtx.length < std::size_t(metrics) * 4) return fail("its hmtx table is cut short");
    // Glyphs past the last metric share its advance.
    auto advanceOf = [&](uint32_t glyph) {
        return f.u16(hmtx.offset + 4 * std::size_t(glyph < metrics ? glyph : metrics - 1)) / upem;
    };
    // Glyph 0 is the font's "missing character" glyph; its advance serves characters without a
    // mapping.
    m.missing_ = advanceOf(0);

    // The character map: a Unicode subtable of format 12 (every plane) or 4
    // (the basic plane), the first found in that order.
    if (cmap.length < 4) return fail("its cmap table is cut short");
    std::size_t best = 0;
    int bestFormat = 0;
    const uint16_t subtables = f.u16(cmap.offset + 2);
    if (cmap.length < 4 + std::size_t(subtables) * 8) return fail("its cmap table is cut short");
    for (std::size_t i = 0; i < subtables; ++i) {
        const std::size_t rec = cmap.offset + 4 + 8 * i;
        const uint16_t platform = f.u16(rec), encoding = f.u16(rec + 2);
        const std::size_t at = cmap.offset + f.u32(rec + 4);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        // A subtable of no use is passed over rather than failing the font, as another may serve.
        if (!unicode || !f.has(at, 2)) continue;
        const int format = f.u16(at);
        // Format 12 replaces a format 4 already chosen; format 4 is taken only while nothing is
        // chosen.
        if ((format == 12 && bestFormat != 12) || (format == 4 && bestFormat == 0)) best = at, bestFormat = format;
    }
    if (bestFormat == 4) {
        if (!f.has(best, 14)) return fail("its cmap table is cut short");
        // The field holds twice the segment count. A value of 6 means 3 segments, with ends at
        // best + 14, starts at 22 (after a 2-byte pad), deltas at 28 and ranges at 34.
        const std::size_t segments = f.u16(best + 6) / 2;
        const std::size_t ends = best + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                          ranges = deltas + 2 * segments;
        if (!f.has(ends, 8 * segments + 2)) return fail("its cmap table is cut short");
        for (std::size_t s = 0; s < segments; ++s) {
            const uint16_t end = f.u16(ends + 2 * s), start = f.u16(starts + 2 * s);
            const uint16_t delta = f.u16(deltas + 2 * s), range = f.u16(ranges + 2 * s);
            // 0xFFFF is left out because the format's closing segment uses it as an end marker.
            for (uint32_t c = start; c <= end && c != 0xFFFF; ++c) {
                uint32_t glyph = 0;
                // Deltas work modulo 65536, so 0xFFE4 acts as -28: character 65 maps to glyph 37.
                if (range == 0) glyph = (c + delta) & 0xFFFF;
                else {
                    // The offset counts from this segment's own entry in ranges, not from the
                    // start of the array.
                    const std::size_t at = ranges + 2 * s + range + 2 * (c - start);
                    // Later characters of the segment lie further on still, so the rest of it is
                    // given up.
                    if (!f.has(at, 2)) break;
                    glyph = f.u16(at);
                    // A stored 0 means no glyph and must stay 0, so the delta is not added to it.
                    if (glyph != 0) glyph = (glyph + delta) & 0xFFFF;
                }
                if (glyph != 0) m.advances_[c] = advanceOf(glyph);
            }
        }
    } else if (bestFormat == 12) {
        if (!f.has(best, 16)) return fail("its cmap table is cut short");
        const uint32_t groups = f.u32(best + 12);
        if (!f.has(best + 16, std::size_t(groups) * 12)) return fail("its cmap table is cut short");
        for (std::size_t g = 0; g < groups; ++g) {
            const std::size_t at = best + 16 + 12 * g;
            const uint32_t start = f.u32(at), end = f.u32(at + 4), glyph = f.u32(at + 8);
            // The order is tested first so that the subtraction cannot wrap.
            if (end < start || end - start > 0x10FFFF) return fail("its cmap table maps past Unicode");
            // A group maps to consecutive glyphs: with start 65 and glyph 36, character 67 takes
            // glyph 38.
            for (uint32_t c = start; c <= end; ++c) m.advances_[c] = advanceOf(glyph + (c - start));
        }
    } else {
        return fail("it has no Unicode character map");
    }

    // The family: the typographic family (name 16) where there is one, else
    // name 1; the Windows platform's before the Mac's.
    if (auto it = tables.find("name"); it != tables.end() && f.has(it->second.offset, 6)) {
        const std::size_t at = it->second.offset;
        const uint16_t names = f.u16(at + 2);
        const std::size_t strings = at + f.u16(at + 4);
        int rank = 0;
        // A record past the end of the file stops the search but keeps the best name found so far.
        for (std::size_t i = 0; i < names && f.has(at + 6 + 12 * i, 12); ++i) {
            const std::size_t rec = at + 6 + 12 * i;
            const uint16_t platform = f.u16(rec), id = f.u16(rec + 6), length = f.u16(rec + 8);
            const std::size_t text = strings + f.u16(rec + 10);
            if ((id != 1 && id != 16) || (platform != 3 && platform != 1) || !f.has(text, length)) continue;
            // Ranks run from 4 for name 16 on Windows through 3 for name 16 on the Mac and 2 for
            // name 1 on Windows to 1. Only a higher rank replaces, so the first of equals wins.
            const int r = (id == 16 ? 2 : 0) + (platform == 3 ? 1 : 0) + 1;
            if (r > rank) rank = r, m.family_ = nameText(f, text, length, platform == 3);
        }
    }
    if (m.family_.empty()) return fail("it names no family");
    return m;
}

double FontMetrics::advance(char32_t c) const {
    auto it = advances_.find(c);
    return it != advances_.end() ? it->second : missing_;
}

double FontMetrics::width(std::string_view utf8) const {
    double w = 0;
    // Plain sum of advances, without kerning. A newline would be measured like any other
    // character, so setBox splits the lines beforehand.
    for (std::size_t i = 0; i < utf8.size();) w += advance(nextChar(utf8, i));
    return w;
}

Rect FontMetrics::setBox(const Primitive& p, const std::string* text) const {
    const std::string& t = text ? *text : p.text;
    const double size = p.fontSize > 0 ? p.fontSize : 1;
    std::vector<std::string_view> lines;
    // Text without a newline, even empty text, still gives one line, so lines.size() - 1 below
    // cannot wrap. A trailing newline adds an empty line.
    for (std::size_t start = 0;;) {
        const std::size_t nl = t.find('\n', start);
        lines.push_back(std::string_view(t).substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    const double asc = ascent_ * size, desc = descent_ * size, height = lineHeight_ * size;
    // Line height applies between lines only. At size 10 with ascent 0.8, descent 0.2 and line
    // height 1.2, two lines take 12 + 8 + 2 = 22.
    const double block = double(lines.size() - 1) * height + asc + desc;
    // Centred vertically; a block taller than the box sticks out equally above and below.
    const double top = p.box.y + (p.box.h - block) / 2;
    double left = 0, right = 0;
    bool any = false;
    for (std::string_view line : lines) {
        const double w = width(line) * size;
        double x = p.box.x;
        if (p.align == TextAlign::Centre) x = p.box.x + (p.box.w - w) / 2;
        else if (p.align == TextAlign::Right) x = p.box.right() - w;
        // Empty lines count in the block's height but must not stretch its left and right edges.
        if (w <= 0) continue;
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x + w) : x + w;
        any = true;
    }
    // With nothing of any width, the result is a zero-width box at the horizontal middle, whatever
    // the alignment.
    if (!any) return {p.box.x + p.box.w / 2, top, 0, block};
    return {left, top, right - left, block};
}

}  // namespace lk
