// Where a cached texture goes on screen when the renderer does the rotating:
// a destination rectangle, a rotation about a point given from its corner,
// and a vertical flip, in the terms of SDL_RenderCopyEx. The item's matrix is
// taken apart into rotation, the two axis scales and a flip when it mirrors;
// skew, which clips never have on their own, is dropped.
#pragma once

#include <cmath>

#include "runtime/geometry.h"

namespace lk {

struct TexturePlacement {
    double x = 0, y = 0, w = 0, h = 0;  // destination before rotation, output pixels
    double centreX = 0, centreY = 0;    // rotation centre, from (x, y)
    double angle = 0;                   // degrees, clockwise on screen
    bool flipVertical = false;
    bool visible = false;
};

// A texture of width x height pixels holding the drawing from `origin` (in
// drawing units) at kx, ky pixels per unit, for an item whose drawing units
// map to output pixels by `screen`.
inline TexturePlacement placeTexture(Point origin, int width, int height, double kx, double ky, const Matrix& screen) {
    TexturePlacement p;
    const double sx = std::hypot(screen.a, screen.b);
    if (sx <= 0 || kx <= 0 || ky <= 0) return p;
    const double sySigned = screen.determinant() / sx;
    const double sy = std::abs(sySigned);
    if (sy <= 0) return p;
    p.flipVertical = sySigned < 0;
    p.angle = std::atan2(screen.b, screen.a) * 180.0 / M_PI;
    const double localW = width / kx, localH = height / ky;
    // Pin the rotation centre on the drawing's origin, which the matrix puts at (tx, ty).
    p.x = screen.tx + origin.x * sx;
    p.w = localW * sx;
    p.h = localH * sy;
    p.centreX = -origin.x * sx;
    if (p.flipVertical) {
        p.y = screen.ty - (origin.y + localH) * sy;
        p.centreY = (origin.y + localH) * sy;
    } else {
        p.y = screen.ty + origin.y * sy;
        p.centreY = -origin.y * sy;
    }
    p.visible = true;
    return p;
}

}  // namespace lk
