// A plain pixel buffer passed between the rasteriser, the glow filter and the
// compositor: premultiplied ARGB32 in native byte order (0xAARRGGBB as a
// uint32), rows packed, exactly as cairo's image surfaces hold it. It has no
// SDL or cairo type in it, so tests and tools can read pixels directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lk {

struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // width * height, premultiplied

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    uint32_t& at(int x, int y) {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

inline uint8_t alphaOf(uint32_t px) { return static_cast<uint8_t>(px >> 24); }
inline uint8_t redOf(uint32_t px) { return static_cast<uint8_t>(px >> 16); }
inline uint8_t greenOf(uint32_t px) { return static_cast<uint8_t>(px >> 8); }
inline uint8_t blueOf(uint32_t px) { return static_cast<uint8_t>(px); }

}  // namespace lk
