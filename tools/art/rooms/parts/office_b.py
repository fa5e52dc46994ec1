"""The office, second set: a lock box whose dials carry marks (colours,
numerals, words) that a clue in the room refers to, a wall calendar with a
deadline circled, a roll-down screen whose slide is a bar chart, a supply
locker with rusted hinges, a panel held by cross-head screws over a terminal
strip, a desk meter whose needle four buttons swing, and a slide puzzle of
colour wheel pieces.

Codes are drawn from the locks' own targets (clues.lock_code); the meter's
angles come from its class's row, so its digits sit where its needle stops.
"""

import calendar
import math

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, shadow, symbol, text, vgrad
from builder import clue
import clues
import fixtures
import furniture
import locks
from parts import REQUIRED, part, placed, still
import tables
import timing

INK = clues.INK
# The colours that tie a dial to what tells its digit: a wire, a button.
MARK_COLOURS = ["#e0464e", "#f2cf3a", "#47c26e", "#3f86e0", "#9a5ad8", "#f08a2c", "#e46aa8", "#2ab0b0"]
MARK_NAMES = ["red", "yellow", "green", "blue", "violet", "orange", "pink", "teal"]
# How far a lock style's body reaches past its dials, above them.
BODY_MARGIN = {"suitcase": 12, "plate": 16, "safe_dial": 20, "padlock": 22, "keypad_panel": 6}


# ---- A lock box whose dials carry marks ------------------------------------------------

def _dials(sym):
    """(x, y) of each dial b1, b2, ... of a lock symbol, on frame 1."""
    lay = next((l for l in sym["layers"] if l["name"] == "dials"), None)
    if lay is None:
        raise SystemExit("make_rooms: %s has no dials to mark" % sym["name"])
    out = {}
    for el in lay["keyframes"][0]["elements"]:
        n = el.get("name") or ""
        if n.startswith("b") and n[1:].isdigit():
            out[int(n[1:])] = (el.get("x", 0), el.get("y", 0))
    return [out[k] for k in sorted(out)]


def _mark_prims(dials, margin, labels, dots, room_n):
    """Marks above a lock's body: a small enamel plate over each group of
    dials with its words (`labels`), or a coloured spot over each dial."""
    hx, hy = locks.PART_HALF["lock_dial"]
    top = min(y for _, y in dials) - hy - margin
    out = []
    for lab in labels:
        ks = lab["dials"]
        if not ks or any(not 1 <= k <= len(dials) for k in ks):
            raise SystemExit("make_rooms: s%d: a label marks dials 1 to %d, not %r" % (room_n, len(dials), ks))
        xs = [dials[k - 1][0] for k in ks]
        x0, x1 = min(xs) - hx + 4, max(xs) + hx - 4
        y0 = top - 30
        out += [rect(x0 + 1, y0 + 2, x1 - x0, 26, "#00000040", r=5),
                rect(x0, y0, x1 - x0, 26, vgrad("#f6f2e8", "#d8d2c0", y0, y0 + 26), r=5, line="#5a5448", lw=1.5),
                clues.engraved(lab["text"], x0, y0 + 1, x1 - x0, 24, 17, INK)]
    if dots:
        for i, (x, _) in enumerate(dials):
            c = MARK_COLOURS[i % len(MARK_COLOURS)]
            out += [ellipse(x, top - 15, 13, 13, "#f6f2e8", line="#5a5448", lw=1.5),
                    ellipse(x, top - 15, 9, 9, vgrad(shade(c, 1.2), shade(c, 0.8), top - 24, top - 6),
                            line=shade(c, 0.5), lw=1.2)]
    return out


@part("dial_box", **{"lock": REQUIRED, "box": "box", "size": [120, 90], "tint": None, "prize": None,
                     "lock_at": [0, 0], "lock_scale": None, "lock_style": None, "lock_tint": None, "frames": 12,
                     "front": [], "holds": [], "labels": [], "dots": False, "scale": 1, "inside": None})
