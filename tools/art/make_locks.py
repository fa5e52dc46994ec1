#!/usr/bin/env python3
"""Writes the art of the combination locks and sequence keypads,
assets/library/locks.json, and the scenario that photographs every class on
its first and its final frame, tests/puzzles/locks/contact_sheet.scn.

    python3 tools/art/make_locks.py

Each class's symbol is built from shared parts (a digit drum, a toggle, a
colour tile, key caps, pads, lamps, a shutter) placed by instance, so a room
can define its own symbol for the same class with other tints or labels
without copying the drawings. The dial counts, targets and outcomes come from
the game's own tables (tables.py, dumped from src/puzzles/locks/), so the art
cannot drift from the code.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fontmetrics  # noqa: E402
import tables  # noqa: E402
from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, shadow, symbol, text, vgrad, write

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "library", "locks.json")
SHEET_SCN = os.path.join(ROOT, "tests", "puzzles", "locks", "contact_sheet.scn")

HAND = "Humor Sans"  # the room's handwriting, as the room kit's notes use it
INK = "#1d2030"
STEEL = "#7d8aa3"
BRASS = "#c9a24a"
RED = "#e0464e"
GREEN = "#47c26e"
AMBER = "#ffb43a"

# ---- The tables, from the game's own dump (tables.py) -----------------------------


def read_tables():
    dials = [(r["class"], r["targets"], r["gate"], r["outcome"]) for r in tables.dial_locks()]
    pads = [(r["class"], r["keys"], r["sequence"], r["look"], r["wrong"], r["success"], r["flag"])
            for r in tables.keypads()]
    return dials, pads


# ---- Shared parts -----------------------------------------------------------------


def part(name, prims, frames=1):
    return symbol(name, frames, [layer("art", key(1, [draw(prims)]))], actions={1: "stop"})


def drum_face():
    """A digit wheel seen through its window: lit in the middle, shaded top and bottom."""
    return part("lock_drum", [
        rect(-25, -31, 54, 66, "#00000040", r=10),
        rect(-28, -34, 56, 68, vgrad("#3a4158", "#20253a", -34, 34), r=10, line="#11141f", lw=2),
        rect(-22, -28, 44, 56, {"linear": [0, -28, 0, 28], "stops": [[0, "#9aa3b8"], [0.3, "#f4f6fb"],
                                                                     [0.7, "#f4f6fb"], [1, "#9aa3b8"]]},
             r=6, line="#4a5570", lw=1.5),
        line([(-22, -17), (22, -17)], "#4a557050", 1), line([(-22, 17), (22, 17)], "#4a557050", 1),
        polygon([(-31, -5), (-25, 0), (-31, 5)], RED), polygon([(31, -5), (25, 0), (31, 5)], RED),
    ])


def digit_dial():
    """lock_dial: frame k shows the digit k - 1 (0..9) and, faint above it, the
    digit a tap brings (the drum turns one way only, so nothing is shown below;
    at 9 it goes no further, and a stop bar shows there)."""
    layers = [layer("face", key(1, [inst("lock_drum")]))]
    keys = []
    for f in range(1, 11):
        d = f - 1
        keys.append(key(f, [draw([
            # A faint preview: the dial reads without it, so it is no text a player must read.
            # At 9 the drum stops: no digit comes next, so a short stop bar shows instead.
            dict(text(str(d + 1), -20, -30, 40, 14, size=11, color="#4a557090", bold=True), decor=True)
            if d < 9 else line([(-6, -23), (6, -23)], "#4a557090", 2),
            text(str(d), -22, -17, 44, 34, size=30, color=INK, bold=True),
        ])]))
    layers.append(layer("digit", *keys))
    return symbol("lock_dial", 10, layers, actions={1: "stop"})


def toggle():
    """lock_toggle: frame 1 a raised grey button, frame 2 pressed in and lit."""
    up = [ellipse(3, 4, 26, 26, "#00000040"),
          ellipse(0, 0, 26, 26, vgrad("#5a6378", "#2c3244", -26, 26), line="#141824", lw=2),
          ellipse(0, -2, 19, 19, vgrad("#c9d0de", "#8a93a8", -21, 17), line="#4a5266", lw=1.5),
          ellipse(-6, -9, 6, 4, "#ffffff80")]
    down = [ellipse(2, 2, 26, 26, "#00000030"),
            ellipse(0, 0, 26, 26, vgrad("#5a6378", "#2c3244", -26, 26), line="#141824", lw=2),
            ellipse(0, 1, 22, 22, "#ffb43a50"),
            ellipse(0, 1, 18, 18, vgrad("#fff0b8", AMBER, -17, 19), line="#a8661a", lw=1.5),
            ellipse(-5, -5, 5, 3.5, "#ffffffb0")]
    return symbol("lock_toggle", 2, [layer("art", key(1, [draw(up)]), key(2, [draw(down)]))], actions={1: "stop"})


TILE_COLOURS = ["#6b7287", "#e0464e", "#f08a2c", "#f2cf3a", "#47c26e", "#3f86e0", "#9a5ad8", "#e46aa8"]


def tile():
    """lock_tile: a 44 px colour tile; frame k has colour k and k - 1 pips, so colour is not the only cue."""
    keys = []
    for f, c in enumerate(TILE_COLOURS, start=1):
        prims = [rect(-20, -19, 44, 44, "#00000038", r=7),
                 rect(-22, -22, 44, 44, vgrad(shade(c, 1.25), shade(c, 0.8), -22, 22), r=7, line=shade(c, 0.5)),
                 rect(-17, -18, 34, 10, "#ffffff30", r=4)]
        n = f - 1
        for i in range(n):
            a = 2 * math.pi * i / max(n, 1) - math.pi / 2
            r = 0 if n == 1 else 10
            prims.append(ellipse(r * math.cos(a), 2 + r * math.sin(a), 4, 4, "#ffffffe0", line=shade(c, 0.45), lw=1))
        keys.append(key(f, [draw(prims)]))
    return symbol("lock_tile", len(TILE_COLOURS), [layer("art", *keys)], actions={1: "stop"})


def lamp():
    """lock_lamp: a white bulb the locks tint red (shut) or green (open)."""
    return part("lock_lamp", [ellipse(0, 0, 9, 9, "#00000050"),
                              ellipse(0, 0, 7, 7, vgrad("#ffffff", "#c8c8c8", -7, 7), line="#555a66", lw=1.5),
                              ellipse(-2, -2.5, 2.5, 2, "#ffffff")])


def shackle():
    """lock_shackle: the hoop of a padlock, its legs' feet at y = 0, left leg at x = 0."""
    d = "M 0 0 L 0 -34 C 0 -66 64 -66 64 -34 L 64 0 L 50 0 L 50 -34 C 50 -48 14 -48 14 -34 L 14 0 Z"
    return part("lock_shackle", [{"type": "path", "d": d, "fill": "#00000030"} | {"d": d.replace("M 0 0", "M 3 3")},
                                 path(d, vgrad("#e3e7ef", "#8d95a8", -60, 0), line="#3c4254", lw=2),
                                 line([(5, -34), (5, -6)], "#ffffff90", 2)])


