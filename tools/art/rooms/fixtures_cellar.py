"""The cellar's own pieces (rooms 71-80).

Room 71: a ceiling fan turns above the puzzle door and its shadow sweeps over
the panel; the shadow lets every tap through to the bolts' pads below it.
"""

import math

from artkit import draw, ellipse, inst, key, layer, polygon, symbol
from builder import builder


def _blades(angle, cx=0, cy=0, r=150, colour="#00000026"):
    out = []
    for i in range(3):
        a = math.radians(angle + i * 120)
        b = a + math.radians(26)
        out.append(polygon([(cx, cy), (cx + r * math.cos(a), cy + r * math.sin(a)),
                            (cx + r * math.cos(b), cy + r * math.sin(b))], colour))
    return out + [ellipse(cx, cy, 16, 16, colour)]


@builder("fan_shadow")
def fan_shadow(room, entry):
    """A looping fan shadow of the class that lets taps through (its frames turn the blades a third round)."""
    name = room.name(entry["name"])
    frames = 12
    keys = [key(f, [draw(_blades(f * 120 / frames, r=entry.get("radius", 150)))]) for f in range(1, frames + 1)]
    sym = symbol(name, frames, [layer("shadow", *keys)], cls=entry["class"])
    x, y = entry["at"]
    return [sym], inst(name, entry["name"], x, y)
