"""Door furniture: handles, knobs, key rings, wind-up keys."""

import math

from .keys import modern_key
from .outlines import Xf, circle, curve, oval, poly, punched, rrect
from .picture import BRASS, GLINT, Pic, ink, metal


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
