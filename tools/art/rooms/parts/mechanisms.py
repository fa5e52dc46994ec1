"""Mechanisms: a coin box whose flap drops when its coin goes in, a roller
shutter a crank winds up, and a machine that takes gems one stage at a time."""

import math

from artkit import draw, ellipse, inst, key, layer, line, polygon, rect, shade, shadow, symbol, text, vgrad
import clues
from fixtures import sparkle, star_points
from parts import REQUIRED, part, placed, still
import tables
import timing

EMBLEMS = ("star", "ring", "none")


def _emblem(kind, cx, cy, r, fill, line_, lw=1.5):
    if kind == "star":
        return [polygon(star_points(cx, cy, r, 5, 0.45), fill, line=line_, lw=lw)]
    if kind == "ring":
        return [ellipse(cx, cy, r, r, None, line=line_ or fill, lw=lw + 1)]
    return []


# ---- A coin box -------------------------------------------------------------------

@part("coin_box", **{"class": REQUIRED, "prize": REQUIRED, "tint": "#b8443a", "emblem": "star", "prize_scale": 0.5,
                     "inner": "m1"})
def coin_box(room, e):
    """A coin box on the wall, 142 x 150. Its slot plate shows the coin's
    outline (`emblem`: star, ring or none) beside the slot; its inner clip
    (`inner`, the class's) is the flap over the lower window: over the class's
    first movement the coin drops into the slot, the flap swings down on its
    bottom hinge and `prize` shows in the window."""
    if e["emblem"] not in EMBLEMS:
        raise SystemExit("make_rooms: s%d: coin_box emblem %r (one of %s)" % (room.n, e["emblem"], ", ".join(EMBLEMS)))
    n = room.namer(e)
    red = e["tint"]
    run = timing.of(e["class"]).move()
    case = rect(-58, -68, 116, 138, vgrad(shade(red, 1.2), shade(red, 0.8), -68, 70), r=12, line=shade(red, 0.45), lw=2.5)
    art = [rect(-71, -75, 142, 150), shadow(case, 3, 5), case,
           rect(-52, -62, 104, 126, None, r=9, line=shade(red, 1.35), lw=1.5),
           rect(-44, -56, 88, 40, vgrad("#fff0b0", "#b08420", -56, -16), r=6, line="#6a4a10", lw=1.5),
           rect(-36, -40, 30, 7, "#1e140a", r=3),
           ellipse(20, -36, 14, 14, vgrad("#c89a30", "#8a6418", -50, -22), line="#5a3a08", lw=1.5)]
    art += _emblem(e["emblem"], 20, -36, 9, None, "#5a3a08", 1.5)
    art += [line([(-21, -48), (-21, -44)], "#5a3a08", 2), polygon([(-25, -45), (-17, -45), (-21, -41)], "#5a3a08"),
            rect(-42, -8, 84, 66, vgrad("#1a120c", "#322418", -8, 58), r=6, line=shade(red, 0.5), lw=2)]
    flap_art = [rect(-41, -62, 82, 62, vgrad(shade(red, 1.1), shade(red, 0.85), -62, 0), r=5, line=shade(red, 0.45),
                     lw=2),
                rect(-33, -54, 66, 46, None, r=4, line=shade(red, 1.3), lw=1.5),
                rect(-24, -4, 10, 6, "#6a2a20", r=1), rect(14, -4, 10, 6, "#6a2a20", r=1)]
    coin = [ellipse(0, 0, 11, 11, vgrad("#ffe070", "#c08a20", -11, 11), line="#6a4a10", lw=1.5)]
    coin += _emblem(e["emblem"], 0, 0, 7, "#fff3b0", "#8a6418", 1)
    hinge = {"x": 0, "y": 57}
    prize = room.pickup(e["prize"], 0, 24, e["prize_scale"], -20)
    # The coin drops in over the first quarter; the flap then swings down.
    m1 = symbol(n("m1"), run.end, [
        layer("coin", key(1, []), key(run.start, [inst(n("coin"), None, -21, -56)], motion=True),
              key(run.at(0.25), [inst(n("coin"), None, -21, -38, scaleY=0.2, alpha=0.3)]), key(run.at(0.375), [])),
        layer("prize", key(1, []), key(run.at(0.5), [prize])),
        layer("flap", key(1, [inst(n("flap"), None, **hinge)]),
              key(run.at(0.25), [inst(n("flap"), None, **hinge)], motion=True),
              key(run.at(0.5), [inst(n("flap"), None, scaleY=0.06, **hinge)], motion=True),
              key(run.at(0.875), [inst(n("flap"), None, scaleY=-0.3, **hinge)]))],
        cls=e["class"])
    board = symbol(n("box"), 1, [layer("art", key(1, [draw(art)])), layer("m1", key(1, [inst(n("m1"), e["inner"])]))],
                   actions={1: "stop"})
    return [still(n("flap"), flap_art), still(n("coin"), coin), m1, board], placed(n("box"), e)


