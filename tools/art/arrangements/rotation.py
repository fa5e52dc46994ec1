"""Rotation puzzles: the key dial, the step dials, the three dials, the pointer
and the turntables."""

import math

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, symbol, text, vgrad

from .parts import GOLD, GOOD, INK, add, one, star, tray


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
