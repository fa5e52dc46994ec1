"""Tools: screwdrivers, a wrench, a hammer, pliers, a crank, an oil can, a remote, handwheels, gears."""

import math

from artkit import shade

from .outlines import Xf, circle, curve, gear_points, open_path, oval, poly, rrect, star_points
from .picture import Pic, ink, metal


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
