// Geometry of drawings (bounds and shape hit tests), colour transforms and
// the lookups of symbols and labels. Hit tests work on the vector data, so
// the runtime needs no rasteriser to know what a finger touches.
#include "runtime/library.h"

#include <algorithm>
#include <cmath>

namespace lk {

// ---- Colour transforms ----------------------------------------------------

namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// Scales each channel, then offsets it, and clamps only the end result to 0..1. Applying two
// transforms in turn can therefore differ from applying their concat once, where the first result
// would have been clamped.
Color ColorTransform::apply(Color c) const {
    return {clamp01(c.r * rMul + rAdd), clamp01(c.g * gMul + gAdd), clamp01(c.b * bMul + bAdd),
            clamp01(c.a * aMul + aAdd)};
}

// `in` acts first, then this: (c * in.mul + in.add) * mul + add, multiplied out. With in = 0.5c +
// 0.2 and this = 0.5c + 0.1, the result is 0.25c + 0.2. Swapping the two operands changes the
// offsets.
ColorTransform ColorTransform::concat(const ColorTransform& in) const {
    return {in.rMul * rMul,        in.gMul * gMul,        in.bMul * bMul,        in.aMul * aMul,
            in.rAdd * rMul + rAdd, in.gAdd * gMul + gAdd, in.bAdd * bMul + bAdd, in.aAdd * aMul + aAdd};
}

// Blends towards `color`: amount 0 changes nothing, 1 replaces the colour outright. A channel of
// 0.4 tinted towards 1.0 by 0.25 becomes 0.75 * 0.4 + 0.25 = 0.55. Alpha passes through, and
// color.a is ignored.
ColorTransform ColorTransform::tint(Color color, float amount) {
    const float k = 1.0f - amount;
    return {k, k, k, 1, color.r * amount, color.g * amount, color.b * amount, 0};
}

// ---- Primitive geometry ---------------------------------------------------

namespace {

// Curves are flattened into this many segments for bounds and hit tests;
// enough for the sizes on a phone screen.
constexpr int kCurveSegments = 16;

void flattenPath(const std::vector<PathCommand>& path, std::vector<std::vector<Point>>& out) {
    Point cur, start;
    // A path that draws before any Move gets a ring starting at the origin, so out.back() is valid
    // in the cases below.
    auto ensure = [&]() {
        if (out.empty()) out.push_back({cur});
    };
    for (const auto& cmd : path) {
        switch (cmd.op) {
        case PathCommand::Op::Move:
            cur = start = cmd.p[0];
            out.push_back({cur});
            break;
        case PathCommand::Op::Line:
            ensure();
            cur = cmd.p[0];
            out.back().push_back(cur);
            break;
        case PathCommand::Op::Quad: {
            ensure();
            const Point p0 = cur, c = cmd.p[0], e = cmd.p[1];
            // Starts at 1 because the ring already holds p0; the last step has t = 1 and lands
            // exactly on the end point.
            for (int i = 1; i <= kCurveSegments; ++i) {
                const double t = double(i) / kCurveSegments, u = 1 - t;
                out.back().push_back(
                    {u * u * p0.x + 2 * u * t * c.x + t * t * e.x, u * u * p0.y + 2 * u * t * c.y + t * t * e.y});
            }
            cur = e;
            break;
        }
        case PathCommand::Op::Cubic: {
            ensure();
            const Point p0 = cur, c1 = cmd.p[0], c2 = cmd.p[1], e = cmd.p[2];
            for (int i = 1; i <= kCurveSegments; ++i) {
                const double t = double(i) / kCurveSegments, u = 1 - t;
                const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
                out.back().push_back(
                    {a * p0.x + b * c1.x + c * c2.x + d * e.x, a * p0.y + b * c1.y + c * c2.y + d * e.y});
            }
            cur = e;
            break;
        }
        case PathCommand::Op::Close:
            // Repeats the start point so that nearPolyline, which does not join last to first,
            // also tests the closing edge.
            if (!out.empty()) out.back().push_back(start);
            cur = start;
            break;
        }
    }
}

// Non-zero winding over several closed rings, as cairo fills by default.
bool insideRings(const std::vector<std::vector<Point>>& rings, Point p) {
    int winding = 0;
    for (const auto& ring : rings) {
        const size_t n = ring.size();
        if (n < 3) continue;
        for (size_t i = 0; i < n; ++i) {
            // The modulo closes an open ring. Where the ring already ends on its start, the extra
            // edge has no height and counts for nothing.
            const Point a = ring[i], b = ring[(i + 1) % n];
            const double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
            // The sign of the cross product tells on which side of the edge p lies. Each edge
            // includes its lower y and excludes its upper one, so a vertex shared by two edges is
            // not counted twice. For the square (0,0) (10,0) (10,10) (0,10) and p = (5,5), only
            // the edge at x = 10 counts, giving winding 1.
            if (a.y <= p.y) {
                if (b.y > p.y && cross > 0) ++winding;
            } else if (b.y <= p.y && cross < 0) {
                --winding;
            }
        }
    }
    return winding != 0;
}

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // An edge of zero length would divide by zero; t = 0 measures to its single point instead.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    // Keeps the nearest point on the segment, so beyond an end the distance is taken to that end,
    // as with a round cap.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool nearPolyline(const std::vector<Point>& pts, Point p, double halfWidth) {
    for (size_t i = 1; i < pts.size(); ++i)
        if (distanceToSegment(p, pts[i - 1], pts[i]) <= halfWidth) return true;
    return false;
}

Rect boundsOfPoints(const std::vector<Point>& pts) {
    if (pts.empty()) return {};
    double l = pts[0].x, t = pts[0].y, r = l, b = t;
    for (const auto& q : pts) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        r = std::max(r, q.x);
        b = std::max(b, q.y);
    }
    return {l, t, r - l, b - t};
}

