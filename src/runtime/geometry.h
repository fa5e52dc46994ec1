// Plain 2-D geometry shared by the runtime, the loader and the compositor.
// Points and rectangles are in stage pixels (480 x 800 portrait) unless a
// function says otherwise. Matrix is the 2x3 affine map used for every clip.
#pragma once

#include <algorithm>
#include <cmath>

namespace lk {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;

    bool empty() const { return w <= 0 || h <= 0; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    bool contains(Point p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    bool overlaps(const Rect& o) const {
        return !empty() && !o.empty() && x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
    }
    // Smallest rectangle holding both; an empty side is ignored.
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty  (the layout Flash and cairo use)
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix fromTransform(double x, double y, double sx, double sy, double rotationDeg) {
        const double r = rotationDeg * M_PI / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * o : apply o first, then this.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    double determinant() const { return a * d - b * c; }
    Matrix inverted() const {
        const double det = determinant();
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    // The on-screen scale of the x and y axes (lengths of the mapped unit vectors).
    double scaleX() const { return std::hypot(a, b); }
    double scaleY() const { return std::hypot(c, d); }
    Rect mapRect(const Rect& r) const {
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

// Rotation kept in (-180, 180], the range every clip reports.
inline double normaliseRotation(double deg) {
    double r = std::fmod(deg, 360.0);
    if (r > 180.0) r -= 360.0;
    if (r <= -180.0) r += 360.0;
    return r;
}

}  // namespace lk
