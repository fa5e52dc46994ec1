"""The library's fixtures: a lidded case whose lid carries a puzzle or a
keypad, a bookcase whose missing book opens a hidden plate, a marble bust
that a key in its plinth turns aside, a writing slope whose blank page
takes ink, and keypad keys that show the printers' marks of the page.

Every order drawn here comes from its lock's own row in the tables: the
sockets of a token puzzle (which token each place wants), the presses of a
keypad. The marks are drawn, never spelt out as the digits the lock takes."""

import copy
import math

import artkit

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, symbol, vgrad
from builder import clue
import clues
import furniture
import fixtures
import locks
from parts import REQUIRED, part, placed, still
import tables
import timing

INK = clues.INK
BRASS = "#c8a050"
WOOD = "#5a3722"
SPINES = ("#7a2e2a", "#2e4a6a", "#3a5a3a", "#8a6a2a", "#4a2e5a", "#2e5a5a", "#6a3a2a", "#5a5a6a")
ROMAN = ("I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X")


# ---- Drawing pieces ---------------------------------------------------------------------

def spine_row(x0, x1, base, seed=0, tall=44, gap=None):
    """A row of book spines standing on `base` from x0 to x1, leaving `gap`
    (x, width) empty. The spines carry no words: nothing on them to read."""
    out = []
    x, i = x0, seed
    while x < x1 - 6:
        w = 8 + (i * 5) % 6
        if gap and x + w > gap[0] and x < gap[0] + gap[1]:
            x = gap[0] + gap[1] + 1
            i += 1
            continue
        w = min(w, x1 - x)
        h = tall - (i * 7) % 11
        c = SPINES[i % len(SPINES)]
        out += [rect(x, base - h, w, h, vgrad(shade(c, 1.2), shade(c, 0.78), base - h, base), r=1,
                     line=shade(c, 0.5), lw=0.8),
                line([(x + 1.5, base - h + 6), (x + w - 1.5, base - h + 6)], "#d8b86a", 1),
                line([(x + 1.5, base - 7), (x + w - 1.5, base - 7)], "#d8b86a", 1)]
        x += w + 1
        i += 1
    return out


def dashed_rect(x, y, w, h, colour, lw=1.5, dash=5, gap=3):
    """A rectangle's outline in short dashes: where a thing goes, drawn so it
    reads as an empty place and not as a thing to pick up."""
    out = []
    for (ax, ay), (bx, by) in (((x, y), (x + w, y)), ((x + w, y), (x + w, y + h)),
                               ((x + w, y + h), (x, y + h)), ((x, y + h), (x, y))):
        length = math.hypot(bx - ax, by - ay)
        t = 0.0
        while t < length:
            t1 = min(length, t + dash)
            out.append(line([(ax + (bx - ax) * t / length, ay + (by - ay) * t / length),
                             (ax + (bx - ax) * t1 / length, ay + (by - ay) * t1 / length)], colour, lw))
            t = t1 + gap
    return out


def _ghost_item(item, x, y, s, rotation=0):
    """Where an item goes: its picture, faint."""
    return inst("item_ob_%d" % item, None, x, y, scaleX=s, scaleY=s, alpha=0.32,
                **({"rotation": rotation} if rotation else {}))


def token_places(cls):
    """For a token line's places, left to right, the token each one wants."""
    row = next(r for r in tables.token_graphs() if r["class"] == cls)
    want = [0] * row["tokens"]
    for token, place in enumerate(row["goals"], 1):
        want[place - 1] = token
    return want


# ---- A case whose lid carries a puzzle or a keypad ---------------------------------------

@part("puzzle_lid", **{"lock": REQUIRED, "prize": REQUIRED, "box": "chest", "size": [150, 100], "tint": None,
                       "lock_at": [0, 0], "lock_scale": None, "lock_style": None, "lock_tint": None, "frames": 12,
                       "front": [], "holds": [], "prize_scale": 0.42, "scale": 1, "marks": None,
                       "key_slots": None, "tags": False, "rest": None})
def puzzle_lid(room, e):
    """A case (`box`, an opening kind) shut by `lock`, a puzzle or keypad
    whose solving opens its parent: the lock stands on the shut lid, and
    solved, the lid opens on `prize`. With `marks` (a list of mark names,
    see MARKS), a keypad's key k shows mark k instead of its digit, and
    stands in grid cell `key_slots[k - 1]` (0 the top left), so the marks
    are not in the order the page gives. A token
    line's tags under its sockets (the number each socket wants, the whole
    answer) stay off unless `tags`: the room's own clue tells the order.
    `rest` is a chest's: "mouth" raises the prize above its front, so a
    long thing such as a key shows whole."""
    import builder as kit
    n = room.namer(e)
    name = n("case")
    kind = e["box"]
    w, h = e["size"]
    s, lock_sym = kit.styled_lock(e, kind, name + "_lock", w, h)
    syms = [lock_sym]
    if not e["tags"]:
        _drop_tags(lock_sym)
    if e["marks"]:
        syms += _mark_keys(room, lock_sym, e["marks"], e["key_slots"])
    contents = []
    for thing in e["holds"]:
        contents += room.thing(thing, e["name"])
    opts = {"rest": e["rest"]} if e["rest"] else None
    ix, iy = fixtures.inside_point(kind, w, h, opts)
    contents.insert(0, room.pickup(e["prize"], ix, iy, e["prize_scale"], -12))
    front = []
    for thing in e["front"]:
        front += room.thing(thing, e["name"])
    lx, ly = e["lock_at"]
    run = timing.art(e["frames"]).move()
    syms += fixtures.opening_symbol(name, kind, w, h, e["tint"], run.start, run.end, contents=contents,
                                    closed_extra=front + [inst(name + "_lock", None, lx, ly, scaleX=s, scaleY=s)],
                                    opts=opts)
    return syms, placed(name, e)


