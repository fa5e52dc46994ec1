"""Observatory: lenses, charts, planets, a compass."""

import math

from artkit import shade

from .outlines import Xf, circle, curve, open_path, oval, poly, rrect, star_points
from .picture import Pic, ink, metal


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
