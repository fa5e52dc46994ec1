"""The study's own pieces (rooms 16-20).

Room 16: a glass lantern on a wall bracket has an empty socket; with the bulb
in, it lights and the digits cut in its shade glow (the lantern is the
class's clip inside board2, so the bulb starts it).
Room 19: the TV stays dark until the remote has batteries; then a press on
the remote plays the evening programme, which ends on the numbers.
Room 20: a desk drawer slides out on a tap (a tap clip, the second of its
class in the game) and shows the pocket watch; the watch fits the recess in
the clock cabinet's door, which then opens.
"""

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, symbol, text, vgrad
from builder import builder, clue
import clues
import fixtures

BRASS = "#d8a83a"
INK = "#2a2430"


# ---- Room 16: the lantern -------------------------------------------------------


def _lantern_body(lit):
    glass = "#fff3c0" if lit else "#3a4050"
    out = [polygon([(-34, -46), (34, -46), (44, 40), (-44, 40)], vgrad(shade(glass, 1.1), shade(glass, 0.8), -46, 40),
                   line="#3a2a10", lw=2.5),
           rect(-40, -56, 80, 12, vgrad("#f0c860", "#8a6020", -56, -44), r=3, line="#4a3010", lw=2),
           rect(-48, 38, 96, 12, vgrad("#f0c860", "#8a6020", 38, 50), r=3, line="#4a3010", lw=2),
           path("M -14 -56 Q 0 -80 14 -56", None, line="#4a3010", lw=4)]
    return out


def _socket():
    return [rect(-8, -44, 16, 12, "#5a5a62", r=2, line="#2a2a30", lw=1.5)]


def _digits(values, alpha="ff"):
    s = clues.digits_text(values, "")
    return [text(s, -30, -16, 60, 28, 19, "#7a3a08" + alpha, True)]


@builder("lantern")
def lantern(room, entry):
    """The class clip of the lantern: frame 1 dark; the bulb goes in over
    frames 2-10, the light comes up to frame 40 and the shade's digits glow
    from 30 to 47; it rests lit on 49. The digits are the lock's (entry `shows`)."""
    name = room.name(entry["name"], "lantern")
    _, values = clues.lock_code(entry["shows"])
    bulb = symbol(name + "_bulb", 1, [layer("art", key(1, [draw([
        ellipse(0, 0, 11, 13, vgrad("#ffffff", "#f0e0a0", -13, 13), line="#8a7a40", lw=1.5),
        rect(-6, -18, 12, 8, "#b0b0b8", r=2, line="#4a4a52", lw=1)])]))], actions={1: "stop"})
    glow = symbol(name + "_glow", 1, [layer("art", key(1, [draw([ellipse(0, 0, 70, 66, "#fff0a040"),
                                                                 ellipse(0, 0, 46, 44, "#fff6c060")])]))],
                  actions={1: "stop"})
    face = symbol(name + "_digits", 1, [layer("art", key(1, [draw(_digits(values))]))], actions={1: "stop"})
    layers = [layer("pad", key(1, [draw([rect(-50, -80, 100, 140)])])),
              layer("dark", key(1, [draw(_lantern_body(False) + _socket())]), key(14, [])),
              layer("lit", key(1, []), key(14, [draw(_lantern_body(True) + _socket())])),
              layer("glow", key(1, []), key(14, [inst(name + "_glow", None, 0, -4, alpha=0.1)], motion=True),
                    key(40, [inst(name + "_glow", None, 0, -4)])),
              layer("bulb", key(1, []), key(2, [inst(name + "_bulb", None, 0, -70, alpha=0.2)], motion=True),
                    key(10, [inst(name + "_bulb", None, 0, -22)])),
              # The digits come up last, as the player's taps come back (frame 48).
              layer("digits", key(1, []), key(30, [inst(name + "_digits", None, 0, 4, alpha=0)], motion=True),
                    key(47, [inst(name + "_digits", None, 0, 4)]))]
    sym = symbol(name, 49, layers, cls=entry["class"])
    x, y = entry.get("at", [0, 0])
    return [bulb, glow, face, sym], inst(name, entry["name"], x, y, scaleX=entry.get("scale", 1), scaleY=entry.get("scale", 1))


