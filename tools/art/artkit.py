"""Small helpers for writing the game's art as library JSON.

The art of Latchkey is data (assets/library/*.json, assets/levels/*.json);
these helpers only spare the hand-typing of primitives. The house look: flat
vector shapes, gentle vertical gradients, rounded corners, a darker outline of
about 2 px and soft shadows drawn as offset translucent shapes.
"""

import json
import os
import re


def hexc(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c)))) for c in rgb)


def parse(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def shade(h, k):
    """k < 1 darkens, k > 1 lightens towards white."""
    r, g, b = parse(h)
    if k <= 1:
        return hexc((r * k, g * k, b * k))
    t = k - 1
    return hexc((r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t))


def vgrad(top, bottom, y0, y1, x=0):
    return {"linear": [x, y0, x, y1], "stops": [[0, top], [1, bottom]]}


def stroke(color, width=2):
    return {"color": color, "width": width}


def rect(x, y, w, h, fill=None, r=0, line=None, lw=2):
    p = {"type": "rect", "x": x, "y": y, "w": w, "h": h}
    if r:
        p["r"] = r
    if fill is not None:
        p["fill"] = fill
    if line:
        p["stroke"] = stroke(line, lw)
    return p


def ellipse(cx, cy, rx, ry, fill=None, line=None, lw=2):
    p = {"type": "ellipse", "cx": cx, "cy": cy, "rx": rx, "ry": ry}
    if fill is not None:
        p["fill"] = fill
    if line:
        p["stroke"] = stroke(line, lw)
    return p


def polygon(points, fill=None, line=None, lw=2):
    flat = [v for pt in points for v in pt]
    p = {"type": "polygon", "points": flat}
    if fill is not None:
        p["fill"] = fill
    if line:
        p["stroke"] = stroke(line, lw)
    return p


def path(d, fill=None, line=None, lw=2):
    p = {"type": "path", "d": d}
    if fill is not None:
        p["fill"] = fill
    if line:
        p["stroke"] = stroke(line, lw)
    return p


def line(points, color, width=2):
    flat = [v for pt in points for v in pt]
    return {"type": "line", "points": flat, "stroke": stroke(color, width)}


def text(s, x, y, w, h, size=20, color="#ffffff", bold=False, align="centre"):
    p = {"type": "text", "text": s, "x": x, "y": y, "w": w, "h": h, "size": size, "fill": color, "align": align}
    if bold:
        p["bold"] = True
    return p


def _shift_path(d, dx, dy):
    """SVG path data moved by dx, dy: absolute coordinates move, relative ones
    stay (they follow the point before them), except a path's opening m."""
    out, cmd, i = [], None, 0
    tokens = re.findall(r"[MLHVQCZmlhvqcz]|-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", d)
    pairs = {"M": 2, "L": 2, "Q": 4, "C": 6}
    first = True
    while i < len(tokens):
        t = tokens[i]
        if t.isalpha():
            cmd = t
            out.append(t)
            i += 1
            if cmd in "Zz":
                continue
            continue
        up = cmd.upper()
        n = {"H": 1, "V": 1, "Z": 0}.get(up, pairs.get(up, 2))
        args = [float(v) for v in tokens[i:i + n]]
        i += n
        if cmd.isupper() or (cmd == "m" and first):
            if up == "H":
                args = [args[0] + dx]
            elif up == "V":
                args = [args[0] + dy]
            else:
                args = [a + (dx if k % 2 == 0 else dy) for k, a in enumerate(args)]
        first = False
        out.extend("%g" % a for a in args)
    return " ".join(out)


# Which way shadows fall across the stage: 1 to the right, -1 to the left. A
# room's builder sets it from the side its light comes from, so that every
# shadow in the room falls the same way.
SHADOWS = {"side": 1}


def cast_shadows(side):
    """Let every shadow drawn from now on fall towards `side` (1 right, -1 left)."""
    SHADOWS["side"] = 1 if side >= 0 else -1


def shadow(prim, dx=3, dy=4, alpha="40"):
    """A soft shadow: the same outline, offset, in translucent black, falling
    the way the light sends it (cast_shadows)."""
    dx = abs(dx) * SHADOWS["side"]
    s = dict(prim)
    s.pop("stroke", None)
    if s["type"] == "rect":
        s["x"] += dx
        s["y"] += dy
    elif s["type"] == "ellipse":
        s["cx"] += dx
        s["cy"] += dy
    elif s["type"] in ("polygon", "line"):
        s["points"] = [v + (dx if k % 2 == 0 else dy) for k, v in enumerate(s["points"])]
    elif s["type"] == "path":
        s["d"] = _shift_path(s["d"], dx, dy)
    s["fill"] = "#000000" + alpha
    return s


def panel(x, y, w, h, base, r=14, outline=None):
    """A rounded card with a gradient face, an outline and a drop shadow."""
    face = rect(x, y, w, h, vgrad(shade(base, 1.18), shade(base, 0.85), y, y + h), r=r,
                line=outline or shade(base, 0.55))
    return [shadow(face), face]


def draw(prims, name=None, **kw):
    e = {"draw": prims}
    if name:
        e["name"] = name
    e.update(kw)
    return e


def inst(symbol, name=None, x=0, y=0, **kw):
    e = {"symbol": symbol, "x": x, "y": y}
    if name:
        e["name"] = name
    e.update(kw)
    return e


def symbol(name, frames=1, layers=None, cls=None, labels=None, actions=None, **kw):
    s = {"name": name, "frames": frames, "layers": layers or []}
    if cls:
        s["class"] = cls
    if labels:
        s["labels"] = {str(k): v for k, v in labels.items()}
    if actions:
        s["actions"] = {str(k): v for k, v in actions.items()}
    s.update(kw)
    return s


def layer(name, *keyframes):
    return {"name": name, "keyframes": list(keyframes)}


def key(frame, elements, motion=False):
    k = {"frame": frame, "elements": elements}
    if motion:
        k["motion"] = True
    return k


# Art is written to a thousandth of a pixel: finer than any screen shows,
# and a third of the digits of a float's full repr.
PLACES = 3
# A list or object that fits this many characters is written on one line.
LINE = 120


def _rounded(v):
    if isinstance(v, float):
        return round(v, PLACES)
    if isinstance(v, dict):
        return {k: _rounded(x) for k, x in v.items()}
    if isinstance(v, list):
        return [_rounded(x) for x in v]
    return v


def _layout(v, indent):
    """JSON with each list or object that fits LINE on one line, and the rest
    one member a line: a drawing's primitive is one line of a level file, so
    its diffs stay readable while the file is half the bytes the game reads
    on a room's first entry."""
    flat = json.dumps(v, separators=(", ", ": "))
    if not isinstance(v, (dict, list)) or not v or len(flat) + indent <= LINE:
        return flat
    pad = " " * (indent + 1)
    if isinstance(v, dict):
        items = [pad + json.dumps(k) + ": " + _layout(x, indent + 1) for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + _layout(x, indent + 1) for x in v]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write(path_, doc):
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w") as f:
        f.write(_layout(_rounded(doc), 0))
        f.write("\n")
