#!/usr/bin/env python3
"""Writes the art of the scene clips: the staged and nested animations, the
plain clips, the click-to-reveal clips and the direction-button path, and the
contact-sheet scenario that shows every one of them.

    python3 tools/art/make_scenes.py   # rewrites assets/library/scenes.json
                                       # and tests/puzzles/scene/contact_sheet.scn

Every class symbol (named as its class) is a card of the same build: a wall
card, a recess holding what the clip reveals (a code note, or an object), and
covers that move away stage by stage with motion keyframes: a hinged panel
that turns edge-on, a drawer front that slides out, a box lid that lifts, a
paper flap that unfolds. The parts (scene_part_*) are drawn in light neutrals
and tinted per instance, so a room can define its own symbol for a class from
the same parts in its own colours. The code on a note is a named text drawing
`clue` (code may set its text; a room's own symbol writes its own).

Frame counts, stop frames and child names follow the classes' contracts; the
validator checks them (latchkey-run --assets assets --validate).
"""

import os
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tables  # noqa: E402
from artkit import (draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, shadow, symbol, text,
                    vgrad, write)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "library", "scenes.json")
SHEET = os.path.join(ROOT, "tests", "puzzles", "scene", "contact_sheet.scn")
INK = "#1e2130"

# Card colours (wall tint, cover tint), picked per class by a stable hash.
PALETTE = [
    ("#d9c7a6", "#9a6a3e"), ("#a9c3b0", "#5f7d5a"), ("#e4c3c4", "#8f5f7a"), ("#b3b8c2", "#4e6a8c"),
    ("#c8dcb4", "#6f8a44"), ("#c9b08e", "#7a3e34"), ("#9aa6cc", "#3f4c80"), ("#b8aa98", "#6a5238"),
    ("#d6b88e", "#4f6272"), ("#a9bcc2", "#8a7440"),
]

# ---- The classes ------------------------------------------------------------
# (class, movements, clue[, frames]): a movement is (rest frame, end frame);
# the art moves one cover from the first to the second. Everything comes from
# the game's own rows (tables.py): a stage from F to L rests before F and ends
# at L, and a clip shows a clue when a frame of it sets a clue flag.

CLUE_EFFECTS = ("SeenC1", "SeenC2")


def _rests(row):
    """The frames a tap clip rests on, in order: its stop frames and each stage's end."""
    return sorted(set(row["stops"]) | {s["stop"] for s in row["stages"]} | {1})


ANIMATIONS = [(r["class"], [(s["from"] - 1, s["stop"]) for s in r["stages"]], r["atEnd"] in CLUE_EFFECTS)
              for r in tables.animations()]
# Labels of the resting stages, which the rooms' item rules test.
STAGE_LABELS = {"Symbol11copy8_1109": {1: "s1", 35: "s2"}, "Symbol121_2273": {1: "s1", 24: "s2", 47: "s3"},
                "Symbol329_1797": {1: "s1", 25: "s2"}}

NESTED = [(r["class"], r["last"]) for r in tables.nested_animations()]

# The plain clips drawn as cards; the other three (see plain_clips) have art of their own.
_OWN_PLAIN = ("Symbol31copy3_1336", "Symbol492_1568", "Symbol18copy24_2244")
PLAIN = [(r["class"], list(zip(r["stops"], r["stops"][1:])), any(e[1] in CLUE_EFFECTS for e in r["effects"]))
         for r in tables.plain_clips() if r["class"] not in _OWN_PLAIN]

# Tap clips drawn as covered cards with a knob `m1` (a tap on m1 starts or
# switches them): (class, movements, clue, frames, back to closed at).
_CARD_TAPS = ("Start", "ForgetThenStart", "Switch", "StartWhenResting")
TAP_CARDS = [(r["class"], list(zip(_rests(r), _rests(r)[1:])), any(e[1] in CLUE_EFFECTS for e in r["effects"]),
              max(_rests(r))) for r in tables.tap_clips() if r["on"] == "M1" and r["does"] in _CARD_TAPS]


