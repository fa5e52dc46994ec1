#!/usr/bin/env python3
"""Writes the art of ads, hints and overlays: the pause panel, the wait
prompt and the sound toggle that sit on the root, the progress notice and
the busy sign the game adds to it; the hint button and the
reward offer of every room; the six store buttons; and the house ad panels
the desktop shows in place of an ad network.

    python3 tools/art/make_overlays.py    # rewrites assets/library/overlays.json

Placing the hint button and the reward offer in a room (make_game.py does it
for every plain room; a hand-built room places the same two):

    {"symbol": "Symbol31copy7_293", "x": 382, "y": 34}          the hint button, in the top bar
                                                                 between the title and the sound toggle
    {"symbol": "Symbol364_268", "name": "reward_mc", "x": 0, "y": 0}
                                                                 the reward offer; the LAST element of the
                                                                 room, so its open panel covers the room

The hint button is 52 px across, centred on its origin; the reward offer is
drawn in stage coordinates (its origin at the stage's top left) and is empty
until the hint button opens it. The store buttons stand on the "moregame"
screen (make_game.py): six 64 px tiles centred on their origins.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artkit import (draw, ellipse, inst, key, layer, line, panel, path, polygon, rect, shade, shadow, symbol,
                    text, vgrad, write)
from make_game import GOOD

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
W, H = 480, 800
CREAM = "#f3e6cc"
BROWN = "#3a2a1a"
NAVY = "#1f2440"
AMBER = "#f2b233"
DIM = "#0a0c18b8"

# ---- Small pictures -----------------------------------------------------------


def bulb(cx, cy, s=1.0, lit=True, halo=True):
    """The hint's emblem: a light bulb; lit, it glows (with a halo unless told not to)."""
    glass_top = "#fff6c8" if lit else "#ffffff"
    glass_bottom = "#ffd24a" if lit else "#e9e4d4"
    prims = []
    if lit and halo:
        prims += [ellipse(cx, cy - 4 * s, 26 * s, 26 * s, "#fff2a040"), ellipse(cx, cy - 4 * s, 19 * s, 19 * s, "#fff2a050")]
    prims += [
        ellipse(cx, cy - 6 * s, 13 * s, 13 * s, vgrad(glass_top, glass_bottom, cy - 19 * s, cy + 7 * s), line="#8a6a10",
                lw=1.6 * s),
        rect(cx - 6 * s, cy + 5 * s, 12 * s, 5 * s, glass_bottom, line="#8a6a10", lw=1.2 * s),
        rect(cx - 6 * s, cy + 10 * s, 12 * s, 7 * s, vgrad("#c9ccd6", "#7d8190", cy + 10 * s, cy + 17 * s), r=2 * s,
             line="#4a4d58", lw=1.2 * s),
        line([(cx - 6 * s, cy + 13.5 * s), (cx + 6 * s, cy + 13.5 * s)], "#4a4d58", 1.2 * s),
        path("M %g %g L %g %g L %g %g" % (cx - 4 * s, cy - 4 * s, cx, cy + 1 * s, cx + 4 * s, cy - 4 * s), None,
             line="#b07a10", lw=1.4 * s),
        ellipse(cx - 5 * s, cy - 11 * s, 3 * s, 4 * s, "#ffffffb0"),
    ]
    return prims


def play_triangle(cx, cy, s, color="#ffffff"):
    return polygon([(cx - 7 * s, cy - 9 * s), (cx + 10 * s, cy), (cx - 7 * s, cy + 9 * s)], color)


def close_button(name):
    """A round close button, 48 px across."""
    face = ellipse(0, 0, 24, 24, vgrad("#ffffff", "#d9dbe4", -24, 24), line="#5a5e70", lw=2)
    cross = [line([(-8, -8), (8, 8)], "#3a3e50", 4), line([(8, -8), (-8, 8)], "#3a3e50", 4)]
    return symbol(name, 1, [layer("art", key(1, [draw([shadow(face, 2, 3, "60"), face] + cross)]))], actions={1: "stop"})