def shutter():
    """lock_shutter: slats hanging from y = 0; a lock rolls it up by shrinking its height."""
    prims = [rect(-60, 0, 120, 70, vgrad("#8d7755", "#5e4c32", 0, 70), r=4, line="#3a2e1c", lw=2)]
    for y in range(10, 70, 12):
        prims.append(line([(-58, y), (58, y)], "#3a2e1c90", 2))
        prims.append(line([(-58, y + 2), (58, y + 2)], "#ffffff20", 1))
    prims.append(rect(-12, 60, 24, 6, "#3a2e1c", r=3))
    return part("lock_shutter", prims)


def note(name, code):
    return part(name, [rect(-46, -30, 96, 64, "#00000038", r=4),
                       rect(-48, -32, 96, 64, vgrad("#fff5b0", "#f0d460", -32, 32), r=4, line="#a08a2a", lw=2),
                       text(code, -46, -20, 92, 40, size=28, color=INK, bold=True)])


def gem():
    """lock_gem: what an opened compartment holds; tapped, it is taken."""
    body = [(-18, -8), (-9, -18), (9, -18), (18, -8), (0, 20)]
    return part("lock_gem", [rect(-26, -26, 52, 52, "#ffffff01"),  # a 52 px target around the stone
                             polygon([(x + 2, y + 3) for x, y in body], "#00000040"),
                             polygon(body, vgrad("#bff4ff", "#2f9fd8", -18, 20), line="#1b5a80", lw=2),
                             polygon([(-9, -18), (-4, -8), (4, -8), (9, -18)], "#ffffff80")])


