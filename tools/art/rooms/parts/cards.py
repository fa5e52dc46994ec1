"""Clue drawings and wall pieces a record places by name: a note of a lock's
digits in rows, a pinned map of a path puzzle's route, a watch-shaped recess,
a card with a puzzle's rule, a chalkboard, and a brick wall's joints."""

import math

from artkit import draw, ellipse, key, layer, line, path, polygon, rect, shade, symbol, text, vgrad
from builder import clue, clue_prims
import clues
from fixtures import star_points
import furniture
import locks
from parts import REQUIRED, part, placed

INK = clues.INK


@clue("code_rows")
def code_rows(entry, x, y):
    """A note with a dial lock's digits in rows, as its dials stand (`per_row` a row)."""
    form, values = clues.lock_code(entry["lock"])
    if form != "digits":
        raise SystemExit("make_rooms: code_rows needs a lock of digit dials, not %s" % entry["lock"])
    per = entry.get("per_row", 4)
    rows = [values[i:i + per] for i in range(0, len(values), per)]
    size = entry.get("size", 22)
    step = size * 1.25
    w = per * step + 26
    h = len(rows) * size * 1.45 + 18
    paper = entry.get("paper", "#fff5b0")
    x0, y0 = x - w / 2, y - h / 2
    out = [rect(x0 + 2, y0 + 3, w, h, "#00000038", r=3),
           rect(x0, y0, w, h, vgrad(paper, shade(paper, 0.88), y0, y0 + h), r=3, line=shade(paper, 0.55), lw=1.5)]
    for j, row in enumerate(rows):
        ry = y0 + 9 + j * size * 1.45
        for i, v in enumerate(row):
            out.append(clues.hand(str(v), x0 + 13 + i * step, ry, step, size * 1.45, size, INK))
    return out


def _spots(cls):
    """The spots h1, h2, ... of a path puzzle's art, in order: (x, y) each."""
    found = {}
    for lay in locks.class_symbol(cls)["layers"]:
        for k in lay["keyframes"]:
            if k["frame"] != 1:
                continue
            for e in k["elements"]:
                n = e.get("name") or ""
                if n.startswith("h") and n[1:].isdigit():
                    found[int(n[1:])] = (e.get("x", 0), e.get("y", 0))
    return [found[i] for i in sorted(found)]


@clue("route_map")
def route_map(entry, x, y):
    """A pinned map of a path puzzle's route: the spots as the puzzle draws
    them, a dashed trail from the red start to the star, an arrow on every leg."""
    pts = _spots(entry["lock"])
    k = entry.get("scale", 0.5)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    at = [(x + (px - cx) * k, y + (py - cy) * k) for px, py in pts]
    w = (max(xs) - min(xs)) * k + 56
    h = (max(ys) - min(ys)) * k + 56
    x0, y0 = x - w / 2, y - h / 2
    paper = "#f3e2b8"
    out = [rect(x0 + 3, y0 + 4, w, h, "#00000040", r=3),
           rect(x0, y0, w, h, vgrad(paper, shade(paper, 0.86), y0, y0 + h), r=3, line="#8a6a3a", lw=2),
           rect(x0 + 5, y0 + 5, w - 10, h - 10, None, r=2, line="#b08a5a", lw=1),
           # A brass pin: a red one would read as the route's red start.
           ellipse(x0 + w / 2, y0 + 4, 4, 4, "#d8b04a", line="#6a4a10", lw=1)]
    for (ax, ay), (bx, by) in zip(at, at[1:]):
        out += clues.arrow(ax, ay, bx + (ax - bx) * 0.28, by + (ay - by) * 0.28, "#7a3a1a", 3)
    for i, (px, py) in enumerate(at):
        if i == 0:
            out.append(ellipse(px, py, 7, 7, "#e0464e", line="#6a1a1a", lw=1.5))
        elif i == len(at) - 1:
            out.append(polygon(star_points(px, py, 10, 5, 0.45), "#f2cf3a", line="#8a5a10", lw=1.5))
        else:
            out.append(ellipse(px, py, 3.5, 3.5, "#7a3a1a"))
    return out


@clue("watch_recess")
def watch_recess(entry, x, y):
    """The recess cut in the cabinet's door in the shape of a pocket watch:
    a round hollow, the crown's notch above it and the bow's loop on top, with
    no marks around it, so it reads as the watch's outline and not as a dial."""
    r = entry.get("size", 16)
    hollow, edge, lit = "#1a1008", "#3a2410", "#8a6a44"
    crown_y = y - r - 6
    bow_y = crown_y - 9
    out = [ellipse(x, bow_y, 8, 7, None, line=edge, lw=5),  # the bow's loop, cut round
           ellipse(x, bow_y, 8, 7, None, line=hollow, lw=3),
           rect(x - 6, crown_y - 3, 12, 9, hollow, r=2, line=edge, lw=1.5),  # the crown's notch
           rect(x - 3, y - r - 2, 6, 5, hollow),  # the stem, joining crown and case
           ellipse(x, y, r + 3, r + 3, edge),
           ellipse(x, y, r, r, hollow),
           # light catching the hollow's lower rim: it is cut into the door
           path("M %g %g Q %g %g %g %g" % (x - r * 0.8, y + r * 0.55, x, y + r * 1.25, x + r * 0.8, y + r * 0.55), None,
                line=lit, lw=1.5)]
    return out


