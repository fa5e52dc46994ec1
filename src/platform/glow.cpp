#include "platform/glow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lk {

namespace {

constexpr int kMaxQuality = 15;

// A box of `width` pixels (fractional widths weigh the two outermost taps),
// split into its whole half-width and the weight of the outer taps.
struct Box {
    int half = 0;
    float edge = 0;  // weight of the taps at half + 1
    float width = 1;
    bool none() const { return half == 0 && edge == 0; }
};

Box boxOf(double widthPx) {
    Box b;
    if (!(widthPx > 1)) return b;
    b.half = static_cast<int>(std::floor((widthPx - 1) / 2));
    b.edge = static_cast<float>((widthPx - (2 * b.half + 1)) / 2);
    b.width = static_cast<float>(widthPx);
    return b;
}

int passes(const GlowFilter& f) { return std::clamp(f.quality, 0, kMaxQuality); }

// One box pass along a line of n samples `step` apart, edges clamped (the
// padding around the contents makes the clamped value the right one).
void blurLine(float* data, int n, ptrdiff_t step, const Box& box, std::vector<float>& line) {
    line.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) line[static_cast<size_t>(i)] = data[i * step];
    auto at = [&](int i) { return line[static_cast<size_t>(std::clamp(i, 0, n - 1))]; };
    float core = 0;
    for (int k = -box.half; k <= box.half; ++k) core += at(k);
    for (int i = 0; i < n; ++i) {
        const float outer = box.edge > 0 ? box.edge * (at(i - box.half - 1) + at(i + box.half + 1)) : 0.0f;
        data[i * step] = (core + outer) / box.width;
        core += at(i + box.half + 1) - at(i - box.half);
    }
}

void blur(std::vector<float>& a, int w, int h, const Box& bx, const Box& by, int count) {
    std::vector<float> line;
    for (int pass = 0; pass < count; ++pass) {
        if (!bx.none())
            for (int y = 0; y < h; ++y) blurLine(&a[static_cast<size_t>(y) * static_cast<size_t>(w)], w, 1, bx, line);
        if (!by.none())
            for (int x = 0; x < w; ++x) blurLine(&a[static_cast<size_t>(x)], h, w, by, line);
    }
}

uint32_t pack(float a, float r, float g, float b) {
    auto q = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return q(a) << 24 | q(r) << 16 | q(g) << 8 | q(b);
}

}  // namespace

int glowPadding(const GlowFilter& f, double pxPerStage) {
    const Box bx = boxOf(f.blurX * pxPerStage), by = boxOf(f.blurY * pxPerStage);
    const int reach = std::max(bx.half + (bx.edge > 0), by.half + (by.edge > 0));
    return passes(f) * reach + 1;
}

void applyGlow(Image& img, const GlowFilter& f, double pxPerStage) {
    if (img.empty()) return;
    const size_t n = img.pixels.size();
    std::vector<float> alpha(n), glow(n);
    for (size_t i = 0; i < n; ++i) alpha[i] = alphaOf(img.pixels[i]) / 255.0f;
    // An inner glow spreads from outside the edge inwards: blur the coverage's complement.
    for (size_t i = 0; i < n; ++i) glow[i] = f.inner ? 1.0f - alpha[i] : alpha[i];
    blur(glow, img.width, img.height, boxOf(f.blurX * pxPerStage), boxOf(f.blurY * pxPerStage), passes(f));

    const float ga = std::clamp(f.color.a * f.alpha, 0.0f, 1.0f);
    const float strength = std::max(0.0f, f.strength);
    for (size_t i = 0; i < n; ++i) {
        const float a = alpha[i];
        const float g = std::min(glow[i] * strength, 1.0f) * ga;
        const uint32_t px = img.pixels[i];
        const float sa = a, sr = redOf(px) / 255.0f, sg = greenOf(px) / 255.0f, sb = blueOf(px) / 255.0f;
        if (!f.inner) {
            // The glow shows where the contents do not cover.
            const float k = g * (1 - a);
            if (f.knockout) img.pixels[i] = pack(k, f.color.r * k, f.color.g * k, f.color.b * k);
            else img.pixels[i] = pack(sa + k, sr + f.color.r * k, sg + f.color.g * k, sb + f.color.b * k);
        } else {
            // The glow lies on the contents, inside their coverage only.
            const float k = g * a;
            if (f.knockout) img.pixels[i] = pack(k, f.color.r * k, f.color.g * k, f.color.b * k);
            else
                img.pixels[i] =
                    pack(sa, f.color.r * k + sr * (1 - g), f.color.g * k + sg * (1 - g), f.color.b * k + sb * (1 - g));
        }
    }
}

}  // namespace lk