def dial_box(room, e):
    """A fixture of opening kind `box` with dial lock `lock` on it, built as
    any lock fixture, and marks over the dials the room's clue refers to:
    `labels` ({ dials = [1, 2], text = "MONTH" }, a plate over those dials)
    or `dots` (a coloured spot over each dial: red, yellow, green, blue, ...).
    A safe's `inside` is as the opening kind's."""
    import builder as kit
    if not e["labels"] and not e["dots"]:
        raise SystemExit("make_rooms: s%d: dial_box %r marks nothing: give labels or dots" % (room.n, e["name"]))
    inner = {k: v for k, v in e.items() if v is not None and k not in ("box", "labels", "dots")}
    if e["scale"] == 1:
        inner.pop("scale")
    inner["kind"] = e["box"]
    syms, el = kit.build_board(room, inner, e["name"])
    sym = next(s for s in syms if s["name"] == room.name(e["name"]) + "_lock")
    style = locks.style_for(e["box"], e["lock"], e["lock_style"])
    marks = _mark_prims(_dials(sym), BODY_MARGIN.get(style, 16), e["labels"], e["dots"], room.n)
    keys = [key(1, [draw(marks)])]
    if sym.get("frames", 1) >= 2:
        keys.append(key(2, []))
    # Under the dials' layer, so a tap on a dial is the dial's.
    at = next(i for i, l in enumerate(sym["layers"]) if l["name"] == "dials")
    sym["layers"].insert(at, layer("marks", *keys))
    return syms, el


# ---- A wall calendar with its deadline circled ---------------------------------------------

