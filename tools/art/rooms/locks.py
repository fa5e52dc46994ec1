"""Lock, keypad and puzzle symbols that a room derives for its fixtures.

The art of every lock, keypad and puzzle class is in the library
(tools/art/make_locks.py and the others). A room that wants a class whose own
solved frame shows something (the open safe with the door key) derives a
symbol of its own from the library's: the same layers and named children up
to the solved frame, and from there the room's reveal instead.

A room also draws the lock into what it stands on (`styled`): the same dials,
keys and named children, in the body of a padlock, the steel bezel of a safe
door, a suitcase's brass strip, a drawer's lock plate or a fridge's flush
keypad panel, instead of the library's plain case. The lock's behaviour is
its class's and does not change.
"""

import copy
import glob
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
_library = None


def library():
    """Every library symbol by name (read once; the lock art must be written first)."""
    global _library
    if _library is None:
        _library = {}
        for p in sorted(glob.glob(os.path.join(ROOT, "assets", "library", "*.json"))):
            if p.endswith("rooms.json"):
                continue
            with open(p) as f:
                for s in json.load(f)["symbols"]:
                    _library[s["name"]] = s
    return _library


def class_symbol(cls):
    s = library().get(cls)
    if s is None or s.get("class") != cls:
        raise SystemExit("make_rooms: the library has no symbol of class %s; run the generators before rooms" % cls)
    return s


def size_of(cls):
    """The drawn size of a class's art on frame 1, from the primitives it draws
    and the part instances it places (their frame 1 too), roughly: what the
    room needs to scale it to a board. `cls` is a class or a symbol."""
    box = _bounds(cls if isinstance(cls, dict) else class_symbol(cls), 1, 0)
    return box[2] - box[0], box[3] - box[1], (box[0] + box[2]) / 2, (box[1] + box[3]) / 2


def _prim_box(p):
    t = p["type"]
    if t == "rect":
        return p["x"], p["y"], p["x"] + p["w"], p["y"] + p["h"]
    if t == "ellipse":
        return p["cx"] - p["rx"], p["cy"] - p["ry"], p["cx"] + p["rx"], p["cy"] + p["ry"]
    if t in ("polygon", "line"):
        xs, ys = p["points"][0::2], p["points"][1::2]
        return min(xs), min(ys), max(xs), max(ys)
    if t == "text":
        return p["x"], p["y"], p["x"] + p["w"], p["y"] + p["h"]
    return None


def _bounds(sym, frame, depth):
    x0 = y0 = float("inf")
    x1 = y1 = float("-inf")
    for lay in sym.get("layers", []):
        keys = [k for k in lay["keyframes"] if k["frame"] <= frame]
        if not keys:
            continue
        for e in keys[-1]["elements"]:
            ex, ey = e.get("x", 0), e.get("y", 0)
            sx, sy = e.get("scaleX", 1), e.get("scaleY", 1)
            boxes = []
            if "draw" in e:
                boxes = [b for b in map(_prim_box, e["draw"]) if b]
            elif depth < 4 and e["symbol"] in library():
                b = _bounds(library()[e["symbol"]], 1, depth + 1)
                if b[0] != float("inf"):
                    boxes = [b]
            for b in boxes:
                x0, y0 = min(x0, ex + b[0] * sx), min(y0, ey + b[1] * sy)
                x1, y1 = max(x1, ex + b[2] * sx), max(y1, ey + b[3] * sy)
    return x0, y0, x1, y1


def derive(cls, name, reveal_from, reveal, frames=None, keep=(), base=None):
    """A symbol of class `cls` named `name`: the library's layers (or those of
    `base`, a styled copy) up to frame `reveal_from` - 1, then `reveal` (a list
    of elements) from that frame on. Layers named in `keep` carry on unchanged
    past the reveal."""
    s = copy.deepcopy(base or class_symbol(cls))
    s["name"] = name
    total = max(frames or s.get("frames", 1), reveal_from)
    s["frames"] = total
    for lay in s["layers"]:
        if lay["name"] in keep:
            continue
        lay["keyframes"] = [k for k in lay["keyframes"] if k["frame"] < reveal_from]
        if lay["keyframes"]:
            # Nothing follows it to move towards any more.
            lay["keyframes"][-1].pop("motion", None)
        lay["keyframes"].append({"frame": reveal_from, "elements": []})
    s["layers"].append({"name": "reveal", "keyframes": [{"frame": 1, "elements": []},
                                                        {"frame": reveal_from, "elements": list(reveal)}]})
    for field in ("labels", "actions"):
        if field in s:
            s[field] = {f: v for f, v in s[field].items() if int(f) <= total}
    return s


