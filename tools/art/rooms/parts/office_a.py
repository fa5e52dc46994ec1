"""The office's fittings that a tool works: a break-glass box a hammer
breaks, a roller blind tied up with wire that pliers cut, a bolted vent
cover a wrench takes off, a fuse box whose lamps a fuse lights, and a framed
print of a tile puzzle's finished picture.

Each shows its class: its movements sit at fractions of the class's stage
(timing.py), and what it reveals is a clue drawn from a lock's own targets
(`shows`, a lock id), never typed. Each carries the outline of the tool it
takes, as the kit's fixtures do, so the room says which item goes where."""

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, shadow, symbol, text, vgrad
import clues
from fixtures import sparkle
from parts import REQUIRED, part, placed, still
import timing

STEEL = "#8a96a0"


def _ghost(item, x, y, scale, rotation=0, alpha=0.4):
    """The faint outline of the tool a fitting takes."""
    return inst("item_ob_%d" % item, None, x, y, scaleX=scale, scaleY=scale, rotation=rotation, alpha=alpha)


def _tool(name, item, scale):
    """The tool as the fitting's movement shows it working."""
    return symbol(name, 1, [layer("art", key(1, [inst("item_ob_%d" % item, None, 0, 0, scaleX=scale, scaleY=scale)]))],
                  actions={1: "stop"})


def wrench_prims(alpha=""):
    """An open-ended spanner drawn with its jaw about (0, 0) and its handle
    running 56 px along -x (the item's picture carries a size stamp too small
    to read on a fitting)."""
    steel, ink = "#b8bcc8" + alpha, "#3a3c46" + alpha
    handle = "M -52 -6 L -8 -4 L -8 4 L -52 6 Z"
    jaw = "M -8 -11 Q 8 -13 8 -2 L 1 -2 L 1 -6 L -4 -6 L -4 6 L 1 6 L 1 2 L 8 2 Q 8 13 -8 11 Z"
    return [path(handle, steel, line=ink, lw=1.4), path(jaw, steel, line=ink, lw=1.4),
            ellipse(-50, 0, 9, 9, steel, line=ink, lw=1.4), ellipse(-50, 0, 4, 4, ink)]


def blade_fuse_prims(alpha=""):
    """A blade fuse about (0, 0), 18 x 30: its amber body and two blades
    (drawn, as the item's picture carries a rating too small to read here)."""
    ink = "#5a3a08" + alpha
    return [rect(-9, -15, 18, 18, vgrad("#f4c060" + alpha, "#c08020" + alpha, -15, 3), r=3, line=ink, lw=1.2),
            rect(-7, 3, 5, 12, "#d8dce4" + alpha, line="#5a5e6a" + alpha, lw=0.8),
            rect(2, 3, 5, 12, "#d8dce4" + alpha, line="#5a5e6a" + alpha, lw=0.8)]


def _digits(cls, most=9):
    form, values = clues.lock_code(cls)
    if form != "digits" or max(values) > most:
        raise SystemExit("make_rooms: this fitting shows digits 0 to %d, not the code of %s" % (most, cls))
    return values


