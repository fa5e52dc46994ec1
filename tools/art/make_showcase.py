#!/usr/bin/env python3
"""Writes the showcase scene of the art library, assets/library/showcase.json:
shapes, text, tinted instances, a motion-keyframe animation, a glowing lamp
and a rotated picture.

    python3 tools/art/make_showcase.py
"""

import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import (draw, ellipse, inst, key, layer, line, panel, path, polygon, rect, shade, shadow, symbol,
                    text, vgrad, write)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "library", "showcase.json")
INK = "#1b1f2e"

def gem():
    # Drawn in near-whites so a colour tint makes each variant.
    body = [(-30, -14), (-16, -30), (16, -30), (30, -14), (0, 32)]
    shade_pts = [(x + 3, y + 5) for x, y in body]
    return symbol("showcase_gem", 1, [layer("art", key(1, [draw([
        polygon(shade_pts, "#00000040"),
        polygon(body, vgrad("#ffffff", "#b9bcc8", -30, 32), line="#6c7080", lw=2),
        polygon([(-30, -14), (30, -14), (0, 32)], "#00000018"),
        polygon([(-16, -30), (-8, -14), (8, -14), (16, -30)], "#ffffff70"),
        line([(-8, -14), (0, 32), (8, -14)], "#6c708060", 1.5),
        ellipse(-12, -20, 4, 2.5, "#ffffffd0"),
    ])]))], actions={1: "stop"})

def door():
    prims = [
        rect(-71, -121, 150, 246, "#00000038", r=8),
        rect(-75, -125, 150, 246, vgrad("#8a5a36", "#5a3a22", -125, 121), r=8, line="#2e1c0e", lw=2),
        rect(-63, -113, 126, 228, vgrad("#b07a48", "#7c4e2c", -113, 115), r=6, line="#3e2614", lw=2),
        rect(-50, -100, 100, 84, None, r=8, line="#5a3820", lw=2),
        rect(-50, -2, 100, 102, None, r=8, line="#5a3820", lw=2),
        rect(-47, -97, 94, 30, "#ffffff14", r=6),
        ellipse(38, 8, 9, 9, vgrad("#fff3b8", "#c9962e", -1, 17), line="#6b4b12"),
        path("M 34 24 L 42 24 L 44 40 L 32 40 Z", "#24160a"),
        ellipse(38, 24, 5, 5, "#24160a"),
    ]
    return symbol("showcase_door", 1, [layer("art", key(1, [draw(prims)]))], actions={1: "stop"})

def picture():
    prims = [
        rect(-52, -40, 110, 88, "#00000040", r=6),
        rect(-56, -44, 112, 88, vgrad("#f1c75a", "#b98a2a", -44, 44), r=6, line="#6e4e12", lw=2),
        rect(-46, -34, 92, 68, vgrad("#7ec8f0", "#d7f0ff", -34, 34), r=3),
        ellipse(24, -14, 9, 9, "#fff1a8"),
        polygon([(-46, 34), (-20, 0), (-4, 16), (14, -6), (46, 30), (46, 34)], vgrad("#5aa06a", "#2f6a44", -6, 34)),
        polygon([(14, -6), (20, 2), (8, 2)], "#ffffff"),
        rect(-46, -34, 92, 68, None, r=3, line="#6e4e1280", lw=1.5),
    ]
    return symbol("showcase_picture", 1, [layer("art", key(1, [draw(prims)]))], actions={1: "stop"})

def bulb():
    prims = [
        ellipse(0, 0, 15, 15, vgrad("#fffbe0", "#ffd65a", -15, 15), line="#b88a1a", lw=2),
        ellipse(-5, -5, 5, 4, "#ffffffc0"),
    ]
    return symbol("showcase_bulb", 1, [layer("art", key(1, [draw(prims)]))], actions={1: "stop"})

