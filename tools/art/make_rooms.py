#!/usr/bin/env python3
"""Writes the built rooms and the pieces every room with items or boards uses.

    python3 tools/art/make_rooms.py   # rewrites assets/library/rooms.json, assets/levels/s1.json, s2.json

Symbols in assets/library/rooms.json, for any room:
  Symbol8_246 ... Symbol112copy4_100
                 the 127 pick-up clips, each named after its class; the child
                 `ob` is item_ob_N of the items art. Place one where its item
                 lies, turned or scaled as the room needs.
  zoom_backdrop  `black_mc`: frame 1 nothing, frame 2 the dark backdrop behind
                 a zoomed board (below the 64 px top bar). Place at 0, 0.
  zoom_back      `back_mc`: frame 1 nothing, frame 2 the close control
                 `close_btn` (Symbol399_265, 60 x 60) at the top right. Place at 0, 0.
  Symbol399_265  the close control; its `back_btn` closes the zoom.
  top_buttons    `clip1`: the top bar's back, restart and hint buttons, kept
                 above a zoomed board. Place at 0, 0.

A room's level file holds, bottom to top: the room's drawing (wall, floor,
door frame, top bar, inventory shelf), its fixtures, the door, its boards and
pick-ups, the slots inv1..inv3, black_mc, back_mc, clip1 and last the hint's
reward offer reward_mc. A board is drawn centred on its origin, so it grows
about its middle, and keeps one unpainted pad on every frame so its size and
its touch area stay the same while it animates.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_game import BANDS, room_drawing as plain_room_drawing
from artkit import (draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, shadow, symbol, text,
                    vgrad, write)

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
W, H = 480, 800

# The palette of the first band of rooms (as the plain rooms use it).
ATTIC = {"wall": "#c9b79c", "floor": "#8a6a4a", "door": "#7a4e2d", "accent": "#e0a84a"}
WOOD = "#9a6638"
WOOD_DARK = "#5a3a1e"
BRASS = "#e3b24a"
IRON = "#6d6f78"
INK = "#2a1c10"

# Item number -> pick-up class, as the game's item table has them.
PICKUP_CLASSES = [
    "Symbol8_246", "Symbol21_260", "Symbol28_440", "Symbol64_462", "Symbol94_471", "Symbol28copy2_494",
    "Symbol173_502", "Symbol164_539", "Symbol173copy_544", "Symbol173copy3_561", "Symbol191_572",
    "Symbol173copy6_586", "Symbol173copy10_595", "Symbol173copy11_616", "Symbol173copy12_632", "Symbol307_713",
    "Symbol326_729", "Symbol333_736", "Symbol173copy14_735", "Symbol173copy16_759", "Symbol173copy17_674",
    "Symbol353_787", "Symbol358_778", "Symbol362_813", "Symbol368_816", "Symbol368copy_871", "Symbol368copy2_880",
    "Symbol377_946", "Symbol381_950", "Symbol388_1005", "Symbol391_994", "Symbol402_972", "Symbol405_981",
    "Symbol409_1034", "Symbol412_1055", "Symbol415_1061", "Symbol419_1091", "Symbol423_1077", "Symbol423copy_1101",
    "Symbol423copy2_1106", "Symbol430_1133", "Symbol437_1137", "Symbol434_1126", "Symbol442_1119",
    "Symbol446_1156", "Symbol442copy_1162", "Symbol451_1179", "Symbol442copy2_1182", "Symbol442copy3_1188",
    "Symbol454_1226", "Symbol442copy4_1235", "Symbol442copy5_1266", "Symbol461_1298", "Symbol442copy10_1270",
    "Symbol468_1316", "Symbol442copy8_1313", "Symbol473_1332", "Symbol442copy9_1340", "Symbol477_1354",
    "Symbol442copy10_1369", "Symbol481_1480", "Symbol484_1375", "Symbol487_1384", "Symbol494_1510",
    "Symbol496_1562", "Symbol498_1567", "Symbol498copy_1601", "Symbol500_1616", "Symbol506_1613",
    "Symbol498copy3_1610", "Symbol509_669", "Symbol498copy4_676", "Symbol498copy5_1648", "Symbol539_1658",
    "Symbol498copy8_1695", "Symbol543_1715", "Symbol498copy9_1712", "Symbol554_1744", "Symbol498copy10_1725",
    "Symbol90_1789", "Symbol44_1793", "Symbol498copy2_1800", "Symbol121_1836", "Symbol140_1814",
    "Symbol287_1862", "Symbol179_1861", "Symbol295_1872", "Symbol313_1890", "Symbol363_1880",
    "Symbol363copy_1909", "Symbol4copy43_2", "Symbol31copy4_9", "Symbol28copy9_13", "Symbol34copy37_17",
    "Symbol36copy3_22", "Symbol43_20", "Symbol39_25", "Symbol48_33", "Symbol51_101", "Symbol54_40",
    "Symbol57copy_36", "Symbol57copy_2053", "Symbol62copy_49", "Symbol65copy7_54", "Symbol68copy4_59",
    "Symbol65copy8_56", "Symbol77copy3_64", "Symbol65copy2_68", "Symbol65copy3_71", "Symbol83copy_74",
    "Symbol65copy4_78", "Symbol65copy5_79", "Symbol88copy2_80", "Symbol65copy6_83", "Symbol91_84",
    "Symbol65copy9_87", "Symbol100copy2_88", "Symbol102copy2_93", "Symbol109copy2_108", "Symbol112copy2_107",
    "Symbol112copy_95", "Symbol112copy2_99", "Symbol133copy6_2293", "Symbol133copy2_2296", "Symbol133copy_2297",
    "Symbol112copy3_2304", "Symbol112copy4_100",
]


def pickup(n):
    return PICKUP_CLASSES[n - 1]


# ---- Pieces shared by rooms -------------------------------------------------


def pickup_symbols():
    return [symbol(cls, 1, [layer("ob", key(1, [inst("item_ob_%d" % n, "ob")]))], cls=cls)
            for n, cls in enumerate(PICKUP_CLASSES, 1)]


def zoom_symbols():
    dim = [rect(0, 64, W, H - 64, "#0b0d16dc"),
           rect(0, 64, W, 10, vgrad("#00000060", "#00000000", 64, 74))]
    backdrop = symbol("zoom_backdrop", 2, [layer("dim", key(1, []), key(2, [draw(dim)]))],
                      actions={1: "stop", 2: "stop"})
    face = ellipse(0, 0, 27, 27, vgrad("#f07a5a", "#c04428", -27, 27), line="#6e2414", lw=2.5)
    cross = [line([(-9, -9), (9, 9)], "#ffffff", 5), line([(9, -9), (-9, 9)], "#ffffff", 5)]
    art = symbol("zoom_close_art", 1, [layer("art", key(1, [draw([shadow(face, 2, 3, "50"), face,
                                                                  ellipse(-6, -10, 12, 6, "#ffffff40")] + cross)]))],
                 actions={1: "stop"})
    close = symbol("Symbol399_265", 1, [layer("art", key(1, [inst("zoom_close_art", "back_btn")]))],
                   cls="Symbol399_265")
    back = symbol("zoom_back", 2, [layer("close", key(1, []), key(2, [inst("Symbol399_265", "close_btn", 440, 106)]))],
                  actions={1: "stop", 2: "stop"})
    return [backdrop, art, close, back]


def top_buttons_symbol():
    return symbol("top_buttons", 1, [layer("buttons", key(1, [
        inst("Symbol76copy_291", None, 36, 34), inst("Symbol169_288", None, 96, 34),
        inst("Symbol31copy7_293", None, 382, 34)]))], actions={1: "stop"})


# ---- The room shell ---------------------------------------------------------


def room_drawing(n, band):
    """Wall, floor, door frame, top bar and inventory shelf, as the plain rooms have them."""
    plain = BANDS[(n - 1) // 10]
    assert all(band[k] == plain[k] for k in ("wall", "floor", "accent")), "a built room keeps its band's look"
    return plain_room_drawing(n)


def shell_elements(band):
    return [inst("Symbol180_984", "door", 240, 320, tint={"color": band["door"], "amount": 0.35})]


def top_elements():
    """Slots, zoom pieces, top buttons and the reward offer: the top of every room's stack."""
    return [inst("inv_slot", "inv1", 140, 705), inst("inv_slot", "inv2", 240, 705), inst("inv_slot", "inv3", 340, 705),
            inst("zoom_backdrop", "black_mc"), inst("zoom_back", "back_mc"), inst("top_buttons", "clip1"),
            inst("Symbol364_268", "reward_mc")]