def restart_tip(name, words, size=14):
    """The note under a dial lock: a paper slip in the owner's hand saying
    what the top bar's restart button is for, with the button's sign printed
    small beside the words and an arrow up to it. It is a note, not a
    button: flat paper, no bevel, no coloured disc. The slip is as wide as
    its words plus the sign, the sign on the left and the words wholly right
    of it; a room scales the slip so its words read at 14 px or more on the
    zoomed board."""
    tw = math.ceil(fontmetrics.width(words, size, font=HAND))
    icon_w = 34
    w = icon_w + tw + 14
    h = size + 12
    x0 = -w / 2
    paper = "#f3ecd8"
    ink = "#3a3226"
    face = rect(x0, -h / 2, w, h, paper, line="#b8ab8a", lw=1)
    ix = x0 + 11
    # The restart sign as printed ink: a thin open ring and its arrowhead, then
    # a small arrow pointing up, to the real button in the top bar.
    sign = [path("M %g -4 C %g -9 %g -9 %g -2 C %g 4 %g 8 %g 4" % (ix + 5, ix + 2, ix - 6, ix - 7, ix - 8, ix - 2, ix + 4),
                 None, line=ink, lw=1.4),
            polygon([(ix + 7, -8), (ix + 7, -1), (ix + 1, -4)], ink),
            line([(ix + 14, 6), (ix + 14, -6)], ink, 1.4),
            polygon([(ix + 10.5, -3), (ix + 14, -8), (ix + 17.5, -3)], ink)]
    words_at = dict(text(words, x0 + icon_w, -h / 2, tw + 8, h, size=size, color=ink, align="left"), font=HAND)
    return part(name, [shadow(face, 1, 1, "28"), face] + sign + [words_at])


def counter():
    """lock_counter: the counting dial m1; frames 1..8 count 0..7 around a ring of pips."""
    keys = []
    for f in range(1, 9):
        n = f - 1
        prims = [ellipse(3, 4, 34, 34, "#00000040"),
                 ellipse(0, 0, 34, 34, vgrad("#4a5a7c", "#232c44", -34, 34), line="#10141f", lw=2),
                 ellipse(0, 0, 24, 24, vgrad("#f4f6fb", "#b9c1d4", -24, 24), line="#4a5570", lw=1.5),
                 text(str(n), -20, -18, 40, 36, size=30, color=INK, bold=True)]
        for i in range(5):
            a = -math.pi / 2 + i * 2 * math.pi / 5
            on = i < n
            prims.append(ellipse(29 * math.cos(a), 29 * math.sin(a), 3.5, 3.5, AMBER if on else "#10141f",
                                 line="#10141f", lw=1))
        keys.append(key(f, [draw(prims)]))
    return symbol("lock_counter", 8, [layer("art", *keys)], actions={1: "stop"})


def pad():
    """lock_pad: a round pad that, once started, fills with light and stays lit (frame 12)."""
    keys = []
    for f in range(1, 13):
        t = (f - 1) / 11
        prims = [ellipse(3, 4, 30, 30, "#00000040"),
                 ellipse(0, 0, 30, 30, vgrad("#4d5670", "#242a3c", -30, 30), line="#121622", lw=2),
                 ellipse(0, 0, 22, 22, vgrad("#3a4258", "#2a3044", -22, 22))]
        if t > 0:
            prims += [ellipse(0, 0, 22 * t, 22 * t, vgrad("#fff6c8", AMBER, -22, 22)),
                      ellipse(0, 0, 26, 26, None, line="#ffd27a" + ("%02x" % int(60 + 150 * t)), lw=3)]
        keys.append(key(f, [draw(prims)]))
    return symbol("lock_pad", 12, [layer("art", *keys)], actions={1: "stop", 12: "stop"})


def key_cap():
    return part("lock_keycap", [rect(-22, -19, 48, 48, "#00000040", r=9),
                                rect(-24, -24, 48, 48, vgrad("#f6f7fb", "#b7bdcc", -24, 24), r=9,
                                     line="#4a5266", lw=2),
                                rect(-18, -20, 36, 12, "#ffffff70", r=5)])


