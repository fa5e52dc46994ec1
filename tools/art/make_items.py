#!/usr/bin/env python3
"""Writes the 127 item pictures and everything that shows them.

    python3 tools/art/make_items.py     # rewrites assets/library/items.json

Symbols written (assets/library/items.json):
  item_N       (N = 1..127) the picture of item N, centred on its origin and
               about 64 x 64 with its soft shadow; one frame, stopped.
  item_ob_N    the object a pick-up clip shows in its room: a room's pick-up
               clip for item N (Symbol8_246 for item 1, ...) places it as its
               child `ob`. Item N turned a little as if put down, over an
               unpainted 60 x 60 pad so the tap target stays above 44 px
               (a room may scale it down to 0.75 and keep that).
  inv_slot     the inventory slot: frames 1..127 show item N (instance "pic"
               on layer "item"), frame 128, labelled "end", is the empty face.
  tweenMc      the drag proxy: frame N shows item N enlarged, lifted by a
               wider shadow, as it follows the finger.
  items_sheet  all 127 pictures on a grid with their numbers (instances i1..i127),
               480 x 800, for the contact sheet docs/items.png.
  item_art_N, item_part_*   pieces of the above (the drawing without its shadow,
               greyscale parts that the pictures tint); not for rooms.

A picture is built in its own units from a few drawing families (keys, modern
keys, key cards, coins, gems, batteries, tools...), then turned and scaled so
its larger side is kFit px; outlines stay 2 px whatever the scale. Items of one
family differ by tint, size and small parts (bows, bits, tags, marks).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artkit import draw, inst, key, layer, rect, shade, symbol, text, vgrad, write  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
kFit = 60            # the larger side of a picture, outline included
kShadow = (2.5, 3.5)  # the picture's own soft shadow
kKeyTurn = 40         # keys lie on the diagonal, bow up to the left

# ---- Outlines ---------------------------------------------------------------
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


# ---- Pieces of a picture ------------------------------------------------------


class Prim:
    """One outline (several sub-paths) with a fill and a stroke. A fill is a
    colour, or ("g", top, bottom) for a vertical gradient over the drawn shape."""

    def __init__(self, subs, fill=None, line=None, width=2.0):
        self.subs = subs if isinstance(subs, list) else [subs]
        self.fill, self.line, self.width = fill, line, width

    def mapped(self, xf):
        return Prim([map_sub(s, xf) for s in self.subs], self.fill, self.line, self.width)

    def extent(self):
        pts = [p for s in self.subs for p in points_of(s)]
        pad = self.width / 2 if self.line else 0
        return (min(p[0] for p in pts) - pad, min(p[1] for p in pts) - pad,
                max(p[0] for p in pts) + pad, max(p[1] for p in pts) + pad)

    def json(self):
        d = []
        for start, segs, closed in self.subs:
            d.append("M %s" % fmt(start))
            for s in segs:
                d.append(("L %s" if s[0] == "L" else "C %s %s %s") % tuple(fmt(p) for p in s[1:]))
            if closed:
                d.append("Z")
        p = {"type": "path", "d": " ".join(d)}
        if isinstance(self.fill, tuple):
            x0, y0, x1, y1 = self.extent()
            p["fill"] = vgrad(self.fill[1], self.fill[2], round(y0, 1), round(y1, 1), round((x0 + x1) / 2, 1))
        elif self.fill:
            p["fill"] = self.fill
        if self.line:
            p["stroke"] = {"color": self.line, "width": self.width}
        return p


def fmt(p):
    return "%g %g" % (round(p[0], 2), round(p[1], 2))


class Txt:
    """An engraved or printed mark; it turns with the picture."""

    def __init__(self, s, x, y, size, color, bold=True, line=None, rot=0.0):
        self.s, self.x, self.y, self.size, self.color, self.bold, self.line, self.rot = \
            s, x, y, size, color, bold, line, rot

    def mapped(self, xf):
        x, y = xf((self.x, self.y))
        return Txt(self.s, x, y, self.size * xf.s, self.color, self.bold, self.line, self.rot + xf.rot)

    def box(self):
        return max(len(self.s) * self.size * 0.72, self.size) + 4, self.size * 1.3

    def extent(self):
        w, h = self.box()
        return Prim(rrect(-w / 2, -h / 2, w, h)).mapped(Xf(1, self.rot, self.x, self.y)).extent()

    def element(self):
        w, h = self.box()
        t = text(self.s, -w / 2, -h / 2, w, h, round(self.size, 1), self.color, self.bold)
        if self.line:
            t["stroke"] = {"color": self.line, "width": 1}
        return draw([t], x=round(self.x, 2), y=round(self.y, 2), rotation=round(self.rot, 2))


class Part:
    """A greyscale part symbol placed with a tint (multiply by a colour)."""

    def __init__(self, name, xf, tint=None):
        self.name, self.xf, self.tint = name, xf, tint

    def mapped(self, xf):
        return Part(self.name, self.xf.then(xf), self.tint)

    def extent(self):
        return union_extent(p.mapped(self.xf) for p in PARTS[self.name].items)

    def element(self):
        e = inst("item_part_" + self.name, None, round(self.xf.tx, 2), round(self.xf.ty, 2))
        if abs(self.xf.rot) > 1e-6:
            e["rotation"] = round(norm_angle(self.xf.rot), 2)
        if abs(self.xf.s - 1) > 1e-6:
            e["scaleX"] = e["scaleY"] = round(self.xf.s, 4)
        if self.tint:
            r, g, b = (int(self.tint[i:i + 2], 16) / 255 for i in (1, 3, 5))
            e["tint"] = {"multiply": [round(r, 3), round(g, 3), round(b, 3), 1]}
        return e


def norm_angle(a):
    a = math.fmod(a, 360)
    return a - 360 if a > 180 else a + 360 if a <= -180 else a


def union_extent(pieces):
    ex = [p.extent() for p in pieces]
    return (min(e[0] for e in ex), min(e[1] for e in ex), max(e[2] for e in ex), max(e[3] for e in ex))


class Pic:
    """A picture under construction, in paint order."""

    def __init__(self):
        self.items = []

    def add(self, subs, fill=None, line=None, width=2.0):
        self.items.append(Prim(subs, fill, line, width))
        return self

    def mark(self, s, x, y, size, color, bold=True, line=None, rot=0.0):
        self.items.append(Txt(s, x, y, size, color, bold, line, rot))
        return self

    def part(self, name, x=0, y=0, tint=None, rot=0.0, s=1.0):
        self.items.append(Part(name, Xf(s, rot, x, y), tint))
        return self

    def tube(self, subs, color, width=6):
        """A wire or a ring seen as a round bar: a dark outline under a lighter core."""
        self.add(subs, None, ink(color), width)
        return self.add(subs, None, shade(color, 1.15), width / 2)

    def put(self, other, xf):
        """Another picture, turned and moved into this one."""
        self.items += [i.mapped(xf) for i in other.items]
        return self

    def elements(self):
        out, run = [], []
        for i in self.items:
            if isinstance(i, Prim):
                run.append(i.json())
                continue
            if run:
                out.append(draw(run))
                run = []
            out.append(i.element())
        if run:
            out.append(draw(run))
        return out


def fitted(pic, rot=0.0):
    """The picture turned by rot and scaled so its larger side is kFit px
    (outlines keep their 2 px), centred on the origin."""
    turned = Pic().put(pic, Xf(1, rot))
    x0, y0, x1, y1 = union_extent(turned.items)
    s = (kFit - 2) / max(x1 - x0 - 2, y1 - y0 - 2)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return Pic().put(turned, Xf(s, 0, -cx * s, -cy * s))


# ---- Colour helpers -------------------------------------------------------------


def metal(base, hi=1.35, lo=0.78):
    return ("g", shade(base, hi), shade(base, lo))


def ink(base):
    return shade(base, 0.42)


GLINT = "#ffffff80"

# ---- Keys -------------------------------------------------------------------------
# A key is drawn lying along x: its bow round the origin, the shaft to the right,
# the bit hanging under the shaft's end. Pictures show it turned down to the right.


def bow_outline(kind, r):
    """The bow's outer sub-path and its see-through holes."""
    if kind == "ring":
        return [circle(0, 0, r), circle(0, 0, r * 0.5, True)]
    if kind == "oval":
        return [oval(0, 0, r * 0.82, r * 1.1), oval(0, 0, r * 0.34, r * 0.62, True)]
    if kind == "trefoil":
        return [poly(polar(90, lambda a: r * (0.78 + 0.22 * math.cos(math.radians(3 * (a - 180))))), False),
                circle(0, 0, r * 0.3, True)] + \
            [circle(math.cos(math.radians(a)) * r * 0.55, math.sin(math.radians(a)) * r * 0.55, r * 0.14, True)
             for a in (60, 180, 300)]
    if kind == "quatrefoil":
        return [poly(polar(96, lambda a: r * (0.8 + 0.2 * abs(math.cos(math.radians(2 * a)))) ** 1.5)),
                poly([(0, -r * 0.42), (r * 0.42, 0), (0, r * 0.42), (-r * 0.42, 0)], True)]
    if kind == "flower":
        return [poly(polar(100, lambda a: r * (0.74 + 0.26 * math.cos(math.radians(5 * a))))), circle(0, 0, r * 0.28, True)]
    if kind == "scallop":
        return [poly(polar(96, lambda a: r * (0.86 + 0.14 * abs(math.cos(math.radians(3 * a)))))),
                poly(polar(48, lambda a: r * (0.3 + 0.12 * abs(math.cos(math.radians(2 * a))))), True)]
    if kind == "diamond":
        return [poly([(0, -r * 1.05), (r, 0), (0, r * 1.05), (-r, 0)]),
                poly([(0, -r * 0.45), (r * 0.42, 0), (0, r * 0.45), (-r * 0.42, 0)], True)]
    if kind == "square":
        return [rrect(-r * 0.9, -r * 0.9, r * 1.8, r * 1.8, r * 0.4), rrect(-r * 0.4, -r * 0.4, r * 0.8, r * 0.8, 2, True)]
    if kind == "cross":
        return [circle(0, 0, r), poly([(-r * .15, -r * .55), (r * .15, -r * .55), (r * .15, -r * .15), (r * .55, -r * .15),
                                       (r * .55, r * .15), (r * .15, r * .15), (r * .15, r * .55), (-r * .15, r * .55),
                                       (-r * .15, r * .15), (-r * .55, r * .15), (-r * .55, -r * .15), (-r * .15, -r * .15)],
                                      True)]
    if kind == "heart":
        return [heart(0, 0, r * 1.15), heart(0, r * 0.08, r * 0.45, True)]
    if kind == "star":
        return [poly(star_points(5, r * 1.12, r * 0.52, 0)), circle(0, 0, r * 0.24, True)]
    if kind == "moon":
        return [curve((r * 0.3, -r), ((-r * 1.3, -r * 0.9), (-r * 1.3, r * 0.9), (r * 0.3, r)),
                      ((-r * 0.55, r * 0.55), (-r * 0.55, -r * 0.55), (r * 0.3, -r)))]
    if kind == "leaf":
        return [curve((r * 0.7, 0), ((r * 0.2, -r * 1.0), (-r * 1.1, -r * 0.8), (-r * 1.5, 0)),
                      ((-r * 1.1, r * 0.8), (r * 0.2, r * 1.0), (r * 0.7, 0))),
                circle(-r * 0.95, 0, r * 0.16, True)]
    if kind == "disc":
        return [circle(0, 0, r)]
    raise ValueError(kind)