# ---- Furniture --------------------------------------------------------------


def wood_rect(x, y, w, h, base=WOOD, r=4, lw=2):
    return rect(x, y, w, h, vgrad(shade(base, 1.15), shade(base, 0.85), y, y + h), r=r, line=shade(base, 0.5), lw=lw)


def metal_rect(x, y, w, h, base=IRON, r=2):
    return rect(x, y, w, h, vgrad(shade(base, 1.35), shade(base, 0.8), y, y + h), r=r, line=shade(base, 0.5), lw=1.5)


def rivet(x, y, base=IRON):
    return ellipse(x, y, 2.2, 2.2, shade(base, 1.4), line=shade(base, 0.5), lw=1)


def attic_window(cx, cy, r=52):
    """A round attic window with a sky and a cloud."""
    frame = ellipse(cx, cy, r + 8, r + 8, vgrad(shade(WOOD, 1.2), shade(WOOD, 0.8), cy - r, cy + r), line=WOOD_DARK, lw=2)
    sky = ellipse(cx, cy, r, r, vgrad("#9fd0f0", "#e6f3fb", cy - r, cy + r), line=shade(WOOD, 0.6), lw=2)
    cloud = [ellipse(cx - 14, cy + 10, 18, 10, "#ffffffd0"), ellipse(cx + 4, cy + 4, 16, 12, "#ffffffd0"),
             ellipse(cx + 20, cy + 12, 13, 8, "#ffffffd0")]
    bars = [rect(cx - 3, cy - r, 6, 2 * r, shade(WOOD, 0.9), line=WOOD_DARK, lw=1),
            rect(cx - r, cy - 3, 2 * r, 6, shade(WOOD, 0.9), line=WOOD_DARK, lw=1)]
    shine = [path("M %g %g Q %g %g %g %g" % (cx - r * 0.7, cy - r * 0.1, cx - r * 0.6, cy - r * 0.65, cx - r * 0.1, cy - r * 0.72),
                  None, line="#ffffff90", lw=3)]
    return [shadow(frame, 3, 4)] + [frame, sky] + cloud + shine + bars