def pill_button(name, label, base, w=200, h=52, icon=None):
    face = rect(-w / 2, -h / 2, w, h, vgrad(shade(base, 1.2), shade(base, 0.85), -h / 2, h / 2), r=h / 2,
                line=shade(base, 0.5), lw=2)
    shine = rect(-w / 2 + 10, -h / 2 + 5, w - 20, h * 0.36, "#ffffff2a", r=h * 0.18)
    prims = [shadow(face, 0, 5, "48"), face, shine]
    tx = -w / 2
    if icon:
        prims += icon
        tx += 22
    prims.append(text(label, tx, -h / 2, w, h, 22, "#ffffff", True))
    return symbol(name, 1, [layer("art", key(1, [draw(prims)]))], actions={1: "stop"})


# ---- Root overlays ----------------------------------------------------------------


def pause_symbols():
    dim = rect(0, 0, W, H, DIM)
    card = panel(60, 250, 360, 300, CREAM, r=28)
    badge_face = ellipse(240, 250, 46, 46, vgrad("#6f8fd0", "#3c5a9a", 204, 296), line="#23365e", lw=3)
    badge = [shadow(badge_face, 0, 4, "50"), badge_face,
             rect(222, 228, 13, 44, "#ffffff", r=4), rect(245, 228, 13, 44, "#ffffff", r=4)]
    words = [text("Paused", 60, 304, 360, 56, 40, BROWN, True),
             text("Your room will wait for you.", 60, 360, 360, 30, 18, "#6a5a4a")]
    resume = pill_button("resume_art", "Resume", GOOD, 230, 64, icon=[play_triangle(-70, 0, 1.1)])
    return [resume, symbol("Symbol1copy61_2376", 2, [
        layer("panel", key(1, []), key(2, [draw([dim] + card + badge + words)])),
        layer("button", key(1, []), key(2, [inst("resume_art", "back_btn", 240, 470)])),
    ], cls="Symbol1copy61_2376")]


def wait_symbol():
    """The prompt before an interstitial: 50 frames, a 3-2-1 count inside a
    ring of 24 beads that light one by one."""
    dim = rect(0, 0, W, H, "#0a0c1890")
    card = panel(80, 270, 320, 260, "#2b3150", r=26, outline="#11142a")
    head = text("A short break", 80, 286, 320, 40, 26, "#ffe9b0", True)
    sub = text("an ad may show next", 80, 486, 320, 30, 16, "#a8b0d8")
    cx, cy, ring = 240, 405, 56
    beads = 24

    def bead(i, lit):
        a = -math.pi / 2 + 2 * math.pi * i / beads
        x, y = cx + ring * math.cos(a), cy + ring * math.sin(a)
        return ellipse(round(x, 1), round(y, 1), 5, 5, "#ffd36a" if lit else "#ffffff22",
                       line="#b88a20" if lit else None, lw=1)

    layers = [layer("card", key(1, []), key(2, [draw([dim] + card + [head, sub, ellipse(cx, cy, 44, 44, "#1f2440")])]))]
    # Frames 2..49: bead k lights on frame 2 + 2k, the last one just before the pause.
    ring_keys = [key(1, [])]
    for k in range(beads):
        ring_keys.append(key(2 + 2 * k, [draw([bead(i, i <= k) for i in range(beads)])]))
    ring_keys.append(key(50, []))
    layers.append(layer("ring", *ring_keys))
    # The count: 3, 2, 1, each swelling in over 6 frames.
    digits = [key(1, [])]
    for i, d in enumerate("321"):
        f = 2 + 16 * i
        glyph = [text(d, -40, -40, 80, 80, 60, "#ffffff", True)]
        digits.append(key(f, [draw(glyph, x=cx, y=cy, scaleX=0.55, scaleY=0.55, alpha=0.2)], motion=True))
        digits.append(key(f + 6, [draw(glyph, x=cx, y=cy)]))
    digits.append(key(50, []))
    layers.append(layer("count", *digits))
    return symbol("Symbol226copy_2372", 50, layers, cls="Symbol226copy_2372")