def heart(cx, cy, r, hole=False):
    """A heart with its point to the right (towards a key's shaft)."""
    sub = curve((cx + r, cy), ((cx + r * 0.2, cy + r * 0.2), (cx - r * 0.2, cy + r * 1.05), (cx - r * 0.75, cy + r * 0.8)),
                ((cx - r * 1.25, cy + r * 0.55), (cx - r * 1.05, cy - r * 0.1), (cx - r * 0.65, cy)),
                ((cx - r * 1.05, cy + r * 0.1), (cx - r * 1.25, cy - r * 0.55), (cx - r * 0.75, cy - r * 0.8)),
                ((cx - r * 0.2, cy - r * 1.05), (cx + r * 0.2, cy - r * 0.2), (cx + r, cy)))
    if (area(sub) > 0) == hole:
        sub = reverse(sub)
    return sub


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


def bit_outline(x1, y0, h, pattern, w=None, below=True):
    """The bit: a block under the shaft ending at x1, its lower edge cut to `pattern`
    (depths 0..1 from the shaft's edge)."""
    w = w or 6.5 * len(pattern)
    seg = w / len(pattern)
    sgn = 1 if below else -1
    pts = [(x1 - w, y0)]
    for i, d in enumerate(pattern):
        pts += [(x1 - w + seg * i, y0 + sgn * h * d), (x1 - w + seg * (i + 1), y0 + sgn * h * d)]
    pts.append((x1, y0))
    return poly([p for i, p in enumerate(pts) if i == 0 or p != pts[i - 1]])


def skeleton_key(base, bow="ring", r=16, shaft=44, thick=8, bit=(1, 0.55, 1), collars=2, bit_h=15,
                 double_bit=False, rust=False, jewel=None, mark=None):
    fill, line = metal(base), ink(base)
    pic = Pic()
    pic.r = r  # the bow's radius, for the rings, tags and tassels hung on it
    x0, x1 = r * 0.6, r * 0.6 + shaft
    pic.add(bit_outline(x1 - 1, thick / 2 - 1, bit_h, bit), fill, line)
    if double_bit:
        pic.add(bit_outline(x1 - 1, -thick / 2 + 1, bit_h, bit[::-1], below=False), fill, line)
    pic.add(rrect(x0 - 4, -thick / 2, shaft + 4, thick, thick / 2), fill, line)
    pic.add(rrect(x0, -thick / 2 + 1.2, shaft - 4, 1.6, 0.8), "#ffffff55")
    for i in range(collars):
        cx = x0 + 1 + i * 6
        pic.add(rrect(cx, -thick / 2 - 3, 4, thick + 6, 1.5), fill, line)
    bow_subs = bow_outline(bow, r)
    pic.add(bow_subs[:1] if jewel else bow_subs, fill, line)
    if bow == "leaf":
        pic.add([open_path([(r * 0.5, 0), (-r * 1.25, 0)])] + [open_path([(-r * f, 0), (-r * (f + 0.3), s * r * 0.4)])
                                                                for f in (0.1, 0.55) for s in (-1, 1)],
                None, shade(base, 0.55), 1.5)
    if jewel:
        pic.add(circle(0, 0, r * 0.36), metal(jewel, 1.4, 0.7), ink(jewel), 1.5)
        pic.add(oval(-r * 0.1, -r * 0.14, r * 0.14, r * 0.09), "#ffffffc0")
    if mark:
        pic.mark(mark, 0, 0.5, r * 1.2, shade(base, 0.35), rot=-kKeyTurn)
        pic.add(circle(0, 0, r * 0.78), None, shade(base, 0.6), 1.2)
    if bow not in ("disc", "moon"):
        pic.add(oval(-r * 0.35, -r * 0.62, r * 0.26, r * 0.12), GLINT)
    if rust:
        spots = ((-r * 0.6, r * 0.4, 3), (x0 + shaft * 0.5, 0, 2.2), (x1 - 8, thick / 2 + 6, 2.6), (r * 0.3, -r * 0.7, 2))
        for (x, y, rr) in spots:
            pic.add(oval(x, y, rr * 1.4, rr), "#b0502890")
    return pic


def with_ring(pic, color="#c8ced6"):
    """A split ring through the bow, on the far side from the shaft."""
    r = pic.r
    pic.items[0:0] = Pic().tube(circle(-r * 1.25, -r * 0.2, r * 0.85), color).items
    return pic


def hanging(r, upright, drop=1.75):
    """Where a tag or tassel hangs from the bow: straight down once the key is
    turned by -upright, filling the corner below the bow."""
    def at(hole):
        base = Xf(1, upright)
        hx, hy = base(hole)
        return Xf(1, upright, -r * 0.25 - hx, r * drop - hy)
    return at


def with_tag(pic, color, mark, mark_color="#3a2a1a", upright=-kKeyTurn):
    """A luggage tag tied to the bow by a string, with a mark written on it."""
    r = pic.r
    tag = Pic()
    tag.add(poly([(-11, -7), (-5, -14), (5, -14), (11, -7), (11, 15), (-11, 15)]), metal(color, 1.15, 0.9), ink(color))
    tag.add(circle(0, -8, 2.4), "#00000050")
    tag.mark(mark, 0, 4, 15, mark_color)
    place = hanging(r, upright)((0, -8))
    hole = place((0, -8))
    pic.items.insert(0, Prim(open_path([(-r * 0.2, r * 0.45), hole]), None, "#6a5a48", 1.5))
    pic.items[1:1] = [i.mapped(place) for i in tag.items]
    return pic


def with_tassel(pic, tint, upright=-kKeyTurn):
    r = pic.r
    place = hanging(r, upright, 1.9)((0, -1.5))
    knot = place((0, -1.5))
    pic.items.insert(0, Prim(open_path([(-r * 0.2, r * 0.45), knot]), None, shade(tint, 0.6), 2.5))
    pic.items.insert(1, Part("tassel", Xf(1.5).then(place), tint))
    return pic


def tassel_part():
    p = Pic()
    p.add(poly([(-3, 0), (3, 0), (8, 20), (-8, 20)]), ("g", "#ffffff", "#9a9a9a"), "#404040")
    for x in (-4, 0, 4):
        p.add(open_path([(x * 0.4, 3), (x, 18)]), None, "#50505080", 1)
    p.add(circle(0, -1, 4.5), ("g", "#ffffff", "#a0a0a0"), "#404040")
    return p


def modern_key(cap, cap_tint, mark, mark_color="#ffffff", blade="#c9d1da", teeth=(0.2, 0.9, 0.4, 1, 0.7)):
    """A house key: a rubber-capped head (a tinted part) and a cut blade."""
    fill, line = metal(blade), ink(blade)
    pic = Pic()
    tip = 36
    pts = [(-6, -7), (tip - 6, -7), (tip, -2)]
    seg = (tip - 10) / len(teeth)
    x = tip - 4
    for d in reversed(teeth):
        pts += [(x - seg * 0.5, 4 + d * 4.5), (x - seg, 4)]
        x -= seg
    pts += [(-6, 4)]
    pic.add(poly(pts), fill, line)
    pic.add(open_path([(0, -2), (tip - 9, -2)]), None, shade(blade, 0.55), 1.5)
    pic.add(rrect(-9, -10, 6, 20, 2), fill, line)
    pic.part("cap_" + cap, -24, 0, cap_tint)
    pic.add(circle(-33, 0, 3.4), None, "#00000050", 1.5)
    pic.mark(mark, -21, 0, 14, mark_color, rot=-kKeyTurn)  # upright, so a 6 never reads as a 9
    return pic


def cap_part(kind):
    p = Pic()
    face, line = ("g", "#ffffff", "#a8a8a8"), "#404040"
    if kind == "round":
        outline = circle(0, 0, 16)
    elif kind == "square":
        outline = rrect(-16, -15, 32, 30, 7)
    elif kind == "hex":
        outline = poly(polar(6, lambda a: 17, a0=0))
    else:  # "drop": a teardrop narrowing towards the blade
        outline = curve((14, 0), ((8, -12), (-6, -16), (-14, -10)), ((-20, -5), (-20, 5), (-14, 10)),
                        ((-6, 16), (8, 12), (14, 0)))
    p.add(punched(outline, circle(-9, 0, 3.4)), face, line)
    p.add(oval(-2, -9, 8, 3), "#ffffff90")
    return p


# ---- Cards, coins and gems ---------------------------------------------------------


def key_card(tint, mark, icon=None):
    """An access card: a tinted plastic body, a chip, a lanyard slot, a mark and
    either a photo or a large symbol."""
    pic = Pic().part("card", 0, 0, tint)
    pic.add(rrect(-6, -17.5, 12, 3.5, 1.75), "#00000070")
    pic.add(rrect(-25, -10, 14, 11, 2), ("g", "#fbe7a0", "#c89a3a"), "#7a5a1a", 1.2)
    pic.add([open_path([(-25, -4.5), (-11, -4.5)]), open_path([(-18, -10), (-18, 1)])], None, "#7a5a1a", 1)
    if not icon:
        pic.add(rrect(4, -12, 20, 22, 3), "#ffffffd8", "#00000050", 1)
        pic.add(circle(14, -4, 4.5), "#7a8aa0")
        pic.add(curve((6, 10), ((7, 1), (21, 1), (22, 10))), "#7a8aa0")
    else:
        pic.add(icon_shape(icon, 13, -1, 10), "#ffffff", shade(tint, 0.45), 1.5)
    pic.mark(mark, -18, 10, 13, "#ffffff", line=shade(tint, 0.45))
    return pic


def icon_shape(kind, x, y, r):
    if kind == "star":
        return poly([(x + px, y + py) for px, py in star_points(5, r, r * 0.45)])
    if kind == "circle":
        return circle(x, y, r * 0.85)
    if kind == "triangle":
        return poly([(x, y - r), (x + r, y + r * 0.8), (x - r, y + r * 0.8)])
    if kind == "square":
        return rrect(x - r * 0.8, y - r * 0.8, r * 1.6, r * 1.6, 1.5)
    if kind == "diamond":
        return poly([(x, y - r), (x + r * 0.8, y), (x, y + r), (x - r * 0.8, y)])
    return heart_up(x, y, r)


