#!/usr/bin/env python3
"""Writes the game shell's art: the root, the game clip with its menu,
intermediate and level-select screens, the door, the top-bar buttons and
the hundred level files, each room not built yet in its band's place (the inventory
slot they place is make_items.py's). The overlays, the hint button, the
reward offer and the store tiles these place are drawn by make_overlays.py.

    python3 tools/art/make_game.py        # rewrites assets/library/game.json and assets/levels/

Rooms get their fixtures and puzzles from their own level work later; this
script writes a level file only when it does not exist yet or still holds the
plain room it wrote (marked "plainRoom": true), so it never overwrites a room
someone has built.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artkit import (draw, ellipse, hexc, inst, key, layer, line, panel, parse, path, polygon, rect, shade,
                    shadow, symbol, text, vgrad, write)

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
W, H = 480, 800

INK = "#20222b"
CREAM = "#fbf3e4"
BTN = "#3d8bd9"
GOOD = "#4fb06b"

# ---- Shared pieces --------------------------------------------------------


def round_button(name, label_prims, base=BTN, size=52):
    """A round top-bar button, 52 px across (comfortably above the 44 px touch minimum)."""
    r = size / 2
    face = ellipse(0, 0, r, r, vgrad(shade(base, 1.25), shade(base, 0.85), -r, r), line=shade(base, 0.55))
    return symbol(name, 1, [layer("art", key(1, [draw([shadow(face, 2, 3)] + [face] + label_prims)]))],
                  actions={1: "stop"})


def door_symbol():
    """The door, Symbol180_984: frame 1 shut; frame 2 (which finishes the
    level) the doorway with the leaf swinging open on its left hinges, once."""
    knob = ellipse(52, 6, 9, 9, vgrad("#fff2b0", "#c8962c", -3, 15), line="#6a4a10")
    closed = [
        rect(-80, -150, 160, 300, "#00000030", r=4),
        rect(-76, -146, 152, 296, vgrad("#a06a3e", "#6e4424", -146, 150), r=6, line="#3a2412", lw=3),
        rect(-60, -128, 120, 110, None, r=6, line="#4a2e18", lw=3),
        rect(-60, 0, 120, 128, None, r=6, line="#4a2e18", lw=3),
        rect(-56, -124, 112, 102, "#ffffff14", r=5),
        knob,
        rect(46, 22, 12, 20, "#2a1a0a", r=3),
        ellipse(52, 28, 3, 3, "#000000"),
    ]
    doorway = [
        rect(-80, -150, 160, 300, vgrad("#0e0c14", "#2a2436", -150, 150), r=4, line="#3a2412", lw=3),
        polygon([(-80, 150), (80, 150), (40, 40), (-40, 40)], "#fff6d040"),
        rect(-64, -136, 128, 280, vgrad("#fff2c000", "#fff2c026", -136, 144), r=24),
    ]
    leaf = symbol("door_leaf", 1, [layer("art", key(1, [draw(closed[1:], x=76)]))], actions={1: "stop"})
    swing = symbol("door_swing", 10, [
        layer("doorway", key(1, [draw(doorway)])),
        layer("leaf", key(1, [inst("door_leaf", None, -76, 0)], motion=True),
              key(10, [inst("door_leaf", None, -76, 0, scaleX=-0.22)])),
    ], actions={10: "stop"})
    door = symbol("Symbol180_984", 2, [layer("art", key(1, [draw(closed)]), key(2, [inst("door_swing")]))],
                  cls="Symbol180_984")
    # The same door with its knob missing, for the rooms whose way out is a
    # knob or a handle: a bare spindle on its rose shows what the door lacks.
    bare = [p for p in closed if p is not knob] + [
        ellipse(52, 6, 8, 8, vgrad("#d8c8a0", "#8a7a50", -2, 14), line="#5a4a20", lw=1.5),
        rect(49, 3, 6, 6, "#3a3020", r=1),
    ]
    bare_door = symbol("door_bare", 2, [layer("art", key(1, [draw(bare)]), key(2, [inst("door_swing")]))],
                       cls="Symbol180_984")
    return [leaf, swing, door, bare_door]


def top_bar_buttons():
    back_arrow = [path("M 6 -12 L -8 0 L 6 12", None, line="#ffffff", lw=5)]
    restart = [path("M 10 -6 C 6 -14 -6 -14 -10 -4 C -14 6 -4 14 6 10", None, line="#ffffff", lw=4),
               polygon([(14, -12), (12, 0), (2, -6)], "#ffffff")]
    syms = [round_button("back_btn_art", back_arrow, "#5a6b8c"), round_button("restart_btn_art", restart, "#d9853d")]
    syms.append(symbol("Symbol76copy_291", 1, [layer("art", key(1, [inst("back_btn_art", "m1")]))],
                       cls="Symbol76copy_291"))
    syms.append(symbol("Symbol169_288", 1, [layer("art", key(1, [inst("restart_btn_art", "m1")]))],
                       cls="Symbol169_288"))
    return syms


# ---- Screens --------------------------------------------------------------


def big_button(name, label, base):
    face = rect(-120, -34, 240, 68, vgrad(shade(base, 1.25), shade(base, 0.82), -34, 34), r=34,
                line=shade(base, 0.5), lw=3)
    shine = rect(-108, -28, 216, 24, "#ffffff30", r=12)
    return symbol(name, 1, [layer("art", key(1, [draw([shadow(face, 0, 6, "50"), face, shine,
                                                      text(label, -120, -34, 240, 68, 30, "#ffffff", True)])]))],
                  actions={1: "stop"})


def key_picture(x, y, s=1.0, body="#e8b84a"):
    """The game's emblem: an old brass key."""
    def p(px, py):
        return (x + px * s, y + py * s)
    bow = ellipse(x - 60 * s, y, 34 * s, 34 * s, vgrad(shade(body, 1.2), shade(body, 0.8), y - 34 * s, y + 34 * s),
                  line=shade(body, 0.45), lw=3)
    hole = ellipse(x - 60 * s, y, 14 * s, 14 * s, "#1d2030", line=shade(body, 0.45), lw=2)
    shaft = rect(x - 30 * s, y - 8 * s, 110 * s, 16 * s, vgrad(shade(body, 1.2), shade(body, 0.8), y - 8 * s, y + 8 * s),
                 r=4, line=shade(body, 0.45), lw=2)
    bits = polygon([p(50, 6), p(50, 30), p(62, 30), p(62, 18), p(70, 18), p(70, 30), p(80, 30), p(80, 6)],
                   shade(body, 0.95), line=shade(body, 0.45), lw=2)
    return [shadow(bow, 4, 6), bow, hole, shaft, bits]