def pick(name, n):
    return zlib.crc32(name.encode()) % n


def code_of(name):
    digits = "%04d" % (zlib.crc32(("code" + name).encode()) % 10000)
    return " ".join(digits)


def colours(name):
    return PALETTE[pick(name, len(PALETTE))]


def tint(c, amount=0.55):
    return {"color": c, "amount": amount}


# ---- Shared parts -----------------------------------------------------------
# All centred on their origin unless said; drawn in light neutrals for tints.

W, H = 220, 200          # the card
NW, NH = 170, 130        # the recess the covers close


def stopped(name, frames, layers, **kw):
    return symbol(name, frames, layers, actions={1: "stop"}, **kw)


def part(name, prims):
    return stopped(name, 1, [layer("art", key(1, [draw(prims)]))])


def parts():
    out = []
    card = rect(-W / 2, -H / 2, W, H, vgrad("#fbfaf6", "#cfcac0", -H / 2, H / 2), r=18, line="#6d675e")
    out.append(part("scene_part_card", [shadow(card, 3, 5), card,
                                        rect(-W / 2 + 8, -H / 2 + 8, W - 16, 26, "#ffffff30", r=12)]))
    niche = [rect(-NW / 2 - 4, -NH / 2 - 4, NW + 8, NH + 8, "#00000030", r=10),
             rect(-NW / 2, -NH / 2, NW, NH, vgrad("#3a3430", "#5a524a", -NH / 2, NH / 2), r=8, line="#1e1a16"),
             rect(-NW / 2 + 4, -NH / 2 + 4, NW - 8, 14, "#00000040", r=5)]
    out.append(part("scene_part_niche", niche))
    paper = rect(-62, -42, 124, 84, vgrad("#fffdf2", "#ede2c4", -42, 42), r=4, line="#9c8c60")
    out.append(part("scene_part_note", [shadow(paper, 3, 4), paper,
                                        line([(-50, 26), (50, 26)], "#c9b98a", 1.5),
                                        rect(-14, -48, 28, 12, "#ffffffa0", r=2)]))
    # The hinged panel: hinge at x = 0, swings open towards the left edge.
    face = rect(0, -NH / 2, NW, NH, vgrad("#ffffff", "#c8c2b8", -NH / 2, NH / 2), r=6, line="#4a443c")
    out.append(part("scene_part_panel", [
        shadow(face, 4, 4), face,
        rect(12, -NH / 2 + 12, NW - 24, NH - 24, None, r=6, line="#8a8478", lw=2),
        rect(14, -NH / 2 + 14, NW - 28, 20, "#ffffff50", r=5),
        rect(-3, -NH / 2 + 14, 8, 22, "#8a8478", r=2, line="#4a443c", lw=1.5),
        rect(-3, NH / 2 - 36, 8, 22, "#8a8478", r=2, line="#4a443c", lw=1.5),
        ellipse(NW - 22, 0, 9, 9, vgrad("#fff4c0", "#c89a3a", -9, 9), line="#6b4b12")]))
    front = rect(-NW / 2, -NH / 2, NW, NH, vgrad("#ffffff", "#c4beb2", -NH / 2, NH / 2), r=6, line="#4a443c")
    out.append(part("scene_part_drawer", [
        shadow(front, 3, 6), front,
        rect(-NW / 2 + 10, -NH / 2 + 10, NW - 20, NH - 20, None, r=5, line="#8a8478", lw=2),
        rect(-34, 14, 68, 16, vgrad("#fff4c0", "#b88a2a", 14, 30), r=8, line="#6b4b12"),
        rect(-NW / 2 + 12, -NH / 2 + 12, NW - 24, 18, "#ffffff50", r=5)]))
    lid = rect(-NW / 2 - 6, -NH / 2, NW + 12, NH, vgrad("#ffffff", "#c0bab0", -NH / 2, NH / 2), r=10, line="#4a443c")
    out.append(part("scene_part_lid", [
        shadow(lid, 3, 6), lid,
        rect(-NW / 2 - 6, -12, NW + 12, 24, "#00000022"),
        rect(-16, -18, 32, 36, vgrad("#fff4c0", "#b88a2a", -18, 18), r=5, line="#6b4b12"),
        ellipse(0, 0, 5, 5, "#3a2a10")]))
    # The lower half of a paper, hinged at its fold (y = 0): scaleY -1 is folded up.
    flap = rect(-62, 0, 124, 42, vgrad("#f6f0dc", "#fffdf2", 0, 42), r=3, line="#9c8c60")
    out.append(part("scene_part_flap", [flap, line([(-50, 14), (50, 14)], "#d8cba0", 1.5),
                                        line([(-50, 28), (30, 28)], "#d8cba0", 1.5),
                                        line([(-62, 1), (62, 1)], "#b8a878", 1.5)]))
    star = [(0, -30), (8, -10), (29, -9), (12, 4), (18, 25), (0, 13), (-18, 25), (-12, 4), (-29, -9), (-8, -10)]
    out.append(part("scene_part_token", [polygon([(x + 3, y + 4) for x, y in star], "#00000040"),
                                         polygon(star, vgrad("#ffffff", "#c9c4ba", -30, 25), line="#5a5448"),
                                         ellipse(-5, -8, 5, 3, "#ffffffc0")]))
    knob = ellipse(0, 0, 28, 28, vgrad("#ffffff", "#bcb6aa", -28, 28), line="#4a443c")
    out.append(part("scene_part_knob", [shadow(knob, 2, 3), knob, ellipse(0, 0, 18, 18, None, line="#8a8478", lw=2),
                                        ellipse(0, 0, 8, 8, "#4a443c"), ellipse(-8, -10, 6, 4, "#ffffffb0")]))
    teeth = []
    import math
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 34 if i % 2 == 0 else 26
        teeth.append((r * math.sin(a), -r * math.cos(a)))
    out.append(part("scene_part_gear", [polygon([(x + 3, y + 4) for x, y in teeth], "#00000040"),
                                        polygon(teeth, vgrad("#ffffff", "#b8b2a6", -34, 34), line="#4a443c"),
                                        ellipse(0, 0, 10, 10, "#4a443c"), rect(-3, -30, 6, 14, "#ffffff60", r=2)]))
    arrow = ellipse(0, 0, 28, 28, vgrad("#ffffff", "#bcb6aa", -28, 28), line="#3a3630")
    out.append(part("scene_part_arrow", [shadow(arrow, 2, 3), arrow,
                                         polygon([(0, -16), (14, 4), (5, 4), (5, 15), (-5, 15), (-5, 4), (-14, 4)],
                                                 INK)]))
    spot = ellipse(0, 0, 17, 17, "#ffffff30", line="#ffffffa0", lw=3)
    out.append(part("scene_part_spot", [spot, ellipse(0, 0, 5, 5, "#ffffff90")]))
    marker = ellipse(0, 0, 14, 14, vgrad("#ffffff", "#c0bab0", -14, 14), line="#3a3630")
    out.append(part("scene_part_marker", [shadow(marker, 2, 3), marker, ellipse(-4, -5, 5, 3, "#ffffffc0")]))
    # A counter wheel: frame N shows N, stopped on every frame.
    wheel = rect(-30, -32, 60, 64, vgrad("#ffffff", "#d4cec4", -32, 32), r=10, line="#3a3630")
    counter = [key(n, [draw([shadow(wheel, 2, 3), wheel, rect(-30, -4, 60, 8, "#00000010"),
                             text(str(n), -30, -28, 60, 56, 40, INK, True)])]) for n in range(1, 9)]
    out.append(symbol("scene_part_counter", 8, [layer("art", *counter)], actions={n: "stop" for n in range(1, 9)}))
    # A lamp of four colours: frame N lights colour N, stopped on every frame.
    lamps = ["#f0c040", "#e0504a", "#40a0e0", "#50c070"]
    lamp_keys = []
    for n, c in enumerate(lamps, start=1):
        bulb = ellipse(0, 0, 26, 26, vgrad(shade(c, 1.4), c, -26, 26), line=shade(c, 0.5))
        lamp_keys.append(key(n, [draw([ellipse(0, 0, 34, 34, c + "40"), shadow(bulb, 2, 3), bulb,
                                       ellipse(-8, -9, 8, 5, "#ffffffb0")])]))
    out.append(symbol("scene_part_lamp", 4, [layer("art", *lamp_keys)], actions={n: "stop" for n in range(1, 5)}))
    # A small drawer: closed on 1, slides open to 10, shuts again by 20 and wraps to 1.
    box = rect(-42, -26, 84, 52, vgrad("#4a423a", "#2a2420", -26, 26), r=6, line="#1e1a16")
    mini_front = [inst("scene_part_minifront", "front", 0, 0)]
    out.append(part("scene_part_minifront", [
        rect(-42, -26, 84, 52, vgrad("#ffffff", "#c4beb2", -26, 26), r=6, line="#4a443c"),
        rect(-16, 4, 32, 10, vgrad("#fff4c0", "#b88a2a", 4, 14), r=5, line="#6b4b12")]))
    out.append(symbol("scene_part_minidrawer", 20, [
        layer("box", key(1, [draw([shadow(box, 2, 3), box]), inst("scene_part_token", None, 0, 0, scaleX=0.6,
                                                                   scaleY=0.6, tint=tint("#f0c040", 0.6))])),
        layer("front", key(1, mini_front, motion=True),
              key(10, [inst("scene_part_minifront", "front", 0, 44, scaleX=1.08, scaleY=1.08)], motion=True),
              key(20, mini_front))], actions={1: "stop", 10: "stop"}))
    return out