def framed_picture(x, y, w, h, scene):
    frame = rect(x, y, w, h, vgrad("#e8c078", "#a8782c", y, y + h), r=3, line="#6a4a14", lw=2)
    inner = rect(x + 7, y + 7, w - 14, h - 14, vgrad("#bfe0f0", "#e8f0d8", y + 7, y + h - 7), line="#6a4a1480", lw=1)
    return [shadow(frame, 3, 4), frame, inner] + scene


def hills(x, y, w, h):
    """A small landscape for a picture: two hills and a sun."""
    return [ellipse(x + w * 0.72, y + h * 0.3, 6, 6, "#ffd35a"),
            path("M %g %g Q %g %g %g %g Z" % (x, y + h, x + w * 0.35, y + h * 0.35, x + w * 0.8, y + h), "#7fae5a"),
            path("M %g %g Q %g %g %g %g Z" % (x + w * 0.3, y + h, x + w * 0.7, y + h * 0.5, x + w, y + h), "#5e9046")]


def rug(cx, cy, rx, ry, base, trim):
    outer = ellipse(cx, cy, rx, ry, vgrad(shade(base, 1.1), shade(base, 0.85), cy - ry, cy + ry), line=shade(base, 0.55))
    return [shadow(outer, 0, 4, "30"), outer,
            ellipse(cx, cy, rx - 12, ry - 6, None, line=trim, lw=3),
            ellipse(cx, cy, rx - 26, ry - 13, shade(base, 0.92), line=shade(trim, 0.8), lw=2)]


def side_table(cx, top, w=100):
    legs = [wood_rect(cx - w / 2 + 10, top + 10, 9, 70, WOOD_DARK, r=2),
            wood_rect(cx + w / 2 - 19, top + 10, 9, 70, WOOD_DARK, r=2)]
    board = wood_rect(cx - w / 2, top, w, 14, WOOD, r=4)
    return [ellipse(cx, top + 82, w / 2 + 2, 7, "#00000028")] + legs + [shadow(board, 2, 3), board]