def heart_up(x, y, r, hole=False):
    """A heart standing on its point."""
    sub = curve((x, y + r), ((x - r * 0.4, y + r * 0.6), (x - r * 1.1, y + r * 0.1), (x - r * 1.05, y - r * 0.4)),
                ((x - r, y - r * 1.05), (x - r * 0.15, y - r * 1.05), (x, y - r * 0.45)),
                ((x + r * 0.15, y - r * 1.05), (x + r, y - r * 1.05), (x + r * 1.05, y - r * 0.4)),
                ((x + r * 1.1, y + r * 0.1), (x + r * 0.4, y + r * 0.6), (x, y + r)))
    return reverse(sub) if (area(sub) > 0) == hole else sub


def card_part():
    return Pic().add(rrect(-30, -20, 60, 40, 6), ("g", "#ffffff", "#b0b0b0"), "#3c3c3c").add(
        rrect(-27, -18, 54, 8, 4), "#ffffff50")


def coin(base, emblem, value=None, r=23):
    fill, line = metal(base, 1.3, 0.82), ink(base)
    pic = Pic()
    pic.add(circle(0, 3, r), shade(base, 0.62), line)
    pic.add(circle(0, 0, r), fill, line)
    pic.add(circle(0, 0, r - 4.5), None, shade(base, 0.7), 1.5)
    for i in range(24):
        a = math.radians(i * 15)
        pic.add(circle((r - 2.3) * math.cos(a), (r - 2.3) * math.sin(a), 0.8), shade(base, 0.7))
    if emblem == "star":
        pic.add(poly(star_points(5, 11, 5)), metal(base, 1.5, 0.95), shade(base, 0.6), 1.5)
    elif emblem == "crown":
        pic.add(poly([(-10, 6), (-11, -6), (-5, 0), (0, -9), (5, 0), (11, -6), (10, 6)]), metal(base, 1.5, 0.95),
                shade(base, 0.6), 1.5)
    if value:
        pic.mark(value, 0, 0.5, 20, shade(base, 0.5), line=shade(base, 1.45))
    pic.add(oval(-8, -11, 7, 3.5), "#ffffff70")
    return pic


def gem_part(cut):
    """Greyscale gems: the tint gives the colour, the greys give the facets."""
    p, line = Pic(), "#383838"
    if cut == "brilliant":  # seen from the side: a crown over a pointed pavilion
        p.add(poly([(-24, -6), (-14, -17), (14, -17), (24, -6), (0, 22)]), "#c8c8c8", line)
        p.add(poly([(-14, -17), (14, -17), (8, -6), (-8, -6)]), "#ffffff")
        p.add(poly([(-24, -6), (-14, -17), (-8, -6)]), "#e0e0e0")
        p.add(poly([(24, -6), (14, -17), (8, -6)]), "#a8a8a8")
        p.add(poly([(-24, -6), (-8, -6), (0, 22)]), "#d8d8d8")
        p.add(poly([(8, -6), (24, -6), (0, 22)]), "#909090")
        p.add([open_path([(-24, -6), (24, -6)]), open_path([(-8, -6), (0, 22), (8, -6)])], None, "#50505090", 1.2)
        p.add(poly([(-24, -6), (-14, -17), (14, -17), (24, -6), (0, 22)]), None, line)
    elif cut == "step":  # an emerald cut, from above
        outer = [(-15, -22), (15, -22), (21, -16), (21, 16), (15, 22), (-15, 22), (-21, 16), (-21, -16)]
        inner = [(-8, -13), (8, -13), (12, -9), (12, 9), (8, 13), (-8, 13), (-12, 9), (-12, -9)]
        p.add(poly(outer), "#a0a0a0", line)
        for i in range(8):
            a, b = outer[i], outer[(i + 1) % 8]
            c, d = inner[(i + 1) % 8], inner[i]
            p.add(poly([a, b, c, d]), ["#f0f0f0", "#e0e0e0", "#b8b8b8", "#a0a0a0", "#909090", "#a8a8a8", "#c8c8c8",
                                       "#e8e8e8"][i])
        p.add(poly(inner), ("g", "#ffffff", "#c8c8c8"), "#60606080", 1.2)
        p.add(poly(outer), None, line)
    elif cut == "round":  # a round brilliant, from above
        p.add(circle(0, 0, 22), "#a8a8a8", line)
        ring = polar(8, lambda a: 12, a0=-90 + 22.5)
        outer = polar(16, lambda a: 22, a0=-90)
        for i in range(8):
            p.add(poly([outer[2 * i], outer[(2 * i + 1) % 16], outer[(2 * i + 2) % 16], ring[i]]),
                  ["#f8f8f8", "#d8d8d8", "#b0b0b0", "#989898", "#a0a0a0", "#c0c0c0", "#e0e0e0", "#f0f0f0"][i])
        p.add(poly(ring), ("g", "#ffffff", "#d0d0d0"), "#60606080", 1.2)
        p.add(circle(0, 0, 22), None, line)
    elif cut == "crystal":  # three six-sided points growing out of a stone
        for (x, y, tilt, k) in ((-9, 14, -28, 0.7), (10, 14, 24, 0.78), (0, 16, 0, 1.0)):
            w, h, t = 8 * k, 30 * k, 10 * k
            c = Pic()
            c.add(poly([(-w, 0), (-w, -h), (0, -h - t), (w, -h), (w, 0)]), "#a8a8a8", line)
            c.add(poly([(-w, 0), (-w, -h), (0, -h - t), (-w * 0.1, -h + 1), (-w * 0.1, 0)]), "#f2f2f2")
            c.add(poly([(-w * 0.1, -h + 1), (0, -h - t), (w, -h)]), "#d4d4d4")
            c.add(open_path([(-w * 0.6, -h + 3), (-w * 0.6, -4)]), None, "#ffffff", 1.5)
            c.add(poly([(-w, 0), (-w, -h), (0, -h - t), (w, -h), (w, 0)]), None, line)
            p.put(c, Xf(1, tilt, x, y))
    return p


def sparkle(pic, x, y, r=5):
    pic.add(poly([(x, y - r), (x + r * 0.25, y - r * 0.25), (x + r, y), (x + r * 0.25, y + r * 0.25), (x, y + r),
                  (x - r * 0.25, y + r * 0.25), (x - r, y), (x - r * 0.25, y - r * 0.25)]), "#ffffff")
    return pic


def gem(cut, tint):
    pic = Pic().part(cut, 0, 0, tint)
    if cut == "crystal":
        stone = curve((-22, 18), ((-20, 10), (-8, 9), (0, 11)), ((10, 8), (22, 10), (23, 18)),
                      ((20, 24), (-20, 24), (-22, 18)))
        pic.add(stone, metal("#8a8078", 1.3, 0.8), "#3a3430")
        return sparkle(pic, -4, -14, 5)
    return sparkle(pic, -9 if cut != "brilliant" else -10, -12, 5)


# ---- Batteries, fuses, bulbs, plugs ---------------------------------------------------


def battery_aa(wrap="#2a2a30", band="#d8923a", label="AA"):
    pic = Pic()
    pic.add(rrect(24, -4.5, 5, 9, 1.5), metal("#c8ccd2"), ink("#c8ccd2"))
    pic.add(rrect(-28, -11, 53, 22, 4), metal(wrap, 1.6, 0.9), ink(wrap))
    pic.add(rrect(6, -11, 19, 22, 3), metal(band), ink(band))
    pic.add(rrect(-28, -11, 53, 22, 4), None, ink(wrap))
    pic.add(rrect(-24, -8, 46, 4, 2), "#ffffff50")
    pic.mark("+", 15.5, 0.5, 15, "#3a2410")
    pic.mark(label, -11, 1, 12, "#ffffff")
    return pic


def battery_9v():
    pic = Pic()
    pic.add(rrect(-12, -28, 9, 7, 1), metal("#c8ccd2"), ink("#c8ccd2"), 1.5)
    pic.add(poly(polar(6, lambda a: 5.5, 6.5, -27, 0)), metal("#c8ccd2"), ink("#c8ccd2"), 1.5)
    pic.add(rrect(-17, -23, 34, 47, 4), metal("#2f6fbf", 1.4, 0.8), ink("#2f6fbf"))
    pic.add(rrect(-17, 4, 34, 20, 4), metal("#2a2a30", 1.5, 0.9), ink("#2a2a30"))
    pic.add(rrect(-14, -20, 5, 40, 2.5), "#ffffff40")
    pic.mark("9V", 1, -9, 16, "#ffffff")
    return pic


def button_cell():
    pic = Pic()
    pic.add(oval(0, 5, 24, 20), shade("#b8c0c8", 0.6), ink("#b8c0c8"))
    pic.add(rrect(-24, -4, 48, 9), shade("#b8c0c8", 0.75))
    pic.add(oval(0, -4, 24, 20), metal("#c8d0d8", 1.3, 0.85), ink("#b8c0c8"))
    pic.add(oval(0, -4, 17, 14), None, shade("#b8c0c8", 0.7), 1.5)
    pic.add([open_path([(-24, -4), (-24, 5)]), open_path([(24, -4), (24, 5)])], None, ink("#b8c0c8"))
    pic.mark("+", 0, -9, 17, shade("#b8c0c8", 0.45))
    pic.mark("3V", 0, 4, 10, shade("#b8c0c8", 0.45))
    pic.add(oval(-9, -14, 7, 3), "#ffffff90")
    return pic


def glass_fuse():
    pic = Pic()
    pic.add(rrect(-20, -9, 40, 18, 4), "#d8eef8c0", "#5a7a8a")
    pic.add(open_path([(-18, 0), (-8, 0), (-5, -4), (-1, 4), (3, -4), (6, 4), (8, 0), (18, 0)]), None, "#5a5a60", 1.5)
    pic.add(rrect(-16, -7, 32, 3, 1.5), "#ffffffb0")
    for x in (-31, 19):
        pic.add(rrect(x, -11, 12, 22, 3), metal("#c8ccd2"), ink("#c8ccd2"))
        pic.add(open_path([(x + 3, -10), (x + 3, 10)]), None, "#ffffff80", 1.5)
    return pic