def sound_symbols():
    def speaker(muted):
        base = "#5a6b8c" if not muted else "#a0524e"
        face = ellipse(0, 0, 24, 24, vgrad(shade(base, 1.25), shade(base, 0.85), -24, 24), line=shade(base, 0.55))
        cone = polygon([(-12, -5), (-5, -5), (3, -12), (3, 12), (-5, 5), (-12, 5)], "#ffffff")
        if muted:
            marks = [line([(7, -6), (15, 6)], "#ffffff", 3), line([(15, -6), (7, 6)], "#ffffff", 3)]
        else:
            marks = [path("M 7 -6 C 10 -3 10 3 7 6", None, line="#ffffff", lw=2.5),
                     path("M 11 -10 C 17 -4 17 4 11 10", None, line="#ffffff", lw=2.5)]
        return [shadow(face, 2, 3), face, cone] + marks
    on = symbol("sound_on_art", 1, [layer("art", key(1, [draw(speaker(False))]))], actions={1: "stop"})
    off = symbol("sound_off_art", 1, [layer("art", key(1, [draw(speaker(True))]))], actions={1: "stop"})
    toggle = symbol("Symbol48copy_2369", 2, [layer("buttons", key(1, [inst("sound_on_art", "m1")]),
                                                    key(2, [inst("sound_off_art", "m2")]))], cls="Symbol48copy_2369")
    return [on, off, toggle]


# ---- The progress notice ------------------------------------------------------------


def notice_symbol():
    """The short notice about the player's progress, drawn in stage
    coordinates just under the top bar; the game fills in the text fields
    `title` and `detail` and fades it in and out over play."""
    card = panel(16, 68, 448, 72, "#2b3150", r=18, outline="#11142a")
    badge_face = ellipse(52, 104, 20, 20, vgrad("#ffd36a", "#e0901c", 84, 124), line="#8a5a10", lw=2)
    badge = [badge_face, rect(49.5, 92, 5, 15, "#3a2a1a", r=2.5), ellipse(52, 114, 3, 3, "#3a2a1a")]
    return symbol("notice_mc", 1, [
        layer("card", key(1, [draw(card + badge)])),
        layer("words", key(1, [draw([text("", 84, 76, 368, 28, 19, "#ffe9b0", True, "left")], name="title"),
                               draw([text("", 84, 104, 368, 26, 16, "#c8cee8", False, "left")], name="detail")])),
    ], actions={1: "stop"})


# ---- The busy sign --------------------------------------------------------------


def busy_sign_symbol():
    """The sign a tap gets while the game is busy (a close-up zooming, an
    animation, a lock opening): a ring of eight dots, 40 px across and
    centred on its origin, on a soft dark disc so it reads on a pale wall and
    on a dark one. The dots shrink and fade round the ring like a spinner's; the game
    turns it a little as it fades it out, so it says "wait" without words."""
    disc = ellipse(0, 0, 20, 20, "#10142a70")
    dots = []
    for i in range(8):
        a = -math.pi / 2 + 2 * math.pi * i / 8
        alpha, r = 255 - 22 * i, 3.8 - 0.2 * i
        dots.append(ellipse(round(13 * math.cos(a), 2), round(13 * math.sin(a), 2), round(r, 2), round(r, 2),
                            "#fff3d6%02x" % alpha))
    return symbol("busy_sign", 1, [layer("art", key(1, [draw([disc] + dots)]))], actions={1: "stop"})


# ---- Hint button and reward offer -----------------------------------------------


def hint_symbols():
    face = ellipse(0, 0, 26, 26, vgrad("#ffcf5a", "#e0901c", -26, 26), line="#8a5a10")
    art = symbol("hint_btn_art", 1, [layer("art", key(1, [draw([shadow(face, 2, 3), face] + bulb(0, 0, 1.0, False))]))],
                 actions={1: "stop"})
    hint = symbol("Symbol31copy7_293", 1, [layer("art", key(1, [inst("hint_btn_art", "video_ad")]))],
                  cls="Symbol31copy7_293")
    return [art, hint]


