"""Screens: a TV whose evening programme ends on a code, its remote, and the
remote's signal flying to it."""

from artkit import draw, ellipse, inst, key, layer, rect, symbol, text, vgrad
import clues
from parts import REQUIRED, part, placed, still
import timing


def _tv_set(led):
    return [rect(-84, 44, 168, 16, vgrad("#6a4a2a", "#3a2410", 44, 60), r=3, line="#22140a", lw=2),
            rect(-80, -64, 160, 110, vgrad("#4a4e5a", "#22252e", -64, 46), r=12, line="#101218", lw=3),
            rect(-70, -56, 140, 90, "#0c0e14", r=8),
            ellipse(66, 38, 3.5, 3.5, led)]


def _screen(colour):
    return [rect(-66, -52, 132, 82, colour, r=6)]


@part("tv", **{"class": REQUIRED, "shows": REQUIRED, "scale": 1, "channel": "CHANNEL 19", "caption": "TONIGHT"})
def tv(room, e):
    """A TV set, the class's own clip: off at first, on standby once switched
    to the rest before its movement (its remote has batteries); the movement is
    the programme: snow, the station's card (`channel`), then the day's numbers
    under `caption`, the digits of lock `shows`, on which it rests."""
    name = room.name(e["name"])
    tl = timing.of(e["class"])
    show_run = tl.move()
    standby = show_run.start - 1
    _, values = clues.lock_code(e["shows"])
    pictures = {
        "snow": _screen("#8a8c94") + [rect(-66 + (i * 37) % 120, -52 + (i * 23) % 72, 14, 4, "#e8e8f0")
                                      for i in range(14)],
        "snow2": _screen("#9a9ca4") + [rect(-60 + (i * 53) % 116, -48 + (i * 31) % 70, 12, 4, "#f8f8ff")
                                       for i in range(14)],
        "card": _screen("#2a4a8a") + [rect(-66 + i * 19, -52, 19, 50, c) for i, c in enumerate(
            ["#f0f0f0", "#f0e040", "#40e0e0", "#40e040", "#e040e0", "#e04040", "#4040e0"])] +
            [text(e["channel"], -66, 0, 132, 28, 16, "#ffffff", True)],
        "numbers": _screen("#14305a") + [text(e["caption"], -66, -48, 132, 20, 14, "#a8c8f0", True),
                                         text(clues.digits_text(values), -62, -22, 124, 40, 22, "#ffe890", True)],
    }
    syms = [still(name + "_" + k, v) for k, v in pictures.items()]
    card_at, numbers_at = show_run.at(0.29), show_run.at(0.88)

    def show(k):
        return [inst(name + "_" + k)]
    set_keys = [key(1, [draw(_tv_set("#3a1a1a"))])]
    screen_keys = [key(1, [])]
    if standby > 1:
        set_keys.append(key(standby, [draw(_tv_set("#ff4040"))]))
        screen_keys.append(key(standby, [draw(_screen("#101c30"))]))
    set_keys.append(key(show_run.start, [draw(_tv_set("#40ff60"))]))
    screen_keys += [key(f, show("snow" if (f // 2) % 2 else "snow2")) for f in range(show_run.start, card_at, 2)]
    screen_keys += [key(card_at, show("card")), key(numbers_at, show("numbers"))]
    layers = [layer("set", *set_keys), layer("screen", *screen_keys)]
    return syms + [symbol(name, tl.frames, layers, cls=e["class"])], placed(name, e)


@part("remote", rotation=0)
def remote(room, e):
    """A TV remote, a named clip of the room taller than 44 px: frame 1
    without batteries, its bay open and empty, its lamp dark; frame 2 (a rule
    switches it there) with them, shut, its lamp green."""
    name = room.name(e["name"])

    def body(lamp, empty=False):
        bay = [rect(-12, 4, 24, 34, "#0a0a10", r=3, line="#5a5e6a", lw=1.5),
               rect(-8, 8, 16, 26, None, r=2, line="#8a8ea080", lw=1),
               dict(text("AA", -12, 12, 24, 18, 9, "#8a8ea0", True), decor=True)]
        keys = [rect(-11 + c * 8, 2 + r * 10, 6, 6, "#8a8ea0", r=2) for r in range(3) for c in range(3)]
        return [rect(-16, -40, 36, 86, "#00000030", r=10),
                rect(-18, -44, 36, 88, vgrad("#3a3e4a", "#1a1c24", -44, 44), r=10, line="#0a0a10", lw=2),
                ellipse(0, -32, 4, 4, lamp),
                ellipse(0, -14, 9, 9, "#d04040", line="#601010", lw=1.5)] + (bay if empty else keys)
    sym = symbol(name, 2, [layer("art", key(1, [draw(body("#203020", empty=True))]), key(2, [draw(body("#40ff60"))]))],
                 actions={1: "stop", 2: "stop"})
    return [sym], placed(name, e, rotation=e["rotation"])


@part("beam", **{"from": REQUIRED, "to": REQUIRED, "frames": 12})
def beam(room, e):
    """A remote's signal: dashes flying from `from` to `to` over the clip's
    run from frame 2 (frame 1 shows nothing)."""
    name = room.name(e["name"])
    x0, y0 = e["from"]
    x1, y1 = e["to"]
    run = timing.art(e["frames"]).move()
    dash = still(name + "_dash", [ellipse(0, 0, 6, 6, "#ff606090"), ellipse(0, 0, 3, 3, "#ffd0d0")])
    keys = [key(1, [])]
    for f in range(run.start, run.end):
        t = (f - run.start) / max(1, run.length - 1)
        keys.append(key(f, [inst(name + "_dash", None, x0 + (x1 - x0) * (t - k * 0.12), y0 + (y1 - y0) * (t - k * 0.12))
                            for k in range(3) if 0 <= t - k * 0.12 <= 1]))
    keys.append(key(run.end, []))
    sym = symbol(name, run.end, [layer("dashes", *keys)], actions={1: "stop", run.end: "stop"})
    return [dash, sym], inst(name, e["name"], 0, 0)