def blade_fuse(color, amps):
    pic = Pic()
    for x in (-12, 4):
        pic.add(rrect(x, -2, 8, 26, 1.5), metal("#d0d4da"), ink("#c8ccd2"))
    pic.add(rrect(-16, -24, 32, 24, 4), metal(color, 1.25, 0.85), ink(color))
    pic.add(rrect(-10, -9, 20, 6, 1), shade(color, 0.7))
    pic.add(open_path([(-8, -6), (-2, -6), (0, -7.5), (2, -6), (8, -6)]), None, "#e8e8e8", 1.5)
    pic.mark(amps, 0, -16, 13, "#ffffff", line=shade(color, 0.5))
    pic.add(rrect(-13, -22, 5, 12, 2.5), "#ffffff50")
    return pic


def bulb(tint, lit=False):
    pic = Pic()
    if lit:
        for a in range(-150, -20, 26):
            t = math.radians(a)
            pic.add(open_path([(30 * math.cos(t), -8 + 30 * math.sin(t)), (37 * math.cos(t), -8 + 37 * math.sin(t))]),
                    None, "#f0b020", 3)
    pic.part("bulb", 0, 0, tint)
    pic.add(open_path([(-4, 14), (-5, 0), (-2, -6)]), None, "#6a6a6a", 1.2)
    pic.add(open_path([(4, 14), (5, 0), (2, -6)]), None, "#6a6a6a", 1.2)
    pic.add(open_path([(-2, -6), (-1, -9), (0, -6), (1, -9), (2, -6)]), None, "#e06a10" if lit else "#6a6a6a", 1.5)
    pic.add(rrect(-9, 13, 18, 17, 2), metal("#c8ccd2"), ink("#c8ccd2"))
    for y in (17, 21, 25):
        pic.add(open_path([(-9, y), (9, y - 2)]), None, ink("#c8ccd2"), 1.5)
    pic.add(poly([(-6, 30), (6, 30), (3, 35), (-3, 35)]), "#3a3a3a", "#222222", 1.5)
    return pic


def bulb_part():
    p = Pic()
    glass = curve((-9, 14), ((-9, 6), (-20, 2), (-20, -10)), ((-20, -22), (-11, -30), (0, -30)),
                  ((11, -30), (20, -22), (20, -10)), ((20, 2), (9, 6), (9, 14)))
    p.add(glass, ("g", "#ffffff", "#d8d8d8"), "#505050")
    p.add(oval(-9, -17, 4.5, 7.5), "#ffffffb0")
    return p


def plug():
    pic = Pic()
    pic.add(curve((0, 16), ((0, 26), (-14, 24), (-18, 32)), closed=False), None, "#2a2a30", 6)
    for x in (-8, 4):
        pic.add(rrect(x, -28, 4.5, 14, 1.5), metal("#e8c860"), ink("#d0a840"), 1.5)
    pic.add(curve((-15, -15), (15, -15), ((15, 4), (8, 14), (0, 16)), ((-8, 14), (-15, 4), (-15, -15))),
            metal("#f0f0f0", 1.1, 0.8), "#505058")
    for y in (-4, 1, 6):
        pic.add(open_path([(-9, y), (9, y)]), None, "#b0b0b8", 1.5)
    return pic


# ---- Tools ---------------------------------------------------------------------------
# Drawn along x, handle to the left; the pictures turn them onto the diagonal.


def screwdriver(handle, tip="flat"):
    pic = Pic()
    steel = metal("#c8d0d8")
    pic.add(rrect(-2, -2.8, 34, 5.6, 2), steel, ink("#b8c0c8"))
    if tip == "flat":
        pic.add(poly([(31, -2.8), (39, -1.6), (39, 1.6), (31, 2.8)]), steel, ink("#b8c0c8"))
    else:
        pic.add(poly([(31, -2.8), (36, -2), (40, 0), (36, 2), (31, 2.8)]), steel, ink("#b8c0c8"))
        pic.add(open_path([(33, 0), (39, 0)]), None, ink("#b8c0c8"), 1.2)
    pic.add(rrect(-7, -5, 7, 10, 1.5), metal("#d8dde2"), ink("#b8c0c8"))
    pic.add(rrect(-36, -9, 31, 18, 8), metal(handle, 1.3, 0.8), ink(handle))
    for y in (-4.5, 0, 4.5):
        pic.add(open_path([(-31, y), (-12, y)]), None, shade(handle, 0.6), 1.5)
    pic.add(rrect(-33, -7, 22, 3, 1.5), "#ffffff60")
    return pic


def wrench():
    base = "#aab6c2"
    fill, line = metal(base), ink(base)
    pic = Pic()
    pic.add(rrect(-22, -4.5, 44, 9, 4.5), fill, line)
    head = [(30 + 12 * math.cos(math.radians(a)), 12 * math.sin(math.radians(a))) for a in range(35, 330, 15)]
    head += [(30 + 12 * math.cos(math.radians(325)), 12 * math.sin(math.radians(325))), (33, -5), (33, 5)]
    pic.add(poly(head), fill, line)
    pic.add([circle(-28, 0, 11), poly([(x - 28, y) for x, y in star_points(6, 6, 4.6)], True)],
            fill, line)
    pic.add(rrect(-14, -2.6, 30, 2.2, 1.1), "#ffffff60")
    pic.mark("13", 0, 0.5, 6, ink(base), bold=True)
    return pic


def hammer():
    pic = Pic()
    wood, steel = "#c08a50", "#9aa6b2"
    pic.add(rrect(-5, -14, 10, 52, 4), metal(wood, 1.25, 0.85), ink(wood))
    pic.add(rrect(-5.5, 18, 11, 20, 4), metal("#b03a30", 1.3, 0.8), ink("#b03a30"))
    for y in (23, 28, 33):
        pic.add(open_path([(-5.5, y), (5.5, y - 2)]), None, shade("#b03a30", 0.6), 1.2)
    # The head: a striking face on the right, a split claw curling back on the left.
    pic.add(curve((-8, -27), (10, -27), (10, -13), (-8, -13), ((-15, -13), (-22, -10), (-28, -4)),
                  ((-26, -14), (-18, -25), (-8, -27))), metal(steel), ink(steel))
    pic.add(open_path([(-9, -20), (-24, -9)]), None, shade(steel, 0.55), 1.5)
    pic.add(rrect(9, -30, 13, 20, 3), metal(steel, 1.4, 0.8), ink(steel))
    pic.add(rrect(-7, -14, 14, 6, 1.5), metal(steel), ink(steel), 1.5)
    pic.add(rrect(-4, -25, 13, 3, 1.5), "#ffffff60")
    return pic


def pliers():
    pic = Pic()
    steel, grip = "#a8b4c0", "#d24a3a"
    for sgn in (-1, 1):
        pic.add(poly([(sgn * 1, -2), (sgn * 8, 2), (sgn * 18, 34), (sgn * 11, 36)]), metal(steel), ink(steel))
        pic.put(Pic().add(rrect(-5.5, -13, 11, 28, 5.5), metal(grip, 1.3, 0.8), ink(grip)), Xf(1, -sgn * 17, sgn * 14.5, 27))
    jaws = curve((-8, 2), ((-9, -12), (-7, -26), (-2, -36)), (2, -36), ((7, -26), (9, -12), (8, 2)))
    pic.add(jaws, metal(steel), ink(steel))
    pic.add(open_path([(0, -35), (0, -6)]), None, ink(steel), 1.5)
    for y in (-28, -22, -16):
        pic.add(open_path([(-4.5, y), (4.5, y)]), None, shade(steel, 0.6), 1)
    pic.add(circle(0, 0, 6.5), metal("#d0d8e0"), ink(steel))
    pic.add(circle(0, 0, 2.2), ink(steel))
    return pic


def crank():
    pic = Pic()
    steel, wood = "#9aa6b2", "#b0703a"
    pic.add(rrect(-30, -4, 54, 8, 4), metal(steel), ink(steel))
    pic.add([rrect(-36, -9, 18, 18, 3), rrect(-31, -4, 8, 8, 0, True)], metal(steel), ink(steel))
    pic.add(rrect(17, -34, 12, 30, 6), metal(wood, 1.3, 0.8), ink(wood))
    pic.add(rrect(15, -7, 16, 10, 3), metal(steel), ink(steel))
    pic.add(rrect(19, -31, 3, 22, 1.5), "#ffffff50")
    return pic


def oil_can():
    pic = Pic()
    red, brass = "#d04a3a", "#d9a93f"
    pic.add(poly([(6, -10), (34, -30), (36, -27), (10, -4)]), metal(brass), ink(brass))
    pic.tube(curve((-20, -8), ((-34, -8), (-34, 14), (-20, 14)), closed=False), red)
    pic.add(curve((-18, -10), (14, -10), ((22, 4), (22, 14), (14, 22)), (-18, 22), ((-26, 14), (-26, 4), (-18, -10))),
            metal(red, 1.3, 0.8), ink(red))
    pic.add(rrect(-6, -16, 12, 7, 2), metal(brass), ink(brass))
    pic.add(rrect(-16, 6, 28, 8, 2), "#f3e6cc")
    pic.mark("OIL", -2, 10, 7, "#6a2a20")
    pic.add(oval(-10, -3, 6, 3), "#ffffff60")
    return pic


def remote():
    pic = Pic()
    body = "#3a3e4a"
    pic.add(rrect(-16, -34, 32, 68, 11), metal(body, 1.6, 0.9), "#15171d")
    pic.add(rrect(-6, -32, 12, 3, 1.5), "#c03030")
    pic.add(circle(8, -22, 4.5), metal("#e04a3a"), "#701a10", 1.5)
    pic.add(circle(0, -5, 9.5), metal("#8a90a0"), "#15171d", 1.5)
    for a in (-90, 0, 90, 180):
        t = math.radians(a)
        cx, cy = 6 * math.cos(t), -5 + 6 * math.sin(t)
        pic.add(poly([(cx + 2.6 * math.cos(t), cy + 2.6 * math.sin(t)),
                      (cx - 2 * math.sin(t) - 1 * math.cos(t), cy + 2 * math.cos(t) - 1 * math.sin(t)),
                      (cx + 2 * math.sin(t) - 1 * math.cos(t), cy - 2 * math.cos(t) - 1 * math.sin(t))]), "#ffffff")
    for r in range(3):
        for c in range(3):
            pic.add(rrect(-10 + c * 7.5, 9 + r * 7, 5, 4.5, 1.5), ["#e0e4ea", "#e0e4ea", "#8ad08a"][r] if c == 1 and r == 2
                    else "#e0e4ea")
    pic.add(rrect(-13, -30, 4, 56, 2), "#ffffff25")
    return pic


