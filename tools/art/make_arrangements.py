#!/usr/bin/env python3
"""Writes the art of the arrangement puzzles, assets/library/arrangements.json:
the tile-swap pictures and the sum grid, the token rings, square, line, tour
and light path, the three sliding boards, the dials, the pointer and the
turntables.

    python3 tools/art/make_arrangements.py

Every puzzle is built from shared parts (a token disc, a socket, a dial face,
a lamp) placed with instance tints, so a room can define its own symbol for
the same class and re-tint or re-number it. Tokens carry a large dark number
on a pale face that the tint multiplies, so the ink stays dark whatever the
colour; colour is never the only mark (numbers, shapes and ticks are).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import (draw, ellipse, inst, key, layer, line, panel, parse, path, polygon, rect, shade, shadow,
                    symbol, text, vgrad, write)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "library", "arrangements.json")
INK = "#1d2030"
TRAY = "#3a4460"
GOOD = "#3fbf6a"
GOLD = "#f2c14e"

# Token colours, multiplied onto pale faces; the number on the token is the real mark.
HUES = ["#ff8f86", "#ffd166", "#8fe08a", "#7fc8ff", "#c9a2ff", "#ffa8d8", "#7fe6d6", "#ffb27a", "#d8d8d8"]

SYMBOLS = []


def add(s):
    SYMBOLS.append(s)
    return s


def mult(h):
    r, g, b = parse(h)
    return {"multiply": [round(r / 255, 3), round(g / 255, 3), round(b / 255, 3), 1]}


def one(name, prims, cls=None, frames=1, **kw):
    return add(symbol(name, frames, [layer("art", key(1, [draw(prims)]))], cls=cls, actions={1: "stop"}, **kw))


def tray(w, h, base=TRAY, r=22):
    return panel(-w / 2, -h / 2, w, h, base, r=r)


def star(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rr = ro if i % 2 == 0 else ri
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def circle_pts(cx, cy, rx, ry=None, n=48):
    ry = rx if ry is None else ry
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


# ---- Shared parts -------------------------------------------------------------

def parts():
    face = ellipse(0, 0, 30, 30, vgrad("#ffffff", "#c9ccd6", -30, 30), line="#4a4e60", lw=2.5)
    one("arr_disc", [ellipse(3, 4, 30, 30, "#00000045"), face, ellipse(-9, -13, 11, 6, "#ffffff90")])
    one("arr_socket", [ellipse(0, 0, 32, 32, "#0000003a"), ellipse(0, 0, 32, 32, None, line="#ffffff30", lw=2),
                       ellipse(0, 2, 24, 24, "#00000030")])
    one("arr_tag", [ellipse(0, 0, 13, 13, vgrad("#ffffff", "#d7dae4", -13, 13), line="#4a4e60", lw=1.5)])
    for n in range(1, 10):
        one("arr_token%d" % n, [inst_draw("arr_disc"), text(str(n), -30, -24, 60, 48, size=34, color=INK, bold=True)],
            **{})
    # The lamp of a line or a step: frame 1 off (a hollow ring), frame 2 on (green with a tick).
    off = [ellipse(2, 3, 22, 22, "#00000040"), ellipse(0, 0, 22, 22, vgrad("#5b6178", "#3a3f52", -22, 22), line="#20232f"),
           ellipse(0, 0, 9, 9, None, line="#9aa0b8", lw=2.5)]
    on = [ellipse(2, 3, 22, 22, "#00000040"), ellipse(0, 0, 22, 22, vgrad("#8cf5a8", "#2fa656", -22, 22), line="#155a2a"),
          line([(-9, 0), (-3, 7), (10, -7)], "#0f3d1c", 4)]
    add(symbol("arr_lamp", 2, [layer("art", key(1, [draw(off)]), key(2, [draw(on)]))], actions={1: "stop"}))
    one("arr_lamp_on", on)


def inst_draw(name, **kw):
    # A placed part inside a part symbol: an instance element.
    return ("INST", name, kw)


def expand(prims):
    """Splits a list of primitives and part instances into elements in order."""
    out, run = [], []
    for p in prims:
        if isinstance(p, tuple) and p[0] == "INST":
            if run:
                out.append(draw(run))
                run = []
            out.append(inst(p[1], None, p[2].pop("x", 0), p[2].pop("y", 0), **p[2]))
        else:
            run.append(p)
    if run:
        out.append(draw(run))
    return out


# ---- Tile-swap pictures -----------------------------------------------------------

def clip_poly(pts, x0, y0, x1, y1):
    """Sutherland-Hodgman: the polygon cut to the rectangle."""
    def cut(points, inside, inter):
        res = []
        for i in range(len(points)):
            a, b = points[i - 1], points[i]
            ia, ib = inside(a), inside(b)
            if ib:
                if not ia:
                    res.append(inter(a, b))
                res.append(b)
            elif ia:
                res.append(inter(a, b))
        return res

    def ix(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def iy(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    for inside, inter in [(lambda p: p[0] >= x0, ix(x0)), (lambda p: p[0] <= x1, ix(x1)),
                          (lambda p: p[1] >= y0, iy(y0)), (lambda p: p[1] <= y1, iy(y1))]:
        if not pts:
            return []
        pts = cut(pts, inside, inter)
    return pts


def sunset_picture(w, h):
    """A sailboat at sunset over the sea: (points, paint) in picture coordinates."""
    x0, y0, x1, y1 = -w / 2, -h / 2, w / 2, h / 2
    sea_y = 40
    P = []
    P.append(([(x0, y0), (x1, y0), (x1, sea_y), (x0, sea_y)], vgrad("#3b2a6b", "#ff9a5a", y0, sea_y)))
    P.append((circle_pts(60, -10, 62), vgrad("#fff3b0", "#ffb347", -72, 52)))
    for i, (yy, ww) in enumerate([(-120, 120), (-150, 80), (-90, 70)]):
        cx = -90 + i * 70
        P.append((circle_pts(cx, yy, ww / 2, 14), "#ffffff55"))
    P.append(([(x0, sea_y), (x1, sea_y), (x1, y1), (x0, y1)], vgrad("#2f6fb0", "#0e2a55", sea_y, y1)))
    for k in range(6):
        yy = sea_y + 20 + k * 26
        P.append(([(20 - 30 + k * 6, yy), (100 + 30 - k * 6, yy), (96 + 24 - k * 6, yy + 6), (24 - 24 + k * 6, yy + 6)],
                  "#ffd07a%02x" % (200 - k * 30)))
    # Hills far away.
    P.append(([(x0, sea_y), (x0, 0), (-110, -20), (-40, 10), (0, sea_y)], "#4a2f5e"))
    # The boat.
    P.append(([(-120, 70), (-10, 70), (-30, 100), (-100, 100)], vgrad("#8a4b2a", "#4a2414", 70, 100)))
    P.append(([(-70, -60), (-70, 64), (-14, 64)], vgrad("#ffffff", "#e6dccb", -60, 64)))
    P.append(([(-76, -30), (-76, 64), (-112, 64)], vgrad("#fff2e0", "#d8c8b0", -30, 64)))
    P.append(([(-73, -66), (-69, -66), (-69, 72), (-73, 72)], "#3a2010"))
    P.append(([(-69, -66), (-48, -60), (-69, -54)], "#e5484d"))
    # Birds.
    for bx, by in [(-20, -150), (10, -130), (120, -160)]:
        P.append(([(bx - 12, by), (bx, by + 5), (bx + 12, by), (bx, by + 2)], "#2a1e3a"))
    return P


def house_picture(w, h):
    """A lit cottage under the moon, with a tree."""
    x0, y0, x1, y1 = -w / 2, -h / 2, w / 2, h / 2
    ground = 90
    P = []
    P.append(([(x0, y0), (x1, y0), (x1, ground), (x0, ground)], vgrad("#0f1a3e", "#3d5aa0", y0, ground)))
    P.append((circle_pts(100, -150, 40), vgrad("#fffbe6", "#e8dca0", -190, -110)))
    P.append((circle_pts(118, -160, 36), "#0f1a3e"))
    for sx, sy in [(-140, -180), (-60, -150), (20, -190), (-120, -90), (150, -60), (40, -110), (-20, -60)]:
        P.append((star(sx, sy, 7, 3), "#fff6c0"))
    P.append(([(x0, ground - 20), (-40, ground - 50), (60, ground - 30), (x1, ground - 60), (x1, y1), (x0, y1)],
              vgrad("#2f7a46", "#173f26", ground - 60, y1)))
    # The cottage.
    P.append(([(-110, -10), (30, -10), (30, 110), (-110, 110)], vgrad("#e8c79a", "#b88a5a", -10, 110)))
    P.append(([(-126, -6), (-40, -86), (46, -6)], vgrad("#c2453f", "#7e2320", -86, -6)))
    P.append(([(-10, -70), (6, -70), (6, -36), (-10, -36)], "#6a3a2a"))
    P.append(([(-90, 20), (-54, 20), (-54, 56), (-90, 56)], vgrad("#fff0a0", "#ffb840", 20, 56)))
    P.append(([(-74, 20), (-70, 20), (-70, 56), (-74, 56)], "#8a5a30"))
    P.append(([(-90, 36), (-54, 36), (-54, 40), (-90, 40)], "#8a5a30"))
    P.append(([(-30, 40), (6, 40), (6, 110), (-30, 110)], vgrad("#7a4a2a", "#4a2a14", 40, 110)))
    P.append((circle_pts(0, 78, 3), GOLD))
    # The tree.
    P.append(([(96, 20), (112, 20), (116, 150), (92, 150)], "#5a3a22"))
    P.append((circle_pts(104, 0, 50, 60), vgrad("#4fa65a", "#245a30", -60, 60)))
    P.append((circle_pts(84, -30, 26), "#ffffff18"))
    # The path to the door.
    P.append(([(-30, 110), (6, 110), (40, y1), (-70, y1)], "#c9b08a"))
    return P


def picture_prims(P, cx, cy, half):
    out = []
    for pts, paint in P:
        c = clip_poly(pts, cx - half, cy - half, cx + half, cy + half)
        if len(c) >= 3:
            out.append(polygon([(round(x, 2), round(y, 2)) for x, y in c], paint))
    return out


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


# ---- The sum grid ------------------------------------------------------------------

SUM_VALUES = [11, 2, 5, 10, 5, 6, 9, 12, 3, 8, 4, 13, 7, 2, 1, 3]
SUM_TARGETS = [20, 18, 25, 38, 28, 32, 28, 13]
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


# ---- Token graphs ---------------------------------------------------------------

def graph_board(slots, edges, w, h, one_way=()):
    prims = tray(w, h)
    for a, b in edges:
        (ax, ay), (bx, by) = slots[a], slots[b]
        prims.append(line([(ax, ay), (bx, by)], "#00000040", 14))
        prims.append(line([(ax, ay), (bx, by)], "#9aa6c8", 6))
    for a, b in one_way:
        # A link a piece may take only from a to b: dashes and an arrow head at b.
        (ax, ay), (bx, by) = slots[a], slots[b]
        d = math.hypot(bx - ax, by - ay)
        ux, uy = (bx - ax) / d, (by - ay) / d
        t = 34
        while t < d - 60:
            prims.append(line([(ax + ux * t, ay + uy * t), (ax + ux * (t + 12), ay + uy * (t + 12))], "#ffd166", 5))
            t += 22
        tipx, tipy = bx - ux * 36, by - uy * 36
        prims.append(polygon([(tipx, tipy), (tipx - ux * 18 - uy * 10, tipy - uy * 18 + ux * 10),
                              (tipx - ux * 18 + uy * 10, tipy - uy * 18 - ux * 10)], "#ffd166", line="#7a5a10", lw=1.5))
    return prims


def goal_tags(slots, goal, offset):
    """Beside each slot, a small tag with the number of the token that belongs there."""
    out = []
    for k, s in enumerate(goal, 1):
        sx, sy = slots[s]
        ox, oy = offset(s)
        out.append(inst("arr_tag", None, sx + ox, sy + oy, tint=mult(HUES[(k - 1) % len(HUES)])))
        out.append(draw([text(str(k), -13, -10, 26, 20, size=15, color=INK, bold=True)], x=sx + ox, y=sy + oy))
    return out


def tokens(slots, n, prefix="arr_token", hues=HUES):
    return [inst("%s%d" % (prefix, k), "b%d" % k, slots[k][0], slots[k][1], tint=mult(hues[(k - 1) % len(hues)]))
            for k in range(1, n + 1)]


def edges_of(lists):
    seen = set()
    for s, l in lists.items():
        for t in l:
            if (t, s) not in seen and (s, t) not in seen:
                seen.add((s, t))
    return sorted(seen)


def celebrate(frames, w, h):
    """Keyframes of a short solved flourish: a ring of light that opens and stays."""
    def ring(scale, alpha):
        return draw([ellipse(0, 0, 60, 60, None, line=GOOD, lw=10),
                     line([(-26, 0), (-8, 20), (28, -18)], GOOD, 12)], scaleX=scale, scaleY=scale, alpha=alpha)
    if frames <= 2:
        return layer("solved", key(1, []), key(2, [ring(1, 1)]))
    return layer("solved", key(1, []), key(2, [ring(0.2, 0.2)], motion=True), key(frames, [ring(1, 1)]))


def radial(s, cx=0, cy=0, k=1.0):
    def off(slot):
        x, y = s[slot][0] - cx, s[slot][1] - cy
        d = math.hypot(x, y) or 1
        return (x / d * 48 * k, y / d * 48 * k)
    return off


def ring_puzzle():
    cls = "Symbol14copy_597"
    r = 142
    slots = {s: (r * math.sin(math.radians((s - 1) * 45)), -r * math.cos(math.radians((s - 1) * 45))) for s in range(1, 9)}
    lists = {1: [2, 8], 2: [1, 3], 3: [2, 4], 4: [3, 5], 5: [4, 6], 6: [5, 7], 7: [6, 8], 8: [7, 1]}
    goal = [8, 1, 7, 3, 4, 5, 2, 6]
    board = graph_board(slots, edges_of(lists), 440, 440)
    socks = [inst("arr_socket", None, x, y) for x, y in slots.values()]
    return add(symbol(cls, 20, [
        layer("board", key(1, [draw(board)] + socks + goal_tags(slots, goal, radial(slots)))),
        layer("tokens", key(1, tokens(slots, 8))),
        celebrate(20, 440, 440),
    ], cls=cls))


def square_puzzle():
    cls = "Symbol285_1341"
    p = 80
    slots = {1: (-p, -p), 2: (p, -p), 3: (-p, p), 4: (p, p)}
    lists = {1: [2, 3], 2: [1, 4], 3: [1, 4], 4: [2, 3]}
    goal = [4, 3, 2, 1]
    board = graph_board(slots, edges_of(lists), 320, 320)
    socks = [inst("arr_socket", None, x, y) for x, y in slots.values()]
    return add(symbol(cls, 15, [
        layer("board", key(1, [draw(board)] + socks + goal_tags(slots, goal, radial(slots, k=0.95)))),
        layer("tokens", key(1, tokens(slots, 4))),
        celebrate(15, 320, 320),
    ], cls=cls))


def line_puzzle():
    cls = "Tween1copy11_2183"
    p = 84
    slots = {s: ((s - 3) * p, -10) for s in range(1, 6)}
    lists = {1: [2], 2: [1, 3], 3: [2, 4], 4: [3, 5], 5: [4]}
    goal = [3, 5, 2, 4, 1]
    board = graph_board(slots, edges_of(lists), 440, 150)
    socks = [inst("arr_socket", None, x, y) for x, y in slots.values()]
    return add(symbol(cls, 1, [
        layer("board", key(1, [draw(board)] + socks + goal_tags(slots, goal, lambda s: (0, 48)))),
        layer("tokens", key(1, tokens(slots, 5))),
    ], cls=cls))


TOUR_SLOTS = {1: (-120, -40), 2: (140, 30), 3: (-140, 110), 4: (40, -150), 5: (10, 160), 6: (150, -110), 7: (-20, 20)}


def tour_puzzle():
    cls = "Symbol220copy_1096"
    lists = {1: [3, 4, 5], 2: [4, 5, 6], 3: [5, 1, 6, 7], 4: [1, 2, 6, 7], 5: [2, 3, 1, 7], 6: [2, 3, 4], 7: [3, 4, 5]}
    slots = TOUR_SLOTS
    check = [ellipse(18, -18, 13, 13, vgrad("#8cf5a8", "#2fa656", -31, -5), line="#155a2a", lw=2),
             line([(11, -18), (16, -12), (25, -24)], "#0f3d1c", 3.5)]
    for k in range(1, 8):
        mark = [text(str(k), -30, -24, 60, 48, size=34, color=INK, bold=True)]
        if k == 1:
            mark = [polygon(star(0, 0, 24, 11), vgrad("#fff2a0", "#e0a020", -24, 24), line="#6a4a08", lw=2)]
        add(symbol("tour_token%d" % k, 3, [
            layer("art", key(1, [inst("arr_disc"), draw(mark)])),
            layer("visited", key(1, []), key(3, [draw([ellipse(0, 0, 30, 30, "#3fbf6a40")] + check)])),
        ], actions={1: "stop"}))
    hues = ["#ffd166"] + HUES[3:]
    board = graph_board(slots, edges_of(lists), 440, 470)
    sx, sy = slots[7]
    board += [ellipse(sx, sy, 40, 40, None, line=GOLD, lw=4),
              text("FINISH", sx - 40, sy + 38, 80, 18, size=13, color=GOLD, bold=True)]
    socks = [inst("arr_socket", None, x, y) for x, y in slots.values()]
    reset = [rect(-56, -24, 112, 48, vgrad("#ff8a6a", "#c8452a", -24, 24), r=24, line="#6a1e10", lw=2),
             text("\u21ba", -52, -20, 40, 40, size=28, color="#ffffff", bold=True),
             text("RESET", -16, -12, 66, 24, size=17, color="#ffffff", bold=True)]
    one("tour_reset", [rect(-53, -20, 112, 48, "#00000040", r=24)] + reset)
    return add(symbol(cls, 2, [
        layer("board", key(1, [draw(board)] + socks)),
        layer("tokens", key(1, tokens(slots, 7, "tour_token", hues)), key(2, [])),
        layer("reset", key(1, [inst("tour_reset", "reset_mc", 150, 200)])),
    ], cls=cls))


# ---- The light path -------------------------------------------------------------

LP_PITCH = 62
LP_HALF = 27
# Row by row, left to right: which token is drawn on each place. Row 0 holds
# the source b1, row 7 the goal b10; each row between is one group.
LP_ROWS = [
    {0: 1},
    {0: 11, 1: 2, 2: 12, 3: 3},
    {0: 13, 1: 14, 2: 15, 3: 4},
    {0: 5, 1: 16, 2: 17, 3: 6},
    {0: 7, 1: 18, 2: 19, 3: 20},
    {0: 21, 1: 22, 2: 23, 3: 8},
    {0: 24, 1: 9, 2: 25, 3: 26},
    {2: 10},
]


def lp_pos(c, r):
    return ((c - 1.5) * LP_PITCH, (r - 3.5) * LP_PITCH)


def light_path():
    cls = "Symbol90copy2_2161"
    h = LP_HALF
    # An outlet reaches 4 px into the place below (and, for hit2, to the right).
    reach = LP_PITCH - h + 4
    beam_down = [rect(-5, 16, 10, reach - 16, "#00000060", r=3)]
    beam_right = [rect(16, -5, reach - 16, 10, "#00000060", r=3)]
    lit_down = [rect(-4, 16, 8, reach - 18, "#fff27a", r=3), rect(-2, 16, 4, reach - 18, "#ffffff")]
    lit_right = [rect(16, -4, reach - 18, 8, "#fff27a", r=3), rect(16, -2, reach - 18, 4, "#ffffff")]
    frame = lambda fill, mark: [rect(-h + 2, -h + 3, 2 * h, 2 * h, "#00000050", r=10),
                                rect(-h, -h, 2 * h, 2 * h, fill, r=10, line="#14182a", lw=2)] + mark
    prism = lambda col, line_col: [polygon([(0, -17), (15, 9), (-15, 9)], col, line=line_col, lw=2)]
    for k in range(1, 10):
        two = k in (2, 6)
        dark = frame(vgrad("#4a5170", "#2a2f44", -h, h), prism("#6a7090", "#1a1e2a"))
        lit = frame(vgrad("#fff6b0", "#f0b830", -h, h), prism("#ffffff", "#8a6010"))
        far = frame(vgrad("#ffd0a0", "#d0703a", -h, h), prism("#ffe8d0", "#6a3010") +
                    [line([(-12, 14), (12, 14)], "#6a3010", 3)])
        num = lambda c: [text(str(k), -h + 3, -h + 1, 16, 14, size=11, color=c, bold=True)]
        layers = [layer("body", key(1, [draw(dark + num("#c0c6dc"))]), key(2, [draw(lit + num(INK))]),
                        key(3, [draw(far + num(INK))] if two else [draw(dark + num("#c0c6dc"))])),
                  layer("outlets", key(1, [draw(beam_down, name="hit")] + ([draw(beam_right, name="hit2")] if two else []))),
                  layer("beam", key(1, []), key(2, [draw(lit_down + (lit_right if two else []))]), key(3, []))]
        add(symbol("lp_piece%d" % k, 3, layers, actions={1: "stop"}))
    src = frame(vgrad("#fff6b0", "#f0b830", -h, h), [polygon(star(0, 0, 17, 8, 8), "#ffffff", line="#8a6010", lw=2)])
    add(symbol("lp_source", 3, [layer("body", key(1, [draw(src)])),
                                layer("outlets", key(1, [draw(beam_down, name="hit")])),
                                layer("beam", key(1, [draw(lit_down)]))], actions={1: "stop"}))
    goal_off = [ellipse(0, 0, h, h, vgrad("#3a4060", "#22263a", -h, h), line="#14182a", lw=2),
                ellipse(0, 0, 13, 13, None, line="#ffd166", lw=3), ellipse(0, 0, 4, 4, "#ffd166")]
    goal_on = [ellipse(0, 0, h + 4, h + 4, "#fff27a60"),
               ellipse(0, 0, h, h, vgrad("#fffbd0", "#ffc830", -h, h), line="#8a6010", lw=2),
               polygon(star(0, 0, 18, 8, 8), "#ffffff", line="#8a6010", lw=2)]
    add(symbol("lp_goal", 2, [layer("art", key(1, [draw(goal_off)]), key(2, [draw(goal_on)]))], actions={1: "stop"}))
    one("lp_place", [rect(-h + 4, -h + 4, 2 * h - 8, 2 * h - 8, "#ffffff10", r=10, line="#ffffff40", lw=2),
                     ellipse(0, 0, 5, 5, "#ffffff30")])

    elements = []
    for r, row in enumerate(LP_ROWS):
        for c, k in row.items():
            x, y = lp_pos(c, r)
            name = "lp_source" if k == 1 else "lp_goal" if k == 10 else "lp_piece%d" % k if k <= 9 else "lp_place"
            elements.append(inst(name, "b%d" % k, x, y))
    board = tray(4 * LP_PITCH + 40, 8 * LP_PITCH + 30)
    for r in range(1, 7):
        x0, y = lp_pos(0, r)
        board.append(rect(x0 - h - 6, y - h - 4, 4 * LP_PITCH - 4, 2 * h + 8, "#00000030", r=12))
        board.append(text("%s" % "ABCDEF"[r - 1], x0 - h - 22, y - 8, 16, 16, size=12, color="#ffffff60", bold=True))
    # Pieces stay on top of places so the beam of each one is seen.
    pieces = [e for e in elements if e["symbol"].startswith("lp_piece") or e["symbol"] == "lp_source"]
    rest = [e for e in elements if e not in pieces]
    return add(symbol(cls, 1, [
        layer("board", key(1, [draw(board)])),
        layer("places", key(1, rest)),
        layer("pieces", key(1, pieces)),
    ], cls=cls))


# ---- Sliding boards -------------------------------------------------------------

def slide_board(cls, frames, slots, lists, goal, n, w, h, one_way=(), centre=(0, 0)):
    # Links drawn once each; a one-way link is left out of the plain lines.
    plain = [(a, b) for a, b in edges_of(lists) if (a, b) not in one_way and (b, a) not in one_way]
    board = graph_board(slots, plain, w, h, one_way)
    socks = [inst("arr_socket", None, x, y) for x, y in slots.values()]
    tags = []
    cx, cy = centre
    for k, s in enumerate(goal, 1):
        sx, sy = slots[s]
        dx, dy = sx - cx, sy - cy
        d = math.hypot(dx, dy)
        ox, oy = (dx / d * 46, dy / d * 46) if d > 1 else (34, -34)
        if k == n:
            tags.append(draw([ellipse(0, 0, 12, 12, "#00000060", line="#ffffff90", lw=2)], x=sx + ox, y=sy + oy))
        else:
            tags.append(inst("arr_tag", None, sx + ox, sy + oy, tint=mult(HUES[(k - 1) % len(HUES)])))
            tags.append(draw([text(str(k), -13, -10, 26, 20, size=15, color=INK, bold=True)], x=sx + ox, y=sy + oy))
    pieces = tokens(slots, n - 1)
    bx, by = slots[n]
    pieces.append(inst("arr_blank", "b%d" % n, bx, by))
    layers = [layer("board", key(1, [draw(board)] + socks + tags)), layer("pieces", key(1, pieces))]
    if frames >= 2:
        layers.append(celebrate(2, w, h))
    return add(symbol(cls, frames, layers, cls=cls))


def blank():
    one("arr_blank", [ellipse(0, 0, 30, 30, "#10131ecc", line="#ffffff50", lw=2),
                      ellipse(0, 0, 20, 20, None, line="#ffffff25", lw=2)])


def sliding():
    blank()
    # Symbol61_501: slot 6 in the middle, the ring 1, 3, 8, 7, 5, 2, 4, 9 round it.
    ring = [1, 3, 8, 7, 5, 2, 4, 9]
    r = 150
    slots = {s: (r * math.sin(math.radians(i * 45)), -r * math.cos(math.radians(i * 45))) for i, s in enumerate(ring)}
    slots[6] = (0, 0)
    lists = {1: [9, 6, 3], 2: [4, 6, 5], 3: [1, 6, 8], 4: [2, 6, 9], 5: [2, 6, 7], 6: [1, 2, 3, 4, 5, 7, 8, 9],
             7: [5, 6, 8], 8: [3, 6, 7], 9: [1, 6, 4]}
    slide_board("Symbol61_501", 2, slots, lists, [4, 2, 5, 7, 8, 3, 1, 9, 6], 9, 440, 440)
    # Tween53_1818: slot 7 in the middle of the ring 1..6.
    r = 130
    slots = {s: (r * math.sin(math.radians((s - 1) * 60)), -r * math.cos(math.radians((s - 1) * 60))) for s in range(1, 7)}
    slots[7] = (0, 0)
    lists = {1: [7, 6, 2], 2: [1, 7, 3], 3: [2, 4, 7], 4: [3, 5, 7], 5: [7, 6, 4], 6: [1, 5, 7], 7: [1, 2, 3, 4, 5, 6]}
    slide_board("Tween53_1818", 1, slots, lists, [2, 1, 4, 6, 3, 5, 7], 7, 400, 400)
    # Tween55_800: the ring 1, 2, 3, 4, 9, 8, 7; 6 and 5 inside; 5 slides one way onto 3 and 7.
    ring = [1, 2, 3, 4, 9, 8, 7]
    r = 160
    slots = {s: (r * math.sin(math.radians(-77 + i * 360 / 7)), -r * math.cos(math.radians(-77 + i * 360 / 7)))
             for i, s in enumerate(ring)}
    slots[6] = (-30, -40)
    slots[5] = (40, 50)
    lists = {1: [7, 6, 2], 2: [1, 6, 3], 3: [2, 4, 6], 4: [3, 5, 9], 5: [7, 6, 3, 4, 8, 9], 6: [1, 2, 3, 5, 7],
             7: [1, 6, 8], 8: [5, 7, 9], 9: [5, 4, 8]}
    slide_board("Tween55_800", 1, slots, lists, [1, 2, 3, 4, 5, 9, 7, 8, 6], 9, 440, 440, one_way=((5, 3), (5, 7)))


# ---- Dials ----------------------------------------------------------------------

def dial_face(name, r, step, base="#5a6b8c"):
    """A dial turned by `step` degrees: ticks at each stop and a red arrow at the top."""
    prims = [ellipse(3, 5, r, r, "#00000045"),
             ellipse(0, 0, r, r, vgrad(shade(base, 1.2), shade(base, 0.7), -r, r), line=shade(base, 0.4), lw=2.5),
             ellipse(0, 0, r - 10, r - 10, vgrad("#eef1f8", "#b9c2d6", -r, r), line="#4a5570", lw=2)]
    for i in range(int(360 / step)):
        a = math.radians(i * step)
        prims.append(line([((r - 20) * math.sin(a), -(r - 20) * math.cos(a)), ((r - 12) * math.sin(a), -(r - 12) * math.cos(a))],
                          "#2c3550", 3))
    prims += [polygon([(0, -(r - 8)), (r * 0.22, -r * 0.25), (-r * 0.22, -r * 0.25)], vgrad("#ff6b6b", "#c0282e", -r, 0),
                      line="#5a0e12", lw=2),
              ellipse(0, 0, r * 0.2, r * 0.2, vgrad("#6a7390", "#2c3550", -r * 0.2, r * 0.2), line="#1a1e2a", lw=2)]
    return prims


def step_label(step):
    return {90: "90\u00b0", 180: "180\u00b0", 45: "45\u00b0"}[step]


def fixed_notch(x, y, r, angle, colour=GOLD):
    a = math.radians(angle)
    px, py = x + (r + 10) * math.sin(a), y - (r + 10) * math.cos(a)
    ux, uy = math.sin(a), -math.cos(a)
    return polygon([(px - ux * 12, py - uy * 12), (px + ux * 6 - uy * 9, py + uy * 6 + ux * 9),
                    (px + ux * 6 + uy * 9, py + uy * 6 - ux * 9)], colour, line="#5a4008", lw=1.5)


def key_dial():
    cls = "Symbol18copy15_692"
    r = 110
    marks = []
    for f in range(1, 5):
        add(symbol("kd_mark%d" % f, 2, [layer("art", key(1, [draw([ellipse(0, 0, 14, 14, "#2c3550", line="#1a1e2a"),
                                                                  text(str(f), -14, -10, 28, 20, size=14, color="#9aa6c8", bold=True)])]),
                                              key(2, [draw([ellipse(0, 0, 14, 14, vgrad("#8cf5a8", "#2fa656", -14, 14), line="#155a2a"),
                                                            text(str(f), -14, -10, 28, 20, size=14, color=INK, bold=True)])]))],
                   actions={1: "stop"}))
    for f, (mx, my) in enumerate([(0, 52), (-52, 0), (0, -52), (52, 0)], 1):
        marks.append(inst("kd_mark%d" % f, "b%d" % f, mx, my))
    add(symbol("kd_dial", 1, [layer("face", key(1, [draw(dial_face("kd_dial", r, 90))])), layer("marks", key(1, marks))],
               actions={1: "stop"}))
    keyf = []
    for f in range(1, 6):
        face = vgrad("#ffe58a", "#c8901e", -30, 30) if f < 5 else vgrad("#8cf5a8", "#2fa656", -30, 30)
        dots = [ellipse(-33 + i * 22, 12, 7, 7, INK if i < f - 1 else "#ffffff60", line="#6b4b0e", lw=1.5) for i in range(4)]
        label = text("CONFIRM" if f < 5 else "\u2713", -70, -26, 140, 30, size=20 if f < 5 else 30, color=INK, bold=True)
        keyf.append(key(f, [draw([rect(-66, -28, 136, 60, "#00000045", r=16), rect(-70, -32, 140, 64, face, r=16, line="#6b4b0e", lw=2.5),
                                  label] + dots)]))
    add(symbol("kd_key", 5, [layer("art", *keyf)], actions={1: "stop"}))
    board = tray(300, 420)
    return add(symbol(cls, 1, [layer("board", key(1, [draw(board)])),
                               layer("dial", key(1, [inst("kd_dial", "m1", 0, -60), inst("kd_key", "key_mc", 0, 150)]))], cls=cls))


def step_dials():
    cls = "Symbol18copy17_2096"
    steps = [90, 180, 45, 45, 90]
    start = [90, 180, 135, -45, 180]
    pos = [(-140, -90), (0, -90), (140, -90), (-70, 60), (70, 60)]
    for s in sorted(set(steps)):
        one("sd_dial%d" % s, dial_face("sd", 52, s, base={90: "#5a6b8c", 180: "#8c5a7a", 45: "#4a8a7a"}[s]))
    els, board_marks = [], []
    for k, (s, a, (x, y)) in enumerate(zip(steps, start, pos), 1):
        els.append(inst("sd_dial%d" % s, "b%d" % k, x, y, rotation=a))
        board_marks.append(fixed_notch(x, y, 52, 0))
        board_marks.append(text(step_label(s), x - 40, y + 60, 80, 20, size=15, color="#ffffffb0", bold=True))
    board = tray(440, 330)
    done = [rect(-200, -150, 400, 300, "#3fbf6a30", r=20, line=GOOD, lw=4)]
    return add(symbol(cls, 2, [layer("board", key(1, [draw(board + board_marks)])), layer("dials", key(1, els)),
                               layer("solved", key(1, []), key(2, [draw(done)]))], cls=cls))


def three_dials():
    cls = "Symbol297copy2_1666"
    goal = [90, 180, 180]
    start = [0, 45, 90]
    one("td_dial", dial_face("td", 58, 45, base="#7a5a3a"))
    els, marks = [], []
    for k, (g, a) in enumerate(zip(goal, start), 1):
        x = (k - 2) * 140
        els.append(inst("td_dial", "b%d" % k, x, 0, rotation=a))
        marks.append(fixed_notch(x, 0, 58, g))
    return add(symbol(cls, 1, [layer("board", key(1, [draw(tray(440, 200) + marks)])), layer("dials", key(1, els))], cls=cls))


def pointer():
    cls = "Symbol526_1009"
    angles = [-90, -45, -140, 130]
    gauge = [ellipse(3, 5, 120, 120, "#00000045"),
             ellipse(0, 0, 120, 120, vgrad("#f6f0e0", "#cfc4a8", -120, 120), line="#5a4a30", lw=3)]
    for i in range(0, 360, 15):
        a = math.radians(i)
        r0 = 100 if i % 45 else 92
        gauge.append(line([(r0 * math.sin(a), -r0 * math.cos(a)), (110 * math.sin(a), -110 * math.cos(a))], "#5a4a30", 2))
    needle = [polygon([(-7, 10), (0, -98), (7, 10)], vgrad("#ff6b6b", "#b0202a", -98, 10), line="#4a0a10", lw=2),
              ellipse(0, 0, 14, 14, vgrad("#6a7390", "#2c3550", -14, 14), line="#1a1e2a", lw=2)]
    one("pt_needle", needle)
    buttons = []
    for k, a in enumerate(angles, 1):
        rr = math.radians(a)
        dx, dy = math.sin(rr), -math.cos(rr)   # where the button sends the pointer
        px, py = -dy, dx
        head = polygon([(19 * dx, 19 * dy), (2 * dx + 10 * px, 2 * dy + 10 * py), (2 * dx - 10 * px, 2 * dy - 10 * py)], INK)
        arrow = [line([(-16 * dx, -16 * dy), (4 * dx, 4 * dy)], INK, 6), head]
        one("pt_button%d" % k, [rect(-33, -27, 70, 58, "#00000040", r=14),
                                rect(-35, -29, 70, 58, vgrad("#7fc8ff", "#2f7fc0", -29, 29), r=14, line="#143a5a", lw=2),
                                ellipse(0, 0, 22, 22, "#ffffffc0")] + arrow)
        buttons.append(inst("pt_button%d" % k, "m%d" % k, -132 + (k - 1) * 88, 180))
    # Until the room wakes the pointer (frame 2) its buttons sit under a locked cover.
    cover = [rect(-200, 130, 400, 100, "#000000b0", r=16),
             rect(-14, 168, 28, 22, "#c9ccd6", r=4, line="#3a3e50", lw=2),
             path("M -8 168 L -8 160 Q -8 150 0 150 Q 8 150 8 160 L 8 168", None, line="#c9ccd6", lw=4)]
    return add(symbol(cls, 2, [layer("board", key(1, [draw(tray(420, 480, "#4a5a70") + gauge)], ), ),
                               layer("needle", key(1, [inst("pt_needle", "mc", 0, -40)])),
                               layer("buttons", key(1, buttons)),
                               layer("cover", key(1, [draw(cover)]), key(2, []))], cls=cls))


# ---- Turntables -------------------------------------------------------------------

TT_SHAPES = ["circle", "square", "triangle", "diamond", "star"]
TT_HUES = ["#ff6b6b", "#ffd166", "#5ed17a", "#5aa8ff", "#c08aff"]
TT_HOLDER_X = {4: -180, 1: -90, 3: 0, 5: 90, 2: 180}
TT_START = {1: 2, 2: 5, 3: 1, 4: 3, 5: 4}   # token -> holder it is drawn on


def shape_prims(kind, r, fill, outline, lw=2):
    if kind == "circle":
        return [ellipse(0, 0, r, r, fill, line=outline, lw=lw)]
    if kind == "square":
        return [rect(-r * 0.85, -r * 0.85, r * 1.7, r * 1.7, fill, r=4, line=outline, lw=lw)]
    if kind == "triangle":
        return [polygon([(0, -r), (r * 0.95, r * 0.75), (-r * 0.95, r * 0.75)], fill, line=outline, lw=lw)]
    if kind == "diamond":
        return [polygon([(0, -r), (r, 0), (0, r), (-r, 0)], fill, line=outline, lw=lw)]
    return [polygon(star(0, 0, r, r * 0.45), fill, line=outline, lw=lw)]


def turntables():
    cls = "Tween10copy_1894"
    for i, (s, c) in enumerate(zip(TT_SHAPES, TT_HUES), 1):
        one("tt_token%d" % i, [ellipse(2, 4, 24, 24, "#00000045"),
                               ellipse(0, 0, 24, 24, vgrad("#fdfdff", "#c9ccd6", -24, 24), line="#3a3e50", lw=2)] +
            shape_prims(s, 15, vgrad(shade(c, 1.2), shade(c, 0.8), -15, 15), shade(c, 0.4)))
        # A wide halo in the wanted token's colour and shape, seen round the holder.
        one("tt_marker%d" % i, [ellipse(0, 0, 37, 37, "#00000040")] +
            [dict(p, stroke={"color": c, "width": 6}, fill=c + "55") for p in shape_prims(s, 36, None, None)])
    one("tt_holder", [ellipse(0, 0, 24, 24, "#1a1e2a", line="#8a93b8", lw=2), ellipse(0, 0, 16, 16, "#2a3040")])
    arrows = [path("M -22 -10 Q 0 -30 22 -10", None, line="#ffffffc0", lw=4),
              polygon([(26, -4), (14, -14), (28, -18)], "#ffffffc0"),
              path("M 22 10 Q 0 30 -22 10", None, line="#ffffffc0", lw=4),
              polygon([(-26, 4), (-14, 14), (-28, 18)], "#ffffffc0")]
    one("tt_table", [ellipse(3, 5, 42, 42, "#00000045"),
                     ellipse(0, 0, 42, 42, vgrad("#8a93b8", "#4a5270", -42, 42), line="#1e2234", lw=2.5),
                     ellipse(0, 0, 30, 30, None, line="#ffffff30", lw=2)] + arrows)
    pairs = [(1, 3), (1, 4), (3, 5), (2, 5)]
    tables = []
    for k, (a, b) in enumerate(pairs, 1):
        x = (TT_HOLDER_X[a] + TT_HOLDER_X[b]) / 2
        tables.append(inst("tt_table", "b%d" % k, x, 0))
    holders = [inst("tt_holder", "h%d" % h, x, 0) for h, x in TT_HOLDER_X.items()]
    markers = [inst("tt_marker%d" % i, "m%d" % i, TT_HOLDER_X[i], 0) for i in range(1, 6)]
    toks = [inst("tt_token%d" % t, "t%d" % t, TT_HOLDER_X[h], 0) for t, h in TT_START.items()]
    return add(symbol(cls, 1, [layer("board", key(1, [draw(tray(460, 200, "#3a4a5a"))])),
                               layer("tables", key(1, tables)),
                               layer("markers", key(1, markers)),
                               layer("holders", key(1, holders)),
                               layer("tokens", key(1, toks))], cls=cls))


# ---- All -----------------------------------------------------------------------

def fix(s):
    """Turns part placeholders inside drawings into instance elements."""
    for lay in s["layers"]:
        for k in lay["keyframes"]:
            els = []
            for e in k["elements"]:
                if "draw" in e and any(isinstance(p, tuple) for p in e["draw"]):
                    els.extend(expand(e["draw"]))
                else:
                    els.append(e)
            k["elements"] = els
    return s


parts()
home_marker()
picture_puzzle("Symbol134copy_1387", sunset_picture, "#6a4a7a")
picture_puzzle("Symbol29_2027", house_picture, "#3a5a4a")
sum_puzzle()
ring_puzzle()
square_puzzle()
line_puzzle()
tour_puzzle()
light_path()
sliding()
key_dial()
step_dials()
three_dials()
pointer()
turntables()
write(OUT, {"symbols": [fix(s) for s in SYMBOLS]})
print("wrote", OUT, len(SYMBOLS), "symbols")