def reward_symbols():
    dim = rect(0, 0, W, H, DIM)
    card = panel(50, 200, 380, 420, CREAM, r=28)
    halo = [ellipse(240, 290, 58, 58, "#ffe9a040"), ellipse(240, 290, 44, 44, "#ffe9a060")]
    words = [text("Stuck?", 50, 356, 380, 50, 36, BROWN, True),
             text("Watch a short video to unlock", 50, 412, 380, 28, 19, "#5a4a3a"),
             text("the walkthrough of this room.", 50, 440, 380, 28, 19, "#5a4a3a")]
    watch = pill_button("reward_watch_art", "Watch video", GOOD, 250, 64, icon=[play_triangle(-88, 0, 1.0)])
    later = pill_button("reward_later_art", "Not now", "#7a8196", 170, 48)
    offer = symbol("Symbol364_268", 2, [
        layer("panel", key(1, []), key(2, [draw([dim] + card + halo + bulb(240, 292, 2.6, True) + words)])),
        layer("buttons", key(1, []), key(2, [inst("reward_watch_art", "ad_btn", 240, 508),
                                            inst("reward_later_art", "back_btn", 240, 574)])),
    ], cls="Symbol364_268")
    return [watch, later, offer]


# ---- Store buttons ------------------------------------------------------------------


def store_tile(body, emblem):
    """A 64 px app tile with a "get it" badge (a down arrow) in its corner."""
    face = rect(-32, -32, 64, 64, vgrad(shade(body, 1.25), shade(body, 0.8), -32, 32), r=16, line=shade(body, 0.5))
    shine = rect(-26, -28, 52, 20, "#ffffff30", r=10)
    badge = [ellipse(23, 23, 11, 11, vgrad("#6fd08a", "#2f9a50", 12, 34), line="#ffffff", lw=2),
             line([(23, 16), (23, 28)], "#ffffff", 2.5), polygon([(17, 24), (29, 24), (23, 30)], "#ffffff")]
    return [shadow(face, 2, 4, "50"), face, shine] + emblem + badge


def store_symbols():
    def door():
        return [rect(-13, -20, 26, 40, "#6e4424", r=3, line="#2a1a0a"), ellipse(7, 2, 3, 3, "#ffd24a")]

    def gem():
        return [polygon([(-16, -6), (-8, -16), (8, -16), (16, -6), (0, 18)], "#bff3ff", line="#1d6f8a"),
                line([(-16, -6), (16, -6)], "#1d6f8a", 1.5), line([(-8, -16), (0, 18), (8, -16)], "#1d6f8a", 1.2)]

    def clock():
        return [ellipse(0, 0, 18, 18, "#fff8e8", line="#3a2a1a"), line([(0, 0), (0, -12)], "#3a2a1a", 3),
                line([(0, 0), (9, 4)], "#3a2a1a", 3), ellipse(0, 0, 2.5, 2.5, "#3a2a1a")]

    def star():
        pts = []
        for i in range(10):
            r = 19 if i % 2 == 0 else 8
            a = -math.pi / 2 + math.pi * i / 5
            pts.append((round(r * math.cos(a), 1), round(r * math.sin(a), 1)))
        return [polygon(pts, "#fff2a0", line="#8a6a10")]

    def compass():
        return [ellipse(0, 0, 18, 18, "#f0f4ff", line="#2a3a5a"),
                polygon([(0, -15), (5, 0), (0, 15), (-5, 0)], "#d94a3a", line="#6a1a10", lw=1),
                ellipse(0, 0, 3, 3, "#2a3a5a")]

    def shelf():
        # The maker's page: a grid of four small app tiles.
        cells = []
        for dx, dy, c in ((-10, -10, "#ff8a5a"), (10, -10, "#5ab0ff"), (-10, 10, "#7ad36a"), (10, 10, "#ffd24a")):
            cells.append(rect(dx - 8, dy - 8, 16, 16, c, r=4, line="#2a2e40", lw=1.2))
        return cells

    rows = [("Symbol11copy50_145", "#d9853d", door()), ("Symbol14copy32_174", "#3d9bd9", gem()),
            ("Symbol201copy_128", "#5a6b8c", shelf()), ("Symbol7copy41_129", "#c95a8a", clock()),
            ("Symbol8copy32_137", "#4fb06b", star()), ("Symbol9copy49_140", "#7a5ac9", compass())]
    return [symbol(cls, 1, [layer("art", key(1, [draw(store_tile(body, emblem))]))], cls=cls)
            for cls, body, emblem in rows]