def handwheel(color):
    pic = Pic()
    fill, line = metal(color), ink(color)
    pic.add(rrect(-3, -2, 6, 30, 1), metal("#a8b0ba"), ink("#a8b0ba"))
    for a in (0, 60, 120):
        pic.put(Pic().add(rrect(-22, -3, 44, 6, 3), fill, line), Xf(1, a))
    pic.add([circle(0, 0, 24), circle(0, 0, 18, True)], fill, line)
    pic.add(circle(0, 0, 6.5), metal(color, 1.5, 0.9), line)
    pic.add(circle(0, 0, 2.2), line)
    pic.add(curve((-17, -13), ((-12, -19), (-4, -22), (4, -22)), closed=False), None, "#ffffff70", 2)
    return pic


def gear(base, teeth=10, holes=5):
    r = 26
    pic = Pic()
    subs = [poly(gear_points(teeth, r, r * 0.8)), circle(0, 0, r * 0.26, True)]
    subs += [circle(r * 0.52 * math.cos(math.radians(a)), r * 0.52 * math.sin(math.radians(a)), r * 0.13, True)
             for a in (360 * i / holes - 90 for i in range(holes))]
    pic.add(subs, metal(base), ink(base))
    pic.add(circle(0, 0, r * 0.38), None, shade(base, 0.7), 1.5)
    glint = curve((-r * 0.6, -r * 0.3), ((-r * 0.5, -r * 0.55), (-r * 0.3, -r * 0.62), (-r * 0.05, -r * 0.66)), closed=False)
    pic.add(glint, None, "#ffffff70", 2)
    return pic


# ---- Door furniture ---------------------------------------------------------------------


def lever_handle(base):
    pic = Pic()
    fill, line = metal(base), ink(base)
    pic.add(rrect(-9, -28, 18, 58, 9), fill, line)
    pic.add([circle(0, 13, 3.6), poly([(-2.2, 14), (2.2, 14), (3.2, 22), (-3.2, 22)])], "#1d1a22")
    pic.add(rrect(-3, -24, 18, 2.5, 1.2), "#00000020")
    pic.add(curve((-2, -20), (30, -20), ((36, -20), (38, -14), (36, -9)), (0, -9)), fill, line)
    pic.add(circle(0, -14, 8.5), metal(base, 1.45, 0.85), line)
    pic.add(rrect(6, -18.5, 26, 2.5, 1.2), "#ffffff70")
    pic.add(oval(-3, -17, 3, 2), "#ffffffa0")
    return pic


def door_knob(rose, knob):
    pic = Pic()
    pic.add(oval(-22, 0, 7, 24), metal(rose), ink(rose))
    pic.add(rrect(-22, -6, 16, 12, 3), metal(rose), ink(rose))
    pic.add(oval(6, 0, 17, 19), metal(knob, 1.4, 0.75), ink(knob))
    pic.add(oval(-1, -8, 6, 4.5), "#ffffffa0")
    pic.add(oval(12, 8, 6, 5), "#00000018")
    return pic


def key_ring_pair():
    """Two house keys on one split ring."""
    pic = Pic()
    ring = (-14, -16)
    for cap, tint, blade, turn in (("round", "#f29ab0", BRASS, 115), ("square", "#7fd4b8", "#c9d1da", 5)):
        hx, hy = Xf(0.8, turn)((-33, 0))
        rim = (ring[0] + 9 * math.cos(math.radians(turn)), ring[1] + 9 * math.sin(math.radians(turn)))
        pic.put(modern_key(cap, tint, "", blade=blade), Xf(0.8, turn, rim[0] - hx, rim[1] - hy))
    return pic.tube(circle(ring[0], ring[1], 10), "#c8ced6", 5.5)


def wind_up_key(base):
    pic = Pic()
    fill, line = metal(base), ink(base)
    pic.add(rrect(-3.5, 2, 7, 24, 2), fill, line)
    pic.add(rrect(-6, 22, 12, 8, 2), fill, line)
    for sgn in (-1, 1):
        lobe = curve((0, 0), ((sgn * 8, -6), (sgn * 14, -24), (sgn * 22, -22)),
                     ((sgn * 30, -20), (sgn * 30, 2), (sgn * 22, 4)), ((sgn * 14, 6), (sgn * 6, 4), (0, 0)))
        pic.add(punched(lobe, circle(sgn * 19, -9, 4.5)), fill, line)
    pic.add(circle(0, 0, 6), metal(base, 1.5, 0.9), line)
    pic.add(oval(-18, -16, 4, 2.5), GLINT)
    return pic


# ---- Toys, garden, study ------------------------------------------------------------------


def rubber_duck():
    pic, y, o = Pic(), "#f6d23a", "#b07a10"
    pic.add(curve((-26, -2), ((-20, -4), (-14, 0), (-6, 2)), (14, 2), ((26, 4), (24, 24), (6, 24)), (-10, 24),
                  ((-24, 24), (-30, 10), (-26, -2))), metal(y, 1.2, 0.85), o)
    pic.add(circle(8, -12, 13), metal(y, 1.25, 0.9), o)
    pic.add(curve((19, -12), ((26, -14), (31, -11), (31, -8)), ((30, -5), (24, -4), (18, -6))), metal("#f08a2a"), "#a04a10")
    pic.add(circle(11, -15, 2.8), "#1d1a22")
    pic.add(circle(11.8, -16, 0.9), "#ffffff")
    pic.add(curve((-12, 6), ((-6, 2), (2, 4), (6, 10)), ((0, 16), (-10, 14), (-12, 6))), shade(y, 0.88), o, 1.5)
    pic.add(oval(2, -20, 5, 2.5), "#ffffff80")
    return pic


def toy_block(color, letter):
    pic = Pic()
    top = [(-20, -14), (-8, -24), (24, -24), (12, -14)]
    side = [(12, -14), (24, -24), (24, 8), (12, 20)]
    pic.add(poly(side), shade(color, 0.7), ink(color))
    pic.add(poly(top), shade(color, 1.35), ink(color))
    pic.add(rrect(-20, -14, 32, 34, 2), metal(color, 1.2, 0.9), ink(color))
    pic.add(rrect(-16, -10, 24, 26, 3), None, "#ffffff80", 1.5)
    pic.mark(letter, -4, 3, 22, "#ffffff", line=shade(color, 0.5))
    return pic


def teddy():
    pic, fur, line = Pic(), "#b87a48", "#5a3418"
    for x in (-12, 12):
        pic.add(circle(x, -20, 7), metal(fur, 1.2, 0.9), line)
        pic.add(circle(x, -20, 3.5), "#e8c49a")
    for x in (-17, 17):
        pic.add(oval(x, 8, 6, 9), metal(fur, 1.2, 0.9), line)
    for x in (-10, 10):
        pic.add(oval(x, 24, 8, 6), metal(fur, 1.2, 0.9), line)
    pic.add(oval(0, 12, 14, 15), metal(fur, 1.2, 0.9), line)
    pic.add(oval(0, 14, 8, 9), "#e8c49a")
    pic.add(circle(0, -10, 15), metal(fur, 1.25, 0.9), line)
    pic.add(oval(0, -5, 7, 5.5), "#e8c49a", line, 1.2)
    pic.add(oval(0, -7, 3, 2), "#2a1a10")
    for x in (-6, 6):
        pic.add(circle(x, -13, 2.2), "#1d1a22")
    pic.add(poly([(-6, -1), (0, 2), (6, -1), (6, 3), (0, 0), (-6, 3)]), "#d04a5a", "#7a2030", 1)
    return pic


def beach_ball():
    pic = Pic()
    r = 24
    pic.add(circle(0, 0, r), "#ffffff", "#4a4a58")
    for sgn, color in ((-1, "#e0483a"), (1, "#2f7fd0")):
        k = sgn * r
        pic.add(curve((0, -r), ((k * 1.3, -r * 0.6), (k * 1.3, r * 0.6), (0, r)),
                      ((k * 0.5, r * 0.5), (k * 0.5, -r * 0.5), (0, -r))), color)
    pic.add(curve((-r * 0.98, -3), ((-r * 0.75, -r * 0.4), (-r * 0.45, -r * 0.75), (-r * 0.18, -r * 0.98)), (0, -r),
                  ((-r * 0.26, -r * 0.4), (-r * 0.5, -r * 0.1), (-r * 0.98, -3))), "#f6d23a")
    pic.add(circle(0, 0, r), ("g", "#ffffff00", "#0000003a"), "#4a4a58")
    pic.add(oval(-9, -12, 6, 3.5), "#ffffffb0")
    return pic


def watering_can(color):
    pic = Pic()
    fill, line = metal(color, 1.25, 0.8), ink(color)
    pic.tube(curve((-12, -22), ((-12, -32), (14, -32), (14, -22)), closed=False), color)
    pic.add(poly([(12, 4), (32, -20), (36, -17), (16, 14)]), fill, line)
    pic.add(poly([(29, -25), (39, -29), (41, -17), (33, -15)]), metal(color, 1.4, 0.95), line)
    pic.add(rrect(-20, -18, 36, 38, 6), fill, line)
    pic.add(oval(-2, -18, 18, 4), shade(color, 0.7), line, 1.5)
    pic.add(rrect(-16, -12, 5, 26, 2.5), "#ffffff50")
    return pic


def seed_packet():
    pic = Pic()
    zig = [(-19, -24)] + [(-19 + 38 * i / 8, -27 if i % 2 else -24) for i in range(1, 9)]
    pic.add(poly(zig + [(19, 26), (-19, 26)]), ("g", "#fbf3e4", "#e2d0b0"), "#8a6a40")
    pic.add(rrect(-15, -18, 30, 28, 3), ("g", "#a8dcf0", "#7ec07a"), "#6a8a50", 1.2)
    pic.add(open_path([(0, 8), (0, -4)]), None, "#3a8a3a", 2)
    for a in range(0, 360, 45):
        t = math.radians(a)
        pic.add(oval(6.5 * math.cos(t), -6 + 6.5 * math.sin(t), 3.8, 3.8), "#f6c23a", "#b07a10", 1)
    pic.add(circle(0, -6, 4), "#7a4a20")
    pic.mark("SEEDS", 0, 18, 8, "#6a4a20")
    return pic


def trowel():
    pic = Pic()
    steel, wood = "#b8c2cc", "#c08a50"
    pic.add(curve((2, -9), ((20, -14), (36, -6), (42, 0)), ((36, 6), (20, 14), (2, 9))), metal(steel), ink(steel))
    pic.add(open_path([(6, 0), (34, 0)]), None, shade(steel, 0.7), 1.5)
    pic.add(rrect(-4, -3, 10, 6, 2), metal(steel), ink(steel))
    pic.add(rrect(-36, -6.5, 33, 13, 6.5), metal(wood, 1.25, 0.85), ink(wood))
    pic.add(circle(-31, 0, 2), ink(wood))
    return pic