def _drop_tags(sym):
    """A token line without the numbered tags under its sockets."""
    for lay in sym["layers"]:
        for kf in lay["keyframes"]:
            kf["elements"] = [el for el in kf["elements"]
                              if el.get("symbol") != "arr_tag"
                              and not any(p.get("type") == "text" for p in el.get("draw", []))]


def _mark_keys(room, keypad, marks, slots=None):
    """Key caps showing marks: key k of `keypad` shows marks[k - 1], pressed
    or not, and its digit goes; with `slots`, key k stands in cell
    slots[k - 1] of the pad's grid. The pad's row of code dots goes too: it
    never fills as the marks are pressed, so it would promise what it does not do;
    and so do the panel's four little holes, which read as a code of four marks.
    A pressed key sinks and lights up amber, so the keys pressed so far show
    plainly whenever the pad is looked at again."""
    out = []
    for lay in keypad["layers"]:
        for kf in lay["keyframes"]:
            kf["elements"] = [el for el in kf["elements"]
                              if not any("\u2022" in p.get("text", "") for p in el.get("draw", []))]
            for el in kf["elements"]:
                if el.get("look") == "body":
                    el["draw"] = [p for p in el["draw"] if not _panel_hole(p)]
    keys = next(l for l in keypad["layers"] if l["name"] == "keys")
    for kf in keys["keyframes"]:
        cells = [(el["x"], el["y"]) for el in kf["elements"] if el.get("name", "").startswith("b")]
        if not cells:
            continue
        if slots is not None and sorted(slots) != list(range(len(cells))):
            raise SystemExit("make_rooms: s%d: key_slots must place each of the %d keys once" % (room.n, len(cells)))
        for el in kf["elements"]:
            if "symbol" not in el or not el.get("name", "").startswith("b"):
                continue
            k = int(el["name"][1:])
            el["symbol"] = room.name("mark_key", str(k))
            if slots is not None:
                el["x"], el["y"] = cells[slots[k - 1]]
    for k, mark in enumerate(marks, 1):
        cap = room.name("mark_key", str(k))
        up = [inst("lock_keycap"), draw(MARKS[mark](0, 0, 13))]
        down = [draw([rect(-28, -25, 56, 56, None, r=12, line="#ffc850", lw=4),
                      rect(-24, -21, 48, 48, vgrad("#ffe8a8", "#e89a28", -21, 27), r=9, line="#8a5410", lw=2.5),
                      rect(-18, -17, 36, 10, "#ffffff50", r=5)]),
                draw(MARKS[mark](0, 3, 13))]
        out.append(symbol(cap, 2, [layer("art", key(1, up), key(2, down))], actions={1: "stop", 2: "stop"}))
    return out


def _panel_hole(p):
    """One of the four pin holes a keypad panel has along its foot."""
    return p.get("type") == "ellipse" and p.get("rx") == 1.6 and p.get("ry") == 1.6


# ---- Printers' marks: small pictures a page and a key can both show ---------------------

def _sun(x, y, r, colour=INK):
    out = [ellipse(x, y, r * 0.5, r * 0.5, "#e8b030", line=colour, lw=1.5)]
    for k in range(8):
        a = math.radians(k * 45)
        out.append(line([(x + r * 0.66 * math.cos(a), y + r * 0.66 * math.sin(a)),
                         (x + r * math.cos(a), y + r * math.sin(a))], colour, 2))
    return out


def _moon(x, y, r, colour=INK):
    """A crescent: two curves from horn to horn."""
    d = "M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
        x + r * 0.3, y - r, x - r * 1.3, y - r * 0.9, x - r * 1.3, y + r * 0.9, x + r * 0.3, y + r,
        x - r * 0.5, y + r * 0.5, x - r * 0.5, y - r * 0.5, x + r * 0.3, y - r)
    return [path(d, "#e8d890", line=colour, lw=1.5)]


def _star(x, y, r, colour=INK):
    return [polygon(fixtures.star_points(x, y, r, 5, 0.45), "#e8c040", line=colour, lw=1.5)]


def _crown(x, y, r, colour=INK):
    pts = [(x - r, y + r * 0.6), (x - r, y - r * 0.5), (x - r * 0.5, y), (x, y - r * 0.8), (x + r * 0.5, y),
           (x + r, y - r * 0.5), (x + r, y + r * 0.6)]
    return [polygon(pts, "#d8a838", line=colour, lw=1.5)]


def _heart(x, y, r, colour=INK):
    d = "M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
        x, y + r * 0.9, x - r * 1.3, y, x - r * 0.6, y - r * 1.1, x, y - r * 0.4,
        x + r * 0.6, y - r * 1.1, x + r * 1.3, y, x, y + r * 0.9)
    return [path(d, "#d04848", line=colour, lw=1.5)]


def _quill(x, y, r, colour=INK):
    d = "M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (x - r * 0.8, y + r, x - r * 0.6, y - r * 0.4, x + r * 0.9, y - r,
                                                   x + r * 0.2, y + r * 0.1, x - r * 0.8, y + r)
    return [path(d, "#f4f0e4", line=colour, lw=1.5), line([(x - r * 0.8, y + r), (x + r * 0.5, y - r * 0.6)], colour, 1.2)]


MARKS = {"sun": _sun, "moon": _moon, "star": _star, "crown": _crown, "heart": _heart, "quill": _quill}