# ---- House ad panels -------------------------------------------------------------------


def ad_badge(x, y):
    return [rect(x, y, 34, 20, "#00000040", r=5), text("Ad", x, y, 34, 20, 13, "#ffffffd0", True)]


def house_banner():
    """A standard 320 x 50 banner, centred on its origin."""
    # Exactly the standard size: the outline is drawn inside the strip.
    face = [rect(-160, -25, 320, 50, vgrad("#2b3a67", "#1b2444", -25, 25), r=6),
            rect(-159, -24, 318, 48, None, r=5, line="#0e1430", lw=2)]
    words = [text("Stuck in a room?", -114, -22, 250, 24, 17, "#ffe9b0", True, align="left"),
             text("Tap the bulb for its walkthrough", -114, -1, 250, 22, 13, "#c8d0f0", align="left")]
    badge = [rect(118, -11, 32, 20, "#ffffff22", r=5), text("Ad", 118, -11, 32, 20, 12, "#ffffffb0", True)]
    return symbol("house_banner", 1, [layer("art", key(1, [draw(face + bulb(-136, -1, 1.15, True, halo=False) + words + badge)]))],
                  actions={1: "stop"})


def house_interstitial():
    """The full-screen card; `close_btn` is shown by the extension after 3 s.
    Its key swings gently on a 60-frame loop."""
    back = rect(0, 0, W, H, vgrad("#1d2540", "#0b0f1e", 0, H))
    card = panel(40, 110, 400, 560, "#f6ecd8", r=30)
    door_glow = [rect(150, 190, 180, 250, "#fff2c040", r=10)]
    door = [rect(170, 200, 140, 230, vgrad("#0e0c14", "#2a2436", 200, 430), r=6, line="#3a2412", lw=3),
            polygon([(170, 430), (310, 430), (280, 340), (200, 340)], "#fff6d050"),
            polygon([(170, 200), (138, 184), (138, 446), (170, 430)], vgrad("#a06a3e", "#6e4424", 184, 446),
                     line="#3a2412", lw=3)]
    words = [text("Every room has a way out", 40, 460, 400, 44, 27, BROWN, True),
             text("Stuck? Tap the bulb in the top bar", 40, 512, 400, 28, 18, "#5a4a3a"),
             text("and watch a short video: the", 40, 540, 400, 28, 18, "#5a4a3a"),
             text("walkthrough opens in your browser.", 40, 568, 400, 28, 18, "#5a4a3a")]
    static = [back] + card + door_glow + door + words + ad_badge(60, 130) + bulb(240, 620, 1.4, True)

    def key_art():
        return [ellipse(-22, 0, 12, 12, "#e8b84a", line="#7a5a10"), ellipse(-22, 0, 5, 5, "#f6ecd8"),
                rect(-10, -3, 36, 6, "#e8b84a", r=2, line="#7a5a10", lw=1.5),
                rect(18, 3, 5, 8, "#e8b84a", line="#7a5a10", lw=1), rect(10, 3, 5, 6, "#e8b84a", line="#7a5a10", lw=1)]
    swing = [key(1, [draw(key_art(), x=360, y=250, rotation=-12)], motion=True),
             key(30, [draw(key_art(), x=360, y=262, rotation=12)], motion=True),
             key(60, [draw(key_art(), x=360, y=250, rotation=-12)])]
    return [close_button("house_close_art"), symbol("house_interstitial", 60, [
        layer("card", key(1, [draw(static)])),
        layer("key", *swing),
        layer("close", key(1, [inst("house_close_art", "close_btn", 410, 140)])),
    ])]