def tulip_part():
    p = Pic()
    p.add(curve((-13, -16), ((-15, -2), (-10, 10), (0, 10)), ((10, 10), (15, -2), (13, -16)), (7, -8), (0, -18), (-7, -8)),
          ("g", "#ffffff", "#a0a0a0"), "#404040")
    p.add(curve((0, -18), ((-5, -10), (-5, 2), (0, 9)), ((5, 2), (5, -10), (0, -18))), "#ffffff60")
    return p


def tulip(tint):
    pic = Pic()
    green = "#4a9a4a"
    pic.tube(curve((0, 32), ((0, 18), (-2, 6), (0, -8)), closed=False), green, 5)
    pic.add(curve((0, 30), ((-14, 22), (-18, 8), (-14, -2)), ((-6, 8), (-2, 20), (0, 30))), metal(green), ink(green))
    pic.add(curve((0, 28), ((10, 24), (16, 14), (16, 4)), ((8, 10), (4, 18), (0, 28))), metal(green), ink(green))
    pic.part("tulip", 0, -14, tint)
    return pic


def flower_pot():
    pic = Pic()
    clay = "#c8703a"
    pic.add(curve((0, -4), ((0, -14), (-4, -20), (-12, -22)), ((-6, -14), (-2, -10), (0, -4))), metal("#5ab05a"), "#2a6a2a")
    pic.add(curve((0, -4), ((0, -16), (6, -26), (16, -26)), ((10, -16), (4, -10), (0, -4))), metal("#5ab05a"), "#2a6a2a")
    pic.add(open_path([(0, -4), (0, 4)]), None, "#2a6a2a", 2.5)
    pic.add(poly([(-18, 2), (18, 2), (13, 30), (-13, 30)]), metal(clay, 1.2, 0.85), ink(clay))
    pic.add(rrect(-22, -4, 44, 10, 3), metal(clay, 1.3, 0.9), ink(clay))
    pic.add(oval(0, -2, 18, 2.5), "#4a2a18")
    pic.add(rrect(-14, 8, 4, 18, 2), "#ffffff40")
    return pic


def apple():
    pic = Pic()
    red = "#d83a30"
    pic.add(curve((0, -14), ((8, -22), (26, -20), (26, 0)), ((26, 18), (12, 26), (0, 22)),
                  ((-12, 26), (-26, 18), (-26, 0)), ((-26, -20), (-8, -22), (0, -14))), metal(red, 1.3, 0.8), ink(red))
    pic.add(curve((0, -14), ((0, -20), (2, -26), (5, -29)), closed=False), None, "#5a3418", 3)
    leaf = curve((3, -22), ((8, -30), (18, -30), (20, -26)), ((14, -20), (8, -20), (3, -22)))
    pic.add(leaf, metal("#5ab05a"), "#2a6a2a", 1.5)
    pic.add(oval(-12, -6, 4, 7), "#ffffff70")
    return pic


def carrot():
    """Drawn standing, its leaves up; the picture lays it on the diagonal."""
    pic = Pic()
    orange = "#f08a2a"
    for a in (-35, 0, 35):
        leaf = curve((0, 0), ((-6, -8), (-5, -18), (0, -22)), ((5, -18), (6, -8), (0, 0)))
        pic.put(Pic().add(leaf, metal("#5ab05a"), "#2a6a2a", 1.5), Xf(1, a, 0, -17))
    pic.add(curve((-10, -16), ((-10, -21), (10, -21), (10, -16)), ((9, 0), (4, 20), (1, 31)), ((0, 33), (0, 33), (-1, 31)),
                  ((-4, 20), (-9, 0), (-10, -16))), metal(orange, 1.25, 0.85), ink(orange))
    for y, sgn in ((-8, 1), (0, -1), (8, 1), (16, -1)):
        x = sgn * (8.5 - (y + 16) * 0.17)
        pic.add(open_path([(x, y), (x - sgn * 4, y + 1.5)]), None, shade(orange, 0.6), 1.5)
    pic.add(rrect(-6, -14, 3, 18, 1.5), "#ffffff50")
    return pic


def pocket_watch():
    pic = Pic()
    gold = "#e0b040"
    pic.tube(circle(0, -27, 5), gold, 4.5)
    pic.add(rrect(-4, -23, 8, 6, 2), metal(gold), ink(gold))
    pic.add(circle(0, 2, 21), metal(gold), ink(gold))
    pic.add(circle(0, 2, 16.5), ("g", "#ffffff", "#ece4d4"), shade(gold, 0.55), 1.5)
    for i in range(12):
        t = math.radians(i * 30)
        r0 = 12.5 if i % 3 else 11
        pic.add(open_path([(r0 * math.sin(t), 2 - r0 * math.cos(t)), (14.5 * math.sin(t), 2 - 14.5 * math.cos(t))]),
                None, "#3a3a40", 1.5 if i % 3 else 2)
    pic.add(open_path([(0, 2), (6, -3)]), None, "#2a2a30", 2.2)
    pic.add(open_path([(0, 2), (-2, -10)]), None, "#2a2a30", 1.6)
    pic.add(circle(0, 2, 1.8), "#2a2a30")
    return pic


def candle():
    pic = Pic()
    brass, wax = "#d9a93f", "#f4ead2"
    pic.add(curve((20, 24), ((30, 24), (30, 12), (20, 14)), closed=False), None, ink(brass), 3)
    pic.add(oval(0, 26, 22, 6), metal(brass), ink(brass))
    pic.add(rrect(-9, 14, 18, 10, 2), metal(brass), ink(brass))
    pic.add(rrect(-8, -12, 16, 28, 2), ("g", "#fffaf0", "#e0d2b0"), "#8a7a5a")
    drip = curve((-8, -10), (-3, -10), ((-3, -4), (-3, 2), (-5.5, 2)), ((-8, 2), (-8, -4), (-8, -10)))
    pic.add(drip, "#fffdf6", "#8a7a5a", 1.2)
    pic.add(oval(0, -12, 8, 2.5), "#fffdf6", "#8a7a5a", 1.5)
    pic.add(open_path([(0, -12), (0, -16)]), None, "#3a3030", 1.5)
    pic.add(curve((0, -31), ((7, -23), (7, -17), (0, -15)), ((-7, -17), (-7, -23), (0, -31))), "#f6b030", "#d06010", 1)
    pic.add(curve((0, -25), ((3, -20), (3, -18), (0, -17)), ((-3, -18), (-3, -20), (0, -25))), "#fff2a0")
    return pic


# ---- Paper and books ----------------------------------------------------------------------


def book_part():
    p = Pic()
    p.add(rrect(-18, -24, 36, 48, 3), ("g", "#ffffff", "#a8a8a8"), "#383838")
    p.add(rrect(-18, -24, 8, 48, 3), "#00000030")
    p.add(open_path([(-10, -24), (-10, 24)]), None, "#38383880", 1.2)
    return p


def book(tint, emblem):
    pic = Pic()
    pic.add(poly([(16, -22), (22, -20), (22, 26), (16, 24)]), "#f6eedc", "#8a7a5a", 1.5)
    for y in (-14, -6, 2, 10, 18):
        pic.add(open_path([(18, y), (21, y + 0.8)]), None, "#c8b890", 1)
    pic.add(poly([(-18, 24), (16, 24), (22, 26), (-12, 26)]), "#e8dcc0", "#8a7a5a", 1.5)
    pic.part("book", -2, 0, tint)
    pic.add(rrect(-6, -16, 18, 10, 1.5), None, "#e8c060", 1.5)
    pic.add(icon_shape(emblem, 3, 6, 6), ("g", "#fbe7a0", "#c89a3a"), "#7a5a1a", 1)
    for y in (-14, 16):
        pic.add(open_path([(-19, y), (-13, y)]), None, "#e8c060", 1.5)
    return pic


def inkwell():
    pic = Pic()
    pic.add(curve((6, -4), ((10, -16), (20, -28), (30, -32)), ((28, -24), (22, -12), (8, -2))), ("g", "#ffffff", "#d8d0c0"),
            "#6a6a70", 1.5)
    pic.add(open_path([(4, 2), (26, -28)]), None, "#8a8a90", 1.2)
    pic.add(rrect(-10, -10, 20, 8, 2), metal("#3a3e4a", 1.6, 0.9), "#15171d")
    bottle = curve((-10, -2), (10, -2), ((22, 2), (24, 10), (22, 20)), ((20, 26), (-20, 26), (-22, 20)),
                   ((-24, 10), (-22, 2), (-10, -2)))
    pic.add(bottle, metal("#2a4a8a", 1.6, 0.8), "#101a30")
    pic.add(rrect(-14, 4, 6, 16, 3), "#ffffff40")
    return pic


def scroll():
    pic = Pic()
    paper, edge = "#f0dfb8", "#8a6a40"
    pic.add(rrect(-24, -10, 48, 20, 2), ("g", shade(paper, 1.1), shade(paper, 0.85)), edge)
    for x in (-26, 26):
        pic.add(oval(x, 0, 5, 11), ("g", shade(paper, 1.05), shade(paper, 0.8)), edge)
        pic.add(oval(x, 0, 2, 5), None, edge, 1.2)
    pic.add(rrect(-4, -10, 8, 20), metal("#c03040"), "#6a1020", 1.5)
    pic.add(poly([(-2, 8), (-8, 22), (-3, 19), (0, 23)]), metal("#c03040"), "#6a1020", 1.5)
    pic.add(poly([(2, 8), (8, 22), (3, 19), (0, 23)]), metal("#c03040"), "#6a1020", 1.5)
    pic.add(circle(0, 4, 6), metal("#b02030", 1.3, 0.8), "#5a1018", 1.5)
    return pic


def envelope():
    pic = Pic()
    pic.add(rrect(-27, -18, 54, 36, 3), ("g", "#ffffff", "#e4dccc"), "#7a6a50")
    pic.add(open_path([(-26, -17), (0, 4), (26, -17)]), None, "#9a8a70", 1.5)
    pic.add([open_path([(-26, 17), (-7, 0)]), open_path([(26, 17), (7, 0)])], None, "#c8bca0", 1.2)
    pic.add(rrect(14, -14, 9, 11, 1), "#4a90d0", "#2a5a8a", 1)
    seal = [(x, y + 3) for x, y in star_points(6, 8, 7)]
    pic.add(poly(seal), metal("#c03040", 1.3, 0.8), "#5a1018", 1.5)
    pic.mark("L", 0, 3, 9, "#ffd0d0")
    return pic


def note():
    pic = Pic()
    pic.add(poly([(-20, -26), (12, -26), (21, -17), (21, 27), (-20, 27)]), ("g", "#fffaf0", "#efe4c8"), "#8a7a5a")
    pic.add(poly([(12, -26), (12, -17), (21, -17)]), "#d8ccb0", "#8a7a5a", 1.5)
    for i, y in enumerate((-14, -6, 2, 10, 18)):
        w = (30, 26, 32, 20, 28)[i]
        pic.add(open_path([(-15 + k * w / 6, y + (1 if k % 2 else -1)) for k in range(7)]), None, "#3a4a8a", 1.5)
    pic.add(circle(-14, -24, 4), metal("#e04a3a"), "#701a10", 1.5)
    return pic


