#!/usr/bin/env python3
"""Writes the art of the single-room special puzzles, assets/library/special.json:
the triangle ring, the row and column shift, the paired squares, the ball
track, the ring sorting, the linked sliders, the tile board, the slot fitting
and the pair swap, built from shared parts (a token, colour marks, knobs,
arrow keys, stops, tiles, shapes) that rooms may re-tint.

    python3 tools/art/make_special.py

Every colour a puzzle asks a player to match also carries a shape (circle,
triangle, square, ...), so the puzzles read without telling colours apart.
The layout tables here (TRI_ZONES, RING_START) are read by the solution
search of tests/puzzles/special/solve.py.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tables  # noqa: E402
from artkit import (draw, ellipse, inst, key, layer, line, panel, path, polygon, rect, shade, shadow, symbol,
                    text, vgrad, write)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "library", "special.json")
INK = "#1d2233"
BOARD = "#3b4460"
CREAM = "#f6efe0"

# Colour-blind-safe colours, each with its own mark.
ORANGE, SKY, TEAL, YELLOW, BLUE, VERMILION, PURPLE = (
    "#e69f00", "#56b4e9", "#009e73", "#f0e442", "#0072b2", "#d55e00", "#cc79a7")
RED, GREEN, GOLD, PLAIN = "#d8453a", "#35a55a", "#f2c230", "#9aa0aa"
MARKS = ["circle", "triangle", "square", "diamond", "star", "cross"]

# Triangle ring: zone k (colour k) covers these two positions.
TRI_ZONES = {1: (1, 5), 2: (4, 12), 3: (7, 2), 4: (8, 9), 5: (6, 10), 6: (3, 11)}
# Ring sorting: the ball drawn on each hole 1..25 (0: the free hole).
RING_START = [7, 8, 10, 2, 3, 4, 5, 6, 15, 16, 1, 19, 11, 12, 13, 14, 24, 9, 18, 17, 20, 21, 22, 23, 0]


def one(name, prims, frames=1, stop=True, **kw):
    return symbol(name, frames, [layer("art", key(1, [draw(prims)]))], actions={1: "stop"} if stop else None, **kw)


def tint(color, amount=1.0):
    return {"tint": {"color": color, "amount": amount}}


# ---- Shared parts ------------------------------------------------------------------


def star_points(r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


def mark_prims(kind, s=9, fill="#ffffff", outline=INK):
    """A white glyph with a dark outline, about 2 s across."""
    if kind == "circle":
        return [ellipse(0, 0, s, s, fill, line=outline, lw=2)]
    if kind == "triangle":
        return [polygon([(0, -s * 1.15), (s * 1.1, s * 0.8), (-s * 1.1, s * 0.8)], fill, line=outline, lw=2)]
    if kind == "square":
        return [rect(-s * 0.85, -s * 0.85, s * 1.7, s * 1.7, fill, r=2, line=outline, lw=2)]
    if kind == "diamond":
        return [polygon([(0, -s * 1.2), (s * 1.0, 0), (0, s * 1.2), (-s * 1.0, 0)], fill, line=outline, lw=2)]
    if kind == "star":
        return [polygon(star_points(s * 1.25, s * 0.55), fill, line=outline, lw=2)]
    if kind == "cross":
        w = s * 0.42
        return [polygon([(-w, -s), (w, -s), (w, -w), (s, -w), (s, w), (w, w), (w, s), (-w, s), (-w, w), (-s, w),
                         (-s, -w), (-w, -w)], fill, line=outline, lw=2)]
    return []


def parts():
    syms = []
    # A round token drawn in near-whites; a colour tint makes each piece.
    face = ellipse(0, 0, 22, 22, vgrad("#ffffff", "#c9ccd6", -22, 22), line="#5d6272", lw=2)
    syms.append(one("sp_token", [ellipse(1, 2, 22, 22, "#00000045"), face, ellipse(-7, -9, 8, 5, "#ffffffb0")]))
    sq = rect(-25, -25, 50, 50, vgrad("#ffffff", "#c9ccd6", -25, 25), r=14, line="#5d6272", lw=2)
    syms.append(one("sp_square", [shadow(sq, 2, 3, "45"), sq, rect(-18, -20, 36, 12, "#ffffff80", r=6)]))
    for m in MARKS:
        syms.append(one("sp_mark_" + m, mark_prims(m)))
    # Knob: a round button with a turning arrow.
    kface = ellipse(0, 0, 24, 24, vgrad("#fdfdfd", "#b8bccb", -24, 24), line="#4a4f60", lw=2)
    arrow = [path("M -11 6 C -14 -6 -4 -14 6 -11", None, line=INK, lw=4),
             polygon([(4, -18), (14, -10), (3, -4)], INK)]
    syms.append(one("sp_knob", [ellipse(2, 3, 24, 24, "#00000050"), kface] + arrow))
    # Arrow key, pointing up; turned by its instance.
    akey = rect(-22, -22, 44, 44, vgrad("#fdfdfd", "#b8bccb", -22, 22), r=10, line="#4a4f60", lw=2)
    syms.append(one("sp_arrow_key", [shadow(akey, 2, 3, "50"), akey,
                                     polygon([(0, -13), (12, 3), (4, 3), (4, 12), (-4, 12), (-4, 3), (-12, 3)], INK)]))
    # Track stop with the number it carries (written by the puzzle into `txt`).
    stop = ellipse(0, 0, 27, 27, vgrad("#ece4d0", "#bfb294", -27, 27), line="#6a5d40", lw=2)
    syms.append(symbol("sp_stop", 1, [layer("art", key(1, [
        draw([ellipse(1, 2, 27, 27, "#00000035"), stop, ellipse(0, 0, 20, 20, "#00000014")]),
        draw([text("", -20, -16, 40, 32, 24, "#6a5d40", True)], name="txt")]))], actions={1: "stop"}))
    # Numbered ball.
    ball = ellipse(0, 0, 23, 23, vgrad("#ffffff", "#c9ccd6", -23, 23), line="#3d4254", lw=2)
    syms.append(symbol("sp_ball", 1, [layer("art", key(1, [
        draw([ellipse(2, 4, 23, 23, "#00000050"), ball, ellipse(-8, -10, 8, 5, "#ffffffc0")]),
        draw([text("", -20, -16, 40, 32, 24, INK, True)], name="txt")]))], actions={1: "stop"}))
    # Number tile.
    tile = rect(-31, -31, 62, 62, vgrad("#fffaf0", "#e0d3b6", -31, 31), r=10, line="#7a6a48", lw=2)
    syms.append(symbol("sp_number_tile", 1, [layer("art", key(1, [
        draw([shadow(tile, 2, 4, "45"), tile, rect(-25, -26, 50, 14, "#ffffff70", r=6)]),
        draw([text("0", -30, -22, 60, 44, 34, INK, True)], name="txt")]))], actions={1: "stop"}))
    return syms


def piece(name, color, mark, base="sp_token", amount=0.85):
    """A coloured piece: the shared token tinted, with its colour's mark."""
    els = [inst(base, None, 0, 0, **tint(color, amount))]
    if mark:
        els.append(inst("sp_mark_" + mark, None, 0, 0))
    return symbol(name, 1, [layer("art", key(1, els))], actions={1: "stop"})


