// Cairo's premultiplied pixels turned into the straight alpha of a texture:
// the colour each alpha level gives back, whether anything shows, and the
// clear-edge fill that only scaled textures need.
#include <gtest/gtest.h>

#include "platform/texture_pixels.h"

namespace lk {
namespace {

// Channels are shifted in unmasked, so each must lie in 0 to 255: a larger one would spill into
// its neighbour.
uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

Image imageOf(int w, int h, std::vector<uint32_t> pixels) {
    // The given pixels replace the image's own buffer while its width and height stay, so the list
    // must hold w * h values, row by row.
    Image img(w, h);
    img.pixels = std::move(pixels);
    return img;
}

TEST(TexturePixels, EachAlphaGivesBackItsStraightColour) {
    struct Case {
        const char* what;
        uint32_t premultiplied, straight;
    };
    // A straight channel is the premultiplied one times 255 over alpha, rounded to nearest and
    // held at 255. At alpha 128, 64 gives 127.5 and so 128; at alpha 100, 120 would give 306 and
    // is clamped.
    const Case cases[] = {
        {"opaque stays as it is", argb(255, 10, 200, 255), argb(255, 10, 200, 255)},
        {"half alpha doubles, rounded to nearest", argb(128, 64, 0, 128), argb(128, 128, 0, 255)},
        {"a faint edge pixel", argb(3, 1, 2, 3), argb(3, 85, 170, 255)},
        {"the least alpha", argb(1, 1, 0, 1), argb(1, 255, 0, 255)},
        {"a channel past its alpha is clamped", argb(100, 120, 50, 0), argb(100, 255, 128, 0)},
        {"clear stays clear", argb(0, 0, 0, 0), argb(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        Image img = imageOf(1, 1, {c.premultiplied});
        toStraightAlpha(img, false);
        EXPECT_EQ(img.pixels[0], c.straight) << c.what;
    }
}

TEST(TexturePixels, AnImageShowsWhenAnyPixelIsNotClear) {
    struct Case {
        const char* what;
        std::vector<uint32_t> pixels;
        bool shows;
    };
    const Case cases[] = {
        {"every pixel solid (a wall)", {argb(255, 1, 2, 3), argb(255, 4, 5, 6)}, true},
        {"one faint pixel", {0, argb(1, 1, 0, 0)}, true},
        {"all clear", {0, 0}, false},
    };
    for (const Case& c : cases) {
        // The answer must be the same with the fill on, since filled pixels gain a colour but keep
        // alpha 0.
        for (bool fill : {false, true}) {
            Image img = imageOf(2, 1, c.pixels);
            EXPECT_EQ(toStraightAlpha(img, fill), c.shows) << c.what << (fill ? ", edges filled" : "");
        }
    }
}

TEST(TexturePixels, ClearPixelsTakeTheirNeighboursColourOnlyForScaledTextures) {
    // A red pixel, a green one below it, clear everywhere else in a 3 x 2 image.
    const uint32_t red = argb(255, 255, 0, 0), green = argb(255, 0, 255, 0);
    // Rows run one after another, so index 3 is (0, 1), right below the red pixel at index 0.
    const std::vector<uint32_t> start = {red, 0, 0, green, 0, 0};

    Image scaled = imageOf(3, 2, start);
    toStraightAlpha(scaled, true);
    // This pixel also touches the green one diagonally, and (1, 1) touches the red one, so both
    // checks need the side neighbour to win.
    EXPECT_EQ(scaled.at(1, 0), argb(0, 255, 0, 0)) << "beside the red pixel: red, still clear";
    EXPECT_EQ(scaled.at(1, 1), argb(0, 0, 255, 0)) << "beside the green pixel: green";
    // All the neighbours of (2, 0) start clear. Were (1, 0) read after its own fill, its red would
    // pass on to here.
    EXPECT_EQ(scaled.at(2, 0), 0u) << "two pixels away: a pixel filled just before does not spread";

    Image copied = imageOf(3, 2, start);
    toStraightAlpha(copied, false);
    EXPECT_EQ(copied.pixels, start) << "a 1:1 texture never samples its clear pixels";
}

}  // namespace
}  // namespace lk