def photo():
    pic = Pic()
    pic.add(rrect(-22, -26, 44, 52, 2), ("g", "#ffffff", "#e8e8e8"), "#8a8a90")
    pic.add(rrect(-18, -22, 36, 34, 0), ("g", "#8ac8f0", "#d8f0ff"), "#6a6a70", 1)
    pic.add(circle(9, -13, 4.5), "#ffd84a")
    pic.add(poly([(-18, 12), (-18, 2), (-6, -9), (4, 2), (10, -3), (18, 4), (18, 12)]), "#5aa05a")
    pic.add(poly([(-6, -9), (-2, -5), (-8, -4)]), "#ffffff")
    return pic


# ---- Observatory ---------------------------------------------------------------------------


def magnifier():
    pic = Pic()
    wood, brass = "#6a3a20", "#d9a93f"
    pic.put(Pic().add(rrect(24, -5, 28, 10, 5), metal(wood, 1.5, 0.85), ink(wood)).add(
        rrect(18, -4, 9, 8, 2), metal(brass), ink(brass)), Xf(1, 45, -10, -10))
    pic.add(circle(-10, -10, 16), "#cfe8f8b0")
    pic.add(curve((-21, -14), ((-20, -20), (-15, -24), (-9, -24)), closed=False), None, "#ffffff", 2.5)
    pic.add([circle(-10, -10, 19), circle(-10, -10, 15, True)], metal(brass), ink(brass))
    return pic


def spyglass():
    """A brass spyglass, drawn pulled out, eyepiece to the left."""
    pic = Pic()
    brass = "#d9a93f"
    for x, w, h in ((-32, 14, 9), (-19, 16, 13), (-4, 24, 18)):
        pic.add(rrect(x, -h / 2, w, h, 2), metal(brass), ink(brass))
        pic.add(rrect(x + w - 3, -h / 2 - 1.5, 4, h + 3, 1.5), metal("#5a3a20", 1.5, 0.9), ink("#5a3a20"), 1.5)
    pic.add(rrect(-34, -3.5, 4, 7, 1.5), "#3a3030")
    pic.add(oval(21, 0, 5, 11), metal(brass, 1.4, 0.85), ink(brass))
    pic.add(oval(21.5, 0, 3, 8), ("g", "#d8f0ff", "#5a90c8"), "#3a5a7a", 1)
    for x, w, h in ((-32, 14, 9), (-19, 16, 13), (-4, 24, 18)):
        pic.add(rrect(x + 1, -h / 2 + 1.5, w - 5, 2, 1), "#ffffff70")
    return pic


def star_chart():
    pic = Pic()
    pic.add(rrect(-24, -22, 48, 44, 2), ("g", "#2a3a6a", "#16203e"), "#0c1228")
    stars = [(-15, -10), (-5, -14), (4, -6), (14, -12), (10, 6), (-2, 12), (-14, 8)]
    pic.add(open_path(stars[:5] + [stars[5], stars[2]]), None, "#9ab0e080", 1.2)
    for i, (x, y) in enumerate(stars):
        pic.add(poly([(x + px, y + py) for px, py in star_points(4, 3.4 if i % 2 else 2.6, 1)]), "#ffe9a0")
    pic.add(curve((13, 13), ((20, 13), (21, 21), (15, 20)), ((17, 18), (16, 14), (13, 13))), "#f0f0d0")
    for y in (-24, 24):
        pic.add(rrect(-27, y - 3, 54, 6, 3), metal("#c8a870"), "#6a5030", 1.5)
    return pic


def planet():
    pic = Pic()
    ring = "#f0e0b8"
    # The ring passes behind the ball, then its near half in front of it.
    pic.put(Pic().tube(oval(0, 0, 30, 8.5), ring), Xf(1, -18))
    pic.add(circle(0, 0, 16), ("g", "#f0c080", "#c06a3a"), "#6a3a20")
    pic.add([open_path([(-15, -4), (15, -6)]), open_path([(-13, 6), (14, 4)])], None, "#a0502a80", 2.5)
    pic.add(oval(-6, -8, 4, 2.5), "#ffffff80")
    near = curve((-30, 0), ((-30, 6), (-15, 8.5), (0, 8.5)), ((15, 8.5), (30, 6), (30, 0)), closed=False)
    pic.put(Pic().tube(near, ring), Xf(1, -18))
    return pic


def compass():
    pic = Pic()
    brass = "#d9a93f"
    pic.tube(circle(0, -26, 4.5), brass, 4)
    pic.add(circle(0, 2, 22), metal(brass), ink(brass))
    pic.add(circle(0, 2, 17), ("g", "#fffaf0", "#e8dcc0"), shade(brass, 0.55), 1.5)
    for i in range(1, 8):
        t = math.radians(i * 45)
        r0 = 13 if i % 2 else 11.5
        pic.add(open_path([(r0 * math.sin(t), 2 - r0 * math.cos(t)), (15.5 * math.sin(t), 2 - 15.5 * math.cos(t))]), None,
                "#5a4a3a", 1.2)
    pic.mark("N", 0, -10.5, 8, "#c03030")
    pic.add(poly([(0, -6), (3.5, 2), (0, 4), (-3.5, 2)]), "#d83a30", "#6a1a10", 1)
    pic.add(poly([(0, 12), (3.5, 2), (0, 0), (-3.5, 2)]), "#e8e8f0", "#4a4a58", 1)
    pic.add(circle(0, 2, 1.8), metal(brass), ink(brass), 1)
    return pic


# ---- The catalogue -----------------------------------------------------------------
# Item number -> (drawing, turn in degrees). Door keys come in families, one per run
# of rooms, told apart by metal, bow, bit and small parts; the other items are what
# their fixture takes (a battery for the remote, a coin for the slot, a bulb...).

SILVER, BRASS, GOLD, IRON, COPPER, BRONZE = "#c5ced8", "#d9a93f", "#f0c445", "#7d8590", "#cc7a4a", "#a8743a"


def make_parts():
    parts = {"tassel": tassel_part(), "card": card_part(), "bulb": bulb_part(), "tulip": tulip_part(), "book": book_part()}
    for kind in ("round", "square", "hex", "drop"):
        parts["cap_" + kind] = cap_part(kind)
    for cut in ("brilliant", "step", "round", "crystal"):
        parts[cut] = gem_part(cut)
    return parts


def ringed(base, bow, bit, tag=None):
    k = with_ring(skeleton_key(base, bow, bit=bit))
    return with_tag(k, "#f3e6cc", tag) if tag else k