def brass_key():
    # A key drawn with curves: a round bow with a hole, a shaft and two bits.
    body = ("M -44 -18 C -20 -18 -14 -8 -12 -5 L 40 -5 L 40 3 L 44 3 L 44 14 L 36 14 L 36 5 L 28 5 "
            "L 28 12 L 20 12 L 20 5 L -12 5 C -14 8 -20 18 -44 18 C -60 18 -66 8 -66 0 C -66 -8 -60 -18 -44 -18 Z")
    prims = [
        path(body, vgrad("#ffe58a", "#c8901e", -18, 18), line="#6b4b0e", lw=2),
        ellipse(-46, 0, 7, 7, "#3a2a10"),
        line([(-8, -1), (36, -1)], "#fff6c890", 2),
    ]
    # The shadow: the same outline, offset and translucent.
    shadow_p = {"type": "path", "d": body, "fill": "#00000040"}
    return symbol("showcase_key", 1, [layer("art", key(1, [
        draw([shadow_p], x=3, y=6),
        draw(prims),
    ]))], actions={1: "stop"})

def dial():
    prims = [ellipse(3, 5, 56, 56, "#00000040"),
             ellipse(0, 0, 56, 56, vgrad("#5a6b8c", "#2c3550", -56, 56), line="#161c2c", lw=2),
             ellipse(0, 0, 42, 42, vgrad("#e9edf5", "#b7c0d4", -42, 42), line="#4a5570", lw=2)]
    import math
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1 = (34, 40) if i % 3 else (30, 40)
        prims.append(line([(r0 * math.sin(a), -r0 * math.cos(a)), (r1 * math.sin(a), -r1 * math.cos(a))],
                          "#2c3550", 2))
    prims += [text("7", -20, -22, 40, 44, size=34, color=INK, bold=True),
              polygon([(-6, -56), (6, -56), (0, -46)], "#e5484d", line="#7a1c20", lw=1.5)]
    return symbol("showcase_dial", 1, [layer("art", key(1, [draw(prims)]))], actions={1: "stop"})

def note():
    prims = [rect(-58, -40, 124, 88, "#00000038", r=4),
             rect(-62, -44, 124, 88, vgrad("#fff5a8", "#f2d45c", -44, 44), r=4, line="#a08a2a", lw=2),
             rect(-16, -52, 32, 16, "#ffffff90", r=2),
             text("CODE", -56, -34, 112, 22, size=13, color="#7a6a20", bold=True),
             text("4 1 7", -56, -10, 112, 44, size=32, color=INK, bold=True)]
    return symbol("showcase_note", 1, [layer("art", key(1, [draw(prims)]))], actions={1: "stop"})

def backdrop():
    prims = [rect(-240, -400, 480, 800, vgrad("#26305a", "#0e1224", -400, 400))]
    for cx, cy, r, a in [(-170, -330, 120, "0c"), (190, -120, 160, "08"), (-120, 300, 200, "08"), (200, 360, 90, "0a")]:
        prims.append(ellipse(cx, cy, r, r, "#ffffff" + a))
    for cx, cy, r in [(-200, -380, 1.5), (-60, -385, 1.2), (120, -372, 1.8), (210, -300, 1.4), (-215, -250, 1.2),
                      (30, -262, 1.2), (205, -210, 1.6)]:
        prims.append(ellipse(cx, cy, r, r, "#ffffff70"))
    return prims

def title():
    t = "Latchkey"
    return [
        text(t, -220, -376, 440, 70, size=58, color="#00000070", bold=True) | {"x": -217, "y": -372},
        text(t, -220, -376, 440, 70, size=58, color="#f7e7c4", bold=True),
        text("escape a hundred rooms, one key at a time", -220, -306, 440, 26, size=16, color="#a9b7dd"),
    ]

