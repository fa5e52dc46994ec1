"""Batteries, fuses, bulbs, plugs."""

import math

from artkit import shade

from .outlines import curve, open_path, oval, polar, poly, rrect
from .picture import Pic, ink, metal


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