@clue("deadline_calendar")
def deadline_calendar(entry, x, y):
    """A month's page on the wall, read as MM DD: the month's name over its
    days, the day of the deadline ringed in red. The lock's four digits are
    the month's number and the day's."""
    form, v = clues.lock_code(entry["lock"])
    if form != "digits" or len(v) != 4:
        raise SystemExit("make_rooms: deadline_calendar needs a lock of four digit dials, not %s" % entry["lock"])
    month, day = v[0] * 10 + v[1], v[2] * 10 + v[3]
    year = entry.get("year", 2025)
    if not 1 <= month <= 12 or not 1 <= day <= calendar.monthrange(year, month)[1]:
        raise SystemExit("make_rooms: deadline_calendar: %02d %02d is no day of the year" % (month, day))
    first, days = calendar.monthrange(year, month)
    weeks = (first + days + 6) // 7
    w, cw, rh = 132, 122 / 7, 19
    h = 66 + weeks * rh + 8
    x0, y0 = x - w / 2, y - h / 2
    sheet = rect(x0, y0, w, h, vgrad("#fbfaf4", "#e8e6dc", y0, y0 + h), r=2, line="#8a8a80", lw=1.5)
    out = [line([(x - 20, y0 - 14), (x, y0 - 24), (x + 20, y0 - 14)], "#5a5a60", 1.5),
           ellipse(x, y0 - 24, 3, 3, "#3a3a40"),
           shadow(sheet, 3, 4, "30"), sheet,
           rect(x0, y0, w, 10, "#3a3e4a", r=2)]
    out += [ellipse(x0 + 14 + i * 15, y0 + 5, 2.5, 2.5, "#c8ccd4") for i in range(8)]
    out += [rect(x0 + 4, y0 + 14, w - 8, 26, "#c8443a", r=2),
            clues.engraved(calendar.month_name[month].upper(), x0 + 4, y0 + 15, w - 8, 24, 17, "#fbf6ec")]
    gy = y0 + 46
    for i, d in enumerate("MTWTFSS"):
        out.append(dict(clues.engraved(d, x0 + 5 + i * cw, gy, cw, 12, 9, "#6a6a70"), decor=True))
    for d in range(1, days + 1):
        cell = first + d - 1
        cx, cy = x0 + 5 + (cell % 7 + 0.5) * cw, gy + 20 + (cell // 7 + 0.5) * rh
        if d != day:
            out.append(dict(clues.engraved(str(d), cx - cw / 2, cy - 7, cw, 14, 9, "#4a4a50"), decor=True))
            continue
        # The deadline: ringed in red pen inside its own square, its number
        # big enough to read from the door.
        rx, ry = cw / 2 - 0.6, rh / 2 - 0.4
        ring = "M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g" % (
            cx - rx, cy, cx - rx, cy - ry * 1.3, cx + rx, cy - ry * 1.3, cx + rx, cy,
            cx + rx, cy + ry * 1.3, cx - rx * 0.9, cy + ry * 1.25, cx - rx + 1, cy - 2)
        out += [rect(cx - rx, cy - ry, 2 * rx, 2 * ry, "#fff2a8"), path(ring, None, line="#d02a2a", lw=2.2),
                clues.hand(str(day), cx - rx, cy - ry, 2 * rx, 2 * ry, 14, "#b02020")]
    tag_y = y0 + h - 4
    out += [rect(x - 44, tag_y, 88, 24, "#fff5b0", r=2, line="#b8a860", lw=1),
            clues.hand("deadline!", x - 44, tag_y, 88, 24, 15, "#b02020")]
    return out


# ---- A roll-down screen whose slide is a bar chart ---------------------------------------------

def _chart(values, w, h, title):
    """A projected slide: a bar chart of `values` (0 to 9) on a ruled scale,
    each bar numbered under it, the title over it."""
    x0, y0 = -w / 2, 0
    out = [rect(x0, y0, w, h, "#fbfaf6")]
    out.append(clues.engraved(title, x0, y0 + 4, w, 20, 15, "#2a3a5a"))
    left, right, top, base = x0 + 22, x0 + w - 8, y0 + 30, y0 + h - 22
    unit = (base - top) / 9
    for k in range(10):
        yk = base - k * unit
        out.append(line([(left, yk), (right, yk)], "#c8d0dc" if k else "#4a5468", 0.8 if k else 1.4))
        out.append(dict(clues.engraved(str(k), x0 + 2, yk - 6, 18, 12, 9, "#4a5468"), decor=True))
    step = (right - left) / len(values)
    for i, v in enumerate(values):
        bx = left + i * step + step * 0.18
        bw = step * 0.64
        if v:
            c = ("#3a6ab0", "#e09a30")[i % 2]
            out.append(rect(bx, base - v * unit, bw, v * unit, vgrad(shade(c, 1.15), shade(c, 0.85), base - v * unit,
                                                                     base), line=shade(c, 0.6), lw=1))
        out.append(dict(clues.engraved(str(i + 1), bx - 2, base + 3, bw + 4, 14, 9, "#2a3a5a"), decor=True))
    return out


@part("roll_screen", **{"class": REQUIRED, "shows": REQUIRED, "title": "SALES BY DESK", "scale": 1, "low": 0})
def roll_screen(room, e):
    """A projection screen, 180 x 190, the class's own clip. Rolled up in its
    case at first, an eye on the case for the remote; the movement lowers it,
    the projector above throws its light on it and the slide comes up: a bar
    chart, one bar a dial of lock `shows`, its height the digit. All of it hangs `low` px below the clip's middle,
    where the zoom centres it."""
    n = room.namer(e)
    tl = timing.of(e["class"])
    run = tl.move()
    _, values = clues.lock_code(e["shows"])
    if max(values) > 9:
        raise SystemExit("make_rooms: s%d: roll_screen charts digits 0 to 9" % room.n)
    w, h = 156, 158
    # Everything hangs `low` px below the clip's own middle, so the zoomed
    # screen, centred on that middle, sits clear of the close button at the
    # top right.
    oy = e["low"]
    case = [rect(-90, -95 + oy, 180, 190),
            rect(-84, -96 + oy, 168, 16, vgrad("#e8eaee", "#9aa0aa", -96 + oy, -80 + oy), r=6, line="#4a4e58", lw=1.5),
            rect(-90, -94 + oy, 8, 12, "#6a707a", r=2), rect(82, -94 + oy, 8, 12, "#6a707a", r=2),
            ellipse(-64, -88 + oy, 4, 4, "#d03030", line="#501010", lw=1),
            # A remote drawn beside the eye: what works the screen.
            rect(-54, -94 + oy, 8, 13, "#3a3e4a", r=2), ellipse(-50, -90 + oy, 1.6, 1.6, "#e04040"),
            dict(clues.engraved("IR", -44, -95 + oy, 16, 14, 8, "#3a3e48"), decor=True)]
    cloth = still(n("cloth"), [rect(-w / 2, 0, w, h, vgrad("#f4f4f0", "#dcdcd4", 0, h), line="#9a9a90", lw=1),
                               rect(-w / 2 - 3, h - 6, w + 6, 8, "#5a5e68", r=3),
                               rect(-10, h + 2, 20, 12, "#5a5e68", r=3)])
    slide = still(n("slide"), _chart(values, w - 12, h - 20, e["title"]))
    beam = still(n("beam"), [polygon([(-18, 4), (18, 4), (w / 2, h), (-w / 2, h)], "#fff8d040")])
    down, lit, shown = run.at(0.4), run.at(0.55), run.at(0.8)
    top = -82 + oy
    layers = [layer("case", key(1, [draw(case)])),
              layer("cloth", key(1, [inst(n("cloth"), None, 0, top, scaleY=0.05)]),
                    key(run.start, [inst(n("cloth"), None, 0, top, scaleY=0.05)], motion=True),
                    key(down, [inst(n("cloth"), None, 0, top)])),
              layer("slide", key(1, []), key(lit, [inst(n("slide"), None, 0, top + 8, alpha=0)], motion=True),
                    key(shown, [inst(n("slide"), None, 0, top + 8)])),
              layer("beam", key(1, []), key(lit - 4, [inst(n("beam"), None, 0, top, alpha=0)], motion=True),
                    key(lit, [inst(n("beam"), None, 0, top)]))]
    return [cloth, slide, beam, symbol(n("screen"), tl.frames, layers, cls=e["class"])], placed(n("screen"), e)


def ceiling_projector(cx, y=96, body="#e4e6ea"):
    """A projector hung from the ceiling on a short pole, its lens towards the wall."""
    return [rect(cx - 3, 64, 6, y - 64, "#8a8e96"),
            rect(cx - 26, y, 52, 20, vgrad(shade(body, 1.05), shade(body, 0.8), y, y + 20), r=5, line="#5a5e68", lw=1.5),
            ellipse(cx - 12, y + 10, 7, 7, "#2a2e38", line="#5a5e68", lw=1.5), ellipse(cx - 14, y + 8, 2, 2, "#a8c8f0"),
            rect(cx + 6, y + 6, 14, 3, "#9aa0aa", r=1), rect(cx + 6, y + 11, 14, 3, "#9aa0aa", r=1)]


furniture.FURNITURE["ceiling_projector"] = ceiling_projector


def meeting_table(cx, top, w=220, wood="#8a6a4a"):
    """A long meeting table seen from its end, two chairs pulled in."""
    out = []
    for side in (-1, 1):
        x = cx + side * (w / 2 - 30)
        out += [rect(x - 18, top - 30, 36, 34, "#3a4a5a", r=8, line="#1a2430", lw=1.5),
                rect(x - 3, top + 14, 6, 40, "#4a4e58")]
    slab = rect(cx - w / 2, top, w, 16, vgrad(shade(wood, 1.15), shade(wood, 0.85), top, top + 16), r=4,
                line=shade(wood, 0.5), lw=1.5)
    out += [ellipse(cx, top + 96, w / 2 + 10, 8, "#00000028"), shadow(slab, 3, 4, "30"), slab,
            rect(cx - w / 2 + 14, top + 16, 8, 80, shade(wood, 0.7)), rect(cx + w / 2 - 22, top + 16, 8, 80, shade(wood, 0.7))]
    return out


furniture.FURNITURE["meeting_table"] = meeting_table


# ---- A supply locker with rusted hinges, a panel of cross-head screws -----------------------------

@clue("rusty_hinges")
def rusty_hinges(entry, x, y):
    """Rust on a door's hinges, a dribble of it down the paint, and a note
    saying what they want (the record's words)."""
    h = entry.get("height", 100)
    out = []
    for hy in (y - h / 2 + 12, y + h / 2 - 12):
        out += [rect(x - 5, hy - 11, 10, 22, vgrad("#b0602a", "#6a3010", hy - 11, hy + 11), r=2, line="#3a1a08", lw=1),
                ellipse(x + 6, hy - 4, 5, 3, "#a0502490"), ellipse(x - 4, hy + 9, 4, 3, "#8a402090"),
                line([(x + 2, hy + 11), (x + 3, hy + 26)], "#9a4a2080", 2)]
    if entry.get("text"):
        out += clues.note(x + entry.get("note_dx", 44), y, entry["text"], size=entry.get("size", 15))
    return out


@clue("cross_screws")
def cross_screws(entry, x, y):
    """Four cross-head screws at the corners of a w x h plate: what fits them is plain."""
    w, h = entry.get("size", [90, 70])
    out = []
    for sx in (x - w / 2, x + w / 2):
        for sy in (y - h / 2, y + h / 2):
            out += [ellipse(sx, sy, 6, 6, vgrad("#f4f4f8", "#9a9ca6", sy - 6, sy + 6), line="#3a3c46", lw=1.2),
                    line([(sx - 3.5, sy), (sx + 3.5, sy)], "#3a3c46", 1.6),
                    line([(sx, sy - 3.5), (sx, sy + 3.5)], "#3a3c46", 1.6)]
    return out


@clue("wire_terminals")
def wire_terminals(entry, x, y):
    """A terminal strip numbered 0 to 9 behind a panel; a coloured wire for
    each dial of the lock (red, yellow, green, blue, ... as the lock's
    spots) comes in at the top in the dials' order and is screwed into the
    terminal of that dial's digit."""
    form, values = clues.lock_code(entry["lock"])
    if form != "digits":
        raise SystemExit("make_rooms: wire_terminals needs a lock of digit dials, not %s" % entry["lock"])
    w, h = entry.get("size", [100, 80])
    x0, y0 = x - w / 2, y - h / 2
    step = w / 10
    strip_y = y0 + h - 24
    out = [rect(x0, y0, w, h, "#2a2e36", r=3),
           rect(x0, strip_y - 4, w, 26, vgrad("#e8e4d8", "#c0baa8", strip_y - 4, strip_y + 22), r=2,
                line="#5a5448", lw=1)]
    for k in range(10):
        tx = x0 + (k + 0.5) * step
        out += [ellipse(tx, strip_y + 2, 3.2, 3.2, "#b8bcc8", line="#3a3c46", lw=0.8),
                clues.engraved(str(k), tx - step / 2, strip_y + 6, step, 15, 12, INK)]
    n = len(values)
    for i, v in enumerate(values):
        c = MARK_COLOURS[i % len(MARK_COLOURS)]
        sx = x - (n - 1) * step * 0.9 / 2 + i * step * 0.9
        tx = x0 + (v + 0.5) * step
        d = "M %g %g C %g %g %g %g %g %g" % (sx, y0, sx, y0 + h * 0.45, tx, strip_y - h * 0.35, tx, strip_y + 1)
        out += [path(d, None, line=shade(c, 0.5), lw=4.2), path(d, None, line=c, lw=2.6)]
    return out


# ---- A desk meter whose needle four buttons swing ------------------------------------------------

def _sector_digits(steps, code, size=8):
    """The digit of each of `size` sectors of a dial: the sector a step's
    angle points into shows that step's digit; the rest other digits."""
    sector = 360 / size
    out = [None] * size
    for a, d in zip(steps, code):
        k = int(round((a % 360) / sector)) % size
        if out[k] is not None:
            raise SystemExit("make_rooms: the meter's angles %s land two in one sector" % steps)
        out[k] = d
    spare = [d for d in (7, 5, 8, 6, 9, 4, 3, 2, 1, 0) if d not in code]
    return [d if d is not None else spare.pop(0) for d in out]


@part("plug_meter", **{"class": REQUIRED, "shows": REQUIRED, "scale": 1, "case": "#4a6a8a"})
def plug_meter(room, e):
    """A desk meter, 220 x 240, the class's own clip (a pointer: the room
    switches it to frame 2, where four buttons swing its needle `mc`). Frame
    1: dark, its cable's plug missing from the socket on its side; frame 2
    lit, the plug in. The dial's eight sectors hold digits: each button's
    needle angle points into the sector of the digit of that dial of lock
    `shows`, and the buttons carry the spots of the lock's dials."""
    n = room.namer(e)
    cls = e["class"]
    row = tables.class_row(tables.id_of(cls))[1]
    steps = row["steps"]
    _, code = clues.lock_code(e["shows"])
    if len(code) != len(steps):
        raise SystemExit("make_rooms: s%d: plug_meter has %d buttons for the %d dials of its lock"
                         % (room.n, len(steps), len(code)))
    digits = _sector_digits(steps, code)
    # Each digit a button finds sits right where the needle stops, not at its
    # sector's middle, so the needle points plainly at one digit.
    angle = [k * 45.0 for k in range(8)]
    for a in steps:
        angle[int(round((a % 360) / 45)) % 8] = a % 360
    case = e["case"]
    R, cy = 80, -34
    body = rect(-104, -116, 208, 232, vgrad(shade(case, 1.2), shade(case, 0.8), -116, 116), r=18,
                line=shade(case, 0.45), lw=2.5)

    def face(lit):
        out = [rect(-110, -120, 220, 240), shadow(body, 4, 5, "40"), body,
               ellipse(0, cy, R + 10, R + 10, "#2a2e36", line=shade(case, 0.4), lw=2),
               ellipse(0, cy, R + 4, R + 4, "#fbf6e4" if lit else "#8a8678")]
        for k in range(8):
            a0, a1 = math.radians(k * 45 - 22.5), math.radians(k * 45 + 22.5)
            fill = ("#f6e6b8" if k % 2 else "#fbf6e4") if lit else ("#7a7668" if k % 2 else "#8a8678")
            out.append(polygon([(0, cy)] + _arc(0, cy, R, a0, a1), fill, line="#b8a878", lw=0.8))
        for k in range(8):
            a = math.radians(angle[k])
            tx, ty = R * 0.8 * math.cos(a), cy + R * 0.8 * math.sin(a)
            ink = INK if lit else "#4a4840"
            out.append(ellipse(tx, ty, 15, 15, ("#fffaf0" if lit else "#9a968a"), line="#b8a878", lw=0.8))
            if digits[k] == 0:
                # A nought drawn narrow and struck through, so it reads as no letter O.
                out += [ellipse(tx, ty, 5.5, 8.5, None, line=ink, lw=2.2), line([(tx + 5, ty - 8), (tx - 5, ty + 8)], ink, 1.8)]
            else:
                out.append(clues.engraved(str(digits[k]), tx - 12, ty - 12, 24, 24, 20, ink))
        out += [rect(-88, 60, 176, 44, "#2a2e36", r=8),
                ellipse(-52, -100, 6, 6, "#60ff70" if lit else "#3a2020", line="#101010", lw=1),
                # The power socket at the top left: empty, or the plug in it and its lead.
                rect(-100, -112, 34, 26, "#2a2e36", r=4, line="#101010", lw=1.5)]
        if lit:
            out += [rect(-96, -108, 26, 18, vgrad("#f4f4f4", "#b8b8b8", -108, -90), r=3, line="#3a3a3a", lw=1.2),
                    path("M -96 -99 Q -106 -99 -106 -80 L -106 -40", None, line="#2a2a2a", lw=5)]
        else:
            out += [rect(-90, -104, 4, 10, "#101010"), rect(-80, -104, 4, 10, "#101010")]
        return out
    needle = still(n("needle"), [polygon([(-10, -5), (42, -1.5), (48, 0), (42, 1.5), (-10, 5)], "#c82a2a",
                                         line="#601010", lw=1),
                                 ellipse(0, 0, 9, 9, vgrad("#e8eaee", "#8a8e96", -9, 9), line="#3a3c46", lw=1.5)])
    buttons = []
    for k in range(len(steps)):
        c = MARK_COLOURS[k % len(MARK_COLOURS)]
        buttons.append(still(n("button%d" % (k + 1)), [
            rect(-26, -26, 52, 52),
            ellipse(0, 2, 20, 20, "#00000050"),
            ellipse(0, 0, 20, 20, vgrad(shade(c, 1.25), shade(c, 0.75), -20, 20), line=shade(c, 0.45), lw=2),
            ellipse(-6, -7, 7, 4, "#ffffff70")]))
    bx = [(-63 + 126 * k / max(1, len(steps) - 1)) for k in range(len(steps))] if len(steps) > 1 else [0]
    layers = [layer("face", key(1, [draw(face(False))]), key(2, [draw(face(True))])),
              layer("needle", key(1, [inst(n("needle"), "mc", 0, cy)])),
              layer("buttons", key(1, [inst(n("button%d" % (k + 1)), "m%d" % (k + 1), bx[k], 82, scaleX=0.78,
                                            scaleY=0.78) for k in range(len(steps))]))]
    meter = symbol(n("meter"), 2, layers, cls=cls, actions={1: "stop", 2: "stop"})
    return [needle] + buttons + [meter], placed(n("meter"), e)


# ---- A slide puzzle of colour wheel pieces ---------------------------------------------------

def _arc(cx, cy, r, a0, a1, steps=10):
    """Points along a circle's arc from angle a0 to a1 (radians), both ends included."""
    return [(cx + r * math.cos(a0 + (a1 - a0) * i / steps), cy + r * math.sin(a0 + (a1 - a0) * i / steps))
            for i in range(steps + 1)]


def _wedge(k, n, r0, r1, colour, cx=0, cy=0):
    """Ring place k of n (0 at the top, clockwise) about (cx, cy): the arc from r0 to r1."""
    a0, a1 = math.radians(k * 360 / n - 90 - 180 / n), math.radians(k * 360 / n - 90 + 180 / n)
    return polygon(_arc(cx, cy, r1, a0, a1) + _arc(cx, cy, r0, a1, a0), colour, line="#2a2430", lw=1.5)


WHEEL = ["#e0464e", "#f08a2c", "#f2cf3a", "#9ad040", "#47c26e", "#2ab0b0", "#3f86e0", "#9a5ad8"]


@clue("colour_wheel")
def colour_wheel(entry, x, y):
    """The finished picture of a ring slide puzzle: its pieces' colours round
    the wheel in the places they must go, the middle empty."""
    pos = _ring_places(entry["lock"])
    r = entry.get("size", 40)
    n = len(pos)
    out = [ellipse(x + 2, y + 3, r + 4, r + 4, "#00000030"), ellipse(x, y, r + 4, r + 4, "#fbf6ec", line="#5a5448", lw=1.5)]
    for piece, angle_k in pos.items():
        out.append(_wedge(angle_k, n, r * 0.42, r, WHEEL[piece - 1], x, y))
    return out


def _ring_places(cls):
    """{piece: the ring place (0 at the top, clockwise) it must end in} for a
    slide puzzle whose slots ring round a hub, from its row and its art."""
    row = tables.class_row(tables.id_of(cls))[1]
    slots = _slot_angles(cls)
    out = {}
    for piece, goal in enumerate(row["goals"][:-1], 1):
        if goal not in slots:
            raise SystemExit("make_rooms: colour wheel piece %d ends on the hub" % piece)
        out[piece] = slots[goal]
    return out


def _slot_angles(cls):
    """{slot: ring place} of a ring slide puzzle's art: slot k is where piece
    k stands on frame 1; the one at the middle is the hub."""
    sym = locks.class_symbol(cls)
    lay = next(l for l in sym["layers"] if l["name"] == "pieces")
    n = len(lay["keyframes"][0]["elements"]) - 1
    out = {}
    for el in lay["keyframes"][0]["elements"]:
        k = int(el["name"][1:])
        x, y = el.get("x", 0), el.get("y", 0)
        if abs(x) < 1 and abs(y) < 1:
            continue
        out[k] = int(round((math.degrees(math.atan2(y, x)) + 90) % 360 / (360 / n))) % n
    return out


@part("wheel_slide", **{"lock": REQUIRED, "box": "tray", "size": [150, 150], "tint": None, "prize": REQUIRED,
                        "lock_at": [0, 0], "lock_scale": None, "frames": 12, "holds": [], "picture_at": None, "scale": 1})
def wheel_slide(room, e):
    """A ring slide puzzle (`lock`, slots round a hub) on a fixture of kind
    `box`, its pieces drawn as the pieces of a colour wheel: each wears the
    colour of the place it must reach, a plain counter with no mark that could read as an arrow. The
    finished wheel is drawn on the fixture at `picture_at` (its own
    coordinates), the middle left empty; solved, the fixture opens on `prize`."""
    import builder as kit
    inner = {k: v for k, v in e.items() if v is not None and k not in ("box", "picture_at")}
    if e["scale"] == 1:
        inner.pop("scale")
    inner["kind"] = e["box"]
    syms, el = kit.build_board(room, inner, e["name"])
    lock_name = room.name(e["name"]) + "_lock"
    sym = next(s for s in syms if s["name"] == lock_name)
    places_ = _ring_places(e["lock"])
    n = len(places_)
    pieces = next(l for l in sym["layers"] if l["name"] == "pieces")
    caps = []
    for el_ in pieces["keyframes"][0]["elements"]:
        k = int(el_["name"][1:])
        if k not in places_:
            continue  # the blank
        c = WHEEL[k - 1]
        name = room.name(e["name"], "wedge", str(k))
        caps.append(still(name, [ellipse(0, 3, 38, 38, "#00000040"),
                                 ellipse(0, 0, 38, 38, vgrad(shade(c, 1.25), shade(c, 0.8), -38, 38), line="#2a2430", lw=2.5),
                                 ellipse(0, 0, 24, 24, None, line=shade(c, 0.6), lw=2),
                                 ellipse(-10, -14, 12, 7, "#ffffff50")]))
        el_["symbol"] = name
        el_.pop("tint", None)  # the counter wears its own colour
    # The board's numbered tags by each place become tags of the colour that goes there.
    board = next(l for l in sym["layers"] if l["name"] == "board")
    for kf in board["keyframes"]:
        for el_ in kf["elements"]:
            prims = el_.get("draw") or []
            if len(prims) == 1 and prims[0]["type"] == "text" and prims[0]["text"].isdigit():
                c = WHEEL[int(prims[0]["text"]) - 1]
                el_["draw"] = [ellipse(0, 0, 9, 9, vgrad(shade(c, 1.2), shade(c, 0.8), -9, 9), line=shade(c, 0.5), lw=1)]
    if e["picture_at"]:
        px, py = e["picture_at"]
        picture = colour_wheel({"lock": e["lock"], "size": 34}, px, py)
        at = next(i for i, l in enumerate(sym["layers"]) if l["name"] == "pieces")
        sym["layers"].insert(at, layer("picture", key(1, [draw(picture)]), key(2, [])))
    return caps + syms, el
