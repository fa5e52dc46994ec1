"""Pieces of a picture (outlines, marks, tinted parts), the picture that holds them in
paint order, its fitting to the slot, and the colour helpers the families share."""

import math

from artkit import draw, inst, shade, text, vgrad

from .outlines import Xf, map_sub, points_of, rrect


kFit = 60            # the larger side of a picture, outline included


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
        # A stamp on an item (a key's tag, a fuse's rating) tells it apart at a
        # glance; its shape says what it is, so no one needs to read it.
        t["decor"] = True
        if self.line:
            t["stroke"] = {"color": self.line, "width": 1}
        return draw([t], x=round(self.x, 2), y=round(self.y, 2), rotation=round(self.rot, 2))


# The greyscale part pictures by name, filled in by make_items.py before any picture is measured.
PARTS = {}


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

# The metals of keys and fittings.
SILVER, BRASS, GOLD, IRON, COPPER, BRONZE = "#c5ced8", "#d9a93f", "#f0c445", "#7d8590", "#cc7a4a", "#a8743a"