# ---- A bookcase whose missing book opens a hidden plate -----------------------------------

@part("secret_shelf", **{"class": REQUIRED, "key": REQUIRED, "shows": REQUIRED, "scale": 1, "inner": "m1",
                         "wood": WOOD})
def secret_shelf(room, e):
    """A low bookcase, 220 x 160, its shelf full but for one dark gap where a
    dashed outline of a spine shows a book is missing (an outline, not the
    book's faint picture, which read as a book to pick up), and under the
    shelf a panel of plain wood with no knob to pull. The
    case's `inner` is the class's clip that `key` (the missing book) starts:
    the book slides into its gap, standing there as a red spine, and the
    panel swings open on a brass plate of round sockets, one for each place
    of token line `shows`, each cut with the Roman number of the token that
    place wants."""
    n = room.namer(e)
    wood = e["wood"]
    want = token_places(e["shows"])
    tl = timing.of(e["class"])
    run = tl.move("stage1")
    W, H = 220, 160
    x0, y0 = -W / 2, -H / 2
    gap = (30, 22)
    base = y0 + 56
    art = [ellipse(0, H / 2, W / 2 + 6, 7, "#00000030"),
           rect(x0, y0, W, H, vgrad(shade(wood, 1.15), shade(wood, 0.8), y0, y0 + H), r=3, line=shade(wood, 0.5),
                lw=2),
           rect(x0 + 9, y0 + 9, W - 18, H - 18, shade(wood, 0.5))]
    art += spine_row(x0 + 11, x0 + W - 11, base, 3, gap=(x0 + 11 + gap[0], gap[1]))
    art.append(rect(x0 + 6, base, W - 12, 6, shade(wood, 1.05), line=shade(wood, 0.5), lw=1))
    # The hidden plate, behind the panel: a socket per place, its token's number in it.
    py = y0 + 108
    plate = [rect(x0 + 14, py - 34, W - 28, 68, vgrad("#e8c870", "#a87c30", py - 34, py + 34), r=5, line="#6a4a10",
                  lw=1.5)]
    step = (W - 40) / len(want)
    numbers = []
    for i, t in enumerate(want):
        cx = x0 + 20 + step * (i + 0.5)
        plate += [ellipse(cx, py - 6, 17, 17, "#8a6420", line="#5a3a08", lw=1),
                  ellipse(cx, py - 6, 14, 14, "#f0dca0"),
                  ellipse(cx, py + 20, 2.5, 2.5, "#6a4a10")]
        numbers.append(clues.engraved(ROMAN[t - 1], cx - 14, py - 6 - 9, 28, 18, 13, "#3a2808"))
    panel_w = W - 22
    panel = still(n("panel"), [rect(0, -36, panel_w, 72, vgrad(shade(wood, 1.2), shade(wood, 0.85), -36, 36), r=3,
                                    line=shade(wood, 0.45), lw=1.5),
                               rect(10, -26, panel_w - 20, 52, None, r=2, line=shade(wood, 0.6), lw=1)])
    gx = x0 + 11 + gap[0]
    # The gap: darker than the case's back, a spine's dashed outline in it
    # with the missing book's star.
    hole = [rect(gx, base - 46, gap[1], 46, shade(wood, 0.32))]
    hole += dashed_rect(gx + 2.5, base - 42, gap[1] - 5, 41, "#e8c870b0", 1.2, 4, 3)
    hole.append(polygon(fixtures.star_points(gx + gap[1] / 2, base - 22, 4, 5, 0.45), None, line="#e8c870b0", lw=0.8))
    spine = [rect(gx + 2, base - 42, gap[1] - 4, 42, vgrad("#d04040", "#7a1a1a", base - 42, base), r=1,
                  line="#4a0a0a", lw=0.8),
             line([(gx + 3.5, base - 36), (gx + gap[1] - 3.5, base - 36)], "#e8c870", 1.5),
             line([(gx + 3.5, base - 8), (gx + gap[1] - 3.5, base - 8)], "#e8c870", 1.5),
             polygon(fixtures.star_points(gx + gap[1] / 2, base - 22, 4, 5, 0.45), "#e8c870")]
    bx, by = gx + gap[1] / 2, base - 14
    book = "item_ob_%d" % e["key"]
    slide = run.at(0.3)
    swing0, swing1 = run.at(0.4), run.at(0.85)
    hinge = x0 + 10
    # The numbers show once the panel stands open: nothing is drawn over them.
    layers = [layer("plate", key(1, [draw(plate)])),
              layer("numbers", key(1, []), key(swing1, [draw(numbers)])),
              layer("panel", key(1, [inst(n("panel"), None, hinge, py)]),
                    key(swing0, [inst(n("panel"), None, hinge, py)], motion=True),
                    key(swing1, [inst(n("panel"), None, hinge, py, scaleX=0.05)])),
              layer("book", key(1, [draw(hole)]),
                    key(run.start, [inst(book, None, bx + 70, by - 6, scaleX=0.42, scaleY=0.42, rotation=20)],
                        motion=True),
                    key(slide - 1, [inst(book, None, bx, by, scaleX=0.12, scaleY=0.7)]),
                    key(slide, [draw(spine)]))]
    clip = symbol(n("shelf"), tl.frames, layers, cls=e["class"])
    case = symbol(n("case"), 1, [layer("art", key(1, [draw(art)])), layer("shelf", key(1, [inst(n("shelf"), e["inner"])]))],
                  actions={1: "stop"})
    return [panel, clip, case], placed(n("case"), e)


# ---- A marble bust that a key in its plinth turns aside -----------------------------------