def menu_frame():
    bg = rect(0, 0, W, H, vgrad("#2b3a67", "#141a30", 0, H))
    glow = ellipse(240, 330, 210, 210, "#ffffff0c")
    stars = [ellipse(x, y, r, r, "#ffffff50") for x, y, r in
             [(60, 90, 2), (400, 120, 3), (320, 60, 2), (120, 200, 2), (430, 260, 2), (40, 330, 3), (200, 110, 1.5)]]
    title = [text("LATCHKEY", 0, 130, W, 80, 62, "#00000060", True),
             text("LATCHKEY", 0, 124, W, 80, 62, "#ffe9b0", True),
             text("one hundred rooms, one way out", 0, 200, W, 30, 19, "#c8d0f0")]
    return [draw([bg, glow] + stars + title + key_picture(250, 350, 1.3)),
            inst("play_art", "play_btn", 240, 560),
            draw([text("Tap to begin", 0, 610, W, 30, 16, "#8f9ac8")])]


def moregame_frame():
    # Nothing on this card may stand where the menu's Play button was (240, 560):
    # the second click of a double click on Play lands here. Start stands low,
    # under the level select's grid of rooms and between its page arrows, so a
    # double click on Start does not open a room either.
    bg = rect(0, 0, W, H, vgrad("#2f4a5a", "#15232c", 0, H))
    card = panel(40, 100, 400, 480, "#f3e6cc", r=22)
    how = [text("How to escape", 40, 122, 400, 44, 30, "#3a2a1a", True),
           text("Tap things to pick them up.", 60, 200, 360, 30, 19, "#4a3a2a"),
           text("Drag an item from your slots", 60, 260, 360, 30, 19, "#4a3a2a"),
           text("onto what it fits.", 60, 288, 360, 30, 19, "#4a3a2a"),
           text("Tap a panel to look closer.", 60, 348, 360, 30, 19, "#4a3a2a"),
           text("Find the code, open the door.", 60, 408, 360, 30, 19, "#4a3a2a"),
           text("Stuck? The bulb shows the way.", 60, 468, 360, 30, 19, "#7a5a3a")]
    emblem = key_picture(250, 535, 0.5, body="#c9a04a")
    # The maker's other games and its store page, one tile each (make_overlays.py);
    # a tile whose store link is not set hides itself. They sit between the
    # card and Start, clear of where Play was.
    stores = ["Symbol11copy50_145", "Symbol14copy32_174", "Symbol7copy41_129", "Symbol8copy32_137",
              "Symbol9copy49_140", "Symbol201copy_128"]
    tiles = [inst(cls, None, 60 + 72 * i, 634) for i, cls in enumerate(stores)]
    return [draw([bg] + card + how + emblem), inst("start_art", "start_btn", 240, 708)] + tiles


