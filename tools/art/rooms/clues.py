"""Clues drawn from the locks' own targets, in the form the lock's dials show.

A room never types a code: it names the lock, and the clue is computed from
that lock's row in the game's tables, so a room cannot show a code that
differs from its lock.

  digit dials   frame f shows the digit f - 1, so the clue shows target - 1
                (a dial whose target is its first frame already shows its
                digit, and the clue shows that same digit: leave it be)
  toggles       frame 1 up, frame 2 lit: the clue shows which are lit
  colour tiles  frame f is colour f with f - 1 pips
  keypads       the keys' labels in the order they are pressed

Everything here returns primitives centred on (cx, cy), with text at least
14 px where it is drawn at scale 1. What the room itself wrote (a note, a
chalked line, a card) is set in a hand (Humor Sans); what was cut or cast
(a lantern's shade, a brass plate) in an engraved face (Quattrocento). The
interface's face is the interface's alone.
"""

from artkit import ellipse, line, path, polygon, rect, shade, text, vgrad

import fontmetrics
import gametables as tables

INK = "#2a2430"
PENCIL = "#3a3a48"
HAND = "Humor Sans"
ENGRAVED = "Quattrocento"


def hand(s, x, y, w, h, size=20, colour=INK, align="centre"):
    """Words written by someone in the room."""
    p = text(s, x, y, w, h, size, colour, False, align)
    p["font"] = HAND
    return p


def engraved(s, x, y, w, h, size=20, colour=INK, align="centre"):
    """Words or digits cut, cast or painted on a thing."""
    p = text(s, x, y, w, h, size, colour, False, align)
    p["font"] = ENGRAVED
    return p


def engraved_code(s, x, y, w, h, size=20, colour=INK):
    """Digits cut in the engraved face, centred in the box, each nought slashed
    so it cannot be read as the letter O. The slashes lie under the text, so
    they show inside the nought's oval and the digit's own stroke stays whole."""
    f = fontmetrics.face(ENGRAVED)
    adv = [f.advance(c) * size / f.upem for c in s]
    cx = x + (w - sum(adv)) / 2
    cy = y + h / 2 - size * 0.08  # the digits sit a little above the box's middle
    out = []
    for c, a in zip(s, adv):
        if c == "0":
            mx = cx + a / 2
            dx, dy = size * 0.11, size * 0.2
            out.append(line([(mx - dx, cy + dy), (mx + dx, cy - dy)], colour, max(1.2, size * 0.08)))
        cx += a
    return out + [engraved(s, x, y, w, h, size, colour)]


def hand_width(s, size):
    return fontmetrics.width(s, size, font=HAND)


def paper_tag(lines, x, y, size, paper="#f6eed6", slim=False, ink=INK):
    """A small paper tag of `lines` in the hand, centred at (x, y), as wide as
    its longest line. A `slim` tag keeps to a line's height and a thin margin,
    for a tag hung in a narrow gap (between a stand's feet)."""
    if slim:
        lh, side, foot, top, (dx, dy), r, lw = size * 1.2, 1.4, 0.3, 0.15, (0.6, 0.8), 1, 0.5
    else:
        lh, side, foot, top, (dx, dy), r, lw = size * 1.25, 1.6, 0.8, 0.4, (1, 1.5), 1.5, 0.8
    w = max(hand_width(t, size) for t in lines) + size * side
    h = len(lines) * lh + size * foot
    x0, y0 = x - w / 2, y - h / 2
    out = [rect(x0 + dx, y0 + dy, w, h, "#00000038", r=r),
           rect(x0, y0, w, h, vgrad(paper, shade(paper, 0.9), y0, y0 + h), r=r, line=shade(paper, 0.55), lw=lw)]
    for i, t in enumerate(lines):
        out.append(hand(t, x0, y0 + size * top + i * lh, w, lh, size, ink))
    return out


TILE_COLOURS = ["#6b7287", "#e0464e", "#f08a2c", "#f2cf3a", "#47c26e", "#3f86e0", "#9a5ad8", "#e46aa8"]


