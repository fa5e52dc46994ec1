"""Outlines: sub-paths, the shapes built from them, and the one transform pictures use."""

import math


# A sub-path is (start, segments, closed); a segment is ("L", p) or ("C", c1, c2, p).
# Holes are sub-paths wound the other way (the renderer fills by winding).


def arc_segs(cx, cy, rx, ry, a0, a1, n=4):
    """Cubic segments along an ellipse from angle a0 to a1 (degrees, screen y down)."""
    segs = []
    step = (a1 - a0) / n
    k = 4 / 3 * math.tan(math.radians(step) / 4)
    for i in range(n):
        t0, t1 = math.radians(a0 + step * i), math.radians(a0 + step * (i + 1))
        p0 = (cx + rx * math.cos(t0), cy + ry * math.sin(t0))
        p1 = (cx + rx * math.cos(t1), cy + ry * math.sin(t1))
        c1 = (p0[0] - k * rx * math.sin(t0), p0[1] + k * ry * math.cos(t0))
        c2 = (p1[0] + k * rx * math.sin(t1), p1[1] - k * ry * math.cos(t1))
        segs.append(("C", c1, c2, p1))
    return segs


def oval(cx, cy, rx, ry, hole=False):
    start = (cx + rx, cy)
    sub = (start, arc_segs(cx, cy, rx, ry, 0, 360), True)
    return reverse(sub) if hole else sub


def circle(cx, cy, r, hole=False):
    return oval(cx, cy, r, r, hole)


def rrect(x, y, w, h, r=0, hole=False):
    r = min(r, w / 2, h / 2)
    if r <= 0:
        return poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], hole)
    segs = [("L", (x + w - r, y))] + arc_segs(x + w - r, y + r, r, r, -90, 0, 1)
    segs += [("L", (x + w, y + h - r))] + arc_segs(x + w - r, y + h - r, r, r, 0, 90, 1)
    segs += [("L", (x + r, y + h))] + arc_segs(x + r, y + h - r, r, r, 90, 180, 1)
    segs += [("L", (x, y + r))] + arc_segs(x + r, y + r, r, r, 180, 270, 1)
    sub = ((x + r, y), segs, True)
    return reverse(sub) if hole else sub


def area(sub):
    pts = points_of(sub)
    return sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1]
               for i in range(len(pts))) / 2


def poly(pts, hole=False):
    sub = (pts[0], [("L", p) for p in pts[1:]], True)
    if (area(sub) > 0) == hole:  # clockwise on screen is the positive area
        sub = reverse(sub)
    return sub


def punched(outer, *holes):
    """An outline with holes, each wound against it."""
    if area(outer) < 0:
        outer = reverse(outer)
    return [outer] + [h if area(h) < 0 else reverse(h) for h in holes]


def open_path(pts):
    return (pts[0], [("L", p) for p in pts[1:]], False)


def curve(start, *segs, closed=True):
    """A free outline: segs are points (lines) or (c1, c2, p) triples (cubics)."""
    out = []
    for s in segs:
        out.append(("C",) + tuple(s) if isinstance(s[0], tuple) else ("L", s))
    return (start, out, closed)


def reverse(sub):
    start, segs, closed = sub
    pts = [start] + [s[-1] for s in segs]
    out = []
    for i in range(len(segs) - 1, -1, -1):
        s = segs[i]
        out.append(("L", pts[i]) if s[0] == "L" else ("C", s[2], s[1], pts[i]))
    return (pts[-1], out, closed)


def polar(n, rfun, cx=0, cy=0, a0=-90):
    return [(cx + rfun(a) * math.cos(math.radians(a)), cy + rfun(a) * math.sin(math.radians(a)))
            for a in (a0 + 360 * i / n for i in range(n))]


def points_of(sub, steps=8):
    start, segs, _ = sub
    pts, cur = [start], start
    for s in segs:
        if s[0] == "L":
            pts.append(s[1])
        else:
            c1, c2, p = s[1], s[2], s[3]
            for i in range(1, steps + 1):
                t = i / steps
                u = 1 - t
                pts.append((u ** 3 * cur[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p[0],
                            u ** 3 * cur[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p[1]))
        cur = s[-1]
    return pts


def star_points(n, ro, ri, a0=-90):
    return [((ro if i % 2 == 0 else ri) * math.cos(math.radians(a0 + 180 * i / n)),
             (ro if i % 2 == 0 else ri) * math.sin(math.radians(a0 + 180 * i / n))) for i in range(2 * n)]


def gear_points(n, ro, ri):
    pts = []
    for i in range(n):
        a = 360 * i / n
        for da, rr in ((-0.30, ri), (-0.16, ro), (0.16, ro), (0.30, ri)):
            t = math.radians(a + da * 360 / n)
            pts.append((rr * math.cos(t), rr * math.sin(t)))
    return pts


class Xf:
    """A turn, a uniform scale and a move: the only transforms pictures need."""

    def __init__(self, s=1.0, rot=0.0, tx=0.0, ty=0.0):
        self.s, self.rot, self.tx, self.ty = s, rot, tx, ty
        self.c, self.sn = math.cos(math.radians(rot)), math.sin(math.radians(rot))

    def __call__(self, p):
        x, y = p
        return (self.s * (x * self.c - y * self.sn) + self.tx, self.s * (x * self.sn + y * self.c) + self.ty)

    def then(self, o):
        """This transform followed by o."""
        tx, ty = o((self.tx, self.ty))
        return Xf(self.s * o.s, self.rot + o.rot, tx, ty)


def map_sub(sub, xf):
    start, segs, closed = sub
    return (xf(start), [(s[0],) + tuple(xf(p) for p in s[1:]) for s in segs], closed)