# ---- Locks drawn into things --------------------------------------------------------
# A style draws the body a lock's dials or keys sit in, from the box the dials
# take (x0, y0, x1, y1, in the lock's own coordinates) and a tint. Details a
# player only sees on the zoomed board (screw slots, a maker's stamp, wear)
# are drawn thin and faint, so the room view stays calm.

from artkit import draw, ellipse, inst, line, path, rect, shade, shadow, text, vgrad  # noqa: E402

# The half size of each kind of part a lock's named children show.
PART_HALF = {"lock_dial": (28, 34), "lock_toggle": (26, 26), "lock_tile": (22, 22), "lock_pad": (30, 30),
             "lock_counter": (34, 34)}
KEY_HALF = (24, 24)


def _screw(x, y, r=4.5, base="#b8bcc8", turn=0.4):
    import math
    dx, dy = r * 0.7 * math.cos(turn), r * 0.7 * math.sin(turn)
    return [ellipse(x, y, r, r, vgrad(shade(base, 1.3), shade(base, 0.7), y - r, y + r), line=shade(base, 0.4), lw=1),
            line([(x - dx, y - dy), (x + dx, y + dy)], shade(base, 0.35), 1.2)]


def _scratches(x0, y0, x1, y1, colour="#ffffff30", n=5):
    """Fine wear on a face: a few short strokes, the same on every build."""
    w, h = x1 - x0, y1 - y0
    out = []
    for i in range(n):
        fx, fy = ((i * 37) % 97) / 97, ((i * 61) % 89) / 89
        ax, ay = x0 + w * fx, y0 + h * fy
        out.append(line([(ax, ay), (ax + 6 + (i * 5) % 9, ay + 1 + (i % 3))], colour, 0.8))
    return out


def _padlock(box, tint):
    x0, y0, x1, y1 = box
    tint = tint or "#c9a24a"
    bx0, by0, bx1, by1 = x0 - 18, y0 - 22, x1 + 18, y1 + 30
    w, h = bx1 - bx0, by1 - by0
    r = min(30, h * 0.28)
    face = rect(bx0, by0, w, h, vgrad(shade(tint, 1.3), shade(tint, 0.72), by0, by1), r=r, line=shade(tint, 0.4), lw=3)
    out = [shadow(face, 4, 6), face,
           rect(bx0 + 7, by0 + 6, w - 14, 12, "#ffffff38", r=6),
           rect(x0 - 8, y0 - 8, x1 - x0 + 16, y1 - y0 + 16, vgrad("#2a2418", "#4a3e28", y0, y1), r=8,
                line=shade(tint, 0.35), lw=2),
           line([(bx0 + 10, by1 - 7), (bx1 - 10, by1 - 7)], shade(tint, 0.55), 1.5)]
    out += _scratches(bx0 + 12, by0 + 4, bx1 - 12, y0 - 10, "#fff8e050", 6)
    # The maker's stamp on the belly, read only up close.
    out.append(dict(text("LATCHWORKS", bx0, y1 + 10, w, 11, 8, shade(tint, 0.4), True), decor=True))
    return out


def _safe_dial(box, tint):
    x0, y0, x1, y1 = box
    tint = tint or "#8a919e"
    bx0, by0, bx1, by1 = x0 - 20, y0 - 20, x1 + 20, y1 + 20
    w, h = bx1 - bx0, by1 - by0
    ring = rect(bx0, by0, w, h, vgrad(shade(tint, 1.35), shade(tint, 0.6), by0, by1), r=12, line=shade(tint, 0.35),
                lw=3)
    out = [shadow(ring, 3, 5), ring,
           rect(bx0 + 6, by0 + 6, w - 12, h - 12, None, r=9, line=shade(tint, 1.5), lw=1),
           rect(x0 - 8, y0 - 8, x1 - x0 + 16, y1 - y0 + 16, vgrad("#14161c", "#2c3038", y0, y1), r=6,
                line="#0a0b0f", lw=2)]
    for x, y in ((bx0 + 11, by0 + 11), (bx1 - 11, by0 + 11), (bx0 + 11, by1 - 11), (bx1 - 11, by1 - 11)):
        out += _screw(x, y, 4.5, tint, 0.8)
    out += _scratches(bx0 + 14, by0 + 2, bx1 - 14, by0 + 6, "#ffffff40", 4)
    return out


