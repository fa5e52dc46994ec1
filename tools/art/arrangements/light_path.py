"""The light path: a beam led from the source down through rows of pieces to
the goal."""

from artkit import draw, ellipse, inst, key, layer, line, polygon, rect, symbol, text, vgrad

from .parts import INK, add, one, star, tray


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
