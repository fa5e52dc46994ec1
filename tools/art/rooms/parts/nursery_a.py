"""The nursery's toys and furniture: a toy film projector whose lamp takes a
bulb, a cupboard whose keypad keys show animal prints (and the trail of those
prints across the floor), a shape sorter with one hole, a dollhouse with a
door knocker, a cot, a stack of letter blocks, bunting, and the clue
drawings that go with them."""

import math

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, symbol, text, vgrad
from builder import clue
import clues
from fixtures import sparkle, star_points
import furniture
from parts import REQUIRED, part, placed, still
import tables
import timing

INK = clues.INK


# ---- Furniture ------------------------------------------------------------------------

def cot(cx, floor_y, w=150, h=110, wood="#e8d8b8", blanket="#8ab0d8"):
    """A baby's cot with bars and a folded blanket, standing on the floor."""
    top = floor_y - h
    out = [ellipse(cx, floor_y + 2, w / 2 + 6, 8, "#00000030"),
           furniture.wood_rect(cx - w / 2, top - 14, 12, h + 14, shade(wood, 0.9), r=3),
           furniture.wood_rect(cx + w / 2 - 12, top - 14, 12, h + 14, shade(wood, 0.9), r=3),
           rect(cx - w / 2 + 12, top + h * 0.45, w - 24, h * 0.22, vgrad(shade(blanket, 1.2), shade(blanket, 0.85),
                                                                          top + h * 0.45, top + h * 0.67), r=4),
           rect(cx - w / 2 + 12, top + h * 0.38, 34, 16, "#f8f4ec", r=6, line="#c8c0b0", lw=1)]
    for i in range(1, 9):
        x = cx - w / 2 + 12 + i * (w - 24) / 9
        out.append(line([(x, top + 6), (x, top + h - 16)], shade(wood, 0.8), 4))
    out += [furniture.wood_rect(cx - w / 2 + 6, top, w - 12, 9, wood, r=3),
            furniture.wood_rect(cx - w / 2 + 6, top + h - 20, w - 12, 10, wood, r=3)]
    return out


def letter_blocks(x, base, letters="ABC", colours=("#e0464e", "#3f86e0", "#47c26e"), size=34):
    """Wooden letter blocks, stacked two below and one on top."""
    spots = [(x, base - size), (x + size + 4, base - size), (x + size / 2 + 2, base - 2 * size - 2)]
    out = [ellipse(x + size + 2, base + 2, size + 8, 5, "#00000030")]
    for (bx, by), ch, c in zip(spots, letters, colours):
        out += [rect(bx, by, size, size, vgrad("#f6e8c8", "#d8c098", by, by + size), r=4, line="#8a6a3a", lw=1.5),
                dict(text(ch, bx, by + 2, size, size - 4, size * 0.62, c, True), decor=True)]
    return out