# ---- Triangle ring ----------------------------------------------------------------

TRI_COLOURS = [ORANGE, SKY, TEAL, YELLOW, BLUE, VERMILION]
R_CORNER, R_TIP = 110.0, 110.0 * math.sqrt(3)
CORNERS = [9, 11, 10, 12, 5, 2]   # shared corners, from the top clockwise
TIPS = [3, 6, 4, 1, 7, 8]         # the tip of triangle t (between corners t and t + 1)


def polar(r, deg):
    a = math.radians(deg)
    return (r * math.cos(a), r * math.sin(a))


def tri_positions():
    pos = {}
    for i, p in enumerate(CORNERS):
        pos[p] = polar(R_CORNER, -90 + 60 * i)
    for t, p in enumerate(TIPS):
        pos[p] = polar(R_TIP, -60 + 60 * t)
    return pos


def tri_zone_symbol():
    # Two halos the length of a triangle side apart, linked by a band; the
    # instance is turned along its side and tinted with its colour.
    h = R_CORNER / 2
    prims = [rect(-h, -6, 2 * h, 12, "#ffffff60", r=6),
             ellipse(-h, 0, 30, 30, "#ffffff55", line="#ffffffd0", lw=3),
             ellipse(h, 0, 30, 30, "#ffffff55", line="#ffffffd0", lw=3)]
    return one("sp_tri_zone", prims)


