"""Keys: antique skeleton keys with their rings, tags and tassels, and modern keys."""

import math

from artkit import shade

from .outlines import Xf, area, circle, curve, open_path, oval, polar, poly, punched, reverse, rrect, star_points
from .picture import GLINT, Part, Pic, Prim, ink, metal


# A key is drawn lying along x: its bow round the origin, the shaft to the right,
# the bit hanging under the shaft's end. Pictures show it turned down to the right.

kKeyTurn = 40         # keys lie on the diagonal, bow up to the left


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
