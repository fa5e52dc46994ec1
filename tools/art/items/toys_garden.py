"""Toys, garden, study."""

import math

from artkit import shade

from .outlines import Xf, circle, curve, open_path, oval, poly, rrect
from .picture import Pic, ink, metal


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