@clue("tag")
def tag(entry, x, y):
    """A small paper tag tucked on a fixture, its `lines` in the hand, as wide
    as its longest line: a word on why a lock waits, read up close."""
    return clues.paper_tag(entry["lines"], x, y, entry.get("size", 14), entry.get("paper", "#f6eed6"))


@clue("rule_card")
def rule_card(entry, x, y):
    """A card on the wall with a puzzle's rule in the record's words, 14 px or more."""
    lines = entry["lines"]
    size = entry.get("size", 14)
    w = entry.get("width", 150)
    h = len(lines) * (size + 5) + 14
    out = [rect(x - w / 2 + 2, y - h / 2 + 3, w, h, "#00000038", r=4),
           rect(x - w / 2, y - h / 2, w, h, vgrad("#fbf6e8", "#e8dcc0", y - h / 2, y + h / 2), r=4, line="#8a7a5a", lw=1.5)]
    for i, s in enumerate(lines):
        out.append(clues.hand(s, x - w / 2 + 4, y - h / 2 + 7 + i * (size + 5), w - 8, size + 4, size, INK))
    return out


@clue("chalkboard")
def chalkboard(entry, x, y):
    """A small blackboard with a lock's code chalked on it."""
    _, values = clues.lock_code(entry["lock"])
    s = clues.digits_text(values, entry.get("sep", " "))
    size = entry.get("size", 22)
    w = clues.hand_width(s, size) + 40
    h = size * 2.2
    return [rect(x - w / 2 + 3, y - h / 2 + 4, w, h, "#00000040", r=4),
            rect(x - w / 2, y - h / 2, w, h, vgrad("#8a6a3a", "#5a4020", y - h / 2, y + h / 2), r=4, line="#3a2410",
                 lw=2),
            rect(x - w / 2 + 6, y - h / 2 + 6, w - 12, h - 12, vgrad("#2e4a3a", "#22382c", y - h / 2, y + h / 2), r=2),
            clues.hand(s, x - w / 2, y - h / 2 + 2, w, h - 4, size, "#f0f0e8")]


@clue("pencil_chart")
def pencil_chart(entry, x, y):
    """A pinned sheet of a switch lock's switches as pencilled rings, the ones
    to press shaded, under a heading in the record's words (`heading`)."""
    form, values = clues.lock_code(entry["lock"])
    if form != "toggles":
        raise SystemExit("make_rooms: pencil_chart needs a lock of switches, not %s" % entry["lock"])
    return clues.pencil_chart(x, y, values, step=entry.get("step", 28), r=entry.get("ring", 10),
                              heading=entry.get("heading"), size=entry.get("size", 16))


@clue("dominoes")
def dominoes(entry, x, y):
    """Dominoes laid out in rows as a dial lock's digits stand: count the pips
    of each half (a blank half a nought)."""
    form, values = clues.lock_code(entry["lock"])
    if form != "digits" or max(values) > 6:
        raise SystemExit("make_rooms: dominoes show digits 0 to 6, not the code of %s" % entry["lock"])
    return clues.dominoes(x, y, values, entry.get("per_row", 4), entry.get("half", 22))


@clue("abacus")
def abacus(entry, x, y):
    """An upright abacus on the wall: each wire a dial, left to right, its
    digit the beads pushed up."""
    form, values = clues.lock_code(entry["lock"])
    if form != "digits":
        raise SystemExit("make_rooms: an abacus counts digits, not the code of %s" % entry["lock"])
    return clues.abacus(x, y, values, entry.get("beads", 9), entry.get("bead", 6.5), rest=entry.get("rest"),
                        caption=entry.get("caption"), caption_size=entry.get("caption_size", 9))


@part("clue_board", clue=REQUIRED, size=[140, 120])
def clue_board(room, e):
    """A clue that hangs on the wall as a board of its own: named board1..board10,
    a tap anywhere on it (`size`, centred on `at`) zooms it, so small detail
    (an abacus's beads, a chart's rings) is read up close. `clue` is a clue
    entry as in [[clue]], its `at` an offset from the board's centre."""
    name = room.name(e["name"])
    w, h = e["size"]
    cx, cy = e["clue"].get("at", [0, 0])
    prims = clue_prims(e["clue"], cx, cy)
    sym = symbol(name, 1, [layer("pad", key(1, [draw([rect(-w / 2, -h / 2, w, h)])])),
                           layer("art", key(1, [draw(prims)]))], actions={1: "stop"})
    return [sym], placed(name, e)


def brick_joints(color, top=76, bottom=470, course=28, brick=60, width=1.5, frame=(148, 158, 332, 478)):
    """A brick wall's mortar joints drawn as one path, around the door frame:
    the look of the shell's brick pattern in a fraction of the level file."""
    fx0, fy0, fx1, fy1 = frame
    d = []
    for j, y in enumerate(range(top, bottom, course)):
        y1 = min(y + course, bottom)
        if fy0 <= y <= fy1:
            d.append("M 0 %d L %d %d M %d %d L 480 %d" % (y, fx0, y, fx1, y, y))
        else:
            d.append("M 0 %d L 480 %d" % (y, y))
        for x in range(brick // 2 if j % 2 else 0, 480, brick):
            if fx0 <= x <= fx1 and y1 > fy0:
                if y < fy0:
                    d.append("M %d %d L %d %d" % (x, y, x, fy0))
                continue
            d.append("M %d %d L %d %d" % (x, y, x, y1))
    return [path(" ".join(d), None, line=color, lw=width)]


furniture.FURNITURE["brick_joints"] = brick_joints