@builder("lantern_bracket")
def lantern_bracket(room, entry):
    """A wall bracket holding the lantern (the board a player zooms into)."""
    name = room.name(entry["name"])
    inner_syms, inner = lantern(room, entry["lantern"])
    art = [rect(-71, -66, 142, 132),
           rect(-6, -66, 12, 20, vgrad("#6a4a2a", "#3a2410", -66, -46), r=2),
           path("M -4 -50 Q -40 -50 -40 -20", None, line="#3a2a1a", lw=5),
           ellipse(0, 62, 40, 6, "#00000030")]
    sym = symbol(name, 1, [layer("art", key(1, [draw(art)])), layer("lantern", key(1, [inner]))], actions={1: "stop"})
    x, y = entry["at"]
    return inner_syms + [sym], inst(name, entry["name"], x, y)


# ---- Room 19: the TV and its remote -----------------------------------------------


def _tv_set(led):
    out = [rect(-84, 44, 168, 16, vgrad("#6a4a2a", "#3a2410", 44, 60), r=3, line="#22140a", lw=2),
           rect(-80, -64, 160, 110, vgrad("#4a4e5a", "#22252e", -64, 46), r=12, line="#101218", lw=3),
           rect(-70, -56, 140, 90, "#0c0e14", r=8),
           ellipse(66, 38, 3.5, 3.5, led)]
    return out


def _screen(colour):
    return [rect(-66, -52, 132, 82, colour, r=6)]