def bunting(x0, x1, y, colours=("#e0464e", "#f2cf3a", "#47c26e", "#3f86e0", "#e46aa8"), flag=26, sag=14):
    """A string of little flags hung across the top of the wall."""
    n = max(2, int((x1 - x0) // (flag + 6)))
    out = [path("M %g %g Q %g %g %g %g" % (x0, y, (x0 + x1) / 2, y + sag * 2, x1, y), None, line="#8a6a3a", lw=1.5)]
    for i in range(n):
        t = (i + 0.5) / n
        fx = x0 + (x1 - x0) * t
        fy = y + sag * 4 * t * (1 - t)
        out.append(polygon([(fx - flag / 2, fy), (fx + flag / 2, fy), (fx, fy + flag * 0.9)], colours[i % len(colours)],
                           line=shade(colours[i % len(colours)], 0.6), lw=1))
    return out


def mouse_hole(cx, floor_y, w=34, h=26):
    """A mouse hole in the skirting board, where a trail of prints begins."""
    return [path("M %g %g L %g %g Q %g %g %g %g L %g %g Z" % (cx - w / 2, floor_y, cx - w / 2, floor_y - h * 0.5, cx,
                                                             floor_y - h * 1.5, cx + w / 2, floor_y - h * 0.5, cx + w / 2,
                                                             floor_y), "#1a1008", line="#5a3a1e", lw=2)]


def mobile(cx, top=64, drop=70, colours=("#f2cf3a", "#e46aa8", "#3f86e0")):
    """A cot mobile: stars on threads from a little cross bar."""
    y = top + drop
    out = [line([(cx, top), (cx, y)], "#8a6a3a", 1.5), line([(cx - 40, y), (cx + 40, y)], "#8a6a3a", 3)]
    for i, (dx, c) in enumerate(zip((-40, 0, 40), colours)):
        sy = y + 22 + (i % 2) * 12
        out += [line([(cx + dx, y), (cx + dx, sy - 10)], "#8a6a3a", 1),
                polygon(star_points(cx + dx, sy, 11, 5, 0.45), c, line=shade(c, 0.55), lw=1.2)]
    return out


for _fn in (cot, letter_blocks, bunting, mouse_hole, mobile):
    furniture.FURNITURE[_fn.__name__] = _fn


# ---- Clue drawings --------------------------------------------------------------------

@clue("sampler")
def sampler(entry, x, y):
    """An embroidered sampler in a hoop-shaped frame: the record's lines in
    cross stitch (14 px or more), a row of hearts under them."""
    lines = entry["lines"]
    size = entry.get("size", 15)
    w = entry.get("width", 140)
    h = len(lines) * (size + 6) + 42
    x0, y0 = x - w / 2, y - h / 2
    out = [rect(x0 + 3, y0 + 4, w, h, "#00000038", r=6),
           furniture.wood_rect(x0, y0, w, h, "#b07a48", r=6),
           rect(x0 + 7, y0 + 7, w - 14, h - 14, vgrad("#fbf6e8", "#ebe0c8", y0, y0 + h), r=3)]
    for i in range(int((w - 24) // 8) + 1):
        out.append(ellipse(x0 + 12 + i * 8, y0 + 12, 1.6, 1.6, "#c83a5a"))
    for i, s in enumerate(lines):
        out.append(text(s, x0 + 8, y0 + 16 + i * (size + 6), w - 16, size + 4, size, "#7a2a4a", True))
    hy = y0 + h - 16
    for i in range(3):
        hx = x + (i - 1) * 22
        out.append(path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (hx, hy + 6, hx - 10, hy - 2, hx - 4, hy - 6, hx, hy - 6,
                                                                 hx, hy - 1), "#d84a6a"))
        out.append(path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (hx, hy + 6, hx + 10, hy - 2, hx + 4, hy - 6, hx, hy - 6,
                                                                 hx, hy - 1), "#d84a6a"))
    return out


@clue("duck_hole")
def duck_hole(entry, x, y):
    """The shape sorter's one hole: a rubber duck's outline, cut deep."""
    k = entry.get("size", 1.0)

    def pt(px, py):
        return x + px * k, y + py * k
    body = ("M %g %g" + " Q %g %g %g %g" * 6 + " Z") % (
        *pt(-22, 0), *pt(-22, 14), *pt(0, 14), *pt(22, 14), *pt(24, -2), *pt(26, -10), *pt(16, -6),
        *pt(10, -4), *pt(6, -10), *pt(2, -26), *pt(-10, -22), *pt(-16, -18), *pt(-12, -6))
    beak = polygon([pt(-14, -18), pt(-26, -14), pt(-14, -12)], "#140c06")
    return [path(body, "#140c06", line="#5a3a1e", lw=2), beak]


# ---- Animal prints ----------------------------------------------------------------------
# Four animals, each its own shape and colour, so neither alone tells them apart.
PRINTS = [("duck", "#e08a2a"), ("cat", "#6a7a9a"), ("hen", "#b0503a"), ("bear", "#7a5232")]


def print_prims(k, x=0, y=0, s=1.0, rot=0.0):
    """Print k of four (0 duck, 1 cat, 2 hen, 3 bear), toes pointing up at
    rotation 0 (the way the animal walks), about 30 px tall at scale 1."""
    _, c = PRINTS[k % 4]
    a = math.radians(rot)
    ca, sa = math.cos(a), math.sin(a)

    def p(px, py):
        return (x + (px * ca - py * sa) * s, y + (px * sa + py * ca) * s)

    def dot(px, py, r):
        cx, cy = p(px, py)
        return ellipse(cx, cy, r * s, r * s, c)
    if k == 0:   # webbed, three toes
        return [polygon([p(0, 12), p(-13, -10), p(-7, -8), p(0, -15), p(7, -8), p(13, -10)], c,
                        line=shade(c, 0.6), lw=1.2)]
    if k == 1:   # a round pad and four toes
        return [dot(0, 5, 8), dot(-10, -6, 3.6), dot(-4, -12, 3.6), dot(4, -12, 3.6), dot(10, -6, 3.6)]
    if k == 2:   # three thin toes forward, one back
        return [line([p(0, 4), p(0, -15)], c, 3.2 * s), line([p(0, 4), p(-11, -11)], c, 3.2 * s),
                line([p(0, 4), p(11, -11)], c, 3.2 * s), line([p(0, 4), p(0, 13)], c, 3.2 * s)]
    # a teddy's paw: a wide pad and five toes
    return [ellipse(*p(0, 6), 11 * s, 9 * s, c), dot(-12, -6, 3.4), dot(-6, -11, 3.4), dot(0, -13, 3.4),
            dot(6, -11, 3.4), dot(12, -6, 3.4)]


@clue("print_trail")
def print_trail(entry, x, y):
    """Prints across the floor from `at` to `to`, one for each key of keypad
    `lock` in the order it is pressed (key k shows animal k), every print
    pointing the way the trail goes."""
    seq = clues.keypad_code(entry["lock"])
    x1, y1 = entry["to"]
    s = entry.get("scale", 1.0)
    wave = entry.get("wave", 8)
    rot = math.degrees(math.atan2(y1 - y, x1 - x)) + 90
    dots = entry.get("dots", 0)
    out = []
    spots = []
    for i, kk in enumerate(seq):
        t = i / max(1, len(seq) - 1)
        side = -1 if i % 2 else 1
        spots.append((x + (x1 - x) * t, y + (y1 - y) * t + side * wave))
    # A dotted path from print to print, and an arrowhead past the last one, tell which way the trail runs.
    for (ax, ay), (bx, by) in zip(spots, spots[1:]):
        for j in range(1, dots + 1):
            u = 0.25 + 0.5 * j / (dots + 1)
            out.append(ellipse(ax + (bx - ax) * u, ay + (by - ay) * u, 2.6, 2.6, "#6a4a2a90"))
    if dots and len(spots) > 1:
        (ax, ay), (bx, by) = spots[-2], spots[-1]
        d = math.hypot(bx - ax, by - ay) or 1
        ux, uy = (bx - ax) / d, (by - ay) / d
        tx, ty = bx + ux * 26 * s, by + uy * 26 * s
        out.append(polygon([(tx + ux * 10, ty + uy * 10), (tx - uy * 8, ty + ux * 8), (tx + uy * 8, ty - ux * 8)],
                           "#6a4a2a90"))
    for (px, py), kk in zip(spots, seq):
        out += print_prims(kk - 1, px, py, s, rot)
    return out


def _print_key(name, k):
    """A keypad key showing print k: raised on frame 1, pressed in and lit on frame 2."""
    up = [inst("lock_keycap")] + [draw(print_prims(k, 0, 2, 1.05))]
    down = [inst("lock_keycap", None, 0, 3, tint={"color": "#ffb43a", "amount": 0.6}), draw(print_prims(k, 0, 5, 1.05))]
    return symbol(name, 2, [layer("art", key(1, up), key(2, down))], actions={1: "stop"})


@part("print_cupboard", **{"lock": REQUIRED, "prize": REQUIRED, "cabinet": "cabinet", "size": [140, 120], "tint": None,
                           "lock_at": [0, 0], "lock_scale": None, "lock_style": None, "lock_tint": None, "frames": 12,
                           "front": [], "holds": []})
def print_cupboard(room, e):
    """A cupboard (`cabinet`, an opening kind) with keypad `lock` on its door,
    each key showing an animal's print instead of a digit (key k the k-th of
    duck, cat, hen, bear): the prints a `print_trail` lays across the floor."""
    import builder as kit
    inner = {k: v for k, v in e.items() if v is not None and v != [] and k != "cabinet"}
    inner["kind"] = e["cabinet"]
    syms, el = kit.build_board(room, inner, e["name"])
    keypad = next(s for s in syms if s["name"] == room.name(e["name"]) + "_lock")
    keys = next(l for l in keypad["layers"] if l["name"] == "keys")
    # The keypad's screen dots never fill as prints are pressed, and its four little speaker holes
    # read as a hint: the cupboard's keypad has neither.
    for lay in keypad["layers"]:
        if lay["name"] != "case":
            continue
        for el_ in lay["keyframes"][0]["elements"]:
            if "draw" in el_:
                el_["draw"] = [p for p in el_["draw"] if p["type"] != "text" and
                               not (p["type"] == "ellipse" and p.get("rx", 9) < 2)]
    caps = []
    for el_ in keys["keyframes"][0]["elements"]:
        n = el_.get("name") or ""
        if n.startswith("b") and n[1:].isdigit():
            el_["symbol"] = room.name("print_key", n[1:])
            caps.append(_print_key(el_["symbol"], int(n[1:]) - 1))
    return caps + syms, el


@part("ring_box", **{"lock": REQUIRED, "prize": REQUIRED, "box": "box", "size": [160, 160], "tint": None,
                     "lock_at": [0, 0], "lock_scale": None, "frames": 12, "tag_scale": 1.3, "tag_out": 18,
                     "front": [], "holds": []})
def ring_box(room, e):
    """A toy box (`box`, an opening kind) whose lid is the ring puzzle `lock`,
    its number tags grown by `tag_scale` and set `tag_out` further out from
    the ring, so they read on the zoomed lid and no ball hides one."""
    import builder as kit
    inner = {k: v for k, v in e.items() if v is not None and v != [] and k not in ("box", "tag_scale", "tag_out")}
    inner["kind"] = e["box"]
    syms, el = kit.build_board(room, inner, e["name"])
    puzzle = next(s for s in syms if s["name"] == room.name(e["name"]) + "_lock")
    ring = max(math.hypot(t["x"], t["y"]) for lay in puzzle["layers"] if lay["name"] == "tokens"
               for t in lay["keyframes"][0]["elements"])
    for lay in puzzle["layers"]:
        if lay["name"] != "board":
            continue
        for el_ in lay["keyframes"][0]["elements"]:
            x, y = el_.get("x", 0), el_.get("y", 0)
            r = math.hypot(x, y)
            if r <= ring + 1:
                continue   # the board and its sockets stay; only the tags beyond the ring move
            k = (r + e["tag_out"]) / r
            el_["x"], el_["y"] = round(x * k, 2), round(y * k, 2)
            el_["scaleX"] = el_["scaleY"] = e["tag_scale"]
    return syms, el


# ---- A dollhouse with a knocker ------------------------------------------------------------

def _knocker_key(name):
    """The keypad's one key drawn as a brass door knocker: hanging on frame 1,
    lifted against its plate on frame 2."""
    brass = "#d8a83a"
    plate = [rect(-20, -24, 40, 48, vgrad(shade(brass, 1.3), shade(brass, 0.7), -24, 24), r=8, line="#6a4a10", lw=2),
             ellipse(0, -14, 5, 5, vgrad("#fff0b0", "#a87a20", -19, -9), line="#5a3a08", lw=1.2)]

    def ring(dy, sy):
        return path("M -12 %g Q -14 %g 0 %g Q 14 %g 12 %g" % (-14 + dy, 6 * sy + dy, 14 * sy + dy, 6 * sy + dy, -14 + dy),
                    None, line="#5a3a08", lw=4.5)
    up = plate + [ring(0, 1), path("M -12 -14 Q -14 6 0 14 Q 14 6 12 -14", None, line=shade(brass, 1.2), lw=2.5)]
    down = plate + [ring(-2, 0.55), ellipse(0, 16, 12, 4, "#fff6c890")]
    return symbol(name, 2, [layer("art", key(1, [draw(up)]), key(2, [draw(down)]))], actions={1: "stop"})


def _door_window(x, y, w, h):
    """A dollhouse door's little window with its cross of glazing bars."""
    return [rect(x, y, w, h, vgrad("#f8e8a0", "#e0b050", y, y + h), r=h / 2, line="#6a4a10", lw=2),
            line([(x + w / 2, y + 2), (x + w / 2, y + h - 2)], "#6a4a10", 2.5),
            line([(x + 6, y + h / 2), (x + w - 6, y + h / 2)], "#6a4a10", 2.5)]


@part("dollhouse", **{"lock": REQUIRED, "prize": REQUIRED, "size": [130, 130], "tint": "#e8a0a8",
                      "roof": "#b04a4a", "lock_at": [0, 8], "lock_scale": None, "lock_style": "plate", "lock_tint": None,
                      "frames": 12, "front": [], "holds": []})
def dollhouse(room, e):
    """A dollhouse: a cabinet whose front is the house's door, a roof over it,
    and keypad `lock` of one key drawn as the door's knocker."""
    import builder as kit
    inner = {k: v for k, v in e.items() if v is not None and v != [] and k != "roof"}
    inner["kind"] = "cabinet"
    syms, el = kit.build_board(room, inner, e["name"])
    name = room.name(e["name"])
    keypad = next(s for s in syms if s["name"] == name + "_lock")
    for lay in keypad["layers"]:
        for kf in lay["keyframes"]:
            out = []
            for el_ in kf["elements"]:
                n = el_.get("name") or ""
                if n.startswith("b") and n[1:].isdigit():
                    el_["symbol"] = room.name(e["name"], "knocker")
                    el_["scaleX"] = el_["scaleY"] = 1.3
                prims = el_.get("draw") or []
                if any(p["type"] == "text" for p in prims):
                    # The keypad's screen would spell out the presses: the door has a little window there.
                    r = next(p for p in prims if p["type"] == "rect")
                    el_ = draw(_door_window(r["x"], r["y"], r["w"], r["h"]))
                out.append(el_)
            kf["elements"] = out
    w, h = e["size"]
    roof = e["roof"]
    board = next(s for s in syms if s["name"] == name)
    art = [rect(w / 4 - 6, -h / 2 - 28, 14, 20, shade(roof, 0.7), r=2),
           polygon([(-w / 2 - 10, -h / 2 + 6), (0, -h / 2 - 30), (w / 2 + 10, -h / 2 + 6)],
                   vgrad(shade(roof, 1.2), shade(roof, 0.8), -h / 2 - 30, -h / 2 + 6), line=shade(roof, 0.5), lw=2),
           ellipse(0, -h / 2 - 8, 8, 8, "#fbf3e4", line=shade(roof, 0.5), lw=2),
           line([(-8, -h / 2 - 8), (8, -h / 2 - 8)], shade(roof, 0.5), 1.5),
           line([(0, -h / 2 - 16), (0, -h / 2)], shade(roof, 0.5), 1.5)]
    board["layers"].insert(1, layer("roof", key(1, [draw(art)])))
    return [_knocker_key(room.name(e["name"], "knocker"))] + syms, el


# ---- A toy film projector -----------------------------------------------------------------

SUBJECTS = ["duck", "star", "moon", "fish", "balloon"]


def _subject(kind, x, y, s):
    """One thing the film shows, about 20 px across at scale 1."""
    if kind == "duck":
        return [ellipse(x, y + 3 * s, 10 * s, 6 * s, "#f2cf3a", line="#8a6a10", lw=1),
                ellipse(x - 7 * s, y - 4 * s, 5 * s, 5 * s, "#f2cf3a", line="#8a6a10", lw=1),
                polygon([(x - 12 * s, y - 5 * s), (x - 17 * s, y - 3 * s), (x - 12 * s, y - 1 * s)], "#f08a2a")]
    if kind == "star":
        return [polygon(star_points(x, y, 10 * s, 5, 0.45), "#ffe060", line="#8a6a10", lw=1)]
    if kind == "moon":
        return [ellipse(x, y, 11 * s, 11 * s, "#fff2b0", line="#8a7a30", lw=1),
                ellipse(x - 3 * s, y - 3 * s, 2.5 * s, 2.5 * s, "#e8d890"), ellipse(x + 4 * s, y + 3 * s, 3 * s, 3 * s, "#e8d890")]
    if kind == "fish":
        return [ellipse(x, y, 10 * s, 6 * s, "#f08a5a", line="#7a3a1a", lw=1),
                polygon([(x + 8 * s, y), (x + 16 * s, y - 6 * s), (x + 16 * s, y + 6 * s)], "#f08a5a")]
    return [ellipse(x, y - 3 * s, 8 * s, 10 * s, "#e0464e", line="#6a1a1a", lw=1),
            line([(x, y + 7 * s), (x + 2 * s, y + 16 * s)], "#6a6a6a", 1)]


def _scene(n, kind, count, scene_no, sw, sh, badge=True):
    """A film picture: `count` of `kind` on the screen's night sky, and the
    scene's number in the corner (the dial it tells)."""
    out = [rect(-sw / 2, -sh / 2, sw, sh, vgrad("#2a3a6a", "#4a5a8a", -sh / 2, sh / 2), r=2)]
    cols = 4 if count > 4 else max(1, count)
    rows = (count + cols - 1) // cols if count else 0
    step_x, step_y = sw / (cols + 0.6), sh / (max(rows, 1) + 1.2)
    for i in range(count):
        r_, c_ = divmod(i, cols)
        in_row = min(cols, count - r_ * cols)
        x = (c_ - (in_row - 1) / 2) * step_x
        y = (r_ - (rows - 1) / 2) * step_y + 4
        out += _subject(kind, x, y, min(step_x, step_y) / 28)
    if badge:
        out += _badge(scene_no, -sw / 2 + 9, -sh / 2 + 9, 7, 10)
    return still(n, out)


def _badge(no, x, y, r, size):
    """A picture's number in a round white badge."""
    return [ellipse(x, y, r, r, "#fbf3e4", line="#2a2430", lw=1),
            text(str(no), x - r, y - r, 2 * r, 2 * r, size, INK, True)]


@part("film_projector", **{"class": REQUIRED, "bulb": REQUIRED, "shows": REQUIRED, "scale": 1,
                           "subjects": SUBJECTS[:3]})
def film_projector(room, e):
    """A toy film projector and its pull-down screen, 170 x 150, the class's
    own clip. Frame 1: the lamp house stands open on an empty socket with the
    faint outline of `bulb`; the rest before its film (a rule switches it
    there): the bulb in, glowing, the crank (m1) glinting. Tapped, the crank
    turns the reels and the film plays on the screen: a countdown, then one
    picture for each dial of lock `shows`, numbered 1, 2, 3 in the corner,
    showing as many `subjects` as that dial's digit; then the end card."""
    n = room.namer(e)
    # The record names the bulb by its id; the kit's readers resolve only their own item keys.
    bulb_item = tables.item(e["bulb"])["item"] if isinstance(e["bulb"], str) else e["bulb"]
    tl = timing.of(e["class"])
    film = tl.move("stage2")
    ready = tl.move("stage1").end
    _, values = clues.lock_code(e["shows"])
    sw, sh = 92, 66
    sx, sy = 34, -34      # the screen's centre
    px, py = -38, 30      # the projector's body centre
    lens = (px + 34, py - 8)
    art = [rect(-85, -75, 170, 150),
           # the screen on its stand
           line([(sx, sy + sh / 2), (sx, 66)], "#5a5e6a", 3), line([(sx - 18, 68), (sx + 18, 68)], "#5a5e6a", 4),
           rect(sx - sw / 2 - 6, sy - sh / 2 - 8, sw + 12, 8, vgrad("#6a6e7a", "#3a3e4a", sy - sh / 2 - 8, sy - sh / 2),
                r=3),
           rect(sx - sw / 2, sy - sh / 2, sw, sh, "#f4f2ea", line="#b8b4a8", lw=1.5),
           # the projector: a box on little feet, a lens, two reels on arms
           ellipse(px, py + 30, 44, 5, "#00000030"),
           rect(px - 34, py + 22, 10, 8, "#3a3e4a", r=2), rect(px + 20, py + 22, 10, 8, "#3a3e4a", r=2),
           rect(px - 38, py - 14, 72, 38, vgrad("#d0564e", "#8a2a2a", py - 14, py + 24), r=6, line="#4a1414", lw=2),
           rect(px - 32, py - 8, 30, 10, "#fbf3e4", r=3, line="#4a1414", lw=1),
           rect(lens[0] - 6, lens[1] - 9, 14, 18, vgrad("#8a8e9a", "#4a4e5a", lens[1] - 9, lens[1] + 9), r=3,
                line="#1a1c24", lw=1.5),
           ellipse(lens[0] + 9, lens[1], 5, 8, vgrad("#a8d0f0", "#3a5a8a", lens[1] - 8, lens[1] + 8), line="#1a1c24", lw=1.5),
           line([(px - 20, py - 14), (px - 26, py - 30)], "#3a3e4a", 3), line([(px + 14, py - 14), (px + 20, py - 30)],
                                                                              "#3a3e4a", 3),
           # the lamp house, open on top: its socket
           rect(px - 8, py - 24, 20, 12, "#3a3e4a", r=3, line="#1a1c24", lw=1),
           ellipse(px + 2, py - 24, 7, 3, "#1a1c24")]
    ghost = inst("item_ob_%d" % bulb_item, None, px + 2, py - 40, scaleX=0.4, scaleY=0.4, alpha=0.3)
    bulb = inst("item_ob_%d" % bulb_item, None, px + 2, py - 40, scaleX=0.4, scaleY=0.4)
    reel = still(n("reel"), [ellipse(0, 0, 13, 13, vgrad("#9a9ea8", "#5a5e6a", -13, 13), line="#1a1c24", lw=1.5)] +
                 [ellipse(7 * math.cos(math.radians(a)), 7 * math.sin(math.radians(a)), 3, 3, "#2a2c34")
                  for a in range(0, 360, 72)] + [ellipse(0, 0, 2.5, 2.5, "#1a1c24")])
    # The crank's pad reaches over the projector's body too: a tap on the knob, the hub or the
    # box itself turns it.
    crank = still(n("crank"), [rect(-30, -68, 132, 100),
                               ellipse(0, 0, 10, 10, vgrad("#8a8e9a", "#4a4e5a", -10, 10), line="#1a1c24", lw=1.5),
                               line([(0, 0), (-14, -12)], "#3a3e4a", 5),
                               ellipse(-15, -14, 8, 8, vgrad("#fff0b0", "#b08420", -22, -6), line="#6a4a10", lw=1.5)])
    glint = still(n("glint"), [sparkle(10, -26, 7)])
    syms = [reel, crank, glint]
    for i, v in enumerate(values):
        syms.append(_scene(n("scene%d" % (i + 1)), e["subjects"][i % len(e["subjects"])], v, i + 1, sw - 6, sh - 6))
        syms.append(_scene(n("mini%d" % (i + 1)), e["subjects"][i % len(e["subjects"])], v, i + 1, sw - 6, sh - 6, False))
    syms.append(still(n("count3"), [rect(-(sw - 6) / 2, -(sh - 6) / 2, sw - 6, sh - 6, "#d8d4c8"),
                                    ellipse(0, 0, 22, 22, None, line="#3a3a3a", lw=2)]))
    # The end card keeps every picture, small and numbered, so a count missed is read there.
    mini = []
    k = 1 / len(values)
    for i in range(len(values)):
        mx = -(sw - 6) / 2 + (sw - 6) * (i + 0.5) * k
        mini.append(inst(n("mini%d" % (i + 1)), None, mx, 4, scaleX=k * 0.96, scaleY=k * 0.96))
        mini.append(draw(_badge(i + 1, mx, -16, 6, 8)))
    syms.append(symbol(n("end"), 1, [layer("art", key(1, [draw([rect(-(sw - 6) / 2, -(sh - 6) / 2, sw - 6, sh - 6,
                                                                      "#1a1a1e")])] + mini))], actions={1: "stop"}))
    # Idle, the screen asks for a turn of the crank: an arrow going round.
    syms.append(still(n("idle"), [rect(-(sw - 6) / 2, -(sh - 6) / 2, sw - 6, sh - 6, "#e8e4d8"),
                                  path("M 13 -13 Q 0 -25 -13 -13 Q -25 0 -13 13 Q 0 25 13 13 Q 18 8 18 4", None,
                                       line="#5a5e6a", lw=4),
                                  polygon([(10, 6), (26, 6), (18, -6)], "#5a5e6a")]))
    beam = draw([polygon([(lens[0] + 12, lens[1] - 4), (sx - sw / 2 + 4, sy - sh / 2 + 4), (sx - sw / 2 + 4, sy + sh / 2 - 4),
                          (lens[0] + 12, lens[1] + 4)], "#fff8d030")])
    # The film: a short countdown, a picture per dial, the end card.
    parts_ = [(film.start, "count3")]
    n_scenes = len(values)
    for i in range(n_scenes):
        parts_.append((film.at(0.1 + 0.66 * i / n_scenes), "scene%d" % (i + 1)))
    parts_.append((film.at(0.76), "end"))
    idle = [inst(n("idle"), None, sx, sy)]
    screen_keys = [key(1, []), key(ready, idle)] + [key(f, [inst(n(s), None, sx, sy)]) for f, s in parts_]
    screen_keys.append(key(film.end, idle))
    flick = [key(1, [])] + [key(f, [beam] if (f // 3) % 4 else []) for f in range(film.start, film.end, 3)]
    flick.append(key(film.end, []))
    reels = [key(1, [inst(n("reel"), None, px - 26, py - 32), inst(n("reel"), None, px + 20, py - 32)])]
    for j, f in enumerate(film.steps(6)):
        r = (j * 60) % 360
        reels.append(key(f, [inst(n("reel"), None, px - 26, py - 32, rotation=r),
                             inst(n("reel"), None, px + 20, py - 32, rotation=r)]))
    crank_at = (px - 40, py + 8)
    cranks = [key(1, [inst(n("crank"), "m1", crank_at[0], crank_at[1], scaleX=0.75, scaleY=0.75)])]
    for j, f in enumerate(film.steps(6)):
        cranks.append(key(f, [inst(n("crank"), "m1", crank_at[0], crank_at[1], scaleX=0.75, scaleY=0.75,
                                   rotation=(j * 90) % 360)]))
    layers = [layer("art", key(1, [draw(art)])),
              layer("bulb", key(1, [ghost]), key(ready, [bulb])),
              layer("glow", key(1, []), key(ready, [draw([ellipse(px + 2, py - 36, 12, 12, "#fff6a050")])])),
              layer("reels", *reels),
              layer("beam", *flick),
              layer("screen", *screen_keys),
              layer("crank", *cranks),
              layer("glint", key(1, []), key(ready, [inst(n("glint"), None, crank_at[0] - 14, crank_at[1] + 10)]), key(film.start, []))]
    sym = symbol(n("projector"), tl.frames, layers, cls=e["class"])
    return syms + [sym], placed(n("projector"), e)