def room():
    wall_top, floor_y, bottom = -258, 70, 142
    prims = []
    prims += panel(-212, wall_top, 424, bottom - wall_top, "#d8cbb0", r=22)
    # Wallpaper stripes and the floor, inside the card.
    for i in range(7):
        x = -190 + i * 60
        prims.append(rect(x, wall_top + 10, 26, floor_y - wall_top - 10, "#ffffff12"))
    # The floor follows the card's rounded bottom corners only.
    prims.append(path("M -210 %d L 210 %d L 210 %d Q 210 %d 190 %d L -190 %d Q -210 %d -210 %d Z"
                      % (floor_y, floor_y, bottom - 22, bottom - 2, bottom - 2, bottom - 2, bottom - 2, bottom - 22),
                      vgrad("#9a6e48", "#6a4630", floor_y, bottom)))
    prims.append(ellipse(-90, floor_y + 2, 84, 7, "#00000030"))
    prims.append(rect(-210, floor_y, 420, 14, "#6a463040"))
    for x0, x1 in [(-120, -170), (-40, -56), (40, 56), (120, 170)]:
        prims.append(line([(x0, floor_y), (x1, bottom - 4)], "#5a3a2260", 2))
    prims.append(line([(-210, floor_y), (210, floor_y)], "#4a3222", 3))
    prims.append(ellipse(10, 112, 150, 22, "#00000026"))
    prims.append(ellipse(10, 108, 146, 20, vgrad("#b44d5a", "#7e2e3a", 88, 128), line="#5a1e28", lw=2))
    prims.append(ellipse(10, 108, 118, 13, None, line="#f0c27a90", lw=2))
    # The lamp's light falling on the wall and floor.
    prims.append(polygon([(100, -168), (140, -168), (206, floor_y + 40), (30, floor_y + 40)], "#fff2c014"))
    prims.append(polygon([(106, -168), (134, -168), (176, floor_y + 20), (64, floor_y + 20)], "#fff2c014"))
    # The lamp: a cord and a bell-shaped shade drawn with curves.
    prims.append(line([(120, wall_top + 2), (120, -200)], "#3a3a44", 2))
    prims.append(path("M 96 -168 C 98 -190 108 -204 120 -204 C 132 -204 142 -190 144 -168 Z",
                      "#00000030") | {"d": "M 99 -164 C 101 -186 111 -200 123 -200 C 135 -200 145 -186 147 -164 Z"})
    prims.append(path("M 96 -168 C 98 -190 108 -204 120 -204 C 132 -204 142 -190 144 -168 Z",
                      vgrad("#4fa3a0", "#2a6a6a", -204, -168), line="#1a4444", lw=2))
    return prims

def showcase():
    layers = [
        layer("backdrop", key(1, [draw(backdrop() + title())])),
        layer("room", key(1, [
            draw(room()),
            inst("showcase_door", "door", -90, -52),
            inst("showcase_picture", "picture", 95, -70, rotation=-8),
        ])),
        layer("lamp", key(1, [inst("showcase_bulb", "glowing", 120, -160)])),
        layer("key", key(1, [inst("showcase_key", "key", -110, 100, rotation=-14, scaleX=1.3, scaleY=1.3)], motion=True),
              key(16, [inst("showcase_key", "key", 130, 96, rotation=16, scaleX=1.3, scaleY=1.3)], motion=True),
              key(30, [inst("showcase_key", "key", -110, 100, rotation=-14, scaleX=1.3, scaleY=1.3)])),
        layer("gems", key(1, [draw([text("one drawing, four tints", -220, 160, 440, 24, size=14, color="#8f9cc4")])] + [
            inst("showcase_gem", "gem%d" % (i + 1), -150 + i * 100, 222,
                 tint={"color": c, "amount": 0.62})
            for i, c in enumerate(["#e0344a", "#2fb36a", "#2f7fe0", "#f0a020"])])),
        layer("clues", key(1, [
            inst("showcase_dial", "dial", -100, 330),
            inst("showcase_note", "note", 100, 326, rotation=7),
        ])),
    ]
    return symbol("showcase", 30, layers, labels={1: "slide", 16: "return"})

doc = {"symbols": [showcase(), gem(), door(), picture(), bulb(), brass_key(), dial(), note()]}
write(OUT, doc)
print("wrote", OUT)