def catalogue():
    sk = skeleton_key
    c = {
        # The attic and the study: antique keys and what a desk or a clock takes.
        1: (screwdriver("#d84a3a"), 45),
        2: (sk(GOLD, "ring", r=17, shaft=50), kKeyTurn),
        3: (ringed(IRON, "ring", (1, 0.4, 1)), kKeyTurn),
        4: (coin("#e8b83a", "star"), 0),
        5: (sk(IRON, "square", shaft=52, bit=(1, 0.6, 0.3, 1)), kKeyTurn),
        6: (ringed(COPPER, "oval", (0.5, 1, 0.5)), kKeyTurn),
        7: (sk(BRASS, "trefoil", bit=(1, 0.4, 1)), kKeyTurn),
        8: (battery_9v(), 12),
        9: (sk("#e0b850", "oval", bit=(1, 1, 0.4)), kKeyTurn),
        10: (sk(BRONZE, "diamond", bit=(0.5, 1, 0.5)), kKeyTurn),
        11: (gear(BRASS, 10, 5), 0),
        12: (sk(BRASS, "quatrefoil", bit=(1, 0.5, 0.8, 1)), kKeyTurn),
        13: (sk("#b8864a", "cross", bit=(1, 0.3, 1)), kKeyTurn),
        14: (sk(GOLD, "scallop", bit=(0.6, 1, 0.6, 1)), kKeyTurn),
        15: (sk(BRASS, "square", bit=(1, 1, 0.5)), kKeyTurn),
        16: (gem("step", "#2fb060"), 0),
        17: (gem("round", "#4a82f4"), 0),
        18: (gem("brilliant", "#e03040"), 0),
        19: (sk(SILVER, "trefoil", bit=(0.4, 1, 1)), kKeyTurn),
        20: (sk(COPPER, "ring", bit=(1, 0.3, 0.7, 1)), kKeyTurn),
        21: (crank(), -20),
        22: (glass_fuse(), -35),
        23: (lever_handle(BRASS), 0),
        24: (bulb("#ffffff"), 0),
        25: (with_tassel(sk(GOLD, "scallop", shaft=44), "#d03a3a"), kKeyTurn),
        26: (with_tassel(sk(GOLD, "scallop", shaft=44, bit=(0.5, 1, 1)), "#2f9a5a"), kKeyTurn),
        27: (with_tassel(sk(GOLD, "scallop", shaft=44, bit=(1, 1, 0.4)), "#7a4ac0"), kKeyTurn),
        28: (battery_aa(), -35),
        29: (with_tag(sk(SILVER, "oval"), "#c07048", "A", "#ffffff"), kKeyTurn),
        32: (pocket_watch(), 0),
        33: (with_tag(sk(BRASS, "ring", bit=(1, 0.5, 0.5, 1)), "#f3e6cc", "B"), kKeyTurn),
        # The nursery: toys, heart keys, and the first house keys.
        30: (wind_up_key(GOLD), 20),
        31: (door_knob(BRASS, "#f4f0e8"), 0),
        34: (bulb("#f6d860", lit=True), 0),
        35: (with_ring(sk("#7ab8f0", "ring", r=18, shaft=28, thick=11, bit=(1, 0, 1), bit_h=14, collars=0),
                       "#f29ab0"), 35),
        36: (key_ring_pair(), 0),
        37: (rubber_duck(), 0),
        38: (sk("#f29ab0", "heart", r=16, shaft=40), kKeyTurn),
        39: (sk("#7fd4b8", "heart", r=16, shaft=40, bit=(0.5, 1, 0.5)), kKeyTurn),
        40: (sk("#b8a0e8", "heart", r=16, shaft=40, bit=(1, 1, 0.4)), kKeyTurn),
        41: (toy_block("#e0483a", "A"), 0),
        42: (coin(COPPER, None, "1"), 0),
        43: (coin(SILVER, None, "5"), 0),
        45: (teddy(), 0),
        47: (beach_ball(), 0),
        # The workshop: tools, fuses and a remote.
        50: (hammer(), -25),
        53: (wrench(), -40),
        55: (pliers(), 25),
        57: (blade_fuse("#3a7ad8", "15"), 10),
        59: (remote(), -18),
        61: (oil_can(), 0),
        62: (screwdriver("#f2c84a", "cross"), 45),
        63: (door_knob("#9aa6b2", "#d0d8e0"), 0),
        64: (with_tag(sk("#9aa8b6", "diamond"), "#f2c84a", "C"), kKeyTurn),
        65: (plug(), -15),
        # The greenhouse: leaf keys and garden things.
        68: (gear("#aab6c2", 8, 4), 0),
        69: (gear(COPPER, 12, 6), 0),
        71: (candle(), 0),
        74: (watering_can("#4fa06b"), 0),
        76: (seed_packet(), -8),
        78: (trowel(), -40),
        80: (tulip("#e0483a"), 0),
        81: (tulip("#f6d23a"), 0),
        83: (flower_pot(), 0),
        84: (sk(IRON, "ring", bit=(1, 0.5, 1, 0.5), rust=True), kKeyTurn),
        85: (apple(), 0),
        86: (carrot(), 35),
        87: (door_knob("#8a7a5a", "#4fa06b"), 0),
        88: (handwheel("#d04a3a"), 0),
        89: (sk(IRON, "oval", shaft=44, bit=(1, 0.5, 1), double_bit=True, bit_h=11), kKeyTurn),
        90: (sk(BRONZE, "oval", shaft=44, bit=(0.5, 1, 0.5), double_bit=True, bit_h=11), kKeyTurn),
        # The library: books, paper and ornate keys.
        91: (book("#c03040", "star"), 0),
        92: (sk("#c8a040", "scallop", shaft=54, collars=3, bit=(1, 0.3, 1, 0.5, 1)), kKeyTurn),
        93: (ringed("#5a5f6a", "ring", (1, 1, 0.4), "D"), kKeyTurn),
        94: (sk(BRONZE, "quatrefoil", shaft=54, collars=3, bit=(0.5, 1, 0.3, 1, 1)), kKeyTurn),
        95: (inkwell(), 0),
        96: (sk(SILVER, "cross", shaft=54, collars=3, bit=(1, 0.5, 1, 0.3, 1)), kKeyTurn),
        97: (book("#3a5ab0", "circle"), 0),
        98: (sk("#5a5f6a", "trefoil", shaft=54, collars=3, bit=(1, 1, 0.5, 1, 0.3)), kKeyTurn),
        99: (scroll(), -20),
        100: (envelope(), -8),
        101: (sk(BRASS, "disc", r=16, mark="I"), kKeyTurn),
        102: (sk(SILVER, "disc", r=16, mark="II", bit=(0.5, 1, 1)), kKeyTurn),
        103: (magnifier(), 0),
        105: (photo(), -8),
        107: (note(), 6),
        # The observatory: lenses, charts, star keys and crystals.
        110: (spyglass(), -30),
        113: (star_chart(), 0),
        115: (planet(), 0),
        117: (compass(), 0),
        118: (sk("#b8c8e0", "moon", r=16), kKeyTurn),
        119: (button_cell(), 0),
        123: (gem("crystal", "#f0a030"), 0),
        124: (gem("crystal", "#a060e0"), 0),
        125: (gem("crystal", "#40c8e0"), 0),
    }
    caps = ["round", "square", "hex", "drop"]
    colours = ["#d84a3a", "#f08a2a", "#f2c84a", "#4fb06b", "#2fa8a0", "#3d7fd9", "#8a5ad0", "#f07aa8", "#8a5a3a", "#3a3e4a"]
    marks = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"]
    teeth = [(0.2, 0.9, 0.4, 1, 0.7), (1, 0.3, 0.8, 0.2, 0.9), (0.5, 1, 0.2, 0.7, 1)]
    for i, n in enumerate((44, 46, 48, 49, 51, 52, 54, 56, 58, 60)):
        c[n] = (modern_key(caps[i % 4], colours[i], marks[i], "#3a2a10" if colours[i] == "#f2c84a" else "#ffffff",
                           BRASS if i % 3 == 2 else "#c9d1da", teeth[i % 3]), kKeyTurn)
    leaf = [("leaf", "#6fa58e"), ("flower", BRONZE), ("leaf", COPPER), ("quatrefoil", "#9ab04a"), ("flower", "#5aa8a0"),
            ("leaf", "#d8b040"), ("trefoil", "#6fa58e"), ("flower", COPPER), ("leaf", "#8a6a3a")]
    bits = [(1, 0.4, 1), (0.5, 1, 0.5), (1, 1, 0.4), (0.4, 1, 1), (1, 0.5, 1, 0.5)]
    for i, n in enumerate((66, 67, 70, 72, 73, 75, 77, 79, 82)):
        c[n] = (sk(leaf[i][1], leaf[i][0], bit=bits[i % 5]), kKeyTurn)
    cards = [("#3d7fd9", "A", None), ("#d84a3a", "B", "star"), ("#4fb06b", "C", None), ("#8a5ad0", "D", "diamond"),
             ("#f08a2a", "E", None), ("#2fa8a0", "F", "heart"), ("#3a3e4a", "G", None), ("#c8a040", "H", "triangle")]
    for i, n in enumerate((104, 106, 108, 109, 111, 112, 114, 116)):
        c[n] = (key_card(*cards[i]), 0)
    stars = [(SILVER, "#3a6ae0"), (GOLD, "#e03040"), ("#a8c0e0", "#2fb060"), ("#e8e0d0", "#a060e0"), ("#9aa8b6", "#40c8e0")]
    for i, n in enumerate((120, 121, 122, 126, 127)):
        c[n] = (sk(stars[i][0], "star", r=16, jewel=stars[i][1], bit=bits[i]), kKeyTurn)
    return c


def make_pictures():
    return {n: fitted(pic, rot) for n, (pic, rot) in sorted(catalogue().items())}

# ---- The symbols ------------------------------------------------------------------

PARTS = {}


def slot_face():
    face = rect(-40, -40, 80, 80, vgrad("#fbf3e4", "#e2d3b8", -40, 40), r=14, line="#7a6a50", lw=2)
    inner = rect(-32, -32, 64, 64, None, r=10, line="#00000018", lw=2)
    shade_ = dict(face, x=-38, y=-37, fill="#00000040")
    shade_.pop("stroke")
    return [shade_, face, inner]


def black(alpha):
    return {"tint": {"multiply": [0, 0, 0, 1]}, "alpha": alpha}


def item_symbols(pictures):
    out = []
    for name in sorted(PARTS):
        out.append(symbol("item_part_" + name, 1, [layer("art", key(1, PARTS[name].elements()))], actions={1: "stop"}))
    for n, pic in pictures.items():
        out.append(symbol("item_art_%d" % n, 1, [layer("art", key(1, pic.elements()))], actions={1: "stop"}))
        out.append(symbol("item_%d" % n, 1, [layer("art", key(1, [
            inst("item_art_%d" % n, None, kShadow[0], kShadow[1], **black(0.3)),
            inst("item_art_%d" % n)]))], actions={1: "stop"}))
        # Put down in a room: a small turn, different from item to item, over a pad
        # that keeps even a thin picture easy to tap.
        tilt = (n * 37) % 17 - 8
        out.append(symbol("item_ob_%d" % n, 1, [layer("art", key(1, [
            draw([rect(-30, -30, 60, 60)]),
            inst("item_%d" % n, None, 0, 0, rotation=tilt)]))], actions={1: "stop"}))
    return out


def slot_symbol():
    """Frames 1..127 show item N over the face; "end" (128) is the empty face."""
    items = [key(n, [inst("item_%d" % n, "pic")]) for n in range(1, 128)] + [key(128, [])]
    return symbol("inv_slot", 128, [layer("back", key(1, [draw(slot_face())])), layer("item", *items)],
                  labels={128: "end"}, actions={n: "stop" for n in range(1, 129)})


def drag_symbol():
    """Frame N carries item N, a size up and lifted off the slot by a wider shadow."""
    keys = [key(n, [inst("item_%d" % n, None, 6, 10, scaleX=1.15, scaleY=1.15, **black(0.22)),
                    inst("item_%d" % n, "pic", 0, 0, scaleX=1.15, scaleY=1.15)]) for n in range(1, 128)]
    return symbol("tweenMc", 127, [layer("item", *keys)], actions={n: "stop" for n in range(1, 128)})


def sheet_symbol():
    """Nine columns of fifteen cards, each a slot face in small with a numbered badge."""
    cols, cw, ch, top = 9, 480 / 9, 52, 20
    cards = [rect(0, 0, 480, 800, vgrad("#2b3a67", "#141a30", 0, 800)),
             text("Latchkey items 1 - 127", 0, 0, 480, top, 12, "#c8d0f0", True)]
    items, badges = [], []
    for n in range(1, 128):
        row, col = divmod(n - 1, cols)
        x, y = col * cw + cw / 2, top + row * ch + ch / 2
        cards.append(rect(round(x - cw / 2 + 2, 2), y - ch / 2 + 2, round(cw - 4, 2), ch - 4,
                          vgrad("#fbf3e4", "#e2d3b8", y - ch / 2, y + ch / 2), r=7, line="#7a6a50", lw=1))
        items.append(inst("item_%d" % n, "i%d" % n, round(x + 3, 2), y + 3, scaleX=0.64, scaleY=0.64))
        w = 8 + 6 * len(str(n))
        badges += [rect(round(x - cw / 2 + 1, 2), y - ch / 2 + 1, w, 12, "#2b3a67d0", r=5),
                   text(str(n), round(x - cw / 2 + 1, 2), y - ch / 2 + 1, w, 12, 9, "#ffffff", True)]
    return symbol("items_sheet", 1, [layer("cards", key(1, [draw(cards)])), layer("items", key(1, items)),
                                     layer("numbers", key(1, [draw(badges)]))], actions={1: "stop"})


def main():
    PARTS.update(make_parts())
    pictures = make_pictures()
    assert sorted(pictures) == list(range(1, 128)), "every item from 1 to 127 needs a picture"
    for n, pic in pictures.items():
        x0, y0, x1, y1 = union_extent(pic.items)
        assert max(x1 - x0, y1 - y0) <= 64.5 and max(abs(x0), abs(x1), abs(y0), abs(y1)) <= 33, \
            "item %d is %.1f x %.1f: it must sit within the slot's 64 x 64 well" % (n, x1 - x0, y1 - y0)
    symbols = item_symbols(pictures) + [slot_symbol(), drag_symbol(), sheet_symbol()]
    write(os.path.join(ROOT, "assets", "library", "items.json"), {"symbols": symbols})


if __name__ == "__main__":
    main()
