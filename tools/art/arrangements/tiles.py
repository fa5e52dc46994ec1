"""Tile puzzles: the two tile-swap pictures and the sum grid."""

import tables
from artkit import draw, ellipse, inst, key, layer, line, rect, symbol, text, vgrad

from .parts import GOLD, INK, add, one, tray
from .pictures import picture_prims


def picture_puzzle(cls, picture, frame_colour):
    cols, rows, pitch, size = 4, 5, 88, 84
    w, h = cols * pitch, rows * pitch
    P = picture(w, h)
    homes = [((c - (cols - 1) / 2) * pitch, (r - (rows - 1) / 2) * pitch) for r in range(rows) for c in range(cols)]
    tiles = []
    for a, (hx, hy) in enumerate(homes, 1):
        name = "%s_tile%d" % (cls, a)
        slice_ = picture_prims(P, hx, hy, size / 2)
        add(symbol(name, 1, [layer("art", key(1, [
            draw([rect(-size / 2 + 3, -size / 2 + 4, size, size, "#00000050", r=4)]),
            draw(slice_, x=-hx, y=-hy),
            draw([rect(-size / 2, -size / 2, size, size, None, r=4, line="#14182a", lw=2),
                  rect(-size / 2 + 2, -size / 2 + 2, size - 4, 8, "#ffffff22", r=3),
                  ellipse(-size / 2 + 13, -size / 2 + 13, 10, 10, "#000000a0"),
                  text(str(a), -size / 2 + 3, -size / 2 + 4, 20, 18, size=12, color="#ffffff", bold=True)]),
        ]))], actions={1: "stop"}))
        tiles.append(inst(name, "b%d" % a, hx, hy))
    frame_w, frame_h = w + 28, h + 28
    board = tray(frame_w, frame_h, frame_colour)
    slots = [rect(hx - size / 2, hy - size / 2, size, size, "#00000038", r=4) for hx, hy in homes]
    markers = [inst("arr_home_marker", "m%d" % a, hx, hy) for a, (hx, hy) in enumerate(homes, 1)]
    whole = [rect(-w / 2 + 3, -h / 2 + 4, w, h, "#00000050", r=6)] + picture_prims(P, 0, 0, 10000)
    whole += [rect(-w / 2, -h / 2, w, h, None, r=4, line=GOLD, lw=4),
              ellipse(w / 2 - 26, -h / 2 + 26, 22, 22, vgrad("#8cf5a8", "#2fa656", -h / 2 + 4, -h / 2 + 48), line="#155a2a"),
              line([(w / 2 - 36, -h / 2 + 26), (w / 2 - 28, -h / 2 + 34), (w / 2 - 15, -h / 2 + 18)], "#0f3d1c", 4)]
    return add(symbol(cls, 2, [
        layer("board", key(1, [draw(board + slots)])),
        layer("markers", key(1, markers)),
        layer("tiles", key(1, tiles), key(2, [])),
        layer("solved", key(1, []), key(2, [draw(whole)])),
    ], cls=cls))


def home_marker():
    one("arr_home_marker", [ellipse(0, 0, 5, 5, "#ffffff50")])


# The sum grid: each row and column of numbers must add up to the target beside it.

_SUMS = next(r for r in tables.tile_swaps() if r["class"] == "Symbol45copy5_827")
SUM_VALUES = _SUMS["values"]    # the game's value of b1..b16
SUM_TARGETS = _SUMS["targets"]  # the game's sums of h1..h8
SUM_SOLVED = [[5, 2, 11, 10], [5, 6, 9, 12], [3, 8, 4, 13], [7, 2, 1, 3]]


def sum_puzzle():
    cls = "Symbol45copy5_827"
    pitch, size, n = 88, 80, 4
    gx, gy = -36, -36  # grid centre; lamps sit right of the rows and under the columns
    one("arr_num_face", [rect(-size / 2 + 3, -size / 2 + 4, size, size, "#00000050", r=12),
                         rect(-size / 2, -size / 2, size, size, vgrad("#fffaf0", "#d9cdb8", -size / 2, size / 2), r=12,
                              line="#5a4a36", lw=2.5),
                         rect(-size / 2 + 5, -size / 2 + 4, size - 10, 12, "#ffffff80", r=6)])
    for v in sorted(set(SUM_VALUES)):
        add(symbol("arr_num_tile%d" % v, 1, [layer("art", key(1, [
            inst("arr_num_face"), draw([text(str(v), -size / 2, -26, size, 52, size=40, color=INK, bold=True)])]))],
            actions={1: "stop"}))
    span = n * pitch - 8
    one("arr_line_v", [rect(-10, -span / 2, 20, span, "#ffffff14", r=10)])
    one("arr_line_h", [rect(-span / 2, -10, span, 20, "#ffffff14", r=10)])
    col = lambda c: gx + (c - 1.5) * pitch
    row = lambda r: gy + (r - 1.5) * pitch
    tiles = [inst("arr_num_tile%d" % SUM_VALUES[a], "b%d" % (a + 1), col(a % n), row(a // n)) for a in range(16)]
    areas, lamps, labels = [], [], []
    span = n * pitch - 8
    for k in range(n):
        areas.append(inst("arr_line_v", "h%d" % (k + 1), col(k), gy))
        areas.append(inst("arr_line_h", "h%d" % (k + 5), gx, row(k)))
        lamps.append(inst("arr_lamp", "m%d" % (k + 1), col(k), gy + 2 * pitch + 44))
        lamps.append(inst("arr_lamp", "m%d" % (k + 5), gx + 2 * pitch + 44, row(k)))
        labels.append(text(str(SUM_TARGETS[k]), col(k) - 30, gy + 2 * pitch + 66, 60, 26, size=22, color="#ffffff", bold=True))
        labels.append(text(str(SUM_TARGETS[k + 4]), gx + 2 * pitch + 66, row(k) - 13, 44, 26, size=22, color="#ffffff",
                           bold=True, align="left"))
    board = tray(440, 440) + [rect(gx - 2 * pitch + 2, gy - 2 * pitch + 2, n * pitch - 4, n * pitch - 4, "#00000030", r=14)]
    board += [line([(gx + 2 * pitch + 20, gy - 2 * pitch), (gx + 2 * pitch + 20, gy + 2 * pitch)], "#ffffff20", 2),
              line([(gx - 2 * pitch, gy + 2 * pitch + 20), (gx + 2 * pitch, gy + 2 * pitch + 20)], "#ffffff20", 2),
              text("\u03a3", gx + 2 * pitch + 24, gy + 2 * pitch + 24, 40, 40, size=30, color="#ffffff80", bold=True)]
    end = [inst("arr_num_tile%d" % SUM_SOLVED[r][c], None, col(c), row(r)) for r in range(n) for c in range(n)]
    end += [inst("arr_lamp_on", None, col(k), gy + 2 * pitch + 44) for k in range(n)]
    end += [inst("arr_lamp_on", None, gx + 2 * pitch + 44, row(k)) for k in range(n)]
    return add(symbol(cls, 2, [
        layer("board", key(1, [draw(board + labels)])),
        layer("areas", key(1, areas), key(2, [])),
        layer("lamps", key(1, lamps), key(2, [])),
        layer("tiles", key(1, tiles), key(2, end)),
    ], cls=cls, labels={2: "end"}))