# ---- Class cards --------------------------------------------------------------

COVER_KINDS = ["turn", "slide", "lift", "unfold"]


def cover(kind, opened, ctint, tag):
    """The element of one cover, closed or opened."""
    t = tint(ctint, 0.6)
    if kind == "turn":
        return inst("scene_part_panel", "cover" + tag, -NW / 2, 0, scaleX=0.08 if opened else 1, tint=t)
    if kind == "slide":
        return inst("scene_part_drawer", "cover" + tag, 0, 84 if opened else 0,
                    scaleX=1.1 if opened else 1, scaleY=1.1 if opened else 1, tint=t)
    if kind == "lift":
        # Swung up on its top hinge: seen edge-on, it shrinks to a strip above the recess.
        return inst("scene_part_lid", "cover" + tag, 6 if opened else 0, -72 if opened else 0,
                    rotation=-6 if opened else 0, scaleY=0.3 if opened else 1, tint=t)
    # unfold: the flap of the note in the recess, folded up over the code.
    return inst("scene_part_flap", "cover" + tag, 0, 0, scaleY=1 if opened else -1)


def kinds_for(name, n):
    """Covers from the outside in; a paper, if any, is the innermost."""
    if n == 1:
        return [COVER_KINDS[pick(name, 4)]]
    first = ["turn", "lift"][pick(name, 2)]
    return ([first, "slide", "unfold"] if n >= 3 else [first, "unfold" if pick(name, 3) == 0 else "slide"])[:n]