def house_rewarded():
    """The rewarded "video": a 90-frame loop of a key opening a door, over a
    progress bar `bar` (300 px at scale 1, growing from its left end) and the
    count `secs`; `close_btn` may be used at any time."""
    back = rect(0, 0, W, H, "#05060c")
    screen = [rect(30, 150, 420, 330, vgrad("#33406e", "#151b34", 150, 480), r=16, line="#0a0e20", lw=3)]
    head = [text("Rewarded video", 30, 90, 420, 40, 26, "#ffe9b0", True),
            text("It unlocks this room's walkthrough.", 30, 122, 420, 26, 16, "#a8b0d8")]
    # Behind the door: the way out, morning outside, shown as the door swings.
    wall = [rect(150, 220, 180, 230, "#2a2f50", r=8),
            rect(168, 236, 144, 214, vgrad("#9fd4ff", "#ffe3a0", 236, 450), r=4),
            ellipse(268, 300, 22, 22, "#fff6c8", line="#ffd36a", lw=3),
            path("M 168 420 C 210 380 260 392 312 404 L 312 450 L 168 450 Z", "#7fc06a", line="#4f8a3a", lw=2)]
    track = [rect(90, 540, 300, 14, "#ffffff20", r=7, line="#ffffff30", lw=1)]
    static = [back] + screen + head + wall + track + ad_badge(44, 164)

    def door_leaf(open_amount):
        # The leaf swings towards the viewer: its free edge moves left as it opens.
        edge = 312 - 150 * open_amount
        return polygon([(168, 236), (edge, 236 - 18 * open_amount), (edge, 450 + 18 * open_amount), (168, 450)],
                       vgrad("#a06a3e", "#6e4424", 236, 450), line="#3a2412", lw=3)

    def keyhole_key(tip):
        # Tip first, towards the keyhole on the left; the bow trails behind.
        return [rect(tip, 339, 30, 6, "#e8b84a", r=2, line="#7a5a10", lw=1.5),
                rect(tip + 4, 345, 5, 6, "#e8b84a", line="#7a5a10", lw=1),
                ellipse(tip + 41, 342, 11, 11, "#e8b84a", line="#7a5a10"), ellipse(tip + 41, 342, 4, 4, "#33406e")]
    light = polygon([(168, 450), (312, 450), (372, 478), (108, 478)], "#ffe3a070")
    frames = []
    # 1..30 the key slides in, 31..60 the door opens, 61..90 it stands open.
    for f in range(1, 91, 3):
        if f <= 30:
            prims = [door_leaf(0), ellipse(292, 340, 4, 4, "#1a1008"), rect(290, 340, 4, 10, "#1a1008")]
            prims += keyhole_key(372 - 80 * (f - 1) / 29)
        elif f <= 60:
            t = (f - 31) / 29
            prims = ([light] if t > 0.3 else []) + [door_leaf(t)]
        else:
            prims = [light, door_leaf(1)]
        frames.append(key(f, [draw(prims)]))
    bar = draw([rect(0, 0, 300, 14, vgrad("#ffe08a", "#f0a030", 0, 14), r=7)], "bar", x=90, y=540)
    secs = draw([text("Reward in 10 s", 0, 0, 420, 30, 18, "#e0e4f8", True)], "secs", x=30, y=566)
    return [close_button("house_video_close_art"), symbol("house_rewarded", 90, [
        layer("screen", key(1, [draw(static)])),
        layer("scene", *frames),
        layer("progress", key(1, [bar, secs])),
        layer("close", key(1, [inst("house_video_close_art", "close_btn", 428, 104)])),
    ])]


def main():
    symbols = pause_symbols() + [wait_symbol()] + sound_symbols() + hint_symbols() + reward_symbols()
    symbols += store_symbols() + [house_banner()] + house_interstitial() + house_rewarded()
    symbols.append(notice_symbol())
    symbols.append(busy_sign_symbol())
    write(os.path.join(ROOT, "assets", "library", "overlays.json"), {"symbols": symbols})


if __name__ == "__main__":
    main()