def key_symbol(n, label):
    """lock_key_N: frame 1 up; frame 2 pressed in and lit."""
    lab = lambda dy: draw([text(label, -22, -18 + dy, 44, 36, size=24, color=INK, bold=True)])
    up = [inst("lock_keycap"), lab(0)]
    down = [inst("lock_keycap", y=3, tint={"color": AMBER, "amount": 0.8}), lab(3),
            draw([ellipse(14, -13 + 3, 3.5, 3.5, GREEN, line="#1c5a30", lw=1)])]
    return symbol("lock_key_%d" % n, 2, [layer("art", key(1, up), key(2, down))], actions={1: "stop"})


def key_anim_symbol(n, label):
    """lock_keyanim_N: a key that sinks, lights and springs back over 8 frames."""
    lab = lambda dy: draw([text(label, -22, -18 + dy, 44, 36, size=24, color=INK, bold=True)])
    keys = [key(1, [inst("lock_keycap"), lab(0)]),
            key(2, [inst("lock_keycap", y=2, tint={"color": AMBER, "amount": 0.3}), lab(2)]),
            key(3, [inst("lock_keycap", y=4, tint={"color": AMBER, "amount": 0.6}), lab(4)]),
            key(6, [inst("lock_keycap", y=2, tint={"color": AMBER, "amount": 0.3}), lab(2)]),
            key(8, [inst("lock_keycap"), lab(0)])]
    return symbol("lock_keyanim_%d" % n, 8, [layer("art", *keys)], actions={1: "stop"})


def lights():
    """lock_lights (light_mc): frames 1..5 show 0..4 of four lamps lit."""
    keys = []
    for f in range(1, 6):
        prims = [rect(-62, -14, 124, 28, vgrad("#1a1e2a", "#2c3244", -14, 14), r=14, line="#0c0f16", lw=2)]
        for i in range(4):
            on = i < f - 1
            prims.append(ellipse(-45 + i * 30, 0, 8, 8, GREEN if on else "#3a4054", line="#0c0f16", lw=1.5))
            if on:
                prims.append(ellipse(-47 + i * 30, -3, 3, 2, "#ffffffa0"))
        keys.append(key(f, [draw(prims)]))
    return symbol("lock_lights", 5, [layer("art", *keys)], actions={1: "stop"})


def load_bar():
    """lock_load (load_mc): frames 1..5 fill a bar by quarters."""
    keys = []
    for f in range(1, 6):
        prims = [rect(-62, -8, 124, 16, "#141824", r=8, line="#0c0f16", lw=2)]
        if f > 1:
            prims.append(rect(-59, -5, 118 * (f - 1) / 4, 10, vgrad("#9ff0b8", GREEN, -5, 5), r=5))
        keys.append(key(f, [draw(prims)]))
    return symbol("lock_load", 5, [layer("art", *keys)], actions={1: "stop"})


def indicator():
    """lock_indicator (m1 of a keypad): frame 1 dark, frame 2 lit."""
    off = [ellipse(0, 0, 12, 12, "#2a3044", line="#0c0f16", lw=2), ellipse(-3, -4, 4, 3, "#ffffff30")]
    on = [ellipse(0, 0, 16, 16, "#ffb43a40"), ellipse(0, 0, 12, 12, vgrad("#fff0b8", AMBER, -12, 12), line="#7a4a10", lw=2),
          ellipse(-3, -4, 4, 3, "#ffffffc0")]
    return symbol("lock_indicator", 2, [layer("art", key(1, [draw(off)]), key(2, [draw(on)]))], actions={1: "stop"})


# ---- Lock bodies --------------------------------------------------------------------


def case(w, h, base=STEEL, r=16):
    x, y = -w / 2, -h / 2
    face = rect(x, y, w, h, vgrad(shade(base, 1.2), shade(base, 0.78), y, y + h), r=r, line=shade(base, 0.45), lw=2.5)
    return [shadow(face, 4, 6), face, rect(x + 6, y + 5, w - 12, 14, "#ffffff26", r=7)]


def grid(n, cols, step_x, step_y):
    rows = (n + cols - 1) // cols
    out = []
    for i in range(n):
        r, c = divmod(i, cols)
        in_row = min(cols, n - r * cols)
        out.append(((c - (in_row - 1) / 2) * step_x, (r - (rows - 1) / 2) * step_y))
    return out, rows


