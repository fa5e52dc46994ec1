"""Light with a source: a room is lit by its windows and lamps.

The time of day of a room (`light`: day, dusk, night, lamp) tints its walls
and lays a wash over the whole room drawing; each window throws a patch of
its sky's light on the floor in front of it, each lamp a cone and a pool.
The wall darkens where it meets the floor, under the ceiling and in the
corners. The side the key light comes from (the first window, else the first
lamp) is where every shadow falls away from. All of it is drawn once, into
the room's drawing.

A source is a dict: {"kind": "window", "x", "y", "w", "h", "sky"} for an
opening in the back wall (x, y its centre), or {"kind": "lamp", "x", "y",
"floor", "spread", "glow"} for a lamp whose bulb is at (x, y), whose light
reaches the floor at y `floor`, `spread` px either side, and whose bulb
glows `glow` px about it (34 by default).
"""

from artkit import ellipse, hexc, parse, polygon, rect, vgrad

from places.surfaces import floor_poly, hgrad
from places.view import BOTTOM, TOP, W, keep

KINDS = ("day", "dusk", "night", "lamp")

# How each time of day tints a colour (towards a hue, by an amount), the wash
# over the room drawn over its furniture, and the light a window lets in.
TIMES = {
    "day": {"toward": "#fff6e0", "by": 0.0, "dark": 1.0, "wash": None, "beam": "#fff8e030"},
    "dusk": {"toward": "#ff9a50", "by": 0.1, "dark": 0.97, "wash": "#ff8a4016", "beam": "#ffb06c3a"},
    "night": {"toward": "#3a4a9a", "by": 0.16, "dark": 0.78, "wash": "#0c16483a", "beam": "#a8c0ff1c"},
    "lamp": {"toward": "#ffb060", "by": 0.08, "dark": 0.86, "wash": "#2a140822", "beam": "#fff0c020"},
}
SKY_GLASS = {"day": ("#a8d8f4", "#e8f6fb"), "dusk": ("#f0a070", "#fbe0b0"), "night": ("#141c44", "#34427a"),
             "lamp": ("#3a4258", "#5a6478")}


def _mix(c, toward, t):
    a, b = parse(c), parse(toward)
    return hexc(tuple(x + (y - x) * t for x, y in zip(a, b)))


class Sky:
    def __init__(self, time, side):
        self.time, self.side = time, side
        t = TIMES[time]
        self._t = t
        self.glass_top, self.glass_bottom = SKY_GLASS[time]

    def lit(self, colour):
        """A surface colour as this room's light shows it."""
        base, alpha = colour[:7], colour[7:]
        out = _mix(base, self._t["toward"], self._t["by"])
        k = self._t["dark"]
        return hexc(tuple(x * k for x in parse(out))) + alpha

    @property
    def shadow_side(self):
        """Which way shadows fall in x: away from the key light."""
        return -self.side


def wash_tint(time):
    """The time of day's wash as a tint for what stands over the room's
    drawing (a prop), so it is lit as the room around it; None by day."""
    wash = TIMES[time]["wash"]
    if not wash:
        return None
    return {"color": wash[:7], "amount": round(int(wash[7:], 16) / 255.0, 3)}


def sky_of(time, lights):
    """The room's light: its time of day and the side its key light comes from."""
    key = next((s for s in lights if s["kind"] == "window"), None) or next(iter(lights), None)
    side = -1 if key is None or key["x"] < 240 else 1
    return Sky(time, side)


