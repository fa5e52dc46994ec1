"""The shared parts every arrangement puzzle places (token discs, sockets, tags,
lamps), the colours they share, and the symbol list the puzzles add to. A part
placed inside another part's drawing is a placeholder until fix() turns it
into an instance element."""

import math

from artkit import draw, ellipse, inst, key, layer, line, panel, parse, symbol, text, vgrad

INK = "#1d2030"
TRAY = "#3a4460"
GOOD = "#3fbf6a"
GOLD = "#f2c14e"

# Token colours, multiplied onto pale faces; the number on the token is the real mark.
HUES = ["#ff8f86", "#ffd166", "#8fe08a", "#7fc8ff", "#c9a2ff", "#ffa8d8", "#7fe6d6", "#ffb27a", "#d8d8d8"]

SYMBOLS = []


def add(s):
    SYMBOLS.append(s)
    return s


def mult(h):
    r, g, b = parse(h)
    return {"multiply": [round(r / 255, 3), round(g / 255, 3), round(b / 255, 3), 1]}


def one(name, prims, cls=None, frames=1, **kw):
    return add(symbol(name, frames, [layer("art", key(1, [draw(prims)]))], cls=cls, actions={1: "stop"}, **kw))


def tray(w, h, base=TRAY, r=22):
    return panel(-w / 2, -h / 2, w, h, base, r=r)


def star(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rr = ro if i % 2 == 0 else ri
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def circle_pts(cx, cy, rx, ry=None, n=48):
    ry = rx if ry is None else ry
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def parts():
    face = ellipse(0, 0, 30, 30, vgrad("#ffffff", "#c9ccd6", -30, 30), line="#4a4e60", lw=2.5)
    one("arr_disc", [ellipse(3, 4, 30, 30, "#00000045"), face, ellipse(-9, -13, 11, 6, "#ffffff90")])
    one("arr_socket", [ellipse(0, 0, 32, 32, "#0000003a"), ellipse(0, 0, 32, 32, None, line="#ffffff30", lw=2),
                       ellipse(0, 2, 24, 24, "#00000030")])
    one("arr_tag", [ellipse(0, 0, 13, 13, vgrad("#ffffff", "#d7dae4", -13, 13), line="#4a4e60", lw=1.5)])
    for n in range(1, 10):
        one("arr_token%d" % n, [inst_draw("arr_disc"), text(str(n), -30, -24, 60, 48, size=34, color=INK, bold=True)])
    # The lamp of a line or a step: frame 1 off (a hollow ring), frame 2 on (green with a tick).
    off = [ellipse(2, 3, 22, 22, "#00000040"), ellipse(0, 0, 22, 22, vgrad("#5b6178", "#3a3f52", -22, 22), line="#20232f"),
           ellipse(0, 0, 9, 9, None, line="#9aa0b8", lw=2.5)]
    on = [ellipse(2, 3, 22, 22, "#00000040"), ellipse(0, 0, 22, 22, vgrad("#8cf5a8", "#2fa656", -22, 22), line="#155a2a"),
          line([(-9, 0), (-3, 7), (10, -7)], "#0f3d1c", 4)]
    add(symbol("arr_lamp", 2, [layer("art", key(1, [draw(off)]), key(2, [draw(on)]))], actions={1: "stop"}))
    one("arr_lamp_on", on)


def inst_draw(name, **kw):
    # A placed part inside a part symbol: an instance element.
    return ("INST", name, kw)


def expand(prims):
    """Splits a list of primitives and part instances into elements in order."""
    out, run = [], []
    for p in prims:
        if isinstance(p, tuple) and p[0] == "INST":
            if run:
                out.append(draw(run))
                run = []
            out.append(inst(p[1], None, p[2].pop("x", 0), p[2].pop("y", 0), **p[2]))
        else:
            run.append(p)
    if run:
        out.append(draw(run))
    return out


def fix(s):
    """Turns part placeholders inside drawings into instance elements."""
    for lay in s["layers"]:
        for k in lay["keyframes"]:
            els = []
            for e in k["elements"]:
                if "draw" in e and any(isinstance(p, tuple) for p in e["draw"]):
                    els.extend(expand(e["draw"]))
                else:
                    els.append(e)
            k["elements"] = els
    return s
