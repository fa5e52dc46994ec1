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

from artkit import draw, ellipse, inst, key, layer, polygon, rect, shade, shadow, symbol, text, vgrad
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
    # A lever handle on its escutcheon, with a keyhole under it: a handle, not a strip.
    hx, hy = w / 2 - 30, 130
    out += [rect(hx - 9, hy - 46, 18, 92, vgrad("#d8dce6", "#7a7e8a", hy - 46, hy + 46), r=9, line="#3a3c46", lw=1.5),
            ellipse(hx, hy - 20, 7, 7, vgrad("#c8ccd6", "#5a5e6a", hy - 27, hy - 13), line="#2a2c36", lw=1.5),
            rect(hx - 44, hy - 26, 44, 12, vgrad("#e8ecf4", "#8a8e9a", hy - 26, hy - 14), r=6, line="#2a2c36", lw=1.5),
            ellipse(hx, hy + 22, 4, 4, "#1a1c24"),
            polygon([(hx - 3, hy + 24), (hx + 3, hy + 24), (hx + 2, hy + 34), (hx - 2, hy + 34)], "#1a1c24")]
    return out


# ---- Bolts a tap slides back ------------------------------------------------------------
# Room 71's door is held by four bolts, each worked by a push button under it.
# The buttons are raised and bright, with a ring that says "press"; a lit
# button has drawn its bolt back. The class is the library's, only its art is
# the room's own.

BUTTON_FRAMES = 12


def _button(t):
    """A push button at stage t of its light (0 unlit .. 1 lit), with the bolt
    over it: shot home while the button is dark, drawn back into its housing
    as the button lights, so each press shows what it has freed."""
    travel = 26 * t
    out = [rect(-9, -80, 18, 40 - travel, vgrad("#e8ecf2", "#9aa0aa", -80, -40), r=4, line="#3a3c46", lw=1.5),
           rect(-3, -66 - travel / 2, 6, 12, "#5a5e6a", r=2),
           ellipse(2, 5, 31, 31, "#00000050"),
           ellipse(0, 0, 30, 30, vgrad("#eef0f4", "#8a8e9a", -30, 30), line="#3a3c46", lw=2),
           ellipse(0, 0, 24, 24, vgrad("#5a5e6a", "#2a2c34", -24, 24)),
           ellipse(0, -2, 20, 20, vgrad("#f0b050", "#a8601a", -22, 18), line="#6a3a08", lw=1.5),
           ellipse(-6, -9, 8, 5, "#ffffff70")]
    if t > 0:
        out += [ellipse(0, -2, 20 * t, 20 * t, vgrad("#fffbe0", "#ffc84a", -20, 20)),
                ellipse(0, 0, 27, 27, None, line="#ffe27a" + "%02x" % int(80 + 170 * t), lw=4)]
    return out


def bolt_buttons(room, cls):
    """A symbol of class `cls` (the four-pad lock) drawn as a steel bolt plate:
    a bolt over each push button, the buttons b1..b4 where the class has its pads."""
    import copy
    from locks import class_symbol
    base = class_symbol(cls)
    s = copy.deepcopy(base)
    s["name"] = room.name("bolts")
    button = symbol(room.name("bolt_button"), BUTTON_FRAMES,
                    [layer("art", *[key(f, [draw(_button((f - 1) / (BUTTON_FRAMES - 1)))])
                                    for f in range(1, BUTTON_FRAMES + 1)])],
                    actions={1: "stop", BUTTON_FRAMES: "stop"})
    pads = []
    for lay in s["layers"]:
        for k in lay["keyframes"]:
            for el in k["elements"]:
                if el.get("symbol") == "lock_pad":
                    el["symbol"] = button["name"]
                    pads.append((el["x"], el["y"]))
    plate = [rect(-152, -86, 308, 150, "#00000040", r=14),
             rect(-156, -92, 308, 150, vgrad("#b8bec8", "#6a707c", -92, 58), r=14, line="#2a2e36", lw=2.5),
             rect(-148, -84, 292, 12, "#ffffff30", r=6)]
    for x, y in pads:
        plate += [rect(x - 14, y - 84, 28, 46, vgrad("#3a3e48", "#22252c", y - 84, y - 38), r=4)]
    plate += [ellipse(x, y, 3, 3, "#4a4e58") for x, y in ((-144, -80), (140, -80), (-144, 46), (140, 46))]
    for lay in s["layers"]:
        for k in lay["keyframes"]:
            k["elements"] = [el for el in k["elements"] if "draw" not in el]
    s["layers"].insert(0, layer("plate", key(1, [draw(plate)])))
    return [button, s], s["name"]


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
    things, syms = [], []
    for thing in entry.get("holds", []):
        if thing.get("style") == "bolts":
            made, sym_name = bolt_buttons(room, thing["class"])
            syms += made
            thing = dict(thing, symbol=sym_name)
        things += room.thing(thing, "door")
    panel = [draw(_panel(room.band))]
    if entry.get("sign"):
        panel.append(draw([rect(-60, -PANEL_H / 2 + 28, 120, 30, "#1e7a3a", r=6, line="#0e3a1a", lw=2),
                           text(entry["sign"], -60, -PANEL_H / 2 + 28, 120, 30, 20, "#e8ffe8", True)]))
    syms += _swing_symbol(name + "_swing", room.band)
    door = symbol(name, 2, [
        layer("panel", key(1, panel), key(2, [inst(name + "_swing")])),
        layer("puzzle", key(1, things), key(2, [])),
    ], cls=class_of("door"))
    return syms + [door], inst(name, "door", CENTRE[0], CENTRE[1])
