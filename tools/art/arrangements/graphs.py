"""Token graphs: tokens moved along the links between sockets (the ring, the
square, the line and the tour), and the board, goal tags and solved flourish
the sliding boards share with them."""

import math

from artkit import draw, ellipse, inst, key, layer, line, polygon, rect, symbol, text, vgrad

import tables

from .parts import GOLD, GOOD, HUES, INK, add, mult, one, star, tray


def graph_row(cls, rows=None):
    """The game's neighbour lists (slot -> slots, in walking order) and goal slots of
    a token-graph puzzle, or of one of `rows` (tables.slidings() for the sliding boards)."""
    row = next(r for r in (rows or tables.token_graphs()) if r["class"] == cls)
    return {s: list(n) for s, n in enumerate(row["neighbours"], 1)}, list(row["goals"])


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
    lists, goal = graph_row(cls)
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
    lists, goal = graph_row(cls)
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
    lists, goal = graph_row(cls)
    board = graph_board(slots, edges_of(lists), 440, 150)
    socks = [inst("arr_socket", None, x, y) for x, y in slots.values()]
    return add(symbol(cls, 1, [
        layer("board", key(1, [draw(board)] + socks + goal_tags(slots, goal, lambda s: (0, 48)))),
        layer("tokens", key(1, tokens(slots, 5))),
    ], cls=cls))


TOUR_SLOTS = {1: (-120, -40), 2: (140, 30), 3: (-140, 110), 4: (40, -150), 5: (10, 160), 6: (150, -110), 7: (-20, 20)}


def tour_puzzle():
    cls = "Symbol220copy_1096"
    lists, _ = graph_row(cls)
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