def dial_layout(targets):
    n, top = len(targets), max(targets)
    if n > 20:
        part_, cols, sx, sy = "lock_tile", 9, 48, 48
    elif top <= 2:
        part_, cols, sx, sy = "lock_toggle", 4 if n in (8, 16) else 5 if n == 5 else 4, 62, 62
    else:
        part_, cols = "lock_dial", {8: 4, 10: 5, 12: 6}.get(n, n)
        sx, sy = 64, 76
    pos, rows = grid(n, cols, sx, sy)
    w = max(min(n, cols) * sx + 28, 170)
    h = rows * sy + 30
    return part_, pos, w, h


def dial_lock(name, targets, outcome):
    part_, pos, w, h = dial_layout(targets)
    cy = 22  # the dials sit below the lamp strip
    dials = [inst(part_, "b%d" % (i + 1), x, y + cy) for i, (x, y) in enumerate(pos)]
    H = h + 44
    top = -H / 2 + cy
    body = case(w, H)
    lamp_at = (w / 2 - 22, -H / 2 + 22)
    # Each piece of the case carries a note of what it is (`look`), so a room
    # can draw the lock into a thing of its own (locks.styled) and keep the rest.
    closed = [draw(body, look="body"),
              inst("lock_lamp", x=lamp_at[0], y=lamp_at[1], tint={"color": RED, "amount": 0.85}, look="lamp"),
              draw([text("LOCKED", -w / 2 + 14, -H / 2 + 10, 120, 24, size=14, color="#1d2030c0", bold=True,
                         align="left")], look="label")]
    opened = [draw(body, look="body"),
              inst("lock_lamp", x=lamp_at[0], y=lamp_at[1], tint={"color": GREEN, "amount": 0.85}, look="lamp"),
              draw([text("OPEN", -w / 2 + 14, -H / 2 + 10, 120, 24, size=14, color="#1c6a38", bold=True, align="left")],
                   look="label")]
    # Dials turn one way only: a plate under the case tells a player who went
    # past a digit, or pressed a wrong switch, that the restart button is the
    # way back.
    closed.append(inst("lock_restart_tip_digits" if part_ == "lock_dial" else "lock_restart_tip_switches",
                       x=0, y=H / 2 + 15, look="tip"))
    hoop_x = -32
    closed_hoop = [inst("lock_shackle", x=hoop_x, y=-H / 2 + 2)]
    open_hoop = [inst("lock_shackle", x=hoop_x, y=-H / 2 - 22, rotation=-28)]
    del top
    face = {"w": w, "h": H, "dials": part_[5:]}
    if outcome == "openParent":
        return symbol(name, 1, [layer("hoop", key(1, closed_hoop)), layer("case", key(1, closed)),
                                layer("dials", key(1, dials))], cls=name, face=face)
    if outcome in ("solvedFrame", "solvedFrameClue1"):
        return symbol(name, 2, [layer("hoop", key(1, closed_hoop), key(2, open_hoop)),
                                layer("case", key(1, closed), key(2, opened)), layer("dials", key(1, dials))], cls=name,
                      face=face)
    if outcome == "clueBehindTap":
        # Opened, a flap m1 hangs below the lock; tapped, it shows the clue note.
        # The label sits beside the flap, not over it: a drawing over m1 would take its taps.
        flap = [draw([text("tap", -40, H / 2 + 58, 80, 22, size=15, color="#fbf3e4", bold=True)]),
                inst("lock_shutter", "m1", 0, H / 2 - 8, scaleX=0.9, scaleY=0.9)]
        return symbol(name, 3, [layer("hoop", key(1, closed_hoop), key(2, open_hoop)),
                                layer("case", key(1, closed), key(2, opened)), layer("dials", key(1, dials)),
                                layer("flap", key(1, []), key(2, flap), key(3, [inst("lock_note", x=0, y=H / 2 + 26)]))],
                      cls=name)
    # Own opening: a shutter over a compartment above the dials rolls up over
    # frames 2..29, showing a gem (m1); tapped, the gem is gone and a note shows.
    comp_y = -H / 2 - 84
    compartment = [draw([rect(-66, comp_y - 4, 132, 82, vgrad("#3a3024", "#1e1810", comp_y, comp_y + 78), r=10,
                              line="#120e08", lw=2.5)])]
    return symbol(name, 30, [
        layer("case", key(1, closed), key(29, opened)),
        layer("compartment", key(1, compartment)),
        layer("inside", key(1, []), key(29, [inst("lock_gem", "m1", 0, comp_y + 36)]),
              key(30, [inst("lock_note", x=0, y=comp_y + 36, scaleX=0.95, scaleY=0.95)])),
        layer("shutter", key(1, [inst("lock_shutter", "lid", 0, comp_y, scaleX=1.02, scaleY=1.08)]),
              key(2, [inst("lock_shutter", "lid", 0, comp_y, scaleX=1.02, scaleY=1.08)], motion=True),
              key(29, [inst("lock_shutter", "lid", 0, comp_y, scaleX=1.02, scaleY=0.08)])),
        layer("dials", key(1, dials)),
    ], cls=name, labels={30: "end"})


