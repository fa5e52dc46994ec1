"""Shadows: a ceiling fan's shadow sweeping over the room."""

import math

from artkit import draw, ellipse, inst, key, layer, polygon, symbol
from parts import REQUIRED, part
import timing


def _blades(angle, r, colour, blades=3):
    out = []
    for i in range(blades):
        a = math.radians(angle + i * 360 / blades)
        b = a + math.radians(26)
        out.append(polygon([(0, 0), (r * math.cos(a), r * math.sin(a)), (r * math.cos(b), r * math.sin(b))], colour))
    return out + [ellipse(0, 0, 16, 16, colour)]


@part("fan_shadow", **{"class": REQUIRED, "radius": 150, "frames": 12, "blades": 3, "colour": "#00000026"})
def fan_shadow(room, e):
    """A looping fan shadow, the class's clip (it lets every tap through to
    what lies under it): its `frames` turn the blades from one to the next."""
    name = room.name(e["name"])
    tl = timing.of(e["class"], frames=e["frames"])
    turn = 360 / e["blades"]
    keys = [key(f, [draw(_blades(f * turn / tl.frames, e["radius"], e["colour"], e["blades"]))])
            for f in range(1, tl.frames + 1)]
    x, y = e["at"]
    return [symbol(name, tl.frames, [layer("shadow", *keys)], cls=e["class"])], inst(name, e["name"], x, y)
