#include "app/shared/message_text.h"

#include <cstdint>
#include <cstdio>

namespace lk {

namespace {

// The length of the UTF-8 character starting at `i`, or 0 when the bytes
// there are not one (a stray byte, a cut-off or overlong form, a surrogate).
size_t characterAt(std::string_view text, size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) return 1;
    // Lead byte: how many continuation bytes follow, and the smallest code
    // point that length may carry (so no overlong forms).
    size_t more = 0;
    uint32_t cp = 0, least = 0;
    if ((c & 0xE0) == 0xC0) {
        more = 1;
        cp = c & 0x1F;
        least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        more = 2;
        cp = c & 0x0F;
        least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        more = 3;
        cp = c & 0x07;
        least = 0x10000;
    } else return 0;
    if (i + more >= text.size()) return 0;
    for (size_t k = 1; k <= more; ++k) {
        const auto cc = static_cast<unsigned char>(text[i + k]);
        if ((cc & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (cc & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return more + 1;
}

}  // namespace

bool validUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = characterAt(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string shownText(std::string_view text, size_t most, bool keepLineBreaks) {
    std::string out;
    size_t i = 0;
    while (i < text.size() && out.size() < most) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t n = characterAt(text, i);
        const bool control = c < 0x20 || c == 0x7F;
        if (n == 0 || (control && !(keepLineBreaks && c == '\n'))) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
            ++i;
            continue;
        }
        out.append(text.substr(i, n));
        i += n;
    }
    if (i < text.size()) out += "... (" + std::to_string(text.size() - i) + " more bytes)";
    return out;
}

}  // namespace lk