def dial_form(targets):
    """How a lock shows its dials: the same choice as the lock art makes."""
    if len(targets) > 20:
        return "tiles"
    if max(targets) <= 2:
        return "toggles"
    return "digits"


def lock_code(cls):
    """(form, values): digits as shown (target - 1), toggles as on/off, tiles as frames."""
    row = tables.dial_lock(cls)
    t = row["targets"]
    form = dial_form(t)
    if form == "digits":
        return form, [v - 1 for v in t]
    if form == "toggles":
        return form, [v == 2 for v in t]
    return form, list(t)


def keypad_code(cls):
    return tables.keypad(cls)["sequence"]


def digits_text(values, sep=" "):
    return sep.join(str(v) for v in values)


def toggle_row(cx, cy, lit, step=26, r=9):
    """A row of round lamps, lit where the toggle must be pressed in."""
    out = []
    x0 = cx - (len(lit) - 1) * step / 2
    for i, on in enumerate(lit):
        x = x0 + i * step
        if on:
            out += [ellipse(x, cy, r + 3, r + 3, "#ffb43a50"),
                    ellipse(x, cy, r, r, vgrad("#fff0b8", "#ffb43a", cy - r, cy + r), line="#7a4a10", lw=1.5)]
        else:
            out.append(ellipse(x, cy, r, r, "#3a4054", line="#0c0f16", lw=1.5))
    return out


def toggle_grid(cx, cy, lit, cols=4, step=26, r=9):
    rows = [lit[i:i + cols] for i in range(0, len(lit), cols)]
    out = []
    for j, row in enumerate(rows):
        out += toggle_row(cx, cy + (j - (len(rows) - 1) / 2) * step, row, step, r)
    return out


def note(cx, cy, s, w=None, size=22, paper="#fff5b0", torn=False):
    """A paper note with words on it, in a hand."""
    w = w or max(70, hand_width(s, size) + 28)
    h = size * 1.9
    x, y = cx - w / 2, cy - h / 2
    if torn:
        pts = [(x, y), (x + w, y), (x + w, y + h * 0.7)]
        steps = 7
        for i in range(steps + 1):
            pts.append((x + w - i * w / steps, y + h * (0.85 if i % 2 else 1.0)))
        sheet = polygon(pts, vgrad(paper, shade(paper, 0.88), y, y + h), line=shade(paper, 0.55), lw=1.5)
        shade_ = polygon([(px + 2, py + 3) for px, py in pts], "#00000038")
    else:
        sheet = rect(x, y, w, h, vgrad(paper, shade(paper, 0.88), y, y + h), r=3, line=shade(paper, 0.55), lw=1.5)
        shade_ = rect(x + 2, y + 3, w, h, "#00000038", r=3)
    return [shade_, sheet, hand(s, x, y + 2, w, h - 4, size, INK)]


def code_note(cx, cy, cls, size=22, torn=False, paper="#fff5b0"):
    """A note with a dial lock's code in the form its dials show."""
    form, values = lock_code(cls)
    if form == "digits":
        return note(cx, cy, digits_text(values), size=size, torn=torn, paper=paper)
    if form == "toggles":
        return pencil_chart(cx, cy, values, paper=paper)
    return tile_grid(cx, cy, values)