def _tally(cx, cy, n, h=14, step=4.5, colour=clues.INK):
    """n strokes, the fifth struck through the four before it."""
    out = []
    x = cx - (n + n // 5 - 1) * step / 2
    for i in range(n):
        if i % 5 == 4:
            out.append(line([(x - 4 * step - 1, cy + h * 0.3), (x - step + 1, cy - h * 0.3)], colour, 1.6))
            x += step
            continue
        out.append(line([(x, cy - h / 2), (x, cy + h / 2)], colour, 1.6))
        x += step
    return out


# ---- A break-glass box -------------------------------------------------------------------

@part("break_glass_box", **{"class": REQUIRED, "key": REQUIRED, "shows": REQUIRED, "scale": 1,
                            "tint": "#c8322a", "heading": "DESK DRAWER"})
def break_glass_box(room, e):
    """A red box on the wall, 100 x 132 on a pad of 128 x 140, the class's own clip: BREAK GLASS
    over a frosted pane, and the outline of `key` (the hammer) on its foot.
    Over the class's movement the hammer knocks three times, cracks spread,
    the pane falls out in shards and the hammer hangs on its outline, a lamp
    on the foot blinking all the while; behind the pane a card turns over at
    the very end on lock `shows`'s code in tally strokes, one box a dial (a
    nought struck through)."""
    n = room.namer(e)
    tl = timing.of(e["class"])
    run = tl.move()
    r = run.at
    red = e["tint"]
    values = _digits(e["shows"])
    box = rect(-50, -66, 100, 132, vgrad(shade(red, 1.2), shade(red, 0.75), -66, 66), r=6, line=shade(red, 0.45), lw=2.5)
    art = [rect(-64, -70, 128, 140), shadow(box, 3, 4), box,
           rect(-44, -62, 88, 34, "#fbf3e4", r=3, line=shade(red, 0.5), lw=1),
           text("BREAK", -44, -62, 88, 17, 14, shade(red, 0.8), True),
           text("GLASS", -44, -46, 88, 17, 14, shade(red, 0.8), True),
           rect(-42, -24, 84, 74, "#3a1010", r=3),
           rect(-40, 52, 80, 12, shade(red, 0.6), r=3)]
    # The card behind the pane: the lock's code, one box a dial.
    card = [rect(-36, -20, 72, 66, "#fbf8ee", r=2, line="#8a8a80", lw=1),
            clues.hand(e["heading"], -36, -19, 72, 14, 8, clues.INK)]
    bw = 20
    for i, v in enumerate(values):
        bx = -33 + i * (bw + 3)
        card.append(rect(bx, 0, bw, 34, None, r=2, line="#6a6a70", lw=1))
        if v == 0:
            # A nought struck through, so it reads as no letter O.
            card += [ellipse(bx + bw / 2, 17, 5, 9, None, line=clues.INK, lw=1.6),
                     line([(bx + bw / 2 + 5, 8), (bx + bw / 2 - 5, 26)], clues.INK, 1.4)]
        else:
            card += _tally(bx + bw / 2, 17, v, h=14, step=3.4)
    # The card's plain back, what shows until it turns over at the end.
    back = [rect(-36, -20, 72, 66, vgrad("#d8d4c8", "#b8b4a8", -20, 46), r=2, line="#8a8a80", lw=1),
            line([(-30, -14), (30, 40)], "#a8a498", 1), line([(30, -14), (-30, 40)], "#a8a498", 1)]
    pane = [rect(-42, -24, 84, 74, vgrad("#e8f2f4", "#b8ccd4", -24, 50), r=3, line="#7a8a90", lw=1.5),
            line([(-30, 36), (-6, -14)], "#ffffffb0", 3), line([(-18, 40), (4, -4)], "#ffffff80", 2)]
    cracks = [path("M 8 8 L -10 -10 M 8 8 L 30 -4 M 8 8 L 14 34", None, line="#4a5a60", lw=1.4),
              path("M 8 8 L -26 16 M 8 8 L 2 -20 M -10 -10 L -24 -18 M 30 -4 L 38 -18", None, line="#4a5a60", lw=1.2),
              path("M 8 8 L 36 30 M -26 16 L -38 36 M 14 34 L 4 46 M 2 -20 L 12 -22", None, line="#4a5a60", lw=1.2)]
    shards = [polygon([(-38, -20), (-8, -22), (-20, 4)], "#d8e6eac0", line="#7a8a90", lw=1),
              polygon([(6, -20), (38, -18), (28, 10)], "#d0e0e6c0", line="#7a8a90", lw=1),
              polygon([(-36, 14), (-6, 20), (-30, 44)], "#d8e6eac0", line="#7a8a90", lw=1),
              polygon([(10, 24), (38, 20), (30, 46)], "#c8dae0c0", line="#7a8a90", lw=1)]
    blink = [ellipse(0, 0, 6, 6, "#ff503a60"), ellipse(0, 0, 3.5, 3.5, "#ffd0a0", line="#7a1010", lw=1)]
    syms = [_tool(n("hammer"), e["key"], 0.42), still(n("card"), card), still(n("back"), back), still(n("pane"), pane),
            still(n("blink"), blink),
            still(n("shards"), shards)] + [still(n("crack%d" % i), [c]) for i, c in enumerate(cracks)]
    hook = (0, 58)
    hits = [r(0.12), r(0.22), r(0.32)]
    hammer = [key(1, []), key(run.start, [inst(n("hammer"), None, 40, 26, rotation=50, alpha=0.3)], motion=True)]
    for i, f in enumerate(hits):
        hammer.append(key(f, [inst(n("hammer"), None, 20, 14, rotation=-10)], motion=True))
        if i + 1 < len(hits):
            hammer.append(key((f + hits[i + 1]) // 2, [inst(n("hammer"), None, 38, 20, rotation=40)], motion=True))
    hammer += [key(r(0.45), [inst(n("hammer"), None, 26, 10, rotation=20)], motion=True),
               key(r(0.6), [inst(n("hammer"), None, hook[0], hook[1], rotation=-90, scaleX=0.55, scaleY=0.55)])]
    crack_keys = [key(1, [])] + [key(f, [inst(n("crack%d" % k)) for k in range(i + 1)]) for i, f in enumerate(hits)]
    crack_keys.append(key(r(0.36), []))
    # The whole run is busy, so a player waits for it: the shards fall in two
    # waves, a lamp on the foot blinks, and the card behind the pane shows its
    # plain back until it turns over on the code at the very end.
    turn = r(0.9)
    card_keys = [key(1, [inst(n("back"))]), key(turn, [inst(n("back"))], motion=True),
                 key(turn + 3, [inst(n("back"), None, 0, 0, scaleX=0.05)]),
                 key(turn + 4, [inst(n("card"), None, 0, 0, scaleX=0.05)], motion=True),
                 key(run.end, [inst(n("card"))])]
    blinks = [key(1, [])]
    f = run.start
    while f + 4 < run.end:
        blinks += [key(f, [inst(n("blink"), None, -30, 58)]), key(f + 4, [])]
        f += 8
    layers = [layer("art", key(1, [draw(art), _ghost(e["key"], hook[0], hook[1], 0.23, -90)])),
              layer("card", *card_keys),
              layer("pane", key(1, [inst(n("pane")), draw([sparkle(-26, -12, 7)])]), key(run.start, [inst(n("pane"))]),
                    key(r(0.36), [])),
              layer("cracks", *crack_keys),
              layer("shards", key(1, []), key(r(0.36), [inst(n("shards"), None, 0, 0)], motion=True),
                    key(r(0.55), [inst(n("shards"), None, 0, 22, alpha=0)]), key(r(0.55) + 1, [])),
              layer("shards2", key(1, []), key(r(0.5), [inst(n("shards"), None, 2, -6, scaleX=0.6, scaleY=0.6)], motion=True),
                    key(r(0.85), [inst(n("shards"), None, 2, 30, scaleX=0.6, scaleY=0.6, alpha=0)]), key(r(0.85) + 1, [])),
              layer("blink", *blinks),
              layer("hammer", *hammer)]
    sym = symbol(n("box"), tl.frames, layers, cls=e["class"])
    return syms + [sym], placed(n("box"), e)


# ---- A roller blind tied up with wire -------------------------------------------------------

@part("tied_blind", **{"class": REQUIRED, "key": REQUIRED, "shows": REQUIRED, "scale": 1, "size": [132, 140],
                       "sky": "day", "cloth": "#f2ead0", "ink": "#3a6a9a"})
def tied_blind(room, e):
    """An office window, its roller blind rolled up tight at the top and held
    by a twist of wire, the outline of `key` (the pliers) by the twist; the
    class's own clip. Over its movement the pliers snip the wire and the
    blind unrolls down the window: printed on it a rota of clock faces, one a
    dial of lock `shows` and numbered under it, its short hand on the hour
    of that dial's digit (its long hand on twelve)."""
    n = room.namer(e)
    tl = timing.of(e["class"])
    run = tl.move()
    r = run.at
    w, h = e["size"]
    hw, hh = w / 2, h / 2
    cloth, ink = e["cloth"], e["ink"]
    values = _digits(e["shows"])
    sky_top, sky_low = {"day": ("#8ac4f0", "#d8eef8"), "dusk": ("#f0a060", "#f8d8a0")}.get(e["sky"], ("#8ac4f0", "#d8eef8"))
    top = -hh + 12
    art = [rect(-hw, -hh, w, h),
           rect(-hw + 2, -hh + 4, w - 4, h - 8, "#d8dcdc", r=2, line="#8a9090", lw=2),
           rect(-hw + 8, top, w - 16, h - 26, vgrad(sky_top, sky_low, top, hh - 14)),
           rect(-hw + 14, hh - 60, 16, 46, "#8a98a8"), rect(hw - 46, hh - 74, 26, 60, "#7a8898"),
           line([(0, top), (0, hh - 14)], "#b8c0c0", 3),
           rect(-hw - 2, hh - 16, w + 4, 10, "#c8ccc8", r=2, line="#8a9090", lw=1)]
    # The blind's sheet at each length: the chart shows as far as it has unrolled.
    sheet_w, full = w - 12, h - 30
    chart = _clock_faces(values, top, sheet_w, full, ink)
    def sheet(length):
        prims = [rect(-sheet_w / 2, top - 2, sheet_w, length + 2, vgrad(cloth, shade(cloth, 0.9), top, top + length),
                      line=shade(cloth, 0.6), lw=1)]
        for bottom, face in chart:
            if bottom <= top + length - 2:
                prims += face
        prims.append(rect(-sheet_w / 2 - 2, top + length - 4, sheet_w + 4, 6, shade(cloth, 0.7), r=2))
        return prims
    roll = [rect(-hw + 2, top - 10, w - 4, 14, vgrad(shade(cloth, 1.05), shade(cloth, 0.7), top - 10, top + 4), r=7,
                 line=shade(cloth, 0.5), lw=1.5)]
    wire = [path("M %g %g C %g %g %g %g %g %g" % (-30, top - 12, -34, top + 2, -26, top + 8, -30, top + 6), None,
                 line="#6a6e76", lw=2.2),
            path("M %g %g C %g %g %g %g %g %g" % (30, top - 12, 34, top + 2, 26, top + 8, 30, top + 6), None,
                 line="#6a6e76", lw=2.2),
            line([(-32, top + 4), (32, top + 4)], "#6a6e76", 2.2),
            path("M -4 %g Q 0 %g 4 %g Q 0 %g -4 %g" % (top + 4, top + 14, top + 4, top + 22, top + 12), None,
                 line="#4a4e56", lw=2.4)]
    ends = [line([(-6, top + 6), (-14, top + 20)], "#6a6e76", 2), line([(6, top + 6), (12, top + 22)], "#6a6e76", 2)]
    syms = [_tool(n("pliers"), e["key"], 0.36), still(n("wire"), wire), still(n("ends"), ends), still(n("roll"), roll)]
    steps = 8
    unroll = [r(0.36 + 0.42 * i / steps) for i in range(steps + 1)]
    for i in range(1, steps + 1):
        syms.append(still(n("sheet%d" % i), sheet(full * i / steps)))
    sheet_keys = [key(1, [])] + [key(f, [inst(n("sheet%d" % i))]) for i, f in enumerate(unroll[1:], 1)]
    snip = r(0.24)
    pliers = [key(1, []), key(run.start, [inst(n("pliers"), None, 50, top + 60, rotation=30, alpha=0.3)], motion=True),
              key(r(0.16), [inst(n("pliers"), None, 8, top + 26, rotation=-20)], motion=True),
              key(snip, [inst(n("pliers"), None, 6, top + 24, rotation=-30)], motion=True),
              key(r(0.34), [inst(n("pliers"), None, 40, top + 70, rotation=20, alpha=0)]), key(r(0.34) + 1, [])]
    layers = [layer("art", key(1, [draw(art)])),
              layer("sheet", *sheet_keys),
              layer("roll", key(1, [inst(n("roll"))])),
              layer("wire", key(1, [inst(n("wire")), _ghost(e["key"], 30, top + 34, 0.3, -30),
                                    draw([sparkle(-10, top + 16, 6)])]),
                    key(run.start, [inst(n("wire"))]), key(snip, [])),
              layer("ends", key(1, []), key(snip, [inst(n("ends"))], motion=True),
                    key(r(0.34), [inst(n("ends"), None, 0, 16, alpha=0)]), key(r(0.34) + 1, [])),
              layer("pliers", *pliers)]
    sym = symbol(n("blind"), tl.frames, layers, cls=e["class"])
    return syms + [sym], placed(n("blind"), e)


def _clock_faces(values, top, sheet_w, full, ink):
    """Clock faces in rows of two on a sheet `sheet_w` wide from y `top`: the
    hour hand of face i on the hour values[i] (0 on twelve), ticks for the
    hours, twelve marked heavier. A list of (lowest y, primitives), a face
    and its number together."""
    import math
    if max(values) > 11:
        raise SystemExit("make_rooms: a clock face shows hours 0 to 11, not %d" % max(values))
    cols = 2
    rows = (len(values) + cols - 1) // cols
    cell_h = (full - 8) / rows
    rad = min(sheet_w / cols / 2 - 10, cell_h / 2 - 9)
    out = []
    for i, v in enumerate(values):
        row, col = divmod(i, cols)
        cx = -sheet_w / 2 + sheet_w * (col + 0.5) / cols
        cy = top + 6 + cell_h * row + rad + 2
        face = []
        out.append((cy + rad + 13, face))
        face.append(ellipse(cx, cy, rad, rad, "#fbfaf4", line=ink, lw=1.6))
        for hr in range(12):
            a = math.radians(hr * 30 - 90)
            k0 = 0.7 if hr == 0 else 0.82
            face.append(line([(cx + rad * k0 * math.cos(a), cy + rad * k0 * math.sin(a)),
                             (cx + rad * 0.95 * math.cos(a), cy + rad * 0.95 * math.sin(a))], ink, 2.2 if hr == 0 else 1))
        a = math.radians(v * 30 - 90)
        face += [line([(cx, cy), (cx, cy - rad * 0.8)], "#5a5a60", 1.4),
                line([(cx, cy), (cx + rad * 0.5 * math.cos(a), cy + rad * 0.5 * math.sin(a))], "#2a2430", 2.6),
                ellipse(cx, cy, 2, 2, "#2a2430")]
        face.append(clues.engraved(str(i + 1), cx - 9, cy + rad + 1, 18, 12, 9, clues.INK))
    return out


# ---- A bolted vent cover ----------------------------------------------------------------

@part("bolted_vent", **{"class": REQUIRED, "key": REQUIRED, "shows": REQUIRED, "scale": 1, "size": [120, 96],
                        "tint": STEEL, "heading": "SWITCHES"})
def bolted_vent(room, e):
    """A louvred steel vent cover held by four hex bolts, the outline of `key`
    (the wrench) stencilled on it; the class's own clip. Over its movement
    the wrench turns each bolt out in turn and the cover drops on its lower
    hinge, showing a row of lamps in the duct: one a switch of lock `shows`,
    lit where that switch is pressed in."""
    n = room.namer(e)
    tl = timing.of(e["class"])
    run = tl.move()
    r = run.at
    w, h = e["size"]
    hw, hh = w / 2, h / 2
    steel = e["tint"]
    form, lit = clues.lock_code(e["shows"])
    if form != "toggles":
        raise SystemExit("make_rooms: a vent's lamps show switches, not the code of %s" % e["shows"])
    frame = rect(-hw + 2, -hh + 2, w - 4, h - 4, vgrad(shade(steel, 1.1), shade(steel, 0.8), -hh, hh), r=4,
                 line=shade(steel, 0.45), lw=2)
    duct = [rect(-hw, -hh, w, h), shadow(frame, 2, 3), frame,
            rect(-hw + 10, -hh + 10, w - 20, h - 20, vgrad("#1a1c22", "#2c3038", -hh, hh), r=2)]
    heading = [rect(-hw + 14, -hh + 13, w - 28, 16, "#2c3038", r=2),
               clues.engraved(e["heading"], -hw + 14, -hh + 14, w - 28, 14, 9, "#c8ccd4")]
    duct += clues.toggle_row(0, 8, lit, step=min(20, (w - 30) / max(1, len(lit))), r=7)
    # The cover hangs from its lower edge (y 0 of its own drawing).
    cw, ch = w - 16, h - 16
    cover = [rect(-cw / 2, -ch, cw, ch, vgrad(shade(steel, 1.25), shade(steel, 0.9), -ch, 0), r=3,
                  line=shade(steel, 0.5), lw=1.5)]
    for i in range(5):
        y = -ch + 14 + i * (ch - 24) / 4
        cover.append(rect(-cw / 2 + 14, y, cw - 28, 5, shade(steel, 0.55), r=2))
    bolts = [(-hw + 9, -hh + 9), (hw - 9, -hh + 9), (hw - 9, hh - 9), (-hw + 9, hh - 9)]
    bolt = still(n("bolt"), [polygon([(6, 0), (3, 5.2), (-3, 5.2), (-6, 0), (-3, -5.2), (3, -5.2)],
                                     vgrad("#e8eaf0", "#7a7e88", -5, 5), line="#3a3c46", lw=1.2),
                             ellipse(0, 0, 2, 2, "#4a4c56")])
    stencil = still(n("stencil"), wrench_prims("50"))
    syms = [still(n("wrench"), wrench_prims()), bolt, stencil,
            symbol(n("cover"), 1, [layer("art", key(1, [draw(cover), inst(n("stencil"), None, 28, -ch / 2 + 4, rotation=-20, scaleX=0.8, scaleY=0.8)]))],
                   actions={1: "stop"})]
    turns = [(r(0.04 + 0.15 * i), r(0.16 + 0.15 * i)) for i in range(4)]
    bolt_layers = []
    for i, (bx, by) in enumerate(bolts):
        a, b = turns[i]
        bolt_layers.append(layer("bolt%d" % (i + 1), key(1, [inst(n("bolt"), None, bx, by)]),
                                 key(a, [inst(n("bolt"), None, bx, by)], motion=True),
                                 key(b, [inst(n("bolt"), None, bx, by, rotation=170, alpha=0.2)]), key(b + 1, [])))
    wrench = [key(1, [])]
    for i, (bx, by) in enumerate(bolts):
        a, b = turns[i]
        # The handle points to the middle and swings away from the edge it is near.
        turn = 0 if bx > 0 else 180
        sign = (1 if bx < 0 else -1) * (1 if by < 0 else -1)
        wrench.append(key(a, [inst(n("wrench"), None, bx, by, rotation=turn + sign * 5, scaleX=0.8, scaleY=0.8)],
                          motion=True))
        wrench.append(key(b, [inst(n("wrench"), None, bx, by, rotation=turn + sign * 45, scaleX=0.8, scaleY=0.8)]))
    wrench.append(key(turns[-1][1] + 1, []))
    drop, down = r(0.68), r(0.86)
    layers = [layer("duct", key(1, [draw(duct)])),
              layer("cover", key(1, [inst(n("cover"), None, 0, hh - 8)]),
                    key(drop, [inst(n("cover"), None, 0, hh - 8)], motion=True),
                    key(down, [inst(n("cover"), None, 0, hh - 8, scaleY=-0.12)]))] + bolt_layers + [
              layer("glint", key(1, [draw([sparkle(bolts[1][0] - 4, bolts[1][1] + 12, 6)])]), key(run.start, [])),
              layer("wrench", *wrench),
              layer("heading", key(1, []), key(down, [draw(heading)]))]
    sym = symbol(n("vent"), tl.frames, layers, cls=e["class"])
    return syms + [sym], placed(n("vent"), e)


# ---- A fuse box with a lamp board ----------------------------------------------------------

@part("fuse_box", **{"class": REQUIRED, "key": REQUIRED, "shows": REQUIRED, "scale": 1, "size": [130, 140],
                     "tint": "#d8d4c8", "lamps": 3, "lamp_r": 6})
def fuse_box(room, e):
    """A wall fuse box, 130 x 140 (`size`), the class's own clip: a lamp board on top,
    one column of `lamps` lamps a dial of lock `shows`, numbered under; below
    it a row of blade fuses with one socket empty and the outline of `key`
    in it. Over the class's run the fuse slides home and the lamps light,
    column by column, as many in each as its dial's digit. Lamps of a small
    `lamp_r` on a small box read only in its close-up, which leads a player
    there before the lock it gates."""
    n = room.namer(e)
    tl = timing.of(e["class"])
    run = tl.move()
    r = run.at
    w, h = e["size"]
    hw, hh = w / 2, h / 2
    tint = e["tint"]
    values = _digits(e["shows"], e["lamps"])
    case = rect(-hw + 2, -hh + 2, w - 4, h - 4, vgrad(shade(tint, 1.1), shade(tint, 0.8), -hh, hh), r=6,
                line=shade(tint, 0.45), lw=2)
    board_y0, board_y1 = -hh + 10, 8
    art = [rect(-hw, -hh, w, h), shadow(case, 3, 4), case,
           rect(-hw + 10, board_y0, w - 20, board_y1 - board_y0, vgrad("#2a2e36", "#3a3e48", board_y0, board_y1), r=4,
                line="#14161c", lw=1.5),
           rect(-hw + 10, 16, w - 20, hh - 24, vgrad("#4a4e58", "#3a3e48", 16, hh - 8), r=3, line="#1a1c22", lw=1.5)]
    cols = len(values)
    step = (w - 30) / cols
    lamp_r = e["lamp_r"]
    lamp_at = {}
    for i in range(cols):
        cx = -hw + 15 + step * (i + 0.5)
        low, high = board_y1 - 26, board_y0 + lamp_r + 5
        gap = (low - high) / max(1, e["lamps"] - 1)
        for k in range(e["lamps"]):
            y = low - k * gap
            lamp_at[(i, k)] = (cx, y)
            art.append(ellipse(cx, y, lamp_r, lamp_r, "#4a4e5a", line="#0c0f16", lw=1.2))
        art.append(clues.engraved(str(i + 1), cx - 9, board_y1 - 16, 18, 14, 9, "#e8e4d8"))
    # The fuses: all in but one, whose socket waits for the fuse.
    sockets = [-hw + 24 + i * (w - 48) / 3 for i in range(4)]
    empty = sockets[2]
    fy = 16 + (hh - 24) / 2
    for x in sockets:
        art.append(rect(x - 9, fy - 14, 18, 28, "#1a1c22", r=2))
        if x != empty:
            art += [rect(x - 7, fy - 12, 14, 24, vgrad("#e8b048", "#b07820", fy - 12, fy + 12), r=2, line="#5a3a08", lw=1),
                    rect(x - 3, fy + 10, 6, 6, "#c8ccd4")]
    lit = [ellipse(0, 0, lamp_r + 4, lamp_r + 4, "#ffd86a50"),
           ellipse(0, 0, lamp_r, lamp_r, vgrad("#fff6c8", "#ffb43a", -lamp_r, lamp_r), line="#7a4a10", lw=1.2)]
    syms = [still(n("fuse"), blade_fuse_prims()), still(n("outline"), blade_fuse_prims("48")), still(n("lit"), lit)]
    seat = (empty, fy)
    home = r(0.3)
    fuse = [key(1, []), key(run.start, [inst(n("fuse"), None, seat[0], seat[1] + 40, alpha=0.4)], motion=True),
            key(home, [inst(n("fuse"), None, seat[0], seat[1])])]
    lamp_layers = []
    for i, v in enumerate(values):
        f = r(0.45 + 0.5 * i / max(1, cols))
        lamp_layers.append(layer("lamps%d" % (i + 1), key(1, []),
                                 key(f, [inst(n("lit"), None, *lamp_at[(i, k)]) for k in range(v)])))
    layers = [layer("art", key(1, [draw(art), inst(n("outline"), None, seat[0], seat[1] - 1)])),
              layer("fuse", *fuse),
              layer("glint", key(1, [draw([sparkle(seat[0] + 12, seat[1] - 14, 6)])]), key(run.start, []))] + lamp_layers
    sym = symbol(n("box"), tl.frames, layers, cls=e["class"])
    return syms + [sym], placed(n("box"), e)


# ---- A framed print of a puzzle's picture ----------------------------------------------------

@part("picture_print", **{"shows": REQUIRED, "width": 96, "frame": "#3a3e48", "caption": ""})
def picture_print(room, e):
    """A framed print of tile puzzle `shows`'s finished picture, `width` wide,
    hung at `at`: what the tiles make. It answers a tap with the "nothing
    here" wiggle (inert_prop); the puzzle's numbers on it are decoration,
    and the solved board's frame and tick are left off."""
    import locks
    n = room.namer(e)
    solved = locks.class_symbol(e["shows"])
    pic = None
    for lay in solved["layers"]:
        for k in lay["keyframes"]:
            if k["frame"] == 2 and k["elements"] and "draw" in k["elements"][0]:
                pic = k["elements"][0]["draw"]
    if pic is None:
        raise SystemExit("make_rooms: %s has no finished picture to print" % e["shows"])
    # The solved board's own marks (a gold frame round it and a green tick
    # badge in its corner) are the game telling the puzzle is done; on a
    # print they would read as a clue, so the print ends before them.
    last = max((i for i, p in enumerate(pic) if p["type"] == "rect" and "fill" not in p), default=None)
    if last is not None:
        pic = pic[:last]
    pic = [dict(p, decor=True) if p["type"] == "text" else p for p in pic]
    pw, ph, pcx, pcy = locks.size_of(still("_probe", pic))
    k = round(e["width"] / pw, 4)
    iw, ih = pw * k, ph * k
    fr = e["frame"]
    mat = 8
    out_w, out_h = iw + 2 * mat, ih + 2 * mat + (18 if e["caption"] else 0)
    frame = rect(-out_w / 2, -out_h / 2, out_w, out_h, vgrad(shade(fr, 1.3), shade(fr, 0.8), -out_h / 2, out_h / 2), r=3,
                 line=shade(fr, 0.5), lw=2)
    back = [rect(-out_w / 2 - 2, -out_h / 2 - 2, out_w + 4, out_h + 4), shadow(frame, 3, 4), frame,
            rect(-iw / 2 - 2, -out_h / 2 + mat - 2, iw + 4, ih + 4, "#fbf8ee")]
    over = []
    if e["caption"]:
        over.append(clues.engraved(e["caption"], -out_w / 2, out_h / 2 - 20, out_w, 16, 14, "#f4f0e4"))
    syms = [still(n("picture"), pic)]
    art = symbol(n("print"), 1, [layer("back", key(1, [draw(back)])),
                                 layer("picture", key(1, [inst(n("picture"), None, -pcx * k,
                                                               -out_h / 2 + mat + ih / 2 - pcy * k, scaleX=k, scaleY=k)])),
                                 layer("caption", key(1, [draw(over)] if over else []))],
                 cls="inert_prop", actions={1: "stop"})
    return syms + [art], placed(n("print"), e)


# ---- A cupboard whose door is a tile puzzle ----------------------------------------------------

@part("tile_cupboard", **{"lock": REQUIRED, "prize": REQUIRED, "cabinet": "cabinet", "size": [140, 156],
                          "tint": None, "lock_at": [0, 0], "lock_scale": None, "badge": 15, "frames": 12})
def tile_cupboard(room, e):
    """A cupboard (`cabinet`, an opening kind) whose door is tile puzzle
    `lock`, its tiles' number badges redrawn at `badge` px on the zoomed
    board (the library's are drawn for a puzzle seen whole on the stage), so
    the numbers read close up; solved, the door opens on `prize`."""
    import copy
    import builder as kit
    import locks
    inner = {k: v for k, v in e.items() if v is not None and k not in ("cabinet", "badge")}
    inner["kind"] = e["cabinet"]
    syms, el = kit.build_board(room, inner, e["name"])
    puzzle = next(s for s in syms if s["name"] == room.name(e["name"]) + "_lock")
    s = e["lock_scale"] or kit._fit_scale(locks.class_symbol(e["lock"]), *e["size"])
    zoomed = s * locks.zoom_of(*e["size"])
    size = round(e["badge"] / zoomed, 1)
    tiles = []
    for lay in puzzle["layers"]:
        for kf in lay["keyframes"]:
            for t in kf["elements"]:
                if "symbol" not in t or not (t.get("name") or "").startswith("b"):
                    continue
                tile = copy.deepcopy(locks.library()[t["symbol"]])
                tile["name"] = room.name(e["name"], "tile", t["name"][1:])
                t["symbol"] = tile["name"]
                for tl in tile["layers"]:
                    for tk in tl["keyframes"]:
                        for d in tk["elements"]:
                            _grow_badge(d.get("draw", []), size)
                tiles.append(tile)
    return tiles + syms, el


def _grow_badge(prims, size):
    """A tile's number badge (its circle and the number on it) grown so the
    number is `size` px, kept in the tile's top left corner."""
    badge = next((p for p in prims if p["type"] == "text"), None)
    if badge is None:
        return
    ring = next((p for p in prims if p["type"] == "ellipse"), None)
    r = round(size * 0.85, 1)
    x0, y0 = badge["x"], badge["y"]
    if ring is not None:
        ring.update(cx=x0 + r, cy=y0 + r, rx=r, ry=r)
    badge.update(x=x0, y=y0, w=2 * r, h=2 * r, size=size)
