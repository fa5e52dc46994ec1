/*
 * Divides alpha back out of premultiplied pixels through a table built on first use, then on
 * request bleeds colour one pixel outwards into the clear area. The conversion pass notes whether
 * it met showing and clear pixels, and the bleed runs only when there were both. It has to come
 * second, because it averages neighbours that must already hold straight colour.
 */
#include "platform/texture_pixels.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace lk {

namespace {

// kStraight[a][c]: the straight channel of premultiplied channel c at alpha a,
// rounded to nearest, as (c * 255 + a / 2) / a would give it.
using StraightTable = std::array<std::array<uint8_t, 256>, 256>;

const StraightTable& straightTable() {
    static const StraightTable table = [] {
        StraightTable t{};
        // Row 0 stays zero, as alpha 0 would divide by zero. For a = 128, c = 64 the entry is
        // (16320 + 64) / 128 = 128; a c above its alpha, such as 200 at 100, would give 510 and is
        // held at 255.
        for (uint32_t a = 1; a < 256; ++a)
            for (uint32_t c = 0; c < 256; ++c)
                t[a][c] = static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
        return t;
    }();
    return table;
}

void fillClear(Image& img) {
    std::vector<uint32_t>& out = img.pixels;
    const int w = img.width, h = img.height;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            if (alphaOf(out[i]) != 0) continue;
            uint32_t r = 0, g = 0, b = 0, n = 0;
            auto take = [&](int nx, int ny) {
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
                const uint32_t q = out[static_cast<size_t>(ny) * static_cast<size_t>(w) + static_cast<size_t>(nx)];
                if (alphaOf(q) == 0) return;  // a pixel filled just before is still clear: it does not spread
                r += redOf(q);
                g += greenOf(q);
                b += blueOf(q);
                ++n;
            };
            take(x - 1, y);
            take(x + 1, y);
            take(x, y - 1);
            take(x, y + 1);
            // Alpha stays 0, so the pixel remains invisible and the scan order cannot affect the
            // result; with no showing neighbour it keeps its old value.
            if (n) out[i] = (r / n) << 16 | (g / n) << 8 | (b / n);
        }
    }
}

}  // namespace

bool toStraightAlpha(Image& img, bool fillClearEdges) {
    const StraightTable& table = straightTable();
    bool shows = false, clear = false;
    for (uint32_t& px : img.pixels) {
        const uint32_t a = alphaOf(px);
        // At full alpha the premultiplied and straight values are equal, so the pixel needs no
        // look-up.
        if (a == 255) {
            shows = true;
            continue;
        }
        if (a == 0) {
            clear = true;
            continue;
        }
        shows = true;
        const std::array<uint8_t, 256>& un = table[a];
        px = a << 24 | uint32_t(un[redOf(px)]) << 16 | uint32_t(un[greenOf(px)]) << 8 | un[blueOf(px)];
    }
    if (shows && clear && fillClearEdges) fillClear(img);
    return shows;
}

}  // namespace lk
