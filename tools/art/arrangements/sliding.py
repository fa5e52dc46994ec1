"""Sliding boards: tokens slid into the one empty socket along the links, on
three boards of different shapes."""

import math

import tables

from artkit import draw, ellipse, inst, key, layer, symbol, text

from .graphs import celebrate, edges_of, graph_board, graph_row, tokens
from .parts import HUES, INK, add, mult, one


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
    lists, goal = graph_row("Symbol61_501", tables.slidings())
    slide_board("Symbol61_501", 2, slots, lists, goal, 9, 440, 440)
    # Tween53_1818: slot 7 in the middle of the ring 1..6.
    r = 130
    slots = {s: (r * math.sin(math.radians((s - 1) * 60)), -r * math.cos(math.radians((s - 1) * 60))) for s in range(1, 7)}
    slots[7] = (0, 0)
    lists, goal = graph_row("Tween53_1818", tables.slidings())
    slide_board("Tween53_1818", 1, slots, lists, goal, 7, 400, 400)
    # Tween55_800: the ring 1, 2, 3, 4, 9, 8, 7; 6 and 5 inside; 5 slides one way onto 3 and 7.
    ring = [1, 2, 3, 4, 9, 8, 7]
    r = 160
    slots = {s: (r * math.sin(math.radians(-77 + i * 360 / 7)), -r * math.cos(math.radians(-77 + i * 360 / 7)))
             for i, s in enumerate(ring)}
    slots[6] = (-30, -40)
    slots[5] = (40, 50)
    lists, goal = graph_row("Tween55_800", tables.slidings())
    slide_board("Tween55_800", 1, slots, lists, goal, 9, 440, 440, one_way=((5, 3), (5, 7)))