MARBLE = "#d8d4cc"


def _bust(stone, back=False):
    """A bust, 64 wide, its foot at y 0: shoulders, neck and head, with a
    face (brow, nose, curls) or, turned away, the back of its head."""
    out = [path("M -32 0 Q -30 -30 -10 -34 L 10 -34 Q 30 -30 32 0 Z",
                vgrad(shade(stone, 1.15), shade(stone, 0.78), -34, 0), line=shade(stone, 0.45), lw=1.5),
           rect(-8, -46, 16, 14, shade(stone, 0.9)),
           ellipse(0, -62, 17, 21, vgrad(shade(stone, 1.2), shade(stone, 0.8), -83, -41), line=shade(stone, 0.45),
                   lw=1.5)]
    if back:
        out += [path("M -15 -70 Q 0 -86 15 -70 Q 10 -58 0 -56 Q -10 -58 -15 -70 Z", shade(stone, 0.86)),
                line([(-6, -78), (-4, -60)], shade(stone, 0.6), 1), line([(5, -78), (4, -60)], shade(stone, 0.6), 1)]
    else:
        out += [path("M -15 -72 Q 0 -88 15 -72 Q 8 -78 0 -77 Q -8 -78 -15 -72 Z", shade(stone, 0.8)),
                line([(-9, -64), (-3, -64)], shade(stone, 0.55), 1.2), line([(3, -64), (9, -64)], shade(stone, 0.55), 1.2),
                path("M 0 -63 L -2 -54 L 2 -54", None, line=shade(stone, 0.55), lw=1.2),
                line([(-4, -49), (4, -49)], shade(stone, 0.55), 1.2)]
    return out


def plinth(cx, base, name, stone=MARBLE, w=66, h=130, keyhole=False):
    """A plinth, its name cut in a plate on its front (and, asked, a keyhole under it)."""
    x, top = cx - w / 2, base - h
    out = [ellipse(cx, base, w / 2 + 8, 5, "#00000030"),
           rect(x - 6, top - 10, w + 12, 12, shade(stone, 1.05), r=2, line=shade(stone, 0.45), lw=1.5),
           rect(x, top, w, h - 10, vgrad(shade(stone, 1.1), shade(stone, 0.74), top, base), line=shade(stone, 0.45),
                lw=1.5),
           rect(x - 6, base - 12, w + 12, 12, shade(stone, 0.95), r=2, line=shade(stone, 0.45), lw=1.5),
           line([(x + 6, top + 6), (x + 6, base - 16)], "#ffffff40", 3),
           rect(x + 5, top + 12, w - 10, 22, "#c8a050", r=2, line="#6a4a10", lw=1),
           clues.engraved(name, x + 5, top + 12, w - 10, 22, 14, "#3a2808")]
    if keyhole:
        ky = top + 78
        out += [ellipse(cx, ky, 11, 15, "#c8a050", line="#6a4a10", lw=1),
                ellipse(cx, ky - 4, 3.5, 3.5, "#1a1410"), polygon([(cx - 2.5, ky - 2), (cx + 2.5, ky - 2), (cx + 3.5, ky + 7),
                                                                  (cx - 3.5, ky + 7)], "#1a1410")]
    return out


def bust_on_plinth(cx, base, plate="HOMER", stone=MARBLE):
    """Decoration: a bust on its named plinth."""
    out = plinth(cx, base, plate, stone)
    top = base - 140
    for p in _bust(stone):
        out.append(_move(p, cx, top))
    return out


def _move(p, dx, dy):
    """A copy of primitive `p` moved by (dx, dy), its gradient with it."""
    q = copy.deepcopy(p)
    t = q["type"]
    if t == "rect":
        q["x"] += dx
        q["y"] += dy
    elif t == "ellipse":
        q["cx"] += dx
        q["cy"] += dy
    elif t in ("polygon", "line"):
        pts = q["points"]
        q["points"] = [v + (dx if i % 2 == 0 else dy) for i, v in enumerate(pts)]
    elif t == "path":
        q["d"] = artkit._shift_path(q["d"], dx, dy)
    if "fill" in q and isinstance(q["fill"], dict) and "linear" in q["fill"]:
        a = q["fill"]["linear"]
        q["fill"]["linear"] = [a[0] + dx, a[1] + dy, a[2] + dx, a[3] + dy]
    return q


furniture.FURNITURE["bust_on_plinth"] = bust_on_plinth


def _iron_key(colour="#54575a"):
    """An iron key standing in a keyhole at (0, 0), its bow up; with no
    colour, only its outline, faint: where the key goes."""
    if colour is None:
        return [ellipse(0, -22, 8, 8, None, line="#ffffff70", lw=1.5),
                line([(0, -14), (0, 4)], "#ffffff70", 1.5)]
    return [line([(0, -14), (0, 4)], colour, 4), ellipse(0, -22, 8, 8, None, line=colour, lw=4),
            ellipse(0, -22, 8, 8, None, line="#a8adb4", lw=1.5)]


@part("turning_bust", **{"class": REQUIRED, "key": REQUIRED, "prize": REQUIRED, "scale": 1, "name_plate": "DANTE",
                         "stone": MARBLE, "niche": "#2a1a14"})
