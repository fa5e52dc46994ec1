"""Paper and books."""

from artkit import shade

from .cards import icon_shape
from .outlines import circle, curve, open_path, oval, poly, rrect, star_points
from .picture import Pic, metal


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