def counting_dial():
    name = "Symbol260copy2_2076"
    body = case(190, 150)
    closed = [draw(body), inst("lock_lamp", x=70, y=-53, tint={"color": RED, "amount": 0.85})]
    opened = [draw(body), inst("lock_lamp", x=70, y=-53, tint={"color": GREEN, "amount": 0.85})]
    comp = [draw([rect(-60, -166, 120, 80, vgrad("#3a3024", "#1e1810", -166, -86), r=10, line="#120e08", lw=2.5)]),
            inst("lock_gem", x=0, y=-126)]
    return symbol(name, 16, [
        layer("case", key(1, closed), key(15, opened)),
        layer("compartment", key(1, comp)),
        layer("shutter", key(1, [inst("lock_shutter", "lid", 0, -170, scaleY=1.2)]),
              key(2, [inst("lock_shutter", "lid", 0, -170, scaleY=1.2)], motion=True),
              key(15, [inst("lock_shutter", "lid", 0, -170, scaleY=0.08)])),
        layer("dial", key(1, [inst("lock_counter", "m1", 0, 10)])),
    ], cls=name)


def pad_lock(name, cluepads):
    base = "#8a6fb0" if cluepads else STEEL
    pos, _ = grid(4, 4, 70, 0)
    pads = [inst("lock_pad", "b%d" % (i + 1), x, 10) for i, (x, _y) in enumerate(pos)]
    return symbol(name, 1, [layer("case", key(1, [draw(case(300, 110, base))])), layer("pads", key(1, pads))],
                  cls=name)


# ---- Keypads ----------------------------------------------------------------------