def turning_bust(room, e):
    """A bust on a plinth before an arched niche in the wall, 100 x 250: the
    plinth's plate carries `name_plate`, under it a keyhole with `key`'s
    outline. The class's clip, started by the key: the key goes in and turns,
    the bust turns its back and slides a little aside, and in the niche
    behind it, left of the bust's head, hangs `prize`."""
    n = room.namer(e)
    tl = timing.of(e["class"])
    run = tl.move("stage1")
    stone = e["stone"]
    base = 120
    top = base - 130
    niche = [rect(-50, -130, 100, 250),
             path("M -30 -30 L -30 -96 Q 0 -126 30 -96 L 30 -30 Z", vgrad(shade(e["niche"], 1.3), e["niche"], -126, -30),
                  line=shade(e["niche"], 0.6), lw=2),
             ellipse(0, -88, 3, 3, "#8a8a8a")]
    ky = top + 78
    # Turned, the bust moves only as far as bares the prize (hung left in the
    # niche): it stays on its plinth and well clear of the screen's edge.
    slide = 28
    front = still(n("front"), _bust(stone))
    back = still(n("back"), _bust(stone, back=True))
    t0, tm, t1 = run.at(0.3), run.at(0.55), run.at(0.9)
    iron = still(n("iron_key"), _iron_key())
    outline = _iron_key(None)
    layers = [layer("niche", key(1, [draw(niche)])),
              layer("prize", key(1, []), key(t1, [room.pickup(e["prize"], -10, -70, 0.5, 0)])),
              layer("plinth", key(1, [draw(plinth(0, base, e["name_plate"], stone, keyhole=True))])),
              layer("key", key(1, [draw(outline, x=0, y=ky)]),
                    key(run.start, [inst(n("iron_key"), None, 0, ky)], motion=True),
                    key(t0, [inst(n("iron_key"), None, 0, ky, rotation=90)])),
              layer("bust", key(1, [inst(n("front"), None, 0, top)]),
                    key(t0, [inst(n("front"), None, 0, top)], motion=True),
                    key(tm, [inst(n("front"), None, slide / 2, top, scaleX=0.1)]),
                    key(tm + 1, [inst(n("back"), None, slide / 2, top, scaleX=0.1)], motion=True),
                    key(t1, [inst(n("back"), None, slide, top)]))]
    clip = symbol(n("bust"), tl.frames, layers, cls=e["class"])
    return [front, back, iron, clip], placed(n("bust"), e)


# ---- A writing slope whose blank page takes ink ------------------------------------------

@part("ink_page", **{"class": REQUIRED, "key": REQUIRED, "shows": REQUIRED, "marks": REQUIRED, "scale": 1,
                     "wood": "#6a4428"})
def ink_page(room, e):
    """A writing slope, 200 x 130, a blank sheet pinned on it and an empty
    well with `key`'s (the inkwell's) outline. The class's clip, started by
    the inkwell: the inkwell stands in its well, the quill dips, and ink
    spreads over the sheet, bringing up `marks` one by one, each over its
    turn, 1 to 6: the order keypad `shows` takes its keys in."""
    n = room.namer(e)
    tl = timing.of(e["class"])
    run = tl.move("stage1")
    wood = e["wood"]
    order = tables.keypad(e["shows"])["sequence"]
    marks = e["marks"]
    if len(marks) < max(order):
        raise SystemExit("make_rooms: s%d: ink_page needs a mark for each of the %d keys" % (room.n, max(order)))
    art = [ellipse(0, 70, 106, 7, "#00000030"),
           polygon([(-100, 62), (100, 62), (92, -58), (-92, -58)], vgrad(shade(wood, 1.15), shade(wood, 0.8), -58, 62),
                   line=shade(wood, 0.5), lw=2),
           rect(-86, -50, 150, 100, vgrad("#f6eed8", "#e4d8b8", -50, 50), r=2, line="#a89870", lw=1),
           ellipse(-78, -44, 3, 3, BRASS), ellipse(56, -44, 3, 3, BRASS),
           rect(-100, 52, 200, 10, shade(wood, 0.7), r=2),
           ellipse(82, 46, 13, 6, "#1a1410", line=shade(wood, 0.4), lw=1)]
    wx, wy = 82, 30
    layers = [layer("art", key(1, [draw(art)]))]
    step = 150 / len(order)
    ink = run.at(0.3)
    for i, k in enumerate(order):
        x = -86 + step * (i + 0.5)
        mark = still(n("mark%d" % (i + 1)), MARKS[marks[k - 1]](0, -8, 9) +
                     [ellipse(0, 22, 9, 9, "#f0e6cc"), clues.hand(str(i + 1), -9, 13, 18, 18, 14)])
        room.symbols.append(mark)
        t = ink + (run.end - 1 - ink) * i // len(order)
        layers.append(layer("mark%d" % (i + 1), key(1, []),
                            key(t, [inst(mark["name"], None, x, 0, alpha=0)], motion=True),
                            key(min(run.end, t + 3), [inst(mark["name"], None, x, 0)])))
    well = "item_ob_%d" % e["key"]
    layers.append(layer("inkwell", key(1, [_ghost_item(e["key"], wx, wy, 0.42)]),
                        key(run.start, [inst(well, None, wx, wy - 40, scaleX=0.42, scaleY=0.42)], motion=True),
                        key(ink, [inst(well, None, wx, wy, scaleX=0.42, scaleY=0.42)])))
    clip = symbol(n("slope"), tl.frames, layers, cls=e["class"])
    return [clip], placed(n("slope"), e)


# ---- A board of pip tiles, its drawer under them; a desk whose drawer holds its chart -----

