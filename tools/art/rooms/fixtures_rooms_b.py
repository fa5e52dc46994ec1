"""Fixtures and clues of rooms 10 to 15.

Room 10: a map of the route on the wall; the path puzzle on the trunk.
Room 12: a wall sconce that the candle lights, throwing the lock's code on the
         plaster (Symbol492_1568: frame 2 is the lit sconce).
Room 13: the gem machine of three stages (Symbol121_2273): ruby, emerald and
         sapphire each run one stage; the last shows the lock's code.
Room 14: the code in two rows of four, as the eight dials stand.
Room 15: a roller shutter with a crank socket (Symbol299copy7_1926, worked at
         room size) and the fuse cabinet whose drawer (Symbol260copy10_2269)
         the fuse drives out.
"""

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, shadow, symbol, text, vgrad
from builder import builder, clue
import clues
import gametables

INK = clues.INK


@clue("code_rows")
def code_rows(spec, x, y):
    """A note with a dial lock's digits in rows, as its dials stand (`per_row` a row)."""
    form, values = clues.lock_code(spec["lock"])
    if form != "digits":
        raise SystemExit("make_rooms: code_rows needs a lock of digit dials, not %s" % spec["lock"])
    per = spec.get("per_row", 4)
    rows = [values[i:i + per] for i in range(0, len(values), per)]
    size = spec.get("size", 22)
    step = size * 1.25
    w = per * step + 26
    h = len(rows) * size * 1.45 + 18
    paper = spec.get("paper", "#fff5b0")
    x0, y0 = x - w / 2, y - h / 2
    out = [rect(x0 + 2, y0 + 3, w, h, "#00000038", r=3),
           rect(x0, y0, w, h, vgrad(paper, shade(paper, 0.88), y0, y0 + h), r=3, line=shade(paper, 0.55), lw=1.5)]
    for j, row in enumerate(rows):
        ry = y0 + 9 + j * size * 1.45
        for i, v in enumerate(row):
            out.append(text(str(v), x0 + 13 + i * step, ry, step, size * 1.45, size, INK, True))
    return out