def shading(p, v, sky, lights):
    """Under the furniture: the wall darkening into the floor, the ceiling and
    the corners, and the patch of light each window throws."""
    L, R, C, F = v.left, v.right, v.ceiling, v.floor_y
    out = [rect(L, F - 60, R - L, 60, vgrad("#00000000", "#00000030", F - 60, F)),
           rect(L, C, R - L, 26, vgrad("#00000026", "#00000000", C, C + 26)),
           rect(L, C, 34, F - C, hgrad("#00000028", "#00000000", L, L + 34)),
           rect(R - 34, C, 34, F - C, hgrad("#00000000", "#00000028", R - 34, R)),
           polygon([(L, F), (R, F), (R + 30, F + 22), (L - 30, F + 22)], vgrad("#00000026", "#00000000", F, F + 22))]
    # The far side from the key light is the dimmer half of the back wall.
    far = (R - 150, R) if sky.side < 0 else (L, L + 150)
    out.append(rect(far[0], C, 150, F - C, hgrad("#00000000", "#0000001c", far[0], far[1]) if sky.side < 0 else
                    hgrad("#0000001c", "#00000000", far[0], far[1])))
    for s in lights:
        if s["kind"] != "window":
            continue
        beam = TIMES[s.get("sky", sky.time)]["beam"] if s.get("sky") in TIMES else TIMES[sky.time]["beam"]
        x, y, w, h = s["x"], s["y"], s["w"], s["h"]
        out.append(ellipse(x, y, w * 0.9 + 20, min(h * 0.8 + 20, y - TOP), beam[:7] + "14"))
        # Through the window onto the floor: a patch leaning away from the light.
        lean = -sky.side * 0.6
        depth = min(h * 1.4, 200)
        out.append(floor_poly(v, [(x - w / 2, 4), (x + w / 2, 4), (x + w / 2 + lean * depth, depth),
                                  (x - w / 2 + lean * depth, depth)], beam))
    return keep(out)


def glow(p, v, sky, lights):
    """Over the furniture: the wash of the time of day, then every lamp's
    cone and pool (a lamp lights what stands under it)."""
    out = []
    wash = TIMES[sky.time]["wash"]
    if wash:
        out.append(rect(0, TOP, W, BOTTOM - TOP, wash))
    for s in lights:
        if s["kind"] != "lamp":
            continue
        x, y, floor, spread = s["x"], s["y"], s["floor"], s.get("spread", 70)
        g = s.get("glow", 34)
        warm = s.get("colour", "#ffe6a8")
        out += [polygon([(x - 14, y), (x + 14, y), (x + spread, floor), (x - spread, floor)],
                        vgrad(warm + "46", warm + "00", y, floor)),
                ellipse(x, floor, spread * 1.1, max(8, spread * 0.2), warm + "2a"),
                ellipse(x, y, g, round(g * 0.88), warm + "26"),
                ellipse(x, y, round(g * 0.47), round(g * 0.41), warm + "40")]
    return keep(out)


# ---- Where the furniture's light comes from -------------------------------------------


def _window(o):
    return {"kind": "window", "x": o["cx"], "y": o["cy"], "w": o.get("w", 110), "h": o.get("h", 130),
            "sky": o.get("sky", "day")}


def _round(o):
    r = o.get("r", 52)
    return {"kind": "window", "x": o["cx"], "y": o["cy"], "w": 2 * r, "h": 2 * r, "sky": o.get("sky", "day")}


def _floor_lamp(o):
    return {"kind": "lamp", "x": o["cx"], "y": o["floor_y"] - 190, "floor": o["floor_y"], "spread": 64}


def _ceiling_lamp(o):
    y = 64 + o.get("drop", 60) + 28
    return {"kind": "lamp", "x": o["cx"], "y": y, "floor": 600, "spread": 110}


def _sconce(o):
    return {"kind": "lamp", "x": o["cx"], "y": o["cy"] - 8, "floor": o["cy"] + 110, "spread": 40}


def _desk_lamp(o):
    return {"kind": "lamp", "x": o["cx"] - 6, "y": o["base"] - 42, "floor": o["base"], "spread": 40, "glow": 12}


def _bulb(o):
    return {"kind": "lamp", "x": o["cx"], "y": 64 + o.get("drop", 70) + 8, "floor": o.get("floor", 620), "spread": 120}


SOURCES = {"window": _window, "arched_window": _window, "blinds_window": _window, "attic_window": _round,
           "lamp": _floor_lamp, "reading_lamp": _floor_lamp, "ceiling_lamp": _ceiling_lamp, "wall_sconce": _sconce,
           "desk_lamp": _desk_lamp, "bare_bulb": _bulb}


def register(kind, fn):
    SOURCES[kind] = fn


def sources(furniture):
    """The light sources among a record's furniture entries."""
    out = []
    for piece in furniture:
        fn = SOURCES.get(piece["kind"])
        if fn:
            out.append(fn({k: v for k, v in piece.items() if k != "kind"}))
    return out
