"""Lock, keypad and puzzle symbols that a room derives for its fixtures.

The art of every lock, keypad and puzzle class is in the library
(tools/art/make_locks.py and the others). A room that wants a class whose own
solved frame shows something (the open safe with the door key) derives a
symbol of its own from the library's: the same layers and named children up
to the solved frame, and from there the room's reveal instead.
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
    room needs to scale it to a board."""
    box = _bounds(class_symbol(cls), 1, 0)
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


def derive(cls, name, reveal_from, reveal, frames=None, keep=()):
    """A symbol of class `cls` named `name`: the library's layers up to frame
    `reveal_from` - 1, then `reveal` (a list of elements) from that frame on.
    Layers named in `keep` carry on unchanged past the reveal."""
    s = copy.deepcopy(class_symbol(cls))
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