def keypad(name, keys, look, wrong, success, flag, presses):
    frames = 36 if success == "playToFrame36" else 2 if (flag or wrong == "passBack") else 1
    cols = {1: 1, 2: 2, 4: 4, 6: 3, 8: 4, 16: 4}[keys]
    step = 60
    pos, rows = grid(keys, cols, step, step)
    w = max(cols * step + 40, 200)
    screen_h = 40
    h = rows * step + screen_h + 40
    kx = "lock_keyanim_%d" if look == "ownAnimation" else "lock_key_%d"
    ky = screen_h / 2 + 6
    key_elems = [inst(kx % (i + 1), "b%d" % (i + 1), x, y + ky) for i, (x, y) in enumerate(pos)]
    if look == "ownAnimation":
        # Two keys drawn as arrows: the clue gives the order right, left, right, left.
        key_elems = [inst(kx % (i + 1), "b%d" % (i + 1), x, y + ky) for i, (x, y) in enumerate(pos)]
    body = case(w, h, "#5f6b85")
    sy = -h / 2 + 12
    screen = rect(-w / 2 + 16, sy, w - 32, screen_h - 8, vgrad("#1a2230", "#26324a", sy, sy + screen_h), r=8,
                  line="#0c0f16", lw=2)
    # The screen tells how many presses the code takes: a dot each, or the count.
    prompt = "PUSH x%d" % presses if keys == 1 else " ".join("•" * presses) if presses <= 10 else "%d presses" % presses
    shut = [draw(body, look="body"), draw([screen, text(prompt, -w / 2 + 16, sy + 2, w - 32, 28, size=18,
                                                        color="#7fa0c8", bold=True)])]
    done = [draw(body, look="body"),
            draw([screen, text("OPEN", -w / 2 + 16, sy + 2, w - 32, 28, size=20, color="#7ff0a0", bold=True)])]
    layers = [layer("case", key(1, shut), *( [key(2, done)] if frames >= 2 and success != "playToFrame36"
                                              and wrong != "passBack" else []))]
    extra = []
    if look == "ownAnimation":
        extra = [inst("lock_lights", "light_mc", 0, -h / 2 - 26), inst("lock_load", "load_mc", 0, h / 2 + 18)]
    if look == "frame2WithM1":
        extra = [inst("lock_indicator", "m1", w / 2 - 26, sy + 16)]
    if frames == 2 and wrong == "passBack":
        # Frame 2 holds no keys or lights, so they come back fresh on frame 1.
        layers.append(layer("keys", key(1, key_elems + extra), key(2, [])))
    else:
        layers.append(layer("keys", key(1, key_elems + extra)))
    if success == "playToFrame36":
        # A shutter above the keypad rolls up over frames 2..36 on a hidden drawer.
        comp_y = -h / 2 - 96
        comp = [draw([rect(-80, comp_y - 4, 160, 90, vgrad("#3a3024", "#1e1810", comp_y, comp_y + 86), r=10,
                           line="#120e08", lw=2.5)]), inst("lock_note", x=0, y=comp_y + 42)]
        layers.insert(0, layer("drawer", key(1, comp)))
        layers.append(layer("shutter", key(1, [inst("lock_shutter", "lid", 0, comp_y, scaleX=1.3, scaleY=1.25)]),
                            key(2, [inst("lock_shutter", "lid", 0, comp_y, scaleX=1.3, scaleY=1.25)], motion=True),
                            key(36, [inst("lock_shutter", "lid", 0, comp_y, scaleX=1.3, scaleY=0.08)])))
        layers[1]["keyframes"].append(key(36, done))
    return symbol(name, frames, layers, cls=name, face={"w": w, "h": h, "dials": "keys"})


# ---- The contact sheet ------------------------------------------------------------------

CELL_W, CELL_H = 240, 200   # one class per cell: frame 1 on the left, final frame on the right


def final_frame(kind, row):
    if kind == "dial":
        return {"openParent": 1, "solvedFrame": 2, "solvedFrameClue1": 2, "clueBehindTap": 3, "ownOpening": 30}[row[3]]
    if kind == "keypad":
        _, _, _, look, wrong, success, flag = row
        return 36 if success == "playToFrame36" else 2 if flag and look != "ownAnimation" else 1
    return {"Symbol260copy2_2076": 16}.get(row[0], 1)


def sheet_pages(entries, sizes):
    """Pages of 8 cells (2 x 4); each cell shows one class twice, scaled to fit."""
    pages = []
    per = 8
    for p in range(0, len(entries), per):
        elems, cells = [draw([rect(-240, -400, 480, 800, vgrad("#2a3150", "#12162a", -400, 400))])], []
        for i, (kind, row) in enumerate(entries[p:p + per]):
            c, r = i % 2, i // 2
            cx, cy = -120 + c * CELL_W, -300 + r * CELL_H
            w, h = sizes[row[0]]
            s = min(1.0, 104 / w, 150 / h)
            elems.append(draw([rect(cx - 116, cy - 96, 232, 192, "#ffffff10", r=10),
                               text(row[0], cx - 116, cy + 74, 232, 18, size=12, color="#c8d2f0", bold=True)]))
            for j, tag in enumerate("ab"):
                elems.append(inst(row[0], "c%d%s" % (i + 1, tag), cx - 56 + j * 112, cy - 8, scaleX=s, scaleY=s))
            cells.append((i + 1, kind, row))
        pages.append((symbol("locks_sheet%d" % (len(pages) + 1), 1, [layer("art", key(1, elems))]), cells))
    return pages