# ---- A roller shutter wound up by a crank ----------------------------------------------

def crank_art():
    """The crank as it turns in its socket: the arm from the socket, the wooden grip at its end."""
    return [line([(0, 0), (0, -24)], "#5a5c66", 6), line([(0, 0), (0, -24)], "#b8bcc8", 3),
            rect(-4, -40, 8, 18, vgrad("#c88a50", "#8a5028", -40, -22), r=4, line="#4a2a10", lw=1.5),
            ellipse(0, 0, 5, 5, "#8a8c96", line="#3a3c46", lw=1.5)]


@part("roller_shutter", **{"class": REQUIRED, "prize": REQUIRED, "size": [120, 120], "tint": "#c8ccd6"})
def roller_shutter(room, e):
    """A roller shutter over a wall niche, worked at room size, with a square
    crank socket on its roller box. Over the class's movement the crank turns
    in the socket, the shutter rolls up into its box and `prize` lies on the
    niche's shelf, ready to be taken."""
    names = room.namer(e)
    w, h = e["size"]
    tl = timing.of(e["class"])
    run = tl.move()
    steel = e["tint"]
    hw, hh = w / 2, h / 2
    box_y, box_h = -hh + 4, 22
    nx, ny, nw, nh = -hw + 12, box_y + box_h, w - 24, h - box_h - 14
    niche = [rect(nx - 6, ny - 2, nw + 12, nh + 10, vgrad("#d8d0c0", "#a8a090", ny, ny + nh), r=3, line="#5a5448", lw=2),
             rect(nx, ny, nw, nh, vgrad("#2a2622", "#3e3830", ny, ny + nh), line="#1a1612", lw=1.5),
             rect(nx, ny + nh - 14, nw, 6, vgrad("#b89060", "#7a5a34", ny + nh - 14, ny + nh - 8), line="#4a3418", lw=1)]
    box = [shadow(rect(-hw + 4, box_y, w - 8, box_h, "#000"), 2, 3),
           rect(-hw + 4, box_y, w - 8, box_h, vgrad(steel, shade(steel, 0.6), box_y, box_y + box_h), r=5, line="#3a3c46",
                lw=2),
           line([(-hw + 10, box_y + box_h / 2), (hw - 30, box_y + box_h / 2)], "#5a5c6680", 1.5)]
    sx, sy = hw - 17, box_y + box_h / 2
    socket = [ellipse(sx, sy, 9, 9, vgrad("#f0f0f4", "#8a8c96", sy - 9, sy + 9), line="#3a3c46", lw=1.5),
              rect(sx - 3.5, sy - 3.5, 7, 7, "#1a1c22")]
    slat_prims = [rect(-nw / 2, 0, nw, nh, vgrad("#dfe3ea", "#a8adb8", 0, nh), line="#4a4e5a", lw=1.5)]
    slat_prims += [line([(-nw / 2 + 2, y), (nw / 2 - 2, y)], "#6a6e7a", 1.5) for y in range(8, int(nh), 9)]
    slat_prims.append(rect(-nw / 2, nh - 6, nw, 6, "#8a8e9a", r=2, line="#3a3e4a", lw=1))
    syms = [still(names("slats"), slat_prims), still(names("crank"), crank_art())]
    slats = layer("slats", key(1, [inst(names("slats"), None, 0, ny)]),
                  key(run.at(0.18), [inst(names("slats"), None, 0, ny)], motion=True),
                  key(run.at(0.82), [inst(names("slats"), None, 0, ny, scaleY=0.06)]))
    # The crank turns a third round every other frame until the shutter is up.
    turns = [key(1, [])]
    frames = list(range(run.start, run.end - 1, 2))
    for i, f in enumerate(frames):
        turns.append(key(f, [inst(names("crank"), None, sx, sy, rotation=[0, 120, -120][i % 3])], motion=True))
    turns.append(key(run.end - 1, [inst(names("crank"), None, sx, sy, rotation=0)]))
    glint = layer("glint", key(1, [draw([sparkle(sx - 16, sy - 10, 6)])]), key(run.start, []))
    fuse = layer("prize", key(1, []), key(run.at(0.53), [room.pickup(e["prize"], 0, ny + nh - 30, 0.8, 8)]))
    layers = [layer("pad", key(1, [draw([rect(-hw, -hh, w, h)])])), layer("niche", key(1, [draw(niche)])),
              fuse, slats, layer("box", key(1, [draw(box + socket)])), glint, layer("crank", *turns)]
    syms.append(symbol(names("shutter"), tl.frames, layers, cls=e["class"]))
    return syms, placed(names("shutter"), e)