@builder("tv")
def tv(room, entry):
    """The TV, class clip of board3: frame 1 off, 2 on standby (its remote has
    batteries), 3-94 the programme: snow, the station's card, then the day's
    numbers; 95 rests on the numbers. They are the lock's (entry `shows`)."""
    name = room.name(entry["name"])
    _, values = clues.lock_code(entry["shows"])
    # Each picture is drawn once, as a symbol the programme's frames place.
    pictures = {
        "snow": _screen("#8a8c94") + [rect(-66 + (i * 37) % 120, -52 + (i * 23) % 72, 14, 4, "#e8e8f0")
                                      for i in range(14)],
        "snow2": _screen("#9a9ca4") + [rect(-60 + (i * 53) % 116, -48 + (i * 31) % 70, 12, 4, "#f8f8ff")
                                       for i in range(14)],
        "card": _screen("#2a4a8a") + [rect(-66 + i * 19, -52, 19, 50, c) for i, c in enumerate(
            ["#f0f0f0", "#f0e040", "#40e0e0", "#40e040", "#e040e0", "#e04040", "#4040e0"])] +
            [text("CHANNEL 19", -66, 0, 132, 28, 16, "#ffffff", True)],
        "numbers": _screen("#14305a") + [text("TONIGHT", -66, -48, 132, 20, 14, "#a8c8f0", True),
                                         text(clues.digits_text(values), -62, -22, 124, 40, 22, "#ffe890", True)],
    }
    syms = [symbol(name + "_" + k, 1, [layer("art", key(1, [draw(v)]))], actions={1: "stop"})
            for k, v in pictures.items()]

    def show(k):
        return [inst(name + "_" + k)]
    layers = [layer("set", key(1, [draw(_tv_set("#3a1a1a"))]), key(2, [draw(_tv_set("#ff4040"))]),
                    key(3, [draw(_tv_set("#40ff60"))])),
              layer("screen", key(1, []), key(2, [draw(_screen("#101c30"))]),
                    *[key(f, show("snow" if (f // 2) % 2 else "snow2")) for f in range(3, 30, 2)],
                    key(30, show("card")), key(84, show("numbers")))]
    sym = syms + [symbol(name, 95, layers, cls=entry["class"])]
    x, y = entry["at"]
    k = entry.get("scale", 1)
    return sym, inst(name, entry["name"], x, y, **({"scaleX": k, "scaleY": k} if k != 1 else {}))


@builder("remote")
def remote(room, entry):
    """The remote (a named clip of the room): frame 1 without batteries, its
    bay open and empty, its lamp dark; frame 2 with them, its lamp green.
    Taller than 44 px."""
    name = room.name(entry["name"])

    def body(lamp, empty=False):
        bay = [rect(-12, 4, 24, 34, "#0a0a10", r=3, line="#5a5e6a", lw=1.5),
               rect(-8, 8, 16, 26, None, r=2, line="#8a8ea080", lw=1), text("AA", -12, 12, 24, 18, 9, "#8a8ea0", True)]
        keys = [rect(-11 + c * 8, 2 + r * 10, 6, 6, "#8a8ea0", r=2) for r in range(3) for c in range(3)]
        return [rect(-16, -40, 36, 86, "#00000030", r=10),
                rect(-18, -44, 36, 88, vgrad("#3a3e4a", "#1a1c24", -44, 44), r=10, line="#0a0a10", lw=2),
                ellipse(0, -32, 4, 4, lamp),
                ellipse(0, -14, 9, 9, "#d04040", line="#601010", lw=1.5)] + (bay if empty else keys)
    # Without batteries its bay stands open and empty; with them it is shut and lit.
    sym = symbol(name, 2, [layer("art", key(1, [draw(body("#203020", empty=True))]), key(2, [draw(body("#40ff60"))]))],
                 actions={1: "stop", 2: "stop"})
    x, y = entry["at"]
    return [sym], inst(name, entry["name"], x, y, rotation=entry.get("rotation", 0))


@builder("beam")
def beam(room, entry):
    """plain_mc: the remote's signal, dashes flying from the remote to the TV
    over frames 2-12 (frame 1 shows nothing)."""
    name = room.name(entry["name"])
    x0, y0 = entry["from"]
    x1, y1 = entry["to"]
    dash = symbol(name + "_dash", 1, [layer("art", key(1, [draw([ellipse(0, 0, 6, 6, "#ff606090"),
                                                                 ellipse(0, 0, 3, 3, "#ffd0d0")])]))],
                  actions={1: "stop"})
    keys = [key(1, [])]
    for f in range(2, 12):
        t = (f - 2) / 9
        keys.append(key(f, [inst(name + "_dash", None, x0 + (x1 - x0) * (t - k * 0.12), y0 + (y1 - y0) * (t - k * 0.12))
                            for k in range(3) if 0 <= t - k * 0.12 <= 1]))
    keys.append(key(12, []))
    sym = symbol(name, 12, [layer("dashes", *keys)], actions={1: "stop", 12: "stop"})
    return [dash, sym], inst(name, entry["name"], 0, 0)


# ---- Room 20: the desk drawer and the clock cabinet --------------------------------


@builder("tap_drawer")
def tap_drawer(room, entry):
    """A writing desk whose drawer front is the tap clip's m1: a tap slides it
    out (frames 2-11) and shows what lies in it (entry `holds`, from frame 8)."""
    name = room.name(entry["name"])
    wood = entry.get("tint", "#8a5a32")
    w = 150
    front = symbol(name + "_front", 1, [layer("art", key(1, [draw([
        fixtures.wood(-52, -22, 104, 44, shade(wood, 1.1), r=4),
        rect(-20, -4, 40, 10, vgrad("#fff0b0", "#b08420", -4, 6), r=5, line="#6a4a10", lw=1.5)])]))],
        actions={1: "stop"})
    box = symbol(name + "_box", 1, [layer("art", key(1, [draw([
        rect(-52, -34, 104, 40, vgrad("#2a1a0e", "#4a2e18", -34, 6), r=3, line="#1a1008", lw=2)])]))],
        actions={1: "stop"})
    desk = [ellipse(0, 70, w / 2 + 6, 8, "#00000030"),
            fixtures.wood(-w / 2 + 6, -10, 12, 80, shade(wood, 0.8), r=2),
            fixtures.wood(w / 2 - 18, -10, 12, 80, shade(wood, 0.8), r=2),
            fixtures.wood(-w / 2 + 8, -14, w - 16, 52, shade(wood, 0.9), r=3),
            rect(-54, -6, 108, 44, "#1a1008", r=3),
            fixtures.wood(-w / 2, -26, w, 14, shade(wood, 1.2), r=3)]
    things = []
    for t in entry.get("holds", []):
        things += room.thing(t, entry["name"])
    layers = [layer("desk", key(1, [draw(desk)])),
              layer("box", key(1, []), key(2, [inst(name + "_box", None, 0, 36)], motion=True),
                    key(11, [inst(name + "_box", None, 0, 34, scaleX=1.1, scaleY=1.1)])),
              layer("things", key(1, []), key(8, things)),
              layer("front", key(1, [inst(name + "_front", "m1", 0, 16)]), key(2, [inst(name + "_front", "m1", 0, 16)],
                                                                           motion=True),
                    key(11, [inst(name + "_front", "m1", 0, 50, scaleX=1.1, scaleY=1.1)]))]
    sym = symbol(name, 11, layers, cls=entry["class"])
    x, y = entry["at"]
    return [front, box, sym], inst(name, entry["name"], x, y)


@clue("watch_recess")
def watch_recess(entry, x, y):
    """The round, watch-shaped recess in the cabinet's door: what fits it is plain."""
    r = entry.get("size", 16)
    out = [ellipse(x, y - r - 9, 7, 6, None, line="#1a1008", lw=3),
           ellipse(x, y, r + 4, r + 4, "#3a2410", line="#1a1008", lw=2),
           ellipse(x, y, r, r, "#1a1008"), rect(x - 4, y - r - 5, 8, 6, "#1a1008", r=2),
           ellipse(x, y, r - 4, r - 4, None, line="#6a4a2a", lw=1.5)]
    import math
    for h in range(12):
        a = math.radians(h * 30)
        out.append(line([(x + (r - 7) * math.cos(a), y + (r - 7) * math.sin(a)),
                         (x + (r - 5) * math.cos(a), y + (r - 5) * math.sin(a))], "#6a4a2a", 1.5))
    return out


@clue("rule_card")
def rule_card(entry, x, y):
    """A card on the wall with a puzzle's rule in the record's words, 14 px or more."""
    lines = entry["lines"]
    size = entry.get("size", 14)
    w = entry.get("width", 150)
    h = len(lines) * (size + 5) + 14
    out = [rect(x - w / 2 + 2, y - h / 2 + 3, w, h, "#00000038", r=4),
           rect(x - w / 2, y - h / 2, w, h, vgrad("#fbf6e8", "#e8dcc0", y - h / 2, y + h / 2), r=4, line="#8a7a5a", lw=1.5)]
    for i, s in enumerate(lines):
        out.append(text(s, x - w / 2 + 4, y - h / 2 + 7 + i * (size + 5), w - 8, size + 4, size, INK, i == 0))
    return out


@clue("chalkboard")
def chalkboard(entry, x, y):
    """A small blackboard with a lock's code chalked on it."""
    _, values = clues.lock_code(entry["lock"])
    s = clues.digits_text(values, entry.get("sep", " "))
    size = entry.get("size", 22)
    w = len(s) * size * 0.62 + 40
    h = size * 2.2
    return [rect(x - w / 2 + 3, y - h / 2 + 4, w, h, "#00000040", r=4),
            rect(x - w / 2, y - h / 2, w, h, vgrad("#8a6a3a", "#5a4020", y - h / 2, y + h / 2), r=4, line="#3a2410",
                 lw=2),
            rect(x - w / 2 + 6, y - h / 2 + 6, w - 12, h - 12, vgrad("#2e4a3a", "#22382c", y - h / 2, y + h / 2), r=2),
            text(s, x - w / 2, y - h / 2 + 2, w, h - 4, size, "#f0f0e8", True)]