def sheet_scenario(pages):
    out = ["# The contact sheet of the lock and keypad art: every class on its frame 1",
           "# (left) and on its final frame (right), a page of eight at a time. Each",
           "# cell must hold its class built, and each frame sent must be the one shown.",
           "# Written by tools/art/make_locks.py.", "start", "goto s71", "set sound_mc.visible false"]
    for n, (sym, cells) in enumerate(pages, start=1):
        out.append("spawn %s in gameMc as sheet%d at 240 400" % (sym["name"], n))
        sent = []  # (path, frame) of every clip sent to a frame on this page

        def send(path, frame):
            out.append("set %s.frame %d" % (path, frame))
            sent.append((path, frame))

        for i, kind, row in cells:
            for tag in "ab":
                out.append('expect gameMc.sheet%d.c%d%s.class == "%s"' % (n, i, tag, row[0]))
            b = "gameMc.sheet%d.c%db" % (n, i)
            f = final_frame(kind, row)
            if kind == "dial" and f == 1:
                for k, t in enumerate(row[1], start=1):
                    if t > 1:
                        send("%s.b%d" % (b, k), t)
            elif kind == "pads":
                for k in range(1, 5):
                    send("%s.b%d" % (b, k), 12)
            elif kind == "counting":
                send(b, 16)
                send(b + ".m1", 6)
            elif kind == "keypad" and row[3] == "ownAnimation":
                send(b + ".light_mc", 5)
                send(b + ".load_mc", 5)
            elif kind == "keypad" and f == 1:
                for k in range(1, row[1] + 1):
                    send("%s.b%d" % (b, k), 2)
            else:
                if kind == "dial":
                    for k, t in enumerate(row[1], start=1):
                        if t > 1:
                            send("%s.b%d" % (b, k), t)
                send(b, f)
        out.append("wait 2f")
        out += ["expect %s.frame == %d" % (path, frame) for path, frame in sent]
        out.append("screenshot locks/sheet%d.png" % n)
    return "\n".join(out) + "\n"


def main():
    dials, pads = read_tables()
    parts = [drum_face(), digit_dial(), toggle(), tile(), lamp(), shackle(), shutter(), note("lock_note", "7 2 9"),
             gem(), counter(), pad(), key_cap(), lights(), load_bar(), indicator(),
             restart_tip("lock_restart_tip_digits", "too far? restart"),
             restart_tip("lock_restart_tip_switches", "wrong one? restart")]
    parts += [key_symbol(n, str(n)) for n in range(1, 17)]
    parts += [key_anim_symbol(1, "◀"), key_anim_symbol(2, "▶")]
    classes, sizes, entries = [], {}, []
    for row in dials:
        classes.append(dial_lock(row[0], row[1], row[3]))
        _, _, w, h = dial_layout(row[1])
        sizes[row[0]] = (w, h + 44 + (84 if row[3] == "ownOpening" else 0))
        entries.append(("dial", row))
    classes.append(counting_dial())
    sizes["Symbol260copy2_2076"] = (190, 250)
    entries.append(("counting", ("Symbol260copy2_2076",)))
    for name, clue in ((r["class"], r["cluePads"]) for r in tables.pad_locks()):
        classes.append(pad_lock(name, clue))
        sizes[name] = (300, 110)
        entries.append(("pads", (name,)))
    for row in pads:
        name, keys, sequence, look, wrong, success, flag = row
        classes.append(keypad(name, keys, look, wrong, success, flag, len(sequence)))
        cols = {1: 1, 2: 2, 4: 4, 6: 3, 8: 4, 16: 4}[keys]
        rows = (keys + cols - 1) // cols
        sizes[name] = (max(cols * 60 + 40, 200), rows * 60 + 80 + (96 if success == "playToFrame36" else 0)
                       + (60 if look == "ownAnimation" else 0))
        entries.append(("keypad", row))
    pages = sheet_pages(entries, sizes)
    # A stand holding the arrow keypad on frame 1 only, as a board's frame
    # does: going to frame 2 throws the keypad away.
    stand = symbol("locks_stand", 2, [layer("art", key(1, [inst("Symbol297copy_1495", "kp")]), key(2, []))],
                   actions={1: "stop"})
    write(OUT, {"symbols": parts + classes + [p[0] for p in pages] + [stand]})
    os.makedirs(os.path.dirname(SHEET_SCN), exist_ok=True)
    with open(SHEET_SCN, "w") as f:
        f.write(sheet_scenario(pages))
    print("wrote", OUT, "and", SHEET_SCN, "(%d classes, %d sheet pages)" % (len(classes), len(pages)))


if __name__ == "__main__":
    main()