Rect inflate(Rect r, double by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

}  // namespace

Rect Primitive::bounds() const {
    // A stroke straddles the outline, so half its width lies outside; an invisible one adds
    // nothing.
    const double half = stroke.paint.visible() ? stroke.width / 2 : 0;
    switch (kind) {
    case Kind::Rect:
    case Kind::Ellipse:
    case Kind::Text: return inflate(box, kind == Kind::Text ? 0 : half);
    case Kind::Polygon:
    case Kind::Line: return inflate(boundsOfPoints(points), half);
    case Kind::Path: {
        std::vector<std::vector<Point>> rings;
        flattenPath(path, rings);
        Rect r;
        bool first = true;
        for (const auto& ring : rings) {
            const Rect br = boundsOfPoints(ring);
            // A ring of collinear points still has extent; union by hand so a
            // zero-height ring is not dropped as "empty".
            if (first) {
                r = br;
                first = false;
                continue;
            }
            const double l = std::min(r.x, br.x), t = std::min(r.y, br.y);
            r = {l, t, std::max(r.right(), br.right()) - l, std::max(r.bottom(), br.bottom()) - t};
        }
        return inflate(r, half);
    }
    }
    return {};
}

bool Primitive::covers(Point p) const {
    const double half = stroke.paint.visible() ? stroke.width / 2 : 0;
    switch (kind) {
    case Kind::Text: return box.contains(p);
    case Kind::Rect: {
        const Rect outer = inflate(box, half);
        if (!outer.contains(p)) return false;
        // The stroke widens the corner radius too. The cap at half of each side keeps the clamp
        // ranges below from inverting. A 100 x 40 box with radius 8 and stroke 4 gives a 104 x 44
        // outer box and r = 10.
        const double r = std::min({radius + half, outer.w / 2, outer.h / 2});
        if (r <= 0) return true;
        // Only the corner squares need the circle test.
        const double cx = std::clamp(p.x, outer.x + r, outer.right() - r);
        const double cy = std::clamp(p.y, outer.y + r, outer.bottom() - r);
        return std::hypot(p.x - cx, p.y - cy) <= r;
    }
    case Kind::Ellipse: {
        const double rx = box.w / 2 + half, ry = box.h / 2 + half;
        if (rx <= 0 || ry <= 0) return false;
        // Scales the offset from the centre by the radii, which turns the ellipse into a unit
        // circle.
        const double dx = (p.x - (box.x + box.w / 2)) / rx, dy = (p.y - (box.y + box.h / 2)) / ry;
        return dx * dx + dy * dy <= 1.0;
    }
    case Kind::Polygon:
        // A filled polygon is hit inside, a stroked one near its line, and one with neither paint
        // still by its interior.
        return (fill.visible() && insideRings({points}, p)) || (half > 0 && nearPolyline(points, p, half)) ||
               (!fill.visible() && half == 0 && insideRings({points}, p));
    // At least 1 unit to either side counts, so a hairline can still be hit.
    case Kind::Line: return nearPolyline(points, p, std::max(half, 1.0));
    case Kind::Path: {
        std::vector<std::vector<Point>> rings;
        flattenPath(path, rings);
        if (fill.visible() || half == 0) {
            if (insideRings(rings, p)) return true;
        }
        for (const auto& ring : rings)
            if (nearPolyline(ring, p, std::max(half, fill.visible() ? 0.0 : 1.0))) return true;
        return false;
    }
    }
    return false;
}

