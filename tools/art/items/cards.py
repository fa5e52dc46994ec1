"""Cards, coins and gems."""

import math

from artkit import shade

from .outlines import Xf, area, circle, curve, open_path, oval, polar, poly, reverse, rrect, star_points
from .picture import Pic, ink, metal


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
