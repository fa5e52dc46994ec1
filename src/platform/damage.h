// Which parts of the output a new frame changes. The compositor describes
// each frame as its drawings in stacking order, each by the bytes that decide
// its pixels (its "look") and the box of output pixels it covers; damage()
// answers with a few boxes that hold every pixel where two frames can differ.
// It has no SDL in it, so the matching can be tested on its own.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lk {

// Output pixels [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const PixelBox&) const = default;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool overlaps(const PixelBox& o) const {
        return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    PixelBox united(const PixelBox& o) const;      // an empty side is ignored
    PixelBox intersected(const PixelBox& o) const;  // empty when they do not overlap
};

// One drawing of a frame as far as damage is concerned.
struct Footprint {
    std::string look;  // equal looks draw equal pixels wherever they stand in the list
    PixelBox box;      // every output pixel the drawing can touch
};

// The boxes (at most `maxBoxes`, none empty) that cover every pixel where
// `after` can differ from `before`. The drawings of `after` that are found in
// `before` with the same look and in the same relative order cannot change a
// pixel; every other drawing, gone or come, moved, restyled or restacked,
// damages its box in the frame it is in. Boxes that overlap are merged, and
// then the pair that grows least merged, until there are few enough.
std::vector<PixelBox> damage(const std::vector<Footprint>& before, const std::vector<Footprint>& after,
                             size_t maxBoxes);

}  // namespace lk