def pencil_chart(cx, cy, lit, cols=None, step=28, r=10, paper="#fbf6e8", heading=None, size=16):
    """A sheet with a row of pencilled rings, one a switch, the ones to press
    shaded in yellow pencil and ticked: a chart someone drew, not a panel."""
    cols = cols or (4 if len(lit) in (8, 16) else len(lit))
    rows = (len(lit) + cols - 1) // cols
    top = size * 1.5 if heading else 0
    w = max(min(len(lit), cols) * step + 18, hand_width(heading, size) + 16 if heading else 0)
    h = rows * step + 18 + top
    x0, y0 = cx - w / 2, cy - h / 2
    out = [rect(x0 + 2, y0 + 3, w, h, "#00000038", r=2),
           rect(x0, y0, w, h, vgrad(paper, shade(paper, 0.9), y0, y0 + h), r=2, line=shade(paper, 0.6), lw=1.5),
           ellipse(cx, y0 + 4, 3.5, 3.5, "#c83a3a", line="#6a1a1a", lw=1)]
    if heading:
        out.append(hand(heading, x0, y0 + 4, w, top, size, INK))
    gx0 = cx - (min(len(lit), cols) - 1) * step / 2
    for i, on in enumerate(lit):
        row, col = divmod(i, cols)
        x, y = gx0 + col * step, y0 + top + 9 + step / 2 + row * step
        wob = 0.6 * ((i * 7) % 3 - 1)
        ring = "M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g" % (
            x - r, y + wob, x - r, y - r * 1.3, x + r, y - r * 1.3, x + r, y,
            x + r, y + r * 1.3, x - r * 0.9, y + r * 1.25, x - r + 1.5, y - 1)
        if on:
            out.append(path(ring, "#f6cf4ad8", line=PENCIL, lw=1.6))
            out += [line([(x - r * 0.55, y + r * 0.55 - k * 3.2), (x + r * 0.55, y - r * 0.55 - k * 3.2)], "#d8a020a0", 1.2)
                    for k in (-1, 0, 1)]
        else:
            out.append(path(ring, None, line=PENCIL, lw=1.6))
    return out