def recess(name, clue, wall):
    """The card, the recess and what it holds: a code note or an object."""
    els = [inst("scene_part_card", None, 0, 0, tint=tint(wall, 0.6)), inst("scene_part_niche")]
    if clue:
        els += [inst("scene_part_note", None, 0, 0),
                draw([text(code_of(name), -60, -38, 120, 40, 30, INK, True)], name="clue")]
    else:
        els.append(inst("scene_part_token", None, 0, 0, tint=tint(PALETTE[pick(name + "t", 10)][1], 0.7)))
    return els


def card_symbol(name, frames, movements, clue, extra=None, labels=None, back_at=None, first_rest=None):
    """A class card whose covers open one per movement (rest frame -> end frame).

    back_at: the frame by which the covers are closed again (a clip that plays round).
    first_rest: an extra keyframe (frame, elements) before the first movement.
    """
    wall, ctint = colours(name)
    kinds = kinds_for(name, len(movements))
    if not clue and "unfold" in kinds:
        kinds = [k if k != "unfold" else "slide" for k in kinds]
        if len(set(kinds)) < len(kinds):
            kinds[-1] = "turn" if kinds[0] != "turn" else "lift"
    # Inner covers lie below outer ones.
    cover_layers = []
    for i in reversed(range(len(movements))):
        kind, tag = kinds[i], str(i + 1)
        start, end = movements[i]
        keys = []
        if start > 1:
            keys.append(key(1, [cover(kind, False, ctint, tag)]))
        keys.append(key(start, [cover(kind, False, ctint, tag)], motion=True))
        if back_at and back_at > end:
            keys.append(key(end, [cover(kind, True, ctint, tag)], motion=True))
            keys.append(key(back_at, [cover(kind, False, ctint, tag)]))
        else:
            keys.append(key(end, [cover(kind, True, ctint, tag)]))
        cover_layers.append(layer("cover" + tag, *keys))
    layers = [layer("recess", key(1, recess(name, clue, wall)))] + cover_layers
    if extra:
        layers += extra
    return symbol(name, frames, layers, cls=name, labels=labels)