def coat_hooks(cx, cy):
    """A plank with two pegs, a hat on one and a striped scarf on the other."""
    plank = wood_rect(cx - 50, cy - 10, 100, 20, "#a8743e", r=6)
    pegs = [ellipse(px, cy, 5, 5, vgrad("#fff0b0", "#b08420", cy - 5, cy + 5), line="#6a4a10", lw=1.5)
            for px in (cx - 26, cx + 26)]
    hx = cx - 26
    hat = [ellipse(hx, cy + 26, 30, 7, vgrad("#5a6a8a", "#3a4a6a", cy + 19, cy + 33), line="#1e2a40"),
           path("M %g %g Q %g %g %g %g Z" % (hx - 18, cy + 25, hx, cy - 30, hx + 18, cy + 25),
                vgrad("#6a7a9a", "#46567a", cy - 4, cy + 25), line="#1e2a40"),
           rect(hx - 16, cy + 15, 32, 6, "#c05a3a", r=2)]
    sx = cx + 26
    scarf = []
    for dx, length in ((-7, 86), (5, 70)):
        scarf.append(rect(sx + dx - 7, cy, 14, length, vgrad("#e06a4a", "#b8442c", cy, cy + length), r=6,
                          line="#6a2414", lw=1.5))
        scarf += [rect(sx + dx - 6, cy + y, 12, 5, "#f3e6cc") for y in range(14, length - 10, 18)]
    return [shadow(plank, 2, 3), plank] + pegs + scarf + hat


def plant(cx, base):
    pot = polygon([(cx - 18, base - 30), (cx + 18, base - 30), (cx + 13, base), (cx - 13, base)],
                  vgrad("#d8774a", "#a4502c", base - 30, base), line="#5e2a14")
    rim = rect(cx - 21, base - 36, 42, 8, "#c8663c", r=3, line="#5e2a14", lw=1.5)
    leaves = []
    for dx, dy, rx, ry, c in ((-14, -52, 10, 20, "#5e9a48"), (12, -56, 10, 22, "#4e8a3c"), (0, -66, 9, 24, "#6aaa52"),
                              (-22, -44, 8, 14, "#4e8a3c"), (22, -44, 8, 14, "#5e9a48")):
        leaves.append(ellipse(cx + dx, base + dy, rx, ry, c, line="#2e5a24", lw=1.5))
    return leaves + [pot, rim]


def lamp(cx, floor_y):
    """A tall floor lamp with a warm glow."""
    glow = [ellipse(cx, floor_y - 205, 70, 60, "#fff0b018"), ellipse(cx, floor_y - 205, 46, 40, "#fff0b020")]
    pole = rect(cx - 3, floor_y - 190, 6, 186, "#6a6c76", line="#2e3038", lw=1)
    foot = ellipse(cx, floor_y - 4, 24, 7, vgrad("#7a7c86", "#40424c", floor_y - 11, floor_y + 3), line="#2e3038", lw=1.5)
    shade_ = polygon([(cx - 20, floor_y - 235), (cx + 20, floor_y - 235), (cx + 34, floor_y - 188), (cx - 34, floor_y - 188)],
                     vgrad("#f8e0a0", "#e0a850", floor_y - 235, floor_y - 188), line="#8a5a20")
    return glow + [ellipse(cx, floor_y, 30, 6, "#00000030"), pole, foot, shadow(shade_, 2, 3), shade_,
                   line([(cx - 30, floor_y - 192), (cx + 30, floor_y - 192)], "#fff4d080", 2)]