def pip_chart(cx, cy, frames, cols=6, cell=22, paper="#fbf6e8", note=None, size=14):
    """A card of squares, one per tile, each with the pips its tile must
    show (a tile's frame f shows f pips): the pattern to set; under it, a
    line in the owner's hand (`note`)."""
    rows = (len(frames) + cols - 1) // cols
    w, h = cols * cell + 12, rows * cell + 12 + (size + 6 if note else 0)
    x0, y0 = cx - w / 2, cy - h / 2
    out = [rect(x0, y0, w, h, paper, r=3, line="#a89870", lw=1)]
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
             4: [(-1, -1), (1, -1), (-1, 1), (1, 1)]}
    for i, f in enumerate(frames):
        x = x0 + 6 + (i % cols) * cell + cell / 2
        y = y0 + 6 + (i // cols) * cell + cell / 2
        out.append(rect(x - cell / 2 + 1.5, y - cell / 2 + 1.5, cell - 3, cell - 3, "#fffaf0", r=3, line=INK, lw=1))
        for dx, dy in spots[f]:
            out.append(ellipse(x + dx * cell * 0.22, y + dy * cell * 0.22, cell * 0.09, cell * 0.09, INK))
    if note:
        out.append(clues.hand(note, x0 + 4, y0 + h - size - 6, w - 8, size + 4, size))
    return out


@part("pip_tile_board", **{"lock": REQUIRED, "class": REQUIRED, "prize": REQUIRED, "size": [160, 130],
                           "wood": "#5a3722", "lock_scale": None, "scale": 1})
def pip_tile_board(room, e):
    """A wooden frame holding tile board `lock` (its tiles step a pip a
    click, and never wrap), and in the frame's foot under the tiles a little drawer:
    the board's m1, of animation `class`, which the solved board starts; it
    slides open on `prize`."""
    n = room.namer(e)
    w, h = e["size"]
    wood = e["wood"]
    tl = timing.of(e["class"])
    run = tl.move("stage1")
    board = copy.deepcopy(locks.class_symbol(e["lock"]))
    board["name"] = n("tiles")
    # The drawer sits in the frame's foot, under the tiles: pulled out, it
    # comes down into the open and covers no row of tiles.
    tiles_foot = max(el["y"] for lay in board["layers"] for kf in lay["keyframes"] for el in kf["elements"]
                     if el.get("name", "").startswith("b") and "symbol" in el) + 36
    for lay in board["layers"]:
        for kf in lay["keyframes"]:
            for el in kf["elements"]:
                if el.get("name") == "m1":
                    el["y"] = tiles_foot + 26
    lw, lh, lcx, lcy = locks.size_of(board)
    s = e["lock_scale"] or round(min((w - 16) / lw, (h - 16) / lh), 3)
    dw, dh = 120, 48
    front = still(n("front"), [rect(-dw / 2, -dh / 2, dw, dh, vgrad(shade(wood, 1.3), shade(wood, 0.9), -dh / 2, dh / 2),
                                    r=4, line=shade(wood, 0.5), lw=2),
                               rect(-22, -5, 44, 10, vgrad("#fff0b0", "#b08420", -5, 5), r=5, line="#6a4a10", lw=1.5)])
    inside = [rect(-dw / 2, -dh / 2, dw, dh + 30, vgrad("#2a1a0e", "#4a2e18", -dh / 2, dh / 2 + 30), r=3,
                   line="#1a1008", lw=2)]
    out_at = run.at(0.6)
    drawer = symbol(n("drawer"), tl.frames, [
        layer("inside", key(1, []), key(run.start, [draw(inside)])),
        layer("prize", key(1, []), key(out_at, [room.pickup(e["prize"], 0, 6, 0.8, -12)])),
        layer("front", key(1, [inst(n("front"), None, 0, 0)]), key(run.start, [inst(n("front"), None, 0, 0)], motion=True),
              key(out_at, [inst(n("front"), None, 0, 44, scaleX=1.08, scaleY=1.08)]))], cls=e["class"])
    for lay in board["layers"]:
        for kf in lay["keyframes"]:
            for el in kf["elements"]:
                if el.get("name") == "m1":
                    el["symbol"] = drawer["name"]
    frame = [ellipse(0, h / 2 + 4, w / 2 + 6, 6, "#00000030"),
             rect(-w / 2, -h / 2, w, h, vgrad(shade(wood, 1.15), shade(wood, 0.8), -h / 2, h / 2), r=6,
                  line=shade(wood, 0.45), lw=2)]
    case = symbol(n("case"), 1, [layer("frame", key(1, [draw(frame)])),
                                 layer("tiles", key(1, [inst(board["name"], None, -lcx * s, -lcy * s, scaleX=s,
                                                             scaleY=s)]))], actions={1: "stop"})
    return [front, drawer, board, case], placed(n("case"), e)


@part("chart_desk", **{"class": REQUIRED, "holds": [], "tint": "#6a4428", "scale": 1, "inner": "m1"})
def chart_desk(room, e):
    """A writing desk, 170 wide, with one deep drawer: the board's `inner`
    clip, of tap clip `class`, so a tap on the drawer front (its m1) or a
    rule slides it out; in it lie `holds`, shown once it is out (a card
    about 110 x 60 fits)."""
    n = room.namer(e)
    wood = e["tint"]
    tl = timing.of(e["class"])
    run = tl.move()
    w = 170
    front = still(n("front"), [fixtures.wood(-62, -24, 124, 48, shade(wood, 1.1), r=4),
                               rect(-22, -5, 44, 10, vgrad("#fff0b0", "#b08420", -5, 5), r=5, line="#6a4a10", lw=1.5)])
    box = still(n("box"), [rect(-62, -40, 124, 80, vgrad("#3a2616", "#5a3a20", -40, 40), r=3, line="#1a1008", lw=2)])
    desk = [rect(-w / 2 - 6, -40, w + 12, 138),
            ellipse(0, 80, w / 2 + 6, 8, "#00000030"),
            fixtures.wood(-w / 2 + 6, -10, 12, 90, shade(wood, 0.8), r=2),
            fixtures.wood(w / 2 - 18, -10, 12, 90, shade(wood, 0.8), r=2),
            fixtures.wood(-w / 2 + 8, -14, w - 16, 56, shade(wood, 0.9), r=3),
            rect(-64, -4, 128, 48, "#1a1008", r=3),
            fixtures.wood(-w / 2, -26, w, 14, shade(wood, 1.2), r=3)]
    things = []
    for t in e["holds"]:
        things += room.thing(t, e["name"])
    drawer = symbol(n("desk"), tl.frames, [
        layer("desk", key(1, [draw(desk)])),
        layer("box", key(1, []), key(run.start, [inst(n("box"), None, 0, 20)], motion=True),
              key(run.end, [inst(n("box"), None, 0, 30, scaleX=1.12, scaleY=1.12)])),
        layer("things", key(1, []), key(run.end, things)),
        layer("front", key(1, [inst(n("front"), "m1", 0, 20)]),
              key(run.start, [inst(n("front"), "m1", 0, 20)], motion=True),
              key(run.end, [inst(n("front"), "m1", 0, 86, scaleX=1.12, scaleY=1.12)]))], cls=e["class"])
    case = symbol(n("case"), 1, [layer("desk", key(1, [inst(n("desk"), e["inner"])]))], actions={1: "stop"})
    return [front, box, drawer, case], placed(n("case"), e)


@clue("pip_chart")
def _pip_chart(entry, x, y):
    """Tile board `lock`'s pattern, drawn as pips on a card."""
    row = tables.special("tileBoard")
    if row["class"] != entry["lock"]:
        raise SystemExit("make_rooms: pip_chart draws the tile board's pattern; %r is no tile board" % entry["lock"])
    return pip_chart(x, y, row["targets"], cell=entry.get("cell", 22), note=entry.get("note"),
                     size=entry.get("size", 14))


# ---- A scribe's lectern: a scroll it writes on, then a letter it posts -------------------

PAPER = "#f6eed8"


def _envelope(paper="#f4ecd8"):
    """A sealed envelope, 36 x 22, its flap's two lines and a red seal; with
    no paper, only its outline, faint: where the letter goes."""
    if paper is None:
        return [rect(-18, -11, 36, 22, None, r=2, line="#ffffff80", lw=1.5),
                line([(-18, -11), (0, 2), (18, -11)], "#ffffff80", 1.2)]
    return [rect(-18, -11, 36, 22, paper, r=2, line="#8a7a5a", lw=1.2),
            line([(-18, -11), (0, 2), (18, -11)], "#8a7a5a", 1.2), ellipse(0, 2, 4, 4, "#c03030")]


@part("scribe_lectern", **{"class": REQUIRED, "key": REQUIRED, "nested": REQUIRED, "then": REQUIRED,
                           "prize": REQUIRED, "message": ["Now", "post", "the", "letter."],
                           "scale": 1, "wood": "#5a3722", "inner": "m1"})
def scribe_lectern(room, e):
    """A brass-trimmed lectern, 200 x 140, two rollers at its top, a
    scroll's outline on the left one, and a letter box's slot in its front.
    `key` is two items, the scroll and the letter. Frame 1's `inner` is the
    clip of animation `class` that the scroll starts: the scroll is set on the rollers and unrolls, and a
    quill arm (the clip of nested animation `nested`, shown halfway) writes
    `message` on it a word at a time; at its end the lectern turns to frame
    2, the written sheet now shown with the letter's outline at the slot.
    Frame 2's `inner` is the clip of animation `then` that the letter
    starts: it goes into the slot and the drawer under it slides out on
    `prize`."""
    n = room.namer(e)
    wood = e["wood"]
    if not isinstance(e["key"], list) or len(e["key"]) != 2:
        raise SystemExit("make_rooms: s%d: scribe_lectern's key is two items: the scroll and the letter" % room.n)
    scroll_item, letter_item = e["key"]
    first, then = timing.of(e["class"]), timing.of(e["then"]["class"])
    nested = next(r for r in tables.nested_animations() if r["class"] == e["nested"]["class"])
    run = first.move("stage1")
    body = [rect(-100, -70, 200, 150),
            ellipse(0, 78, 104, 6, "#00000030"),
            rect(-96, -40, 192, 116, vgrad(shade(wood, 1.15), shade(wood, 0.8), -40, 76), r=5, line=shade(wood, 0.45),
                 lw=2),
            rect(-90, -34, 180, 6, BRASS, r=2),
            rect(-40, 24, 80, 10, "#1a1410", r=3, line="#c8a050", lw=2),
            rect(-56, 42, 112, 30, shade(wood, 1.05), r=3, line=shade(wood, 0.5), lw=1.5),
            rect(-14, 54, 28, 7, vgrad("#fff0b0", "#b08420", 54, 61), r=3, line="#6a4a10", lw=1)]
    rollers = [rect(-86, -62, 12, 30, vgrad("#f0d070", "#a87c20", -62, -32), r=5, line="#6a4a10", lw=1),
               rect(74, -62, 12, 30, vgrad("#f0d070", "#a87c20", -62, -32), r=5, line="#6a4a10", lw=1)]
    sheet_w = 144
    # The sheet is as tall as its line of words and ends above the slot, which stays whole in view.
    sheet = still(n("sheet"), [rect(0, -26, sheet_w, 42, vgrad(PAPER, "#e4d8b8", -26, 16), line="#a89870", lw=1)])
    words = e["message"]
    size = 11
    widths = [clues.hand_width(w, size) + 4 for w in words]
    gap = (sheet_w - 8 - sum(widths)) / max(1, len(words) - 1)
    if gap < 2:
        raise SystemExit("make_rooms: s%d: scribe_lectern's message is too long for its sheet" % room.n)
    centres, x = [], -sheet_w / 2 + 4
    for wd in widths:
        centres.append(x + wd / 2)
        x += wd + gap
    word_syms = []
    last = nested["last"]
    for i, w in enumerate(words):
        wd = widths[i]
        # Each word on its own strip of the sheet, shaded as the sheet is there.
        word_syms.append(still(n("word%d" % (i + 1)), [rect(-wd / 2, -10, wd, 20, vgrad(PAPER, "#e4d8b8", -26, 16)),
                                                       clues.hand(w, -wd / 2, -10, wd, 20, size)]))
    # The quill arm: it writes each word in turn over the nested clip's frames. Its shaft is
    # short and low, so it stays on the sheet under the brass rail.
    quill = still(n("quill"), [line([(0, 0), (24, -14)], "#8a8a8a", 3)] + _quill(4, -6, 10))
    arm_layers = []
    for i in range(len(words)):
        at = 1 + (last - 4) * (i + 1) // len(words)
        arm_layers.append(layer("word%d" % (i + 1), key(1, []),
                                key(at, [inst(word_syms[i]["name"], None, centres[i], 0)])))
    qkeys = [key(1, [inst(quill["name"], None, centres[0] - widths[0] / 2, 4)], motion=True)]
    for i, x in enumerate(centres):
        at = 1 + (last - 4) * (i + 1) // len(words)
        qkeys.append(key(at, [inst(quill["name"], None, x + widths[i] / 2, 4)], motion=i < len(centres) - 1))
    # At rest it lifts off the last word's end, still over the sheet.
    qkeys.append(key(last, [inst(quill["name"], None, centres[-1] + widths[-1] / 2, 0)]))
    arm_layers.append(layer("quill", *qkeys))
    arm = symbol(n("arm"), last, arm_layers, cls=e["nested"]["class"])
    # Frame 1's clip: the scroll set and unrolled, the arm shown at its middle.
    roll_in, unrolled = run.at(0.15), run.at(0.44)
    show_arm = min(run.end - last, unrolled + 1)
    scroll = "item_ob_%d" % scroll_item
    sheet_x = -sheet_w / 2
    written = [inst(word_syms[i]["name"], None, centres[i], -2) for i in range(len(words))]
    clip1 = symbol(n("scroll"), first.frames, [
        layer("rollers", key(1, [draw(rollers)])),
        layer("sheet", key(1, []), key(roll_in, [inst(n("sheet"), None, sheet_x, -2, scaleX=0.05)], motion=True),
              key(unrolled, [inst(n("sheet"), None, sheet_x, -2)])),
        # The scroll's outline lies on the lectern's top inside the left roller, clear of its post.
        layer("scroll", key(1, [_ghost_item(scroll_item, -54, -46, 0.5)]),
              key(run.start, [inst(scroll, None, -20, -90, scaleX=0.5, scaleY=0.5)], motion=True),
              key(roll_in, [inst(scroll, None, -54, -46, scaleX=0.5, scaleY=0.5)]),
              key(unrolled, [])),
        layer("arm", key(1, []), key(show_arm, [inst(arm["name"], None, 0, -2)]), key(run.end, written))],
        cls=e["class"])
    # Frame 2's clip: the letter into the slot, the drawer out on the prize.
    go = then.move("stage1")
    posted, opened = go.at(0.45), go.at(0.9)
    env = still(n("envelope"), _envelope())
    env_ghost = _envelope(None)
    front = still(n("front"), [rect(-56, -15, 112, 30, shade(wood, 1.05), r=3, line=shade(wood, 0.5), lw=1.5),
                               rect(-14, -3, 28, 7, vgrad("#fff0b0", "#b08420", -3, 4), r=3, line="#6a4a10", lw=1)])
    clip2 = symbol(n("post"), then.frames, [
        layer("written", key(1, [inst(n("sheet"), None, sheet_x, -2)] + written + [draw(rollers)])),
        layer("box", key(1, []), key(posted, [draw([rect(-56, 42, 112, 34, "#2a1a0e", r=3, line="#1a1008", lw=1.5)])])),
        layer("prize", key(1, []), key(opened, [room.pickup(e["prize"], 0, 64, 0.5, -12)])),
        layer("front", key(1, [draw([rect(-56, 42, 112, 30, PAPER + "00")])]),
              key(posted, [inst(n("front"), None, 0, 57)], motion=True),
              key(opened, [inst(n("front"), None, 0, 92, scaleX=1.1, scaleY=1.1)])),
        layer("letter", key(1, [draw(env_ghost, x=0, y=30)]),
              key(go.start, [inst(env["name"], None, 0, 2)], motion=True),
              key(posted, [inst(env["name"], None, 0, 29, scaleY=0.1)]), key(posted + 1, []))],
        cls=e["then"]["class"])
    lectern = symbol(n("lectern"), 2, [layer("body", key(1, [draw(body)])),
                                       layer("clip", key(1, [inst(clip1["name"], e["inner"])]),
                                             key(2, [inst(clip2["name"], e["inner"])]))],
                     actions={1: "stop", 2: "stop"})
    return [sheet, quill, front, env] + word_syms + [arm, clip1, clip2, lectern], placed(n("lectern"), e)
