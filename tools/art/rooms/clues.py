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
14 px where it is drawn at scale 1.
"""

from artkit import ellipse, line, polygon, rect, shade, text, vgrad

import gametables as tables

INK = "#2a2430"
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
    """A paper note with text on it."""
    w = w or max(70, len(s) * size * 0.62 + 24)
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
    return [shade_, sheet, text(s, x, y + 2, w, h - 4, size, INK, True)]


def code_note(cx, cy, cls, size=22, torn=False, paper="#fff5b0"):
    """A note with a dial lock's code in the form its dials show."""
    form, values = lock_code(cls)
    if form == "digits":
        return note(cx, cy, digits_text(values), size=size, torn=torn, paper=paper)
    if form == "toggles":
        cols = 4 if len(values) in (8, 16) else len(values)
        w = min(len(values), cols) * 26 + 24
        h = ((len(values) + cols - 1) // cols) * 26 + 18
        return [rect(cx - w / 2 + 2, cy - h / 2 + 3, w, h, "#00000038", r=4),
                rect(cx - w / 2, cy - h / 2, w, h, vgrad("#2a3044", "#1a1e2a", cy - h / 2, cy + h / 2), r=4,
                     line="#0c0f16", lw=2)] + toggle_grid(cx, cy, values, cols)
    return tile_grid(cx, cy, values)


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