def triangle_ring():
    pos = tri_positions()
    syms = [tri_zone_symbol()]
    for k in range(6):
        syms.append(piece("sp_tri_piece_%d" % (k + 1), TRI_COLOURS[k], MARKS[k]))
    star = []
    for t in range(6):
        a, b, tip = pos[CORNERS[t]], pos[CORNERS[(t + 1) % 6]], pos[TIPS[t]]
        star.append(polygon([a, tip, b], vgrad("#8e9bc4", "#5d6a94", -200, 200), line="#232a40", lw=3))
    hexagon = polygon([pos[c] for c in CORNERS], "#2c3350", line="#232a40", lw=3)
    back = [ellipse(4, 8, 222, 222, "#00000040"),
            ellipse(0, 0, 222, 222, vgrad("#4a557a", "#262c44", -222, 222), line="#161a2a", lw=3)]
    els = [draw(back + star + [hexagon])]
    for k, (p1, p2) in TRI_ZONES.items():
        (x1, y1), (x2, y2) = pos[p1], pos[p2]
        ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
        els.append(inst("sp_tri_zone", "h%d" % k, (x1 + x2) / 2, (y1 + y2) / 2, rotation=ang,
                        **tint(TRI_COLOURS[k - 1], 0.75)))
        # The zone's mark, just outside the band, so the target reads without its colour.
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        d = math.hypot(mx, my)
        els.append(inst("sp_mark_" + MARKS[k - 1], None, mx + mx / d * 20, my + my / d * 20))
    for t in range(6):
        a, b, tip = pos[CORNERS[t]], pos[CORNERS[(t + 1) % 6]], pos[TIPS[t]]
        cx, cy = (a[0] + b[0] + tip[0]) / 3, (a[1] + b[1] + tip[1]) / 3
        els.append(inst("sp_knob", "btn%d" % (t + 1), cx, cy))
    for i in range(1, 13):
        x, y = pos[i]
        els.append(inst("sp_tri_piece_%d" % ((i + 1) // 2), "dd%d" % i, x, y))
    syms.append(symbol("Symbol19copy21_2306", 1, [layer("art", key(1, els))], cls="Symbol19copy21_2306"))
    return syms


# ---- Row and column shift -------------------------------------------------------------

# The colour a piece carries is the zone hit1..hit3 the game wants it on; the rest are plain (4).
SHIFT_COLOURS = {piece: zone for piece, zone in tables.cyclic_shift("Tween22_1619")["goals"]}
SHIFT_LOOK = {1: (RED, "circle"), 2: (GREEN, "triangle"), 3: (GOLD, "square"), 4: (PLAIN, None)}
CELL = 50


def shift_xy(p):
    j, c = (p - 1) // 4, (p - 1) % 4
    return (-75 + c * CELL, -200 + j * CELL)


def row_column_shift():
    syms = [piece("sp_shift_piece_%d" % c, col, mark) for c, (col, mark) in SHIFT_LOOK.items()]
    syms.append(one("sp_strip", [rect(-23, -222, 46, 444, "#ffffff40", r=10, line="#ffffffa0", lw=2)]))
    bg = panel(-172, -330, 344, 622, BOARD, r=24)
    els = [draw(bg + [rect(-104, -228, 208, 456, "#1e2336", r=12, line="#12151f", lw=2)])]
    for c in range(4):
        color, mark = SHIFT_LOOK[c + 1]
        els.append(inst("sp_strip", "hit%d" % (c + 1), -75 + c * CELL, 0, **tint(color, 0.6)))
    for j in range(9):
        y = -200 + j * CELL
        els.append(inst("sp_arrow_key", "r%d" % (5 + j), -136, y, rotation=-90))
        els.append(inst("sp_arrow_key", "r%d" % (14 + j), 136, y, rotation=90))
    els += [inst("sp_arrow_key", "r1", -25, -256), inst("sp_arrow_key", "r2", 25, -256),
            inst("sp_arrow_key", "r3", -25, 256, rotation=180), inst("sp_arrow_key", "r4", 25, 256, rotation=180)]
    # Each target column's piece, small, above the board where nothing covers it.
    for c in range(3):
        els.append(inst("sp_shift_piece_%d" % (c + 1), None, -75 + c * CELL, -304, scaleX=0.7, scaleY=0.7))
    for p in range(1, 37):
        x, y = shift_xy(p)
        els.append(inst("sp_shift_piece_%d" % SHIFT_COLOURS.get(p, 4), "s%d" % p, x, y))
    syms.append(symbol("Tween22_1619", 1, [layer("art", key(1, els))], cls="Tween22_1619"))
    return syms


# ---- Paired squares ---------------------------------------------------------------


def paired_squares():
    syms = [piece("sp_pair_piece_1", BLUE, "triangle", "sp_square"),
            piece("sp_pair_piece_2", ORANGE, "circle", "sp_square"),
            one("sp_row_band", [rect(-236, -30, 472, 60, "#ffffff45", r=16, line="#ffffffb0", lw=2)])]
    bg = panel(-236, -120, 472, 240, BOARD, r=22)
    els = [draw(bg),
           inst("sp_row_band", "h1", 0, -40, **tint(ORANGE, 0.6)),
           inst("sp_row_band", "h2", 0, 40, **tint(BLUE, 0.6)),
           # The wanted pieces, shown small at the ends of their bands.
           draw([text("swap the rows", -200, -116, 400, 30, 18, "#dfe4f5", True)])]
    for i in range(1, 13):
        col = (i - 1) % 6
        x, y = -200 + 80 * col, -40 if i <= 6 else 40
        els.append(inst("sp_pair_piece_%d" % (1 if i <= 6 else 2), "b%d" % i, x, y))
    for k in range(1, 6):
        els.append(inst("sp_knob", "btn%d" % k, -160 + 80 * (k - 1), 0, scaleX=0.92, scaleY=0.92))
    syms.append(symbol("Tween23_2134", 1, [layer("art", key(1, els))], cls="Tween23_2134"))
    return syms


# ---- Ball track ---------------------------------------------------------------------


def track_xy(s):
    if 1 <= s <= 7:
        return (-90, -180 + 60 * (s - 1))
    if 8 <= s <= 14:
        return (90, -180 + 60 * (s - 8))
    return {15: (0, 250), 16: (0, -250), 17: (0, -30)}[s]


# The track as drawn, in drawing order: the loop, then the spurs. It must be
# the game's own moves (tables.py), which track_links_match checks.
TRACK_LINKS = [(1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 7), (7, 15), (15, 14), (14, 13), (13, 12), (12, 11),
               (11, 10), (10, 9), (9, 8), (1, 16), (3, 17), (4, 17)]
ONE_WAY = [(16, 8), (17, 11)]


def track_links_match():
    moves = {s: set(m) for s, m in enumerate(tables.special("ballTrack")["moves"], 1)}
    drawn = {s: set() for s in moves}
    for a, b in TRACK_LINKS:
        drawn[a].add(b)
        drawn[b].add(a)
    for a, b in ONE_WAY:
        drawn[a].add(b)
    assert drawn == moves, "the drawn ball track differs from the game's moves: %r" % {
        s: (sorted(drawn[s]), sorted(moves[s])) for s in moves if drawn[s] != moves[s]}


def arrowhead(a, b, color):
    (x1, y1), (x2, y2) = track_xy(a), track_xy(b)
    d = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / d, (y2 - y1) / d
    mx, my = x1 + ux * d * 0.55, y1 + uy * d * 0.55
    return polygon([(mx + ux * 11, my + uy * 11), (mx - ux * 7 - uy * 10, my - uy * 7 + ux * 10),
                    (mx - ux * 7 + uy * 10, my - uy * 7 - ux * 10)], color, line=INK, lw=1.5)


def ball_track():
    track_links_match()
    bg = panel(-170, -300, 340, 600, "#5b6d5a", r=26)
    prims = list(bg)
    for a, b in TRACK_LINKS + ONE_WAY:
        prims.append(line([track_xy(a), track_xy(b)], "#2f3a2e", 16))
    for a, b in TRACK_LINKS + ONE_WAY:
        prims.append(line([track_xy(a), track_xy(b)], "#c9b98f", 8))
    for a, b in ONE_WAY:
        prims.append(arrowhead(a, b, "#ffdd55"))
    els = [draw(prims)]
    for s in range(1, 18):
        x, y = track_xy(s)
        els.append(inst("sp_stop", "a%d" % s, x, y))
    for b in range(1, 8):
        x, y = track_xy(b)
        els.append(inst("sp_ball", "b%d" % b, x, y, **tint(SKY, 0.35)))
    badge = [ellipse(0, -292, 30, 30, vgrad("#7fe08a", "#2f9a48", -322, -262), line="#1c5a2a", lw=3),
             path("M -13 -292 L -4 -282 L 14 -304", None, line="#ffffff", lw=6),
             rect(-170, -300, 340, 600, None, r=26, line="#7fe08a", lw=6)]
    return [symbol("Symbol44copy5_2225", 2, [layer("art", key(1, els)),
                                             layer("solved", key(1, []), key(2, [draw(badge)]))],
                   cls="Symbol44copy5_2225", labels={2: "solved"})]


# ---- Ring sorting ---------------------------------------------------------------------

RING_COLOURS = [(SKY, "circle"), (ORANGE, "triangle"), (PURPLE, "square")]
# Rings far enough apart that the box of a ball never meets the box of a
# hole next to it, along a diagonal too: the puzzle reads its balls by box.
RING_RADII = {1: 206, 2: 138, 3: 70}


def hole_xy(h):
    if h == 25:
        return (0, 0)
    ring, j = (h - 1) // 8 + 1, (h - 1) % 8
    return polar(RING_RADII[ring], -90 + 45 * j)


def ring_sort():
    syms = [piece("sp_ring_ball_%d" % (k + 1), c, m) for k, (c, m) in enumerate(RING_COLOURS)]
    hole = ellipse(0, 0, 22, 22, "#1b1f2e", line="#ffffff", lw=2)
    syms.append(one("sp_hole", [hole, ellipse(0, 3, 17, 17, "#00000060")]))
    back = [ellipse(4, 8, 234, 234, "#00000040"),
            ellipse(0, 0, 234, 234, vgrad("#5a5f7a", "#30344a", -234, 234), line="#1a1d2a", lw=3)]
    for ring in (1, 2, 3):
        back.append(ellipse(0, 0, RING_RADII[ring], RING_RADII[ring], None, line=shade(RING_COLOURS[ring - 1][0], 0.8),
                            lw=6))
    for j in range(8):
        back.append(line([(0, 0), polar(RING_RADII[1], -90 + 45 * j)], "#23273a", 6))
    els = [draw(back)]
    for h in range(1, 26):
        x, y = hole_xy(h)
        color = "#c8ccd8" if h == 25 else RING_COLOURS[(h - 1) // 8][0]
        els.append(inst("sp_hole", "h%d" % h, x, y, **tint(color, 0.7)))
    for h, b in enumerate(RING_START, 1):
        if b:
            x, y = hole_xy(h)
            els.append(inst("sp_ring_ball_%d" % ((b - 1) // 8 + 1), "b%d" % b, x, y))
    panel_ = panel(-200, 250, 400, 80, BOARD, r=20)
    els.append(draw(panel_))
    for k in range(1, 4):
        color, mark = RING_COLOURS[k - 1]
        x = -120 + 120 * (k - 1)
        els.append(inst("sp_knob", "btn%d" % k, x, 290, scaleX=1.15, scaleY=1.15, **tint(color, 0.45)))
        els.append(inst("sp_mark_" + mark, None, x + 36, 290, scaleX=0.9, scaleY=0.9))
    syms.append(symbol("Symbol4_1001", 1, [layer("art", key(1, els))], cls="Symbol4_1001"))
    return syms


# ---- Linked sliders -----------------------------------------------------------------

SLIDER_START = {1: -60, 2: 90, 3: 80, 4: -70, 5: -20}   # b1 + b3 + b5 = 0: the band can be reached


def linked_sliders():
    knob = rect(-30, -24, 60, 48, vgrad("#fdfdfd", "#b8bccb", -24, 24), r=12, line="#4a4f60", lw=2)
    syms = [one("sp_slider_mark", [rect(-22, -3, 44, 6, VERMILION, r=3, line="#5a1e00", lw=1)]),
            symbol("sp_slider", 1, [layer("art", key(1, [
                draw([shadow(knob, 2, 4, "50"), knob, rect(-24, -18, 48, 10, "#ffffff80", r=5)]),
                inst("sp_slider_mark", "a1", 0, 0)]))], actions={1: "stop"}),
            one("sp_scale_line", [rect(-200, -2, 400, 4, "#ffffff30", r=2)]),
            one("sp_target_band", [rect(-206, -8, 412, 16, "#7fe08a50", r=8, line="#7fe08a", lw=2)])]
    bg = panel(-220, -170, 440, 340, BOARD, r=22)
    prims = list(bg)
    for n in range(5):
        x = -160 + 80 * n
        prims.append(rect(x - 7, -136, 14, 272, "#161a28", r=7, line="#0c0e16", lw=2))
    els = [draw(prims)]
    for i, y in enumerate([-100, -50, 0, 50, 100], 1):
        els.append(inst("sp_target_band" if i == 3 else "sp_scale_line", "a%d" % i, 0, y))
    for n in range(1, 6):
        els.append(inst("sp_slider", "b%d" % n, -160 + 80 * (n - 1), SLIDER_START[n]))
    syms.append(symbol("Tween2copy6_1584", 1, [layer("art", key(1, els))], cls="Tween2copy6_1584"))
    return syms


# ---- Tile board ----------------------------------------------------------------------


def pip_frames():
    spots = {1: [(0, 0)], 2: [(-12, -12), (12, 12)], 3: [(-13, -13), (0, 0), (13, 13)],
             4: [(-12, -12), (12, -12), (-12, 12), (12, 12)]}
    face = rect(-30, -30, 60, 60, vgrad("#fffaf0", "#d9ccb0", -30, 30), r=10, line="#6a5a3a", lw=2)
    keys = []
    for f in range(1, 5):
        keys.append(key(f, [draw([shadow(face, 2, 4, "45"), face] +
                                 [ellipse(x, y, 7, 7, INK) for x, y in spots[f]])]))
    return keys


def tile_board():
    syms = [symbol("sp_pip_tile", 4, [layer("art", *pip_frames())], actions={1: "stop"}),
            # The first tile runs through its pictures until it is clicked.
            symbol("sp_pip_tile_running", 4, [layer("art", *pip_frames())])]
    lock_body = rect(-26, -8, 52, 40, vgrad("#ffd65a", "#c8901e", -8, 32), r=8, line="#6b4b0e", lw=2)
    m1_keys = []
    for f in (1, 10):
        lift = 0 if f == 1 else -14
        shackle = path("M -15 %d L -15 %d C -15 %d 15 %d 15 %d L 15 %d" % (-6 + lift, -20 + lift, -40 + lift,
                                                                           -40 + lift, -20 + lift, -6 + lift),
                       None, line="#8a8f9c", lw=7)
        glow = [ellipse(0, 8, 40, 40, "#7fe08a40")] if f == 10 else []
        m1_keys.append(key(f, [draw(glow + [shackle, lock_body, ellipse(0, 10, 5, 5, "#3a2a10")])],
                           motion=False))
    syms.append(symbol("sp_tile_lock", 10, [layer("art", *m1_keys)], actions={1: "stop", 10: "stop"}))
    bg = panel(-224, -200, 448, 330, BOARD, r=22)
    els = [draw(bg), inst("sp_tile_lock", "m1", 0, -150)]
    for t in range(1, 19):
        r_, c = (t - 1) // 6, (t - 1) % 6
        els.append(inst("sp_pip_tile_running" if t == 1 else "sp_pip_tile", "b%d" % t, -180 + 72 * c,
                        -72 + 72 * r_))
    syms.append(symbol("Symbol167copy2_588", 1, [layer("art", key(1, els))], cls="Symbol167copy2_588"))
    return syms


# ---- Slot fitting ----------------------------------------------------------------------

SLOT_SHAPES = ["circle", "triangle", "square", "diamond", "star", "cross", "hexagon", "heart"]
SLOT_COLOURS = [ORANGE, SKY, TEAL, YELLOW, BLUE, VERMILION, PURPLE, "#8fd14f"]


def shape_prims(kind, fill, outline, lw=2):
    s = 34
    if kind == "hexagon":
        return [polygon([polar(s, 60 * i) for i in range(6)], fill, line=outline, lw=lw)]
    if kind == "heart":
        return [path("M 0 30 C -40 4 -36 -30 -16 -30 C -6 -30 0 -22 0 -16 C 0 -22 6 -30 16 -30 "
                     "C 36 -30 40 4 0 30 Z", fill, line=outline, lw=lw)]
    return mark_prims(kind, s * 0.82 if kind != "circle" else s, fill, outline)


def slot_fitting():
    syms = []
    for i, kind in enumerate(SLOT_SHAPES, 1):
        face = shape_prims(kind, vgrad("#ffffff", "#c9ccd6", -34, 34), "#4a4f60")
        syms.append(symbol("sp_shape_%d" % i, 1, [layer("art", key(1, [
            draw(shape_prims(kind, "#00000045", None), x=2, y=4), draw(face)]))], actions={1: "stop"}))
        hole = shape_prims(kind, "#141826", "#ffffff90", 3)
        syms.append(symbol("sp_slot_%d" % i, 1, [layer("art", key(1, [
            draw(hole + [text(str(i), -20, -14, 40, 30, 22, "#ffffff70", True)])]))], actions={1: "stop"}))
        syms.append(symbol("sp_fit_piece_%d" % i, 1, [layer("art", key(1, [
            inst("sp_shape_%d" % i, None, 0, 0, **tint(SLOT_COLOURS[i - 1], 0.8)),
            draw([text("", -20, -14, 40, 30, 24, INK, True)], name="txt")]))], actions={1: "stop"}))
    bg = panel(-226, -190, 452, 440, BOARD, r=22)
    els = [draw(bg + [rect(-214, 60, 428, 178, "#00000030", r=16)])]
    for i in range(1, 9):
        r_, c = (i - 1) // 4, (i - 1) % 4
        els.append(inst("sp_slot_%d" % i, "h%d" % i, -165 + 110 * c, -125 + 100 * r_))
    tray = [3, 7, 1, 5, 8, 2, 6, 4]
    for k, i in enumerate(tray):
        r_, c = k // 4, k % 4
        els.append(inst("sp_fit_piece_%d" % i, "b%d" % i, -165 + 110 * c, 105 + 90 * r_))
    syms.append(symbol("Tween61_1515", 1, [layer("art", key(1, els))], cls="Tween61_1515"))
    return syms


# ---- Pair swap ---------------------------------------------------------------------------


def pair_swap():
    bg = panel(-190, -300, 380, 600, BOARD, r=24)
    prims = list(bg) + [rect(-120, -270, 240, 240, "#00000030", r=14), rect(-120, 30, 240, 240, "#00000030", r=14),
                        text("28", 122, -176, 64, 50, 34, "#ffe9a0", True),
                        text("26", 122, 124, 64, 50, 34, "#ffe9a0", True),
                        text("sum", 122, -204, 64, 24, 15, "#c8d0e8"), text("sum", 122, 96, 64, 24, 15, "#c8d0e8")]
    els = [draw(prims), inst("sp_divider", "h1", 0, 0)]
    for i in range(1, 19):
        k = (i - 1) % 9
        r_, c = k // 3, k % 3
        y0 = -220 if i <= 9 else 80
        els.append(inst("sp_number_tile", "b%d" % i, -72 + 72 * c, y0 + 70 * r_))
    return [one("sp_divider", [rect(-170, -2, 340, 4, "#ffffff50", r=2)]),
            symbol("Tween62_1757", 1, [layer("art", key(1, els))], cls="Tween62_1757")]


def main():
    syms = parts() + triangle_ring() + row_column_shift() + paired_squares() + ball_track() + ring_sort() + \
        linked_sliders() + tile_board() + slot_fitting() + pair_swap()
    write(OUT, {"symbols": syms})
    print("wrote", OUT)


if __name__ == "__main__":
    main()