def _suitcase(box, tint):
    x0, y0, x1, y1 = box
    tint = tint or "#c9a24a"
    bx0, by0, bx1, by1 = x0 - 12, y0 - 12, x1 + 12, y1 + 12
    w, h = bx1 - bx0, by1 - by0
    strip = rect(bx0, by0, w, h, vgrad(shade(tint, 1.35), shade(tint, 0.7), by0, by1), r=min(14, h / 2),
                 line=shade(tint, 0.4), lw=2.5)
    out = [shadow(strip, 2, 4), strip, line([(bx0 + 8, by0 + 5), (bx1 - 8, by0 + 5)], "#ffffff60", 2)]
    # A clasp at each end, its catch shut over the case's edge.
    for side in (-1, 1):
        cx = (bx0 - 20) if side < 0 else (bx1 + 20)
        clasp = rect(cx - 14, by0 + h * 0.12, 28, h * 0.76, vgrad(shade(tint, 1.3), shade(tint, 0.65), by0, by1), r=6,
                     line=shade(tint, 0.4), lw=2)
        out += [shadow(clasp, 2, 3), clasp,
                rect(cx - 6, by0 + h * 0.3, 12, h * 0.4, vgrad("#3a3020", "#5a4a30", by0, by1), r=4)]
        out += _screw(cx, by0 + h * 0.12 + 7, 3, tint) + _screw(cx, by0 + h * 0.88 - 7, 3, tint)
    return out


def _plate(box, tint):
    x0, y0, x1, y1 = box
    tint = tint or "#d0a850"
    bx0, by0, bx1, by1 = x0 - 22, y0 - 16, x1 + 22, y1 + 16
    w, h = bx1 - bx0, by1 - by0
    face = rect(bx0, by0, w, h, vgrad(shade(tint, 1.3), shade(tint, 0.7), by0, by1), r=8, line=shade(tint, 0.4), lw=2.5)
    out = [shadow(face, 2, 4), face,
           rect(bx0 + 5, by0 + 5, w - 10, h - 10, None, r=5, line=shade(tint, 0.55), lw=1),
           rect(x0 - 6, y0 - 6, x1 - x0 + 12, y1 - y0 + 12, vgrad("#2a2214", "#48391e", y0, y1), r=6,
                line=shade(tint, 0.35), lw=1.5)]
    for x, y in ((bx0 + 11, (by0 + by1) / 2 - h * 0.3), (bx1 - 11, (by0 + by1) / 2 - h * 0.3),
                 (bx0 + 11, (by0 + by1) / 2 + h * 0.3), (bx1 - 11, (by0 + by1) / 2 + h * 0.3)):
        out += _screw(x, y, 4, tint, 1.2)
    out += _scratches(bx0 + 18, by1 - 10, bx1 - 18, by1 - 6, "#fff4d040", 5)
    return out


def _keypad_panel(box, tint):
    """A keypad let flush into a door (a fridge's, a cabinet's): the box is the
    whole pad, screen and keys, and the panel a thin bezel round it."""
    x0, y0, x1, y1 = box
    tint = tint or "#e4e8ee"
    bx0, by0, bx1, by1 = x0 - 6, y0 - 6, x1 + 6, y1 + 6
    w, h = bx1 - bx0, by1 - by0
    face = rect(bx0, by0, w, h, vgrad(shade(tint, 1.1), shade(tint, 0.78), by0, by1), r=16, line=shade(tint, 0.45),
                lw=2.5)
    out = [shadow(face, 2, 3, "30"), face, rect(bx0 + 4, by0 + 4, w - 8, h - 8, None, r=13, line="#ffffff90", lw=1.2)]
    out += [ellipse(bx1 - 18 - 7 * i, by1 - 10, 1.6, 1.6, shade(tint, 0.5)) for i in range(4)]
    return out


STYLES = {"padlock": _padlock, "safe_dial": _safe_dial, "suitcase": _suitcase, "plate": _plate,
          "keypad_panel": _keypad_panel}
# What a lock is drawn as on each opening kind, when its record does not say.
KIND_STYLE = {"chest": "padlock", "safe": "safe_dial", "drawers": "plate", "box": "suitcase", "cabinet": "plate",
              "hatch": "plate"}
# Lamps a style keeps: a safe and a powered keypad show their state; brass does not light up.
KEEPS_LAMP = {"safe_dial", "keypad_panel"}