# ---- A machine that takes gems, one stage each ---------------------------------------------

RINGS = ["#e0464e", "#47c26e", "#3f86e0", "#f2cf3a", "#9a5ad8"]


def _tidy(v):
    return int(v) if float(v).is_integer() else round(v, 2)


def _gear(r, teeth=8, base="#c8962c"):
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        k = r if i % 2 == 0 else r * 0.74
        pts += [(k * math.cos(a - 0.18), k * math.sin(a - 0.18)), (k * math.cos(a + 0.18), k * math.sin(a + 0.18))]
    return [polygon(pts, vgrad(shade(base, 1.3), shade(base, 0.8), -r, r), line=shade(base, 0.45), lw=1.5),
            ellipse(0, 0, r * 0.3, r * 0.3, shade(base, 0.6), line=shade(base, 0.4), lw=1)]


@part("gem_machine", **{"class": REQUIRED, "gems": REQUIRED, "code_of": REQUIRED, "size": [150, 130],
                        "rings": RINGS, "tint": "#c89a52"})
def gem_machine(room, e):
    """A brass machine with a socket for each of `gems` (item ids, in the order
    they go in), ringed in `rings`' colours, a lamp over each and a shuttered
    window at the top. Only the first socket is open at first; each gem runs
    one stage of the class: it sits in its socket, its lamp lights, the gears
    turn and the next socket's flap rolls up; after the last the window's
    shutter rolls up on the code of lock `code_of`."""
    names = room.namer(e)
    w, h = e["size"]
    tl = timing.of(e["class"])
    moves = tl.moves
    gems = e["gems"]
    if len(gems) != len(moves):
        raise SystemExit("make_rooms: s%d: gem_machine: %d gems for the %d stages of %s"
                         % (room.n, len(gems), len(moves), tables.id_of(e["class"])))
    hw, hh = w / 2, h / 2
    brass = e["tint"]
    body = [shadow(rect(-hw + 11, -hh + 15, w - 22, h - 38, "#000"), 3, 4),
            rect(-hw + 5, hh - 24, w - 10, 20, vgrad("#6a4a2a", "#3a2814", hh - 24, hh - 4), r=4, line="#2a1a0a", lw=2),
            rect(-hw + 11, -hh + 15, w - 22, h - 38, vgrad(shade(brass, 1.2), shade(brass, 0.78), -hh + 15, hh - 23), r=10,
                 line=shade(brass, 0.45), lw=2.5)]
    body += [ellipse(x, y, 2.5, 2.5, shade(brass, 1.4), line=shade(brass, 0.5), lw=1)
             for x in (-hw + 19, hw - 19) for y in (-hh + 23, hh - 31)]
    wx, wy, ww, wh = -46, -hh + 22, 92, 32
    window = [rect(wx - 3, wy - 3, ww + 6, wh + 6, shade(brass, 0.6), r=5),
              rect(wx, wy, ww, wh, vgrad("#101418", "#262c34", wy, wy + wh), r=3)]
    _, code = clues.lock_code(e["code_of"])
    digits = clues.engraved_code(clues.digits_text(code), wx, wy, ww, wh, 22, "#ffd36a")
    sock_y, lamp_y = hh - 44, hh - 68
    step = 80 / max(1, len(gems) - 1)
    xs = [_tidy(-40 + step * i) for i in range(len(gems))]
    rings = [e["rings"][i % len(e["rings"])] for i in range(len(gems))]
    sockets = []
    for x, ring in zip(xs, rings):
        sockets += [ellipse(x, sock_y, 14, 14, ring, line=shade(ring, 0.45), lw=2),
                    ellipse(x, sock_y, 10, 10, vgrad("#14161c", "#2a2e36", sock_y - 10, sock_y + 10))]

    def lamps(lit):
        out = []
        for i, (x, ring) in enumerate(zip(xs, rings)):
            if i < lit:
                out += [ellipse(x, lamp_y, 9, 9, ring + "50"), ellipse(x, lamp_y, 5, 5, shade(ring, 1.4), line=shade(ring, 0.5))]
            else:
                out.append(ellipse(x, lamp_y, 5, 5, "#3a3028", line="#1a140e", lw=1))
        return [draw(out)]

    flap = [rect(-10, 0, 20, 20, vgrad(shade(brass, 1.25), shade(brass, 0.85), 0, 20), r=4, line=shade(brass, 0.45), lw=1.5),
            line([(-6, 7), (6, 7)], shade(brass, 0.6), 1.2), line([(-6, 13), (6, 13)], shade(brass, 0.6), 1.2)]
    shutter = [rect(-ww / 2, 0, ww, wh, vgrad(shade(brass, 1.15), shade(brass, 0.75), 0, wh), r=3, line=shade(brass, 0.45), lw=1.5)]
    shutter += [line([(-ww / 2 + 3, y), (ww / 2 - 3, y)], shade(brass, 0.55), 1.2) for y in range(6, int(wh), 6)]
    syms = [still(names("flap"), flap), still(names("shutter"), shutter), still(names("gear"), _gear(13)),
            still(names("code"), digits)]

    def rolled(sym, x, y, f0, f1):
        """Keys of a cover that rolls up into its top edge between frames f0 and f1."""
        return [key(1, [inst(sym, None, x, y)]), key(f0, [inst(sym, None, x, y)], motion=True),
                key(f1, [inst(sym, None, x, y, scaleY=0.06)])]

    gear_keys, turn = [key(1, [inst(names("gear"), None, 0, 0)])], 0
    for m in moves:
        # A turn every six frames of the stage; the next stage goes on from where it stopped.
        frames = list(range(m.start, m.end - 1, 6))
        for i, f in enumerate(frames):
            gear_keys.append(key(f, [inst(names("gear"), None, 0, 0, rotation=((turn + 180) % 360) - 180)],
                                 motion=i + 1 < len(frames)))
            if i + 1 < len(frames):
                turn += 120
    gear_left = layer("gear1", *[key(k["frame"], [dict(k["elements"][0], x=-hw + 16, y=wy + 16)], k.get("motion", False))
                                 for k in gear_keys])
    gear_right = layer("gear2", *[key(k["frame"], [dict(k["elements"][0], x=hw - 16, y=wy + 16,
                                                        rotation=-k["elements"][0].get("rotation", 0) + 0.0)],
                                      k.get("motion", False)) for k in gear_keys])

    def gem(i, m):
        ob = "item_ob_%d" % gems[i]
        return layer("gem%d" % (i + 1), key(1, []),
                     key(m.start, [inst(ob, None, xs[i], sock_y - 12, scaleX=0.2, scaleY=0.2, alpha=0.3)], motion=True),
                     key(m.start + 4, [inst(ob, None, xs[i], sock_y, scaleX=0.38, scaleY=0.38)]))

    # A glint marks the socket that takes the next gem.
    glint_keys = [key(1, [draw([sparkle(xs[0] - 16, sock_y - 16, 6)])])]
    for i, m in enumerate(moves):
        glint_keys.append(key(m.start, []))
        if i + 1 < len(moves):
            glint_keys.append(key(m.end, [draw([sparkle(xs[i + 1] - 16, sock_y - 16, 6)])]))
    last = moves[-1]
    lamp_keys = [key(1, lamps(0))] + [key(m.start + 4, lamps(i + 1)) for i, m in enumerate(moves)]
    # The gears turn behind the brass body, half showing at its sides, so
    # nothing lies over the digits in the window.
    layers = [layer("pad", key(1, [draw([rect(-hw, -hh, w, h)])])), gear_left, gear_right,
              layer("body", key(1, [draw(body + window + sockets)])),
              layer("code", key(1, []), key(last.start + 8, [inst(names("code"))])),
              layer("shutter", *rolled(names("shutter"), 0, wy, last.start + 8, last.end - 3)),
              layer("lamps", *lamp_keys)]
    layers += [gem(i, m) for i, m in enumerate(moves)]
    layers += [layer("flap%d" % (i + 2), *rolled(names("flap"), xs[i + 1], sock_y - 10, m.start + 8, m.end - 2))
               for i, m in enumerate(moves[:-1])]
    layers.append(layer("glint", *glint_keys))
    syms.append(symbol(names("machine"), tl.frames, layers, cls=e["class"], labels=tl.labels()))
    return syms, placed(names("machine"), e)
