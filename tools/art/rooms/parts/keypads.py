"""Keypads with pictures on their keys: a cabinet whose keypad shows bottles,
the same bottles a rack in the room stands in order of size."""

from artkit import draw, inst, key, layer, line, rect, shade, symbol, vgrad
import furniture
from parts import REQUIRED, part

BOTTLES = ["#e0464e", "#f08a2c", "#f2cf3a", "#47c26e", "#2ab0b0", "#3f86e0", "#9a5ad8", "#e46aa8"]


def bottle(cx, base, k, scale=1.0):
    """Bottle k of eight (0 the smallest), standing on `base`; each its own colour."""
    h = (15 + k * 3.6) * scale
    bw = (8 + k * 0.5) * scale
    c = BOTTLES[k % len(BOTTLES)]
    top = base - h
    neck_h = h * 0.3
    body = rect(cx - bw / 2, top + neck_h, bw, h - neck_h, vgrad(shade(c, 1.25), shade(c, 0.8), top, base),
                r=3 * scale, line=shade(c, 0.45), lw=1.5)
    neck = rect(cx - bw * 0.18, top + 2 * scale, bw * 0.36, neck_h, shade(c, 1.05), line=shade(c, 0.45), lw=1.2)
    cork = rect(cx - bw * 0.2, top - 2 * scale, bw * 0.4, 5 * scale, "#c8a070", r=1, line="#6a4a2a", lw=1)
    shine = line([(cx - bw * 0.25, top + neck_h + 4 * scale), (cx - bw * 0.25, base - 4 * scale)], "#ffffff80",
                 1.5 * scale)
    return [neck, body, cork, shine]


def bottle_rack(x, y, w=150, wood="#8a5a32", scale=1.2, bottles=8):
    """A wall rack of bottles, from the smallest on the left to the tallest on
    the right, each in its own slot behind a rail."""
    h = 32 + 44 * scale
    out = [rect(x + 3, y + 4, w, h, "#00000038", r=4),
           rect(x, y, w, h, vgrad(shade(wood, 0.7), shade(wood, 0.55), y, y + h), r=4, line=shade(wood, 0.4), lw=2)]
    step = (w - 16) / bottles
    for k in range(bottles):
        out += bottle(x + 8 + step * (k + 0.5), y + h - 10, k, scale)
    out += [furniture.wood_rect(x - 4, y + h - 10, w + 8, 10, wood, r=2),
            furniture.wood_rect(x - 4, y - 6, w + 8, 8, wood, r=2),
            line([(x + 2, y + h - 24), (x + w - 2, y + h - 24)], shade(wood, 0.45), 2.5)]
    return out


furniture.FURNITURE["bottle_rack"] = bottle_rack


def _speaker_hole(p):
    """One of a keypad panel's speaker holes: a dot a few px across."""
    return p.get("type") == "ellipse" and p["rx"] <= 2 and p["ry"] <= 2 and "line" not in p and "stroke" not in p


@part("bottle_cabinet", **{"lock": REQUIRED, "prize": REQUIRED, "key_slots": REQUIRED, "cabinet": "cabinet",
                           "size": [140, 120], "tint": None, "lock_at": [0, 0], "lock_scale": None, "lock_style": None,
                           "lock_tint": None, "frames": 12,
                           "front": [], "holds": []})
def bottle_cabinet(room, e):
    """A cabinet (`cabinet`, an opening kind) with keypad `lock` on its door,
    built as any keypad fixture but with a bottle on each key instead of a
    digit: key k shows bottle k (0 the smallest) and stands in grid cell
    `key_slots[k]` of the keypad, so the bottles are the rack's, in another order."""
    import builder as kit
    inner = {k: v for k, v in e.items() if v is not None and k not in ("key_slots", "cabinet")}
    inner["kind"] = e["cabinet"]
    syms, el = kit.build_board(room, inner, e["name"])
    lock_name = room.name(e["name"]) + "_lock"
    keypad = next(s for s in syms if s["name"] == lock_name)
    # The bottle keys show a press by their glow; the keypad's row of code
    # dots never fills for them, so it is left off rather than promise it.
    # So are the panel's four speaker holes, which read as a four-press code.
    for lay in keypad["layers"]:
        for k_ in lay["keyframes"]:
            k_["elements"] = [el_ for el_ in k_["elements"]
                              if not any(p_.get("type") == "text" and "\u2022" in p_.get("text", "")
                                         for p_ in el_.get("draw", []))]
            for el_ in k_["elements"]:
                if "draw" in el_:
                    el_["draw"] = [p_ for p_ in el_["draw"] if not _speaker_hole(p_)]
    keys = next(l for l in keypad["layers"] if l["name"] == "keys")
    first = keys["keyframes"][0]["elements"]
    slots = [(k_["x"], k_["y"]) for k_ in first]
    if sorted(e["key_slots"]) != list(range(len(first))):
        raise SystemExit("make_rooms: s%d: bottle_cabinet key_slots must place each of the %d keys once"
                         % (room.n, len(first)))
    for el_ in first:
        k = int(el_["name"][1:]) - 1
        el_["symbol"] = room.name("bottle_key", str(k + 1))
        el_["x"], el_["y"] = slots[e["key_slots"][k]]
    caps = [symbol(room.name("bottle_key", str(k + 1)), 1,
                   [layer("art", key(1, [inst("lock_keycap"), draw(bottle(0, 20, k, 1.05))]))], actions={1: "stop"})
            for k in range(len(first))]
    return caps + syms, el