def style_for(kind, cls, asked=None):
    """The style a lock of class `cls` takes on a fixture of `kind`: the
    record's `lock_style`, else the kind's own (a keypad is always a panel).
    None keeps the library's case: a class with no dials or keys to restyle."""
    face = class_symbol(cls).get("face")
    if asked is not None:
        if asked == "case":
            return None
        if asked not in STYLES:
            import difflib
            near = difflib.get_close_matches(asked, sorted(STYLES) + ["case"], n=2, cutoff=0.4)
            raise SystemExit("make_rooms: lock_style %r (one of case, %s)%s" % (
                asked, ", ".join(sorted(STYLES)), "; nearest: " + ", ".join(near) if near else ""))
        if face is None:
            raise SystemExit("make_rooms: the lock %s has no dials or keys a lock_style can draw into" % cls)
        return asked
    if face is None:
        return None
    if face["dials"] == "keys":
        return "keypad_panel"
    return KIND_STYLE.get(kind, "plate")


def _parts_box(sym, layer_name):
    """The box the named children of layer `layer_name` take on frame 1."""
    lay = next((l for l in sym["layers"] if l["name"] == layer_name), None)
    if lay is None:
        return None
    x0 = y0 = float("inf")
    x1 = y1 = float("-inf")
    for e in lay["keyframes"][0]["elements"]:
        if "symbol" not in e:
            continue
        hx, hy = PART_HALF.get(e["symbol"], KEY_HALF)
        x, y = e.get("x", 0), e.get("y", 0)
        x0, y0, x1, y1 = min(x0, x - hx), min(y0, y - hy), max(x1, x + hx), max(y1, y + hy)
    return (x0, y0, x1, y1) if x0 != float("inf") else None


def styled(cls, name, style, tint=None, tip_scale=1.0):
    """A copy of class `cls`'s symbol named `name`, its case drawn as `style`
    (None keeps the library's case). The label (LOCKED / OPEN) goes: a thing
    in the room carries no game words. The restart plate stays under the
    body, scaled by `tip_scale` so it reads on the zoomed board."""
    s = copy.deepcopy(class_symbol(cls))
    s["name"] = name
    face = s.get("face")
    if style is None or face is None:
        _rescale_tip(s, None, tip_scale)
        return s
    if face["dials"] == "keys":
        # The pad is the keys with the screen above them: the panel takes both.
        keys = _parts_box(s, "keys")
        box = (-face["w"] / 2 + 12, -face["h"] / 2 + 8, face["w"] / 2 - 12, keys[3] + 6) if keys else None
    else:
        box = _parts_box(s, "dials")
    if box is None:
        return s
    body = STYLES[style](box, tint)
    bottom = max(p["y"] + p["h"] for p in body if p["type"] == "rect")
    for lay in s["layers"]:
        if lay["name"] == "hoop":
            if style == "padlock":
                _fit_shackle(lay, box)
            else:
                lay["keyframes"] = [{"frame": 1, "elements": []}]
        if lay["name"] != "case":
            continue
        for k in lay["keyframes"]:
            out = []
            for e in k["elements"]:
                look = e.get("look")
                if look == "body":
                    out.append(draw(body, look="body"))
                elif look == "label" or (look == "lamp" and style not in KEEPS_LAMP):
                    continue
                elif look == "lamp":
                    out.append(dict(e, x=(box[0] + box[2]) / 2, y=box[1] - 12, scaleX=0.8, scaleY=0.8))
                else:
                    out.append(e)
            k["elements"] = out
    _rescale_tip(s, bottom, tip_scale)
    return s


def _fit_shackle(lay, box):
    """The padlock's shackle, as wide as half its body, its legs in the body's top."""
    x0, y0, x1, _ = box
    w = (x1 - x0) * 0.5
    k = round(max(1.0, w / 64), 3)
    for kf in lay["keyframes"]:
        for e in kf["elements"]:
            opened = e.get("rotation")
            e["x"] = round(-32 * k, 2)
            e["y"] = round(y0 - 22 + 4 - (24 * k if opened else 0), 2)
            e["scaleX"] = e["scaleY"] = k


def _rescale_tip(s, bottom, k):
    for lay in s["layers"]:
        for kf in lay["keyframes"]:
            for e in kf["elements"]:
                if e.get("look") != "tip":
                    continue
                if bottom is not None:
                    e["y"] = round(bottom + 8 + 13 * k, 2)
                if k != 1:
                    e["scaleX"] = e["scaleY"] = round(k, 3)


def zoom_of(w, h):
    """How much a board of this size grows when tapped (as the game zooms it):
    by thirds of its size until it is 420 wide or 550 tall."""
    z = 1.0
    for _ in range(99):
        if w * z >= 420 or h * z >= 550:
            break
        z += 1 / 3
    return z