def app_icon_symbol():
    """The window's icon: the menu's brass key on a tile of the menu's night blue (drawn 128 px across)."""
    tile = rect(-64, -64, 128, 128, vgrad("#3a4c82", "#141a30", -64, 64), r=28, line="#0d1122", lw=3)
    return symbol("app_icon", 1, [layer("art", key(1, [draw([tile] + key_picture(8, 0, 0.62))]))],
                  actions={1: "stop"})


def level_button_symbol():
    closed_face = rect(-38, -38, 76, 76, vgrad("#59607a", "#3a3f55", -38, 38), r=16, line="#23263a", lw=2)
    lock_body = rect(-13, -6, 26, 22, "#9aa0b8", r=4, line="#23263a")
    lock_arc = path("M -8 -6 L -8 -13 C -8 -24 8 -24 8 -13 L 8 -6", None, line="#9aa0b8", lw=5)
    open_face = rect(-38, -38, 76, 76, vgrad("#ffd77a", "#e8a23c", -38, 38), r=16, line="#8a5a14", lw=2)
    shine = rect(-32, -33, 64, 22, "#ffffff40", r=10)
    number = text("1", -38, -38, 76, 76, 32, "#4a2a08", True)
    return symbol("level_btn", 2, [
        layer("face", key(1, [draw([shadow(closed_face, 2, 4), closed_face, lock_arc, lock_body])]),
              key(2, [draw([shadow(open_face, 2, 4), open_face, shine])])),
        layer("label", key(1, []), key(2, [draw([number], "txt")])),
    ], actions={1: "stop", 2: "stop"})


def level_mc_symbol():
    # Four pages 480 px apart; at x = 960 the first page (local -960..-480) fills the stage.
    elements = []
    cards = []
    for page in range(4):
        left = -960 + 480 * page
        cards += panel(left + 24, 150, 432, 520, "#f1e4c8", r=26)
        cards.append(text("Rooms %d - %d" % (page * 25 + 1, page * 25 + 25), left, 160, 480, 44, 24, "#6a4a2a", True))
    # The swipe area `sw`: a clip of its own (the cards of all pages, under
    # the buttons), so a swipe that starts on it is a swipe over it.
    elements.append(inst("level_sw", "sw"))
    for n in range(1, 101):
        page, i = divmod(n - 1, 25)
        row, col = divmod(i, 5)
        x = -960 + 480 * page + 72 + col * 84
        y = 250 + row * 92
        elements.append(inst("level_btn", "a%d" % n, x, y))
    swipe_area = symbol("level_sw", 1, [layer("cards", key(1, [draw(cards)]))], actions={1: "stop"})
    return [swipe_area, symbol("level_mc", 1, [layer("grid", key(1, elements))], actions={1: "stop"})]