def stool_with_books(cx, floor_y):
    seat = ellipse(cx, floor_y - 46, 34, 9, vgrad(shade(WOOD, 1.2), shade(WOOD, 0.9), floor_y - 55, floor_y - 37),
                   line=WOOD_DARK)
    legs = [polygon([(cx - 26, floor_y - 44), (cx - 18, floor_y - 44), (cx - 24, floor_y), (cx - 32, floor_y)],
                    shade(WOOD, 0.8), line=WOOD_DARK, lw=1.5),
            polygon([(cx + 18, floor_y - 44), (cx + 26, floor_y - 44), (cx + 32, floor_y), (cx + 24, floor_y)],
                    shade(WOOD, 0.8), line=WOOD_DARK, lw=1.5)]
    books = []
    for i, (c, w) in enumerate((("#4a6a9a", 50), ("#9a3a3a", 44), ("#4a8a5a", 48))):
        y = floor_y - 60 - i * 11
        books.append(rect(cx - w / 2 + (i - 1) * 3, y, w, 11, vgrad(shade(c, 1.2), shade(c, 0.85), y, y + 11), r=2,
                          line=shade(c, 0.5), lw=1.5))
        books.append(line([(cx - w / 2 + (i - 1) * 3 + 4, y + 5.5), (cx + w / 2 + (i - 1) * 3 - 4, y + 5.5)], "#ffffff50", 1))
    return [ellipse(cx, floor_y, 38, 6, "#00000030")] + legs + [seat] + books


def wall_clock(cx, cy):
    face = ellipse(cx, cy, 26, 26, "#fbf3e4", line=WOOD_DARK, lw=4)
    ticks = [line([(cx, cy - 21), (cx, cy - 17)], INK, 2), line([(cx, cy + 17), (cx, cy + 21)], INK, 2),
             line([(cx - 21, cy), (cx - 17, cy)], INK, 2), line([(cx + 17, cy), (cx + 21, cy)], INK, 2)]
    hands = [line([(cx, cy), (cx + 9, cy - 9)], INK, 2.5), line([(cx, cy), (cx, cy - 16)], INK, 2),
             ellipse(cx, cy, 2.5, 2.5, INK)]
    return [shadow(face, 2, 3)] + [face] + ticks + hands


# ---- Room 1: the chest -------------------------------------------------------
# A strap screwed over the chest's lid keeps it shut; the screwdriver on the
# table takes the screws out, and the chest opens on the door key.


def chest_symbols():
    lid_face = path("M -66 0 L -66 -22 Q -66 -36 -50 -36 L 50 -36 Q 66 -36 66 -22 L 66 0 Z",
                    vgrad(shade(WOOD, 1.25), shade(WOOD, 0.9), -36, 0), line=WOOD_DARK, lw=2)
    lid = [lid_face, metal_rect(-54, -35, 10, 35), metal_rect(44, -35, 10, 35),
           line([(-60, -14), (60, -14)], shade(WOOD, 0.7), 1.5), rivet(-49, -8), rivet(49, -8)]
    inner_face = path("M -60 0 L -60 -24 Q -60 -36 -46 -36 L 46 -36 Q 60 -36 60 -24 L 60 0 Z",
                      vgrad(shade(WOOD_DARK, 1.4), shade(WOOD_DARK, 0.9), -36, 0), line=shade(WOOD_DARK, 0.6), lw=2)
    inner = [inner_face, rect(-48, -30, 96, 26, vgrad("#b0384a", "#7a2030", -30, -4), r=6, line="#4a1018", lw=1.5),
             line([(-40, -17), (40, -17)], "#d8607080", 1.5)]
    strap_face = rect(-20, -20, 40, 46, vgrad("#b8bcc8", "#6e7280", -20, 26), r=4, line="#3a3c46", lw=2)
    strap = [shadow(strap_face, 1, 2, "50"), strap_face, line([(-18, 3), (18, 3)], "#3a3c4680", 1.5),
             rect(-16, -17, 32, 6, "#ffffff30", r=3)]
    head = ellipse(0, 0, 6, 6, vgrad("#f4f4f8", "#9a9ca6", -6, 6), line="#3a3c46", lw=1.5)
    screw = [head, line([(-4, 0), (4, 0)], "#3a3c46", 2)]
    return [symbol("chest_lid", 1, [layer("art", key(1, [draw(lid)]))], actions={1: "stop"}),
            symbol("chest_lid_open", 1, [layer("art", key(1, [draw(inner)]))], actions={1: "stop"}),
            symbol("chest_strap", 1, [layer("art", key(1, [draw(strap)]))], actions={1: "stop"}),
            symbol("chest_screw", 1, [layer("art", key(1, [draw(screw)]))], actions={1: "stop"})]