def dominoes(cx, cy, values, per_row=4, half=22, tile="#f4efe4", pips="#22202a"):
    """Dominoes laid in rows: each value a half with that many pips (a blank
    half is a nought), two halves a stone, `per_row` halves a row."""
    import math
    rows = [values[i:i + per_row] for i in range(0, len(values), per_row)]
    out = []
    gap = 8
    stones = (per_row + 1) // 2
    row_w = stones * 2 * half + (stones - 1) * gap
    for j, row in enumerate(rows):
        y = cy + (j - (len(rows) - 1) / 2) * (half + 12)
        for k in range(0, len(row), 2):
            x = cx - row_w / 2 + (k // 2) * (2 * half + gap)
            n = 2 if k + 1 < len(row) else 1
            stone = rect(x, y - half / 2, n * half, half, vgrad(tile, shade(tile, 0.85), y - half / 2, y + half / 2),
                         r=3, line=shade(tile, 0.45), lw=1.5)
            out += [rect(x + 1.5, y - half / 2 + 2.5, n * half, half, "#00000040", r=3), stone]
            if n == 2:
                out.append(line([(x + half, y - half / 2 + 3), (x + half, y + half / 2 - 3)], shade(tile, 0.5), 1.2))
            for m in range(n):
                out += _pips(x + m * half + half / 2, y, row[k + m], half, pips)
    return out


PIP_SPOTS = {0: [], 1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
             4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
             6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def _pips(x, y, n, half, colour):
    if n not in PIP_SPOTS:
        raise SystemExit("make_rooms: a domino half shows 0 to 6 pips, not %d" % n)
    d = half * 0.27
    return [ellipse(x + dx * d, y + dy * d, half * 0.09, half * 0.09, colour) for dx, dy in PIP_SPOTS[n]]


def abacus(cx, cy, counts, beads=9, bead_r=6.5, wood="#8a5a32", colours=("#c8463a", "#e0a030", "#3a8a5a"),
           rest=None, caption=None, caption_size=9):
    """An upright counting frame, a wire a dial, read left to right: the beads
    pushed up against the top bar are that dial's digit, the rest wait below.
    With `rest` (a colour) the waiting beads are drawn in it, plain, so only
    the counted ones show their colours; `caption` is written under the frame
    in the hand, saying which beads count."""
    n = len(counts)
    step = bead_r * 2 + 8
    w = n * step + 22
    bead_h = bead_r * 1.5
    h = beads * bead_h + bead_h * 3 + 30
    x0, y0 = cx - w / 2, cy - h / 2
    out = [rect(x0 + 3, y0 + 4, w, h, "#00000040", r=4),
           rect(x0, y0, w, h, None, r=4, line=shade(wood, 0.5), lw=2),
           rect(x0 + 8, y0 + 10, w - 16, h - 20, "#f4ead430", r=2)]
    frame = [rect(x0, y0, w, 12, vgrad(shade(wood, 1.2), shade(wood, 0.8), y0, y0 + 12), r=3, line=shade(wood, 0.45),
                  lw=1.5),
             rect(x0, y0 + h - 12, w, 12, vgrad(shade(wood, 1.2), shade(wood, 0.8), y0 + h - 12, y0 + h), r=3,
                  line=shade(wood, 0.45), lw=1.5),
             rect(x0, y0, 9, h, vgrad(shade(wood, 1.1), shade(wood, 0.8), y0, y0 + h), r=2, line=shade(wood, 0.45), lw=1.5),
             rect(x0 + w - 9, y0, 9, h, vgrad(shade(wood, 1.1), shade(wood, 0.8), y0, y0 + h), r=2,
                  line=shade(wood, 0.45), lw=1.5)]
    wires = []
    for i, c in enumerate(counts):
        if not 0 <= c <= beads:
            raise SystemExit("make_rooms: an abacus wire of %d beads cannot count %d" % (beads, c))
        x = x0 + 11 + step / 2 + i * step
        wires.append(line([(x, y0 + 12), (x, y0 + h - 12)], "#8a8c96", 1.6))
        col = colours[i % len(colours)]
        for b in range(beads):
            if b < c:
                by = y0 + 12 + bead_h * (b + 0.5) + 1
            else:
                by = y0 + h - 12 - bead_h * (beads - b - 0.5) - 1
            if rest and b >= c:
                col = rest
            wires.append(ellipse(x, by, bead_r + 2, bead_h / 2, vgrad(shade(col, 1.3), shade(col, 0.7), by - bead_h / 2,
                                                                      by + bead_h / 2), line=shade(col, 0.4), lw=1))
    if caption:
        ch = caption_size * 1.4
        return out + wires + frame + [hand(caption, x0 - 8, y0 + h + 1, w + 16, ch, caption_size, INK)]
    return out + wires + frame


def tile_grid(cx, cy, frames, cols=9, step=24, r=10):
    """Colour tiles as the lock shows them: colour f with f - 1 white pips, so
    the colour is never the only cue."""
    import math
    out = []
    rows = (len(frames) + cols - 1) // cols
    for i, f in enumerate(frames):
        row, col = divmod(i, cols)
        x = cx + (col - (min(cols, len(frames)) - 1) / 2) * step
        y = cy + (row - (rows - 1) / 2) * step
        c = TILE_COLOURS[f - 1]
        out.append(rect(x - r, y - r, 2 * r, 2 * r, c, r=3, line=shade(c, 0.5), lw=1))
        n = f - 1
        for k in range(n):
            a = 2 * math.pi * k / max(n, 1) - math.pi / 2
            d = 0 if n == 1 else r * 0.5
            out.append(ellipse(x + d * math.cos(a), y + d * math.sin(a), 1.8, 1.8, "#ffffff"))
    return out


def tally(cx, cy, n, h=22, colour=INK):
    """Tally marks: groups of five, struck through."""
    out = []
    x = cx - (n + n // 5) * 4
    for i in range(n):
        if i % 5 == 4:
            out.append(line([(x - 34, cy + h * 0.3), (x + 2, cy - h * 0.3)], colour, 2.5))
            x += 8
            continue
        out.append(line([(x, cy - h / 2), (x, cy + h / 2)], colour, 2.5))
        x += 8
    return out


def arrow(x0, y0, x1, y1, colour=INK, width=3):
    import math
    a = math.atan2(y1 - y0, x1 - x0)
    hx, hy = x1 - 9 * math.cos(a), y1 - 9 * math.sin(a)
    left = (hx + 6 * math.sin(a), hy - 6 * math.cos(a))
    right = (hx - 6 * math.sin(a), hy + 6 * math.cos(a))
    return [line([(x0, y0), (hx, hy)], colour, width), polygon([(x1, y1), left, right], colour)]