def arrow_button(name, direction):
    d = 1 if direction == "right" else -1
    face = ellipse(0, 0, 32, 32, vgrad("#6fb0ff", "#2f6fbf", -32, 32), line="#1d3f6a", lw=3)
    arrow = polygon([(-10 * d, -16), (14 * d, 0), (-10 * d, 16)], "#ffffff")
    return symbol(name, 1, [layer("art", key(1, [draw([shadow(face, 2, 4), face, arrow])]))], actions={1: "stop"})


def inst_frame():
    bg = rect(0, 0, W, H, vgrad("#3a5a7a", "#1b2a3c", 0, H))
    title = [text("Choose a room", 0, 70, W, 60, 36, "#00000050", True),
             text("Choose a room", 0, 66, W, 60, 36, "#ffeec8", True),
             text("swipe for more", 0, 700, W, 30, 16, "#a8c0d8")]
    return [draw([bg] + title),
            inst("level_mc", "level_mc", 960, 0),
            inst("arrow_left", "btn1", 60, 715),
            inst("arrow_right", "btn2", 420, 715)]


def game_mc_symbol():
    labels = {1: "menu", 2: "moregame", 3: "inst", 105: "reset", 106: "reset2"}
    for n in range(1, 101):
        labels[n + 3] = "s%d" % n
    external = {str(n + 3): "levels/s%d.json" % n for n in range(1, 101)}
    screens = layer("screens", key(1, menu_frame()), key(2, moregame_frame()), key(3, inst_frame()), key(4, []))
    return symbol("Symbol330_1", 106, [screens], cls="Symbol330_1", labels=labels, externalFrames=external)


# ---- Root ---------------------------------------------------------------
# The overlays it holds (pause, wait prompt, sound toggle) are drawn by
# make_overlays.py.


def root_symbol():
    return symbol("GameRoot", 1, [
        layer("game", key(1, [inst("Symbol330_1", "gameMc")])),
        layer("wait", key(1, [inst("Symbol226copy_2372", "waitMc")])),
        layer("pause", key(1, [inst("Symbol1copy61_2376", "pauseMclip")])),
        layer("sound", key(1, [inst("Symbol48copy_2369", "sound_mc", 442, 34)])),
    ], cls="GameRoot")


# ---- Rooms ----------------------------------------------------------------


def room_elements(n):
    """A room not built yet, in its band's place (tools/art/rooms/places)."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "rooms"))
    import places
    prims, door = places.plain_room(n)
    elements = [draw(prims),
                inst("Symbol180_984", "door", 240, 320, tint={"color": door, "amount": 0.35}),
                inst("inv_slot", "inv1", 140, 705), inst("inv_slot", "inv2", 240, 705), inst("inv_slot", "inv3", 340, 705),
                inst("Symbol76copy_291", None, 36, 34), inst("Symbol169_288", None, 96, 34),
                # The hint button and the reward offer (make_overlays.py); the offer
                # comes last so its open panel covers the room.
                inst("Symbol31copy7_293", None, 382, 34), inst("Symbol364_268", "reward_mc", 0, 0)]
    return elements


def write_levels():
    for n in range(1, 101):
        p = os.path.join(ROOT, "assets", "levels", "s%d.json" % n)
        if os.path.exists(p):
            with open(p) as f:
                try:
                    if not json.load(f).get("plainRoom"):
                        continue  # a built room: leave it alone
                except ValueError:
                    continue
        write(p, {"plainRoom": True, "layer": "room", "symbols": [], "elements": room_elements(n)})


def main():
    symbols = [game_mc_symbol(), root_symbol(), *door_symbol(), level_button_symbol(),
               *level_mc_symbol(), arrow_button("arrow_left", "left"), arrow_button("arrow_right", "right"),
               big_button("play_art", "Play", GOOD), big_button("start_art", "Start", BTN), app_icon_symbol()]
    symbols += top_bar_buttons()
    write(os.path.join(ROOT, "assets", "library", "game.json"), {"symbols": symbols})
    write_levels()


if __name__ == "__main__":
    main()
