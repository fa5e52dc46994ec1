"""Shadows: a ceiling fan's shadow sweeping over the room."""

import math

from artkit import draw, ellipse, inst, key, layer, line, polygon, rect, symbol, vgrad
from parts import REQUIRED, part
import timing


def _blades(angle, r, colour, blades=3):
    out = []
    for i in range(blades):
        a = math.radians(angle + i * 360 / blades)
        b = a + math.radians(26)
        out.append(polygon([(0, 0), (r * math.cos(a), r * math.sin(a)), (r * math.cos(b), r * math.sin(b))], colour))
    return out + [ellipse(0, 0, 16, 16, colour)]


def _fan(angle, blades, at, top, span=96):
    """The fan itself, hanging under the ceiling near the eye: a rod from
    `top` (just under the top bar), the motor and its blades seen from below
    at a slant, turning with the shadow."""
    fx, fy = at
    out = [line([(fx, top), (fx, fy - 6)], "#3a3630", 4)]
    for i in range(blades):
        a = math.radians(angle + i * 360 / blades)
        c, s_ = math.cos(a), math.sin(a) * 0.28
        b = math.radians(angle + i * 360 / blades + 18)
        c2, s2 = math.cos(b), math.sin(b) * 0.28
        out.append(polygon([(fx + 12 * c, fy + 12 * s_), (fx + span * c, fy + span * s_), (fx + span * c2, fy + span * s2),
                            (fx + 12 * c2, fy + 12 * s2)], "#6a4a30", line="#2e2014", lw=1.5))
    out += [ellipse(fx, fy, 18, 9, vgrad("#c8c0b0", "#6a645a", fy - 9, fy + 9), line="#2e2a24", lw=1.5),
            rect(fx - 5, fy - 14, 10, 8, "#5a544a")]
    return out


@part("fan_shadow", **{"class": REQUIRED, "radius": 150, "frames": 12, "blades": 3, "colour": "#00000026",
                       "fan": None})
def fan_shadow(room, e):
    """A looping fan shadow, the class's clip (it lets every tap through to
    what lies under it): its `frames` turn the blades from one to the next.
    `fan` ([x, y] from the shadow's middle) draws the fan that casts it,
    turning with it."""
    name = room.name(e["name"])
    tl = timing.of(e["class"], frames=e["frames"])
    turn = 360 / e["blades"]
    keys = [key(f, [draw(_blades(f * turn / tl.frames, e["radius"], e["colour"], e["blades"]))])
            for f in range(1, tl.frames + 1)]
    layers = [layer("shadow", *keys)]
    x, y = e["at"]
    if e["fan"]:
        top = 66 - y
        layers.append(layer("fan", *[key(f, [draw(_fan(f * turn / tl.frames, e["blades"], e["fan"], top))])
                                     for f in range(1, tl.frames + 1)]))
    return [symbol(name, tl.frames, layers, cls=e["class"])], inst(name, e["name"], x, y)