def sparkle(x, y, r, alpha="ff"):
    pts = []
    for i in range(8):
        k = r if i % 2 == 0 else r * 0.32
        a = math.radians(i * 45 - 90)
        pts.append((x + k * math.cos(a), y + k * math.sin(a)))
    return polygon(pts, "#fff6c8" + alpha, line="#e0a830", lw=1)


def chest_board():
    """board1 of room 1: shut by a strap with four screws (frame 1); the
    screwdriver starts it (frame 2): the screws turn out, the strap drops, the
    lid swings up, and from frame 18 the door key lies in the open chest.
    140 x 120, centred."""
    pad = rect(-70, -60, 140, 120)
    body = wood_rect(-64, -8, 128, 60, WOOD, r=6)
    body_art = [ellipse(0, 56, 70, 8, "#00000035"), body,
                line([(-62, 12), (62, 12)], shade(WOOD, 0.7), 1.5), line([(-62, 32), (62, 32)], shade(WOOD, 0.7), 1.5),
                metal_rect(-54, -8, 10, 60), metal_rect(44, -8, 10, 60),
                rivet(-49, 4), rivet(-49, 40), rivet(49, 4), rivet(49, 40)]
    inside = [rect(-60, -10, 120, 14, vgrad("#1e120a", "#3a2414", -10, 4), r=3),
              ellipse(0, -4, 40, 7, "#ffe8a040")]
    lid_at = {"x": 0, "y": -8}
    lid = layer("lid",
                key(1, [inst("chest_lid", None, **lid_at)]),
                key(10, [inst("chest_lid", None, **lid_at)], motion=True),
                key(13, [inst("chest_lid", None, scaleY=0.06, **lid_at)]),
                key(14, [inst("chest_lid_open", None, scaleY=0.06, **lid_at)], motion=True),
                key(17, [inst("chest_lid_open", None, scaleY=1.3, **lid_at)]))
    strap = layer("strap",
                  key(1, [inst("chest_strap", None, 0, -14)]),
                  key(8, [inst("chest_strap", None, 0, -14)], motion=True),
                  key(12, [inst("chest_strap", None, 8, 46, rotation=28, alpha=0)]),
                  key(13, []))
    holes = [(-11, -26), (11, -26), (-11, 2), (11, 2)]

    def screws(turn=0, out=0.0, alpha=1):
        return [inst("chest_screw", "screw%d" % i, x + (x / 11) * 8 * out, y - 8 * out, rotation=turn + 30 * i,
                     alpha=alpha) for i, (x, y) in enumerate(holes, 1)]
    screw_layer = layer("screws",
                        key(1, screws()),
                        key(2, screws(), motion=True),
                        key(4, screws(120), motion=True),
                        key(6, screws(-120), motion=True),
                        key(9, screws(-10, 1.0, 0)),
                        key(10, []))
    glints = [sparkle(-34, -30, 7), sparkle(30, -38, 5), sparkle(42, -14, 6)]
    prize = layer("prize", key(1, []),
                  key(18, [inst(pickup(2), None, 0, -6, scaleX=0.6, scaleY=0.6, rotation=-18), draw(glints)]))
    layers = [layer("pad", key(1, [draw([pad])])), layer("body", key(1, [draw(body_art)])),
              layer("inside", key(1, []), key(14, [draw(inside)])), lid, strap, screw_layer, prize]
    return symbol("s1_chest", 20, layers, actions={1: "stop", 20: "stop"})


def room1():
    band = ATTIC
    scene = room_drawing(1, band)
    scene += attic_window(400, 186)
    scene += framed_picture(28, 120, 96, 74, hills(35, 127, 82, 60))
    scene += rug(240, 588, 150, 34, "#7a4a6a", "#e0b060")
    scene += coat_hooks(74, 262)
    scene += side_table(72, 520, 124) + plant(36, 520)
    elements = [draw(scene)] + shell_elements(band)
    elements += [
        # The screwdriver lies on the side table, by the plant.
        inst(pickup(1), None, 98, 508, rotation=-40),
        inst("s1_chest", "board1", 392, 574),
    ]
    elements += top_elements()
    return {"layer": "room", "symbols": chest_symbols() + [chest_board()], "elements": elements}


# ---- Room 2: the key cabinet -------------------------------------------------
# The door key hangs in the small cabinet on the wall; a look inside reaches it.