// Must run again whenever the primitives change: covers() rejects by these bounds first, and
// quickHash mixes them in.
void Shape::finalise() {
    bounds = {};
    bool first = true;
    for (const auto& pr : primitives) {
        const Rect b = pr.bounds();
        if (first) {
            bounds = b;
            first = false;
        } else bounds = bounds.united(b);
    }
}

bool Shape::covers(Point p) const {
    if (!bounds.contains(p)) return false;
    for (const auto& pr : primitives)
        if (pr.covers(p)) return true;
    return false;
}

// ---- Timelines and symbols ------------------------------------------------

const Keyframe* Layer::keyframeAt(int frame) const {
    // Keyframes are sorted; the last one starting at or before `frame` covers it
    // unless its span ends first.
    auto it = std::upper_bound(keyframes.begin(), keyframes.end(), frame,
                               [](int f, const Keyframe& k) { return f < k.frame; });
    // Every keyframe starts after `frame`, or there are none.
    if (it == keyframes.begin()) return nullptr;
    --it;
    // A keyframe at 5 with span 3 covers 5, 6 and 7; frame 8 gives null unless another keyframe
    // starts there.
    return frame < it->frame + it->span ? &*it : nullptr;
}

// Returns 0 for an unknown label; when a label occurs twice, the first wins.
int Symbol::frameOfLabel(const std::string& label) const {
    for (const auto& l : labels)
        if (l.label == label) return l.frame;
    return 0;
}

const std::string* Symbol::labelAt(int frame) const {
    for (const auto& l : labels)
        if (l.frame == frame) return &l.label;
    return nullptr;
}

const std::string* Symbol::labelAtOrBefore(int frame) const {
    const std::string* best = nullptr;
    for (const auto& l : labels) {
        // Stopping here relies on labels being sorted by frame. Of several on one frame the last
        // is returned, whereas labelAt gives the first.
        if (l.frame > frame) break;
        best = &l.label;
    }
    return best;
}

const Symbol* Library::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

// Elements changed through this pointer do not pass through shareShapes, which runs only in add().
Symbol* Library::findMutable(const std::string& name) {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

namespace {

// What tells most drawings apart at a glance: their size, bounds and first paint.
size_t quickHash(const Shape& s) {
    // Different drawings may share a hash, since only the first primitive is looked at;
    // shareShapes settles it by comparing all primitives.
    size_t h = std::hash<size_t>{}(s.primitives.size());
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    for (double v : {s.bounds.x, s.bounds.y, s.bounds.w, s.bounds.h}) mix(std::hash<double>{}(v));
    if (!s.primitives.empty()) {
        const Primitive& p = s.primitives.front();
        mix(static_cast<size_t>(p.kind));
        for (float v : {p.fill.color.r, p.fill.color.g, p.fill.color.b, p.fill.color.a}) mix(std::hash<float>{}(v));
        mix(std::hash<std::string>{}(p.text));
    }
    return h;
}

}  // namespace

void Library::shareShapes(std::vector<Element>& elements) {
    for (Element& e : elements) {
        if (!e.shape) continue;
        const size_t h = quickHash(*e.shape);
        auto [from, to] = shapes_.equal_range(h);
        auto same =
            std::find_if(from, to, [&](const auto& kv) { return kv.second->primitives == e.shape->primitives; });
        // No match means either a new hash or a collision with a different drawing; both store
        // this shape for later elements to share. A shared shape must not be altered afterwards,
        // as that would show in every element using it.
        if (same != to) e.shape = same->second;
        else shapes_.emplace(h, e.shape);
    }
}

void Library::add(Symbol s) {
    for (Layer& layer : s.layers)
        for (Keyframe& k : layer.keyframes) shareShapes(k.elements);
    // Copied out first, because s is moved from, name included, in the next call. A symbol of the
    // same name is replaced.
    std::string key = s.name;
    symbols_.insert_or_assign(std::move(key), std::move(s));
}

}  // namespace lk
