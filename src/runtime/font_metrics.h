// What a font file says about how text set in it is laid out, read from its
// own tables (TrueType or OpenType): the family name, the line metrics and
// each character's advance. These are the numbers the rasteriser lays text
// out by (hinting off, no kerning), so a check of the art can measure a text
// exactly as it will be drawn without a renderer. The file is read once,
// bounds-checked throughout: a damaged font is a message, never a crash.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/geometry.h"
#include "runtime/library.h"

namespace lk {

class FontMetrics {
public:
    // Reads `path`; nullopt with `error` set when it is not a font these
    // tables can be read from.
    static std::optional<FontMetrics> read(const std::string& path, std::string& error);
    static std::optional<FontMetrics> fromBytes(std::string_view bytes, std::string& error);

    const std::string& family() const { return family_; }
    // In ems (multiply by the size in px): from the baseline up, down, and
    // from one baseline to the next.
    double ascent() const { return ascent_; }
    double descent() const { return descent_; }
    double lineHeight() const { return lineHeight_; }
    double advance(char32_t c) const;             // in ems; a character the font lacks takes its blank's
    double width(std::string_view utf8) const;  // one line, in ems

    // The box a text primitive's lines are set in, in its own units: each
    // line as wide as its advances, as high as the font's ascent and
    // descent, placed by the primitive's alignment and centred in its box
    // as the rasteriser places them. `text` replaces the primitive's own.
    Rect setBox(const Primitive& p, const std::string* text = nullptr) const;

private:
    std::string family_;
    double ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    std::map<char32_t, double> advances_;  // of the characters the font maps
    double missing_ = 0;                   // the advance of the font's blank glyph
};

}  // namespace lk
