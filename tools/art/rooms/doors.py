"""Puzzle doors: the door of a room that its puzzle opens.

Rooms 71-100 have no items: a lock or puzzle inside the door opens it. The
door is no board and does not zoom, so it is drawn as a large panel over most
of the wall, 400 x 430, and holds its lock or puzzle at a size where every
part a player taps is at least 44 px. It keeps the door's contract: frame 1
shut, frame 2 (played or switched to by the clip inside) finishes the level;
frame 2 shows the panel swinging open on the way out.

A record says, instead of the plain door:

    [door]
    kind = "panel"                       # the large puzzle door
    holds = [ { class = "bolt_pads", at = [0, 40], scale = 1.2 } ]
    sign = "EXIT"                        # optional: the plate above the puzzle
"""

from artkit import draw, inst, key, layer, polygon, rect, shade, shadow, symbol, text, vgrad
from tables import class_of

PANEL_W, PANEL_H = 400, 430
CENTRE = (240, 285)          # panel spans y 70..500, standing on the skirting


def frame_prims(band):
    """The wide door frame drawn on the wall behind a panel door."""
    x, y = CENTRE[0] - PANEL_W / 2, CENTRE[1] - PANEL_H / 2
    accent, wall = band["accent"], band["wall"]
    return [rect(x - 10, y - 8, PANEL_W + 20, PANEL_H + 8, shade(accent, 0.75), r=8, line=shade(accent, 0.45), lw=2),
            rect(x - 4, y - 2, PANEL_W + 8, PANEL_H + 2, shade(wall, 0.45))]


def _panel(band):
    base = shade(band["door"], 0.9)
    w, h = PANEL_W, PANEL_H
    face = rect(-w / 2, -h / 2, w, h, vgrad(shade(base, 1.2), shade(base, 0.75), -h / 2, h / 2), r=8,
                line=shade(base, 0.4), lw=3)
    out = [shadow(face, 4, 6, "40"), face,
           rect(-w / 2 + 16, -h / 2 + 16, w - 32, h - 32, None, r=8, line=shade(base, 0.55), lw=3),
           rect(-w / 2 + 20, -h / 2 + 20, w - 40, 24, "#ffffff18", r=8)]
    # Hinges on the left, a heavy handle on the right: plainly a door.
    for hy in (-h / 2 + 60, h / 2 - 60):
        out += [rect(-w / 2 - 6, hy - 18, 16, 36, vgrad("#d8dce6", "#7a7e8a", hy - 18, hy + 18), r=3, line="#3a3c46",
                     lw=1.5)]
    out += [rect(w / 2 - 34, -40, 18, 80, vgrad("#fff0b0", "#b08420", -40, 40), r=8, line="#6a4a10", lw=2),
            rect(w / 2 - 30, -34, 6, 68, "#ffffff50", r=3)]
    return out


def _opened(band):
    w, h = PANEL_W, PANEL_H
    base = shade(band["door"], 0.9)
    dark = rect(-w / 2, -h / 2, w, h, vgrad("#0e0c14", "#2a2436", -h / 2, h / 2), r=6, line=shade(base, 0.4), lw=3)
    light = [polygon([(-w / 2, h / 2), (w / 2, h / 2), (w / 4, h / 6), (-w / 4, h / 6)], "#fff6d040"),
             rect(-w / 3, -h / 2 + 16, 2 * w / 3, h - 24, vgrad("#fff2c000", "#fff2c026", -h / 2, h / 2), r=30)]
    return [dark] + light


def _swing_symbol(name, band):
    """Frame 2's content: the panel turning open on its left hinges, once."""
    w = PANEL_W
    leaf = symbol(name + "_leaf", 1, [layer("art", key(1, [draw(_panel(band), x=w / 2)]))], actions={1: "stop"})
    hinge = -w / 2
    swing = symbol(name, 10, [
        layer("doorway", key(1, [draw(_opened(band))])),
        layer("leaf", key(1, [inst(name + "_leaf", None, hinge, 0)], motion=True),
              key(10, [inst(name + "_leaf", None, hinge, 0, scaleX=-0.18)])),
    ], actions={10: "stop"})
    return [leaf, swing]


def build_door(room, entry):
    """(symbols, door element) for a record's [door] section."""
    if entry.get("kind", "panel") != "panel":
        raise SystemExit("make_rooms: s%d: unknown door kind %r" % (room.n, entry.get("kind")))
    name = room.name("door")
    things = []
    for thing in entry.get("holds", []):
        things += room.thing(thing, "door")
    panel = [draw(_panel(room.band))]
    if entry.get("sign"):
        panel.append(draw([rect(-60, -PANEL_H / 2 + 28, 120, 30, "#1e7a3a", r=6, line="#0e3a1a", lw=2),
                           text(entry["sign"], -60, -PANEL_H / 2 + 28, 120, 30, 20, "#e8ffe8", True)]))
    syms = _swing_symbol(name + "_swing", room.band)
    door = symbol(name, 2, [
        layer("panel", key(1, panel), key(2, [inst(name + "_swing")])),
        layer("puzzle", key(1, things), key(2, [])),
    ], cls=class_of("door"))
    return syms + [door], inst(name, "door", CENTRE[0], CENTRE[1])