def knob(name="m1", x=76, y=66, **kw):
    return inst("scene_part_knob", name, x, y, tint=tint("#e0a84a", 0.5), **kw)


def animations():
    out = []
    for name, moves, clue in ANIMATIONS:
        out.append(card_symbol(name, moves[-1][1], moves, clue, labels=STAGE_LABELS.get(name)))
    for name, last in NESTED:
        # A gear that turns and a spark that rises, played at once from frame 1.
        wall, ctint = colours(name)
        g = lambda r, x=0: inst("scene_part_gear", "gear", x, 0, rotation=r, scaleX=1.3, scaleY=1.3,
                                tint=tint(ctint, 0.6))
        s = lambda y, a, sc: inst("scene_part_token", "spark", 0, y, alpha=a, scaleX=sc, scaleY=sc,
                                  tint=tint("#f0c040", 0.7))
        out.append(symbol(name, last, [
            layer("card", key(1, [inst("scene_part_card", None, 0, 0, tint=tint(wall, 0.6)), inst("scene_part_niche")])),
            layer("gear", key(1, [g(0)], motion=True), key(last, [g(170)])),
            layer("spark", key(1, [s(30, 0.2, 0.4)], motion=True), key(last, [s(-30, 1, 1)]))], cls=name))
    return out


def glint_prims(x):
    """Two slanted streaks of light on glass, centred at x."""
    return [polygon([(x - 10, -60), (x + 6, -60), (x - 14, 60), (x - 30, 60)], "#ffffff50"),
            polygon([(x + 10, -60), (x + 16, -60), (x - 4, 60), (x - 10, 60)], "#ffffff38")]


def plain_clips():
    out = []
    for name, moves, clue in PLAIN:
        out.append(card_symbol(name, moves[-1][1], moves, clue))
    # Shows frames 2 to 4 (the lid lifting a little over the code) and waits on 1 again.
    out.append(card_symbol("Symbol31copy3_1336", 4, [(1, 4)], True))
    # Switching it to frame 2 shows the code at once.
    out.append(card_symbol("Symbol492_1568", 2, [(1, 2)], True))
    # A glass pane in front of the room that the taps go through; a glint crosses it for ever.
    glass = rect(-100, -90, 200, 180, vgrad("#e8f4ff30", "#a8c8e830", -90, 90), r=12, line="#ffffff80")
    out.append(symbol("Symbol18copy24_2244", 40, [
        layer("glass", key(1, [draw([glass, rect(-92, -82, 184, 16, "#ffffff20", r=8)])])),
        # Drawn, not placed: a child clip of the pane would take the taps it lets through.
        layer("glint", *[key(1 + 5 * i, [draw(glint_prims(-70 + 20 * i))]) for i in range(8)])],
        cls="Symbol18copy24_2244"))
    return out