def cabinet_board():
    """board1 of room 2: a wall cabinet with its door open and three hooks;
    the door key hangs from the middle one. 120 x 116, centred."""
    pad = rect(-60, -58, 120, 116)
    case = wood_rect(-50, -46, 90, 96, "#8a5a32", r=6, lw=2.5)
    back = rect(-42, -30, 74, 72, vgrad("#e8d6b4", "#c8b08a", -30, 42), r=3, line="#6a4a2a", lw=1.5)
    roof = path("M -56 -40 L -5 -56 L 46 -40 Z", vgrad(shade("#8a5a32", 1.2), "#6a4222", -56, -40), line=WOOD_DARK, lw=2)
    plate = [rect(-20, -27, 30, 12, vgrad("#ffe08a", "#c08a24", -27, -15), r=3, line="#6a4a10", lw=1.2),
             text("KEYS", -20, -27, 30, 12, 8, "#5a3a08", True)]
    hooks = []
    for hx in (-28, -5, 18):
        hooks += [path("M %g -8 L %g 0 Q %g 6 %g 4" % (hx, hx, hx + 1, hx + 5), None, line="#8a8c96", lw=3),
                  ellipse(hx, -9, 3, 3, "#b0b2ba", line="#4a4c54", lw=1)]
    shelf = [wood_rect(-42, 26, 74, 6, "#8a5a32", r=2),
             rect(-36, 12, 14, 14, vgrad("#9ad0c0", "#5a9a88", 12, 26), r=3, line="#2e5a50", lw=1.5),
             rect(-36, 9, 14, 4, "#c8a060", r=1, line="#6a4a2a", lw=1),
             ellipse(20, 20, 8, 6, vgrad("#e0a0b8", "#b06080", 14, 26), line="#6a2a40", lw=1.5)]
    door = polygon([(40, -44), (58, -50), (58, 54), (40, 48)], vgrad(shade("#8a5a32", 1.15), "#6a4222", -50, 54),
                   line=WOOD_DARK, lw=2)
    knob = ellipse(53, 2, 3, 4, vgrad("#fff0b0", "#b08420", -2, 6), line="#6a4a10", lw=1)
    art = [shadow(case, 3, 4)] + [roof, case, back] + plate + hooks + shelf + [door, knob]
    layers = [layer("pad", key(1, [draw([pad])])), layer("art", key(1, [draw(art)])),
              layer("item", key(1, [inst(pickup(3), None, -5, 10, scaleX=0.5, scaleY=0.5, rotation=50)]))]
    return symbol("s2_cabinet", 1, layers, actions={1: "stop"})


def room2():
    band = ATTIC
    scene = room_drawing(2, band)
    scene += framed_picture(370, 128, 84, 64, hills(377, 135, 70, 50))
    scene += wall_clock(80, 150)
    scene += rug(240, 596, 160, 36, "#3e6a7a", "#e8c070")
    scene += lamp(70, 600)
    scene += stool_with_books(405, 610)
    elements = [draw(scene)] + shell_elements(band)
    elements += [inst("s2_cabinet", "board1", 404, 300)]
    elements += top_elements()
    return {"layer": "room", "symbols": [cabinet_board()], "elements": elements}


# ---- Writing ------------------------------------------------------------------


def check_items_art():
    """The pick-ups show the items art's objects: it must be there first."""
    p = os.path.join(ROOT, "assets", "library", "items.json")
    try:
        with open(p) as f:
            names = {s["name"] for s in json.load(f)["symbols"]}
    except (OSError, ValueError, KeyError) as e:
        sys.exit("make_rooms: cannot read %s (%s); run tools/art/make_items.py first" % (p, e))
    missing = [n for n in range(1, 128) if "item_ob_%d" % n not in names]
    if missing:
        sys.exit("make_rooms: %s lacks item_ob_%d and %d more" % (p, missing[0], len(missing) - 1))


def main():
    check_items_art()
    shared = pickup_symbols() + zoom_symbols() + [top_buttons_symbol()]
    write(os.path.join(ROOT, "assets", "library", "rooms.json"), {"symbols": shared})
    write(os.path.join(ROOT, "assets", "levels", "s1.json"), room1())
    write(os.path.join(ROOT, "assets", "levels", "s2.json"), room2())


if __name__ == "__main__":
    main()