def tap_clips():
    out = []
    for name, moves, clue, frames in TAP_CARDS:
        out.append(card_symbol(name, frames, moves, clue, extra=[layer("knob", key(1, [knob()]))]))
    # Tapped on itself: the whole card is its touch area.
    out.append(card_symbol("Symbol100_635", 2, [(1, 2)], True))
    # Plays to its last frame and closes again by it, waiting on frame 1.
    out.append(card_symbol("Symbol260_1244", 24, [(1, 12)], True, back_at=24,
                           extra=[layer("knob", key(1, [knob()]))]))
    # Waits on frame 1 (knob dimmed) until the room switches it to 2; a tap plays it round to 2 again.
    out.append(card_symbol("Symbol207_1037", 222, [(2, 112)], True, back_at=222,
                           extra=[layer("knob", key(1, [knob(alpha=0.35)]), key(2, [knob()]))]))
    # A flip counter stepped by its knob; page 6 is the code.
    wall, ctint = colours("Symbol1copy26_1107")
    page = rect(-70, -52, 140, 104, vgrad("#fffdf2", "#ede2c4", -52, 52), r=6, line="#6d675e")
    pages = []
    for n in range(1, 9):
        label = code_of("Symbol1copy26_1107") if n == 6 else str(n)
        pages.append(key(n, [draw([shadow(page, 3, 4), page, rect(-70, -52, 140, 18, shade(ctint, 1.2), r=6),
                                   text(label, -66, -30, 132, 70, 30 if n == 6 else 50, INK, True)],
                                  name="clue" if n == 6 else None)]))
    out.append(symbol("Symbol1copy26_1107", 8, [
        layer("card", key(1, [inst("scene_part_card", None, 0, 0, tint=tint(wall, 0.6))])),
        layer("pages", *pages), layer("knob", key(1, [knob(x=80, y=70)]))], cls="Symbol1copy26_1107"))
    # A card b1 that the knob turns over: face down, then the code.
    wall, ctint = colours("Symbol118_741")
    back = rect(-60, -44, 120, 88, vgrad(shade(ctint, 1.3), ctint, -44, 44), r=8, line=shade(ctint, 0.5))
    face = rect(-60, -44, 120, 88, vgrad("#fffdf2", "#ede2c4", -44, 44), r=8, line="#6d675e")
    out.append(symbol("Symbol118_741_card", 2, [layer("art", key(1, [draw([
        shadow(back, 3, 4), back, rect(-48, -32, 96, 64, None, r=6, line="#ffffff80"),
        text("?", -48, -30, 96, 60, 44, "#ffffffd0", True)])]), key(2, [draw([
            shadow(face, 3, 4), face, text(code_of("Symbol118_741"), -56, -24, 112, 48, 30, INK, True)],
            name="clue")]))], actions={1: "stop", 2: "stop"}))
    out.append(symbol("Symbol118_741", 1, [
        layer("card", key(1, [inst("scene_part_card", None, 0, 0, tint=tint(wall, 0.6)),
                              inst("Symbol118_741_card", "b1", -14, -18)])),
        layer("knob", key(1, [knob(x=78, y=68)]))], cls="Symbol118_741"))
    # The counter m1 steps 1..6; on 6 a tap opens the lid over the token.
    ctr = inst("scene_part_counter", "m1", 70, 62, tint=tint("#e0a84a", 0.25))
    out.append(card_symbol("Symbol267_1329", 2, [(1, 2)], False, extra=[layer("counter", key(1, [ctr]))]))
    # Frame 2 wakes it (lamp lit); the knob steps the lamp m2 through its colours.
    wall, ctint = colours("Symbol269_1335")
    out.append(symbol("Symbol269_1335", 2, [
        layer("card", key(1, [inst("scene_part_card", None, 0, 0, tint=tint(wall, 0.6)), inst("scene_part_niche")])),
        layer("lamp", key(1, [inst("scene_part_lamp", "m2", 0, -8, alpha=0.35)]),
              key(2, [inst("scene_part_lamp", "m2", 0, -8, scaleX=1.4, scaleY=1.4)])),
        layer("knob", key(1, [knob(alpha=0.35)]), key(2, [knob()]))], cls="Symbol269_1335"))
    # Four small drawers, each opened and shut by a tap on it.
    wall, ctint = colours("Symbol299copy3_1696")
    drawers = [inst("scene_part_minidrawer", "b%d" % (i + 1), -46 + 92 * (i % 2), -34 + 64 * (i // 2),
                    tint=tint(ctint, 0.55)) for i in range(4)]
    out.append(symbol("Symbol299copy3_1696", 1, [
        layer("card", key(1, [inst("scene_part_card", None, 0, 0, tint=tint(wall, 0.6))])),
        layer("drawers", key(1, drawers))], cls="Symbol299copy3_1696"))
    return out


def direction_path():
    name = "Symbol84_563"
    wall, ctint = colours(name)
    # b1 up, b2 right, b3 down, b4 left: the path zig-zags up and down to the right.
    spots = [(-90, -10), (-90, -70), (-30, -70), (-30, -10), (30, -10), (30, -70), (90, -70)]
    board = rect(-120, -100, 240, 250, vgrad(shade(ctint, 1.1), shade(ctint, 0.7), -100, 150), r=18,
                 line=shade(ctint, 0.4))
    track = [line(spots, "#00000050", 14), line(spots, shade(ctint, 1.5), 8)]
    goal = rect(68, -92, 44, 44, "#50c07060", r=8, line="#50c070", lw=3)
    base = [draw([shadow(board, 3, 5), board, rect(-110, -92, 220, 20, "#ffffff18", r=10)] + track + [goal])]
    base += [inst("scene_part_spot", "h%d" % (i + 1), x, y) for i, (x, y) in enumerate(spots)]
    pad = [inst("scene_part_arrow", "b1", 0, 44), inst("scene_part_arrow", "b2", 62, 104, rotation=90),
           inst("scene_part_arrow", "b3", 0, 104, rotation=180), inst("scene_part_arrow", "b4", -62, 104, rotation=-90)]
    solved = [draw([rect(-110, -92, 220, 104, "#50c07040", r=12),
                    text("\u2713", -110, -92, 220, 104, 72, "#ffffffd0", True)])]
    return symbol(name, 2, [
        layer("board", key(1, base)),
        layer("marker", key(1, [inst("scene_part_marker", "m1", *spots[0], tint=tint("#e0504a", 0.7))])),
        layer("pad", key(1, pad)),
        layer("solved", key(1, []), key(2, solved))], cls=name)


# ---- Contact sheet ------------------------------------------------------------

def sheet_classes():
    names = [n for n, _, _ in ANIMATIONS] + [n for n, _ in NESTED] + [n for n, _, _ in PLAIN]
    names += ["Symbol31copy3_1336", "Symbol492_1568", "Symbol18copy24_2244"]
    names += [n for n, *_ in TAP_CARDS] + ["Symbol100_635", "Symbol260_1244", "Symbol207_1037",
                                           "Symbol1copy26_1107", "Symbol118_741", "Symbol267_1329",
                                           "Symbol269_1335", "Symbol299copy3_1696", "Symbol84_563"]
    return names


COLS, ROWS = 3, 7  # classes per page: each shows frame 1 and its final frame side by side
CELL_W, CELL_H = 160, 108
SCALE = 0.27


# The frame a class is shown on at its end, where that is not its last frame:
# clips that close again or rewind are shown open.
SHOWN_OPEN = {"Symbol31copy3_1336": 3, "Symbol207_1037": 112, "Symbol260_1244": 12}


def sheet_pages(symbols):
    frames = {s["name"]: SHOWN_OPEN.get(s["name"], s["frames"]) for s in symbols}
    names = sheet_classes()
    per = COLS * ROWS
    pages, script = [], []
    script.append("# The contact sheet of the scene clips: every class on its frame 1 (left) and")
    script.append("# its final frame (right), %d to a page, written as scenes-N.png. Written by" % per)
    script.append("# tools/art/make_scenes.py; docs/classes-scenes.png is the pages side by side")
    script.append("# (convert scenes-1.png ... +append docs/classes-scenes.png). Each cell")
    script.append("# must hold its class built, on the frame it was sent to.")
    script.append("start")
    for p in range(0, len(names), per):
        chunk = names[p:p + per]
        page_no = p // per + 1
        prims = [rect(0, 0, 480, 800, vgrad("#2a2e3e", "#181a24", 0, 800)),
                 text("Scene clips %d / %d  \u2014  frame 1 | final frame" % (page_no, (len(names) + per - 1) // per),
                      0, 8, 480, 24, 15, "#e8e0c8", True)]
        for i, n in enumerate(chunk):
            cx, cy = (i % COLS) * CELL_W, 40 + (i // COLS) * CELL_H
            prims.append(rect(cx + 4, cy, CELL_W - 8, CELL_H - 6, "#ffffff0c", r=8))
            prims.append(text(n, cx, cy + 2, CELL_W, 14, 10, "#c8d0f0", True))
        pages.append(symbol("scene_sheet_page%d" % page_no, 1, [layer("art", key(1, [draw(prims)]))],
                            actions={1: "stop"}))
        script.append("")
        script.append("spawn scene_sheet_page%d in root as page%d at 0 0" % (page_no, page_no))
        checks = []  # what each cell must show, read once the page is laid out
        for i, n in enumerate(chunk):
            cx, cy = (i % COLS) * CELL_W, 40 + (i // COLS) * CELL_H
            for side, (tag, frame) in enumerate([("a", 1), ("z", frames[n])]):
                # A holder three levels down from the page, so clips that act on
                # their parent or the clip three levels up stay on the sheet.
                hx, hy = cx + 44 + side * 72, cy + 58
                cell = "c%d%s" % (i + 1, tag)
                script.append("spawn scene_sheet_holder in page%d as %s at %d %d" % (page_no, cell, hx, hy))
                script.append("spawn scene_sheet_holder in page%d.%s as h at 0 0" % (page_no, cell))
                clip = "page%d.%s.h.clip" % (page_no, cell)
                script.append("spawn %s in page%d.%s.h as clip at 0 0" % (n, page_no, cell))
                checks.append('expect %s.class == "%s"' % (clip, n))
                script.append("set %s.scaleX %g" % (clip, SCALE))
                script.append("set %s.scaleY %g" % (clip, SCALE))
                if side == 1 and n == "Symbol118_741":
                    script.append("set %s.b1.frame 2" % clip)
                    checks.append("expect %s.b1.frame == 2" % clip)
                elif side == 1 and n == "Symbol299copy3_1696":
                    script += ["set %s.b%d.frame 10" % (clip, b) for b in range(1, 5)]
                    checks += ["expect %s.b%d.frame == 10" % (clip, b) for b in range(1, 5)]
                elif side == 1 and n == "Symbol84_563":
                    # Walked to its goal by its own buttons.
                    script += ["tap %s.%s" % (clip, b) for b in ("b1", "b2", "b3", "b2", "b1", "b2")]
                    checks.append("expect %s.frame == %d" % (clip, frame))
                elif frame > 1:
                    script.append("set %s.frame %d" % (clip, frame))
                    checks.append("expect %s.frame == %d" % (clip, frame))
                else:
                    checks.append("expect %s.frame == 1" % clip)
                script.append("set %s.playing false" % clip)
        script += checks
        script.append("screenshot scenes-%d.png" % page_no)
        script.append("set page%d.visible false" % page_no)
    holder = symbol("scene_sheet_holder", 2, [], actions={1: "stop"})
    return pages + [holder], "\n".join(script) + "\n"


def main():
    symbols = animations() + plain_clips() + tap_clips() + [direction_path()]
    pages, script = sheet_pages(symbols)
    write(OUT, {"symbols": parts() + symbols + pages})
    os.makedirs(os.path.dirname(SHEET), exist_ok=True)
    with open(SHEET, "w") as f:
        f.write(script)
    print("wrote", OUT, "and", SHEET, "(%d classes)" % len(symbols))


if __name__ == "__main__":
    main()
