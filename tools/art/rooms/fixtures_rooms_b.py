"""Fixtures and clues of rooms 10 to 15.

Room 10: a map of the path puzzle's route, pinned on the wall.
Room 12: a dark alcove that the candle lights, bringing the lock's code out of
         the dark (Symbol492_1568: frame 2 is the lit alcove).
Room 13: the gem machine of three stages (Symbol121_2273): ruby, emerald and
         sapphire each run one stage; the last shows the lock's code.
Room 14: a note with the code in two rows of four, as the eight dials stand.
Room 15: a roller shutter with a crank socket (Symbol299copy7_1926, worked at
         room size) and the fuse cabinet whose drawer (Symbol260copy10_2269)
         the fuse drives out.
"""

import math

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, shadow, symbol, text, vgrad
from builder import builder, clue
import clues
from fixtures import sparkle, star_points
import furniture
from furniture import WOOD_DARK, wood_rect
import gametables
import locks

INK = clues.INK


@clue("code_rows")
def code_rows(entry, x, y):
    """A note with a dial lock's digits in rows, as its dials stand (`per_row` a row)."""
    form, values = clues.lock_code(entry["lock"])
    if form != "digits":
        raise SystemExit("make_rooms: code_rows needs a lock of digit dials, not %s" % entry["lock"])
    per = entry.get("per_row", 4)
    rows = [values[i:i + per] for i in range(0, len(values), per)]
    size = entry.get("size", 22)
    step = size * 1.25
    w = per * step + 26
    h = len(rows) * size * 1.45 + 18
    paper = entry.get("paper", "#fff5b0")
    x0, y0 = x - w / 2, y - h / 2
    out = [rect(x0 + 2, y0 + 3, w, h, "#00000038", r=3),
           rect(x0, y0, w, h, vgrad(paper, shade(paper, 0.88), y0, y0 + h), r=3, line=shade(paper, 0.55), lw=1.5)]
    for j, row in enumerate(rows):
        ry = y0 + 9 + j * size * 1.45
        for i, v in enumerate(row):
            out.append(text(str(v), x0 + 13 + i * step, ry, step, size * 1.45, size, INK, True))
    return out


def _spots(cls):
    """The spots h1, h2, ... of a path puzzle's art, in order: (x, y) each."""
    found = {}
    for lay in locks.class_symbol(cls)["layers"]:
        for k in lay["keyframes"]:
            if k["frame"] != 1:
                continue
            for e in k["elements"]:
                n = e.get("name") or ""
                if n.startswith("h") and n[1:].isdigit():
                    found[int(n[1:])] = (e.get("x", 0), e.get("y", 0))
    return [found[i] for i in sorted(found)]


@clue("route_map")
def route_map(entry, x, y):
    """A pinned map of a path puzzle's route: the spots as the puzzle draws
    them, a dashed trail from the red start to the star, an arrow on every leg."""
    pts = _spots(entry["lock"])
    k = entry.get("scale", 0.5)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    at = [(x + (px - cx) * k, y + (py - cy) * k) for px, py in pts]
    w = (max(xs) - min(xs)) * k + 56
    h = (max(ys) - min(ys)) * k + 56
    x0, y0 = x - w / 2, y - h / 2
    paper = "#f3e2b8"
    out = [rect(x0 + 3, y0 + 4, w, h, "#00000040", r=3),
           rect(x0, y0, w, h, vgrad(paper, shade(paper, 0.86), y0, y0 + h), r=3, line="#8a6a3a", lw=2),
           rect(x0 + 5, y0 + 5, w - 10, h - 10, None, r=2, line="#b08a5a", lw=1),
           ellipse(x0 + w / 2, y0 + 4, 4, 4, "#c83a3a", line="#6a1a1a", lw=1)]
    for (ax, ay), (bx, by) in zip(at, at[1:]):
        out += clues.arrow(ax, ay, bx + (ax - bx) * 0.28, by + (ay - by) * 0.28, "#7a3a1a", 3)
    for i, (px, py) in enumerate(at):
        if i == 0:
            out.append(ellipse(px, py, 7, 7, "#e0464e", line="#6a1a1a", lw=1.5))
        elif i == len(at) - 1:
            out.append(polygon(star_points(px, py, 10, 5, 0.45), "#f2cf3a", line="#8a5a10", lw=1.5))
        else:
            out.append(ellipse(px, py, 3.5, 3.5, "#7a3a1a"))
    return out




# ---- Room 12: the candle sconce ---------------------------------------------------


def _art(name, prims, frames=1):
    return symbol(name, frames, [layer("art", key(1, [draw(prims)]))], actions={1: "stop"})


def sconce_symbols(names, lock, w, h, stone="#b8ae9a"):
    """The alcove of room 12's wall: dark on frame 1 with an empty candle dish;
    switched to frame 2 it shows the light clip: the candle stands in the dish,
    its glow spreads over the plaster and the lock's code comes out of the dark.
    Centred, w x h."""
    hw, hh = w / 2, h / 2
    ax, top, bot = hw - 8, -hh + 8, hh - 6
    arch = "M %g %g L %g %g Q %g %g 0 %g Q %g %g %g %g L %g %g Z" % (
        -ax, bot, -ax, top + 34, -ax, top, top, ax, top, ax, top + 34, ax, bot)
    iax, itop, ibot = ax - 10, top + 12, bot - 14
    inner = "M %g %g L %g %g Q %g %g 0 %g Q %g %g %g %g L %g %g Z" % (
        -iax, ibot, -iax, itop + 28, -iax, itop, itop, iax, itop, iax, itop + 28, iax, ibot)
    frame_art = [shadow(path(arch, stone), 3, 4),
                 path(arch, vgrad(shade(stone, 1.15), shade(stone, 0.85), top, bot), line=shade(stone, 0.5), lw=2),
                 path(inner, vgrad("#1c1a1e", "#2e2a2a", itop, ibot), line=shade(stone, 0.45), lw=2),
                 rect(-ax - 4, bot - 10, 2 * ax + 8, 12, vgrad(shade(stone, 1.2), shade(stone, 0.8), bot - 10, bot + 2),
                      r=3, line=shade(stone, 0.5), lw=1.5)]
    dish_y = ibot - 16
    dish = [line([(0, ibot - 2), (0, dish_y + 4)], "#8a6a20", 4),
            ellipse(0, dish_y + 2, 22, 6, vgrad("#ffe08a", "#a87a20", dish_y - 4, dish_y + 8), line="#6a4a10", lw=1.5),
            line([(0, dish_y - 2), (0, dish_y - 12)], "#c8c0b0", 2.5)]
    form, code = clues.lock_code(lock)
    digits_y = itop + 30
    digits = [text(clues.digits_text(code), -iax, digits_y - 14, 2 * iax, 28, 20, "#2a1808", True)]
    halo = [ellipse(0, 0, 40, 56, "#fff0c030"), ellipse(0, 4, 30, 42, "#fff0c040"), ellipse(0, 8, 20, 28, "#fff4d060")]
    lit = [path(inner, vgrad("#f4dca4", "#b88a50", itop, ibot), line=shade(stone, 0.45), lw=2)]
    syms = [_art(names("halo"), halo), _art(names("digits"), digits), _art(names("lit"), lit)]
    light = symbol(names("light"), 16, [
        layer("lit", key(1, [inst(names("lit"), None, 0, 0, alpha=0)], motion=True),
              key(10, [inst(names("lit"), None, 0, 0)])),
        layer("halo", key(1, [inst(names("halo"), None, 0, dish_y - 20, scaleX=0.2, scaleY=0.2, alpha=0)], motion=True),
              key(12, [inst(names("halo"), None, 0, dish_y - 30, scaleX=1.1, scaleY=1.1)])),
        layer("digits", key(1, [inst(names("digits"), None, 0, 0, alpha=0)]),
              key(5, [inst(names("digits"), None, 0, 0, alpha=0)], motion=True),
              key(15, [inst(names("digits"), None, 0, 0)])),
        layer("candle", key(1, [inst("item_ob_71", None, 0, dish_y - 16, scaleX=0.75, scaleY=0.75)]))],
        actions={16: "stop"})
    syms.append(light)
    layers = [layer("pad", key(1, [draw([rect(-hw, -hh, w, h)])])),
              layer("alcove", key(1, [draw(frame_art)])),
              layer("dish", key(1, [draw(dish)]), key(2, [draw(dish[:2])])),
              layer("light", key(1, []), key(2, [inst(names("light"))]))]
    syms.append(symbol(names("sconce"), 2, layers, cls="Symbol492_1568"))
    return syms


@builder("candle_sconce")
def candle_sconce(room, entry):
    names = room.namer(entry)
    w, h = entry.get("size", [110, 150])
    x, y = entry["at"]
    return sconce_symbols(names, entry["code_of"], w, h), inst(names("sconce"), entry["name"], x, y)


# ---- Room 15: the crank shutter and the fuse cabinet ---------------------------------



def crank_art():
    """The crank as it turns in its socket: the arm from the socket, the wooden grip at its end."""
    return [line([(0, 0), (0, -24)], "#5a5c66", 6), line([(0, 0), (0, -24)], "#b8bcc8", 3),
            rect(-4, -40, 8, 18, vgrad("#c88a50", "#8a5028", -40, -22), r=4, line="#4a2a10", lw=1.5),
            ellipse(0, 0, 5, 5, "#8a8c96", line="#3a3c46", lw=1.5)]


def shutter_symbols(names, prize, w=120, h=120):
    """hit1 of room 15, worked at room size: a roller shutter over a wall niche,
    a square crank socket on its roller box. The crank (item 21) starts it:
    the crank turns, the shutter rolls up into its box, and the fuse (item 22)
    lies on the niche's shelf, ready to be taken. 19 frames, centred."""
    hw, hh = w / 2, h / 2
    box_y, box_h = -hh + 4, 22
    nx, ny, nw, nh = -hw + 12, box_y + box_h, w - 24, h - box_h - 14
    niche = [rect(nx - 6, ny - 2, nw + 12, nh + 10, vgrad("#d8d0c0", "#a8a090", ny, ny + nh), r=3, line="#5a5448", lw=2),
             rect(nx, ny, nw, nh, vgrad("#2a2622", "#3e3830", ny, ny + nh), line="#1a1612", lw=1.5),
             rect(nx, ny + nh - 14, nw, 6, vgrad("#b89060", "#7a5a34", ny + nh - 14, ny + nh - 8), line="#4a3418", lw=1)]
    box = [shadow(rect(-hw + 4, box_y, w - 8, box_h, "#000"), 2, 3),
           rect(-hw + 4, box_y, w - 8, box_h, vgrad("#c8ccd6", "#7a7e8a", box_y, box_y + box_h), r=5, line="#3a3c46", lw=2),
           line([(-hw + 10, box_y + box_h / 2), (hw - 30, box_y + box_h / 2)], "#5a5c6680", 1.5)]
    sx, sy = hw - 17, box_y + box_h / 2
    socket = [ellipse(sx, sy, 9, 9, vgrad("#f0f0f4", "#8a8c96", sy - 9, sy + 9), line="#3a3c46", lw=1.5),
              rect(sx - 3.5, sy - 3.5, 7, 7, "#1a1c22")]
    slat_prims = [rect(-nw / 2, 0, nw, nh, vgrad("#dfe3ea", "#a8adb8", 0, nh), line="#4a4e5a", lw=1.5)]
    slat_prims += [line([(-nw / 2 + 2, y), (nw / 2 - 2, y)], "#6a6e7a", 1.5) for y in range(8, int(nh), 9)]
    slat_prims.append(rect(-nw / 2, nh - 6, nw, 6, "#8a8e9a", r=2, line="#3a3e4a", lw=1))
    syms = [_art(names("slats"), slat_prims), _art(names("crank"), crank_art())]
    top_y = ny
    slats = layer("slats", key(1, [inst(names("slats"), None, 0, top_y)]),
                  key(5, [inst(names("slats"), None, 0, top_y)], motion=True),
                  key(16, [inst(names("slats"), None, 0, top_y, scaleY=0.06)]))
    turns = [key(1, [])]
    for i, f in enumerate(range(2, 18, 2)):
        turns.append(key(f, [inst(names("crank"), None, sx, sy, rotation=[0, 120, -120][i % 3])], motion=True))
    turns.append(key(18, [inst(names("crank"), None, sx, sy, rotation=0)]))
    crank = layer("crank", *turns)
    glint = layer("glint", key(1, [draw([sparkle(sx - 16, sy - 10, 6)])]), key(2, []))
    fuse = layer("fuse", key(1, []), key(11, [inst(gametables.pickup_class(prize), None, 0, ny + nh - 30,
                                                  scaleX=0.8, scaleY=0.8, rotation=8)]))
    layers = [layer("pad", key(1, [draw([rect(-hw, -hh, w, h)])])), layer("niche", key(1, [draw(niche)])),
              fuse, slats, layer("box", key(1, [draw(box + socket)])), glint, crank]
    syms.append(symbol(names("shutter"), 19, layers, cls="Symbol299copy7_1926"))
    return syms


@builder("crank_shutter")
def crank_shutter(room, entry):
    names = room.namer(entry)
    x, y = entry["at"]
    w, h = entry.get("size", [120, 120])
    return shutter_symbols(names, entry["prize"], w, h), inst(names("shutter"), entry["name"], x, y)


def fuse_art(x, y):
    return [rect(x - 15, y - 5, 30, 10, vgrad("#f4f8ffd0", "#b8c8d8d0", y - 5, y + 5), r=4, line="#5a6a7a", lw=1.2),
            line([(x - 10, y), (x - 4, y - 2), (x + 2, y + 2), (x + 10, y)], "#8a6a30", 1.2),
            rect(x - 19, y - 6, 7, 12, vgrad("#f0f0f4", "#8a8c96", y - 6, y + 6), r=2, line="#3a3c46", lw=1),
            rect(x + 12, y - 6, 7, 12, vgrad("#f0f0f4", "#8a8c96", y - 6, y + 6), r=2, line="#3a3c46", lw=1)]


def fuse_cabinet_symbols(names, prize, tint="#7a6a5a"):
    """board1 of room 15 and its inner board1: a low cabinet with a fuse panel
    (two empty brass clips, a dark lamp, a lightning sign) over a drawer with
    no handle of its own. The fuse (item 22) dropped on the cabinet starts the
    inner clip: the fuse sits in the clips, the lamp turns green and the drawer
    slides out on the door handle (item 23). 130 x 130, centred."""
    body = [ellipse(0, 62, 62, 5, "#00000035"),
            wood_rect(-58, 34, 9, 28, WOOD_DARK, r=2), wood_rect(49, 34, 9, 28, WOOD_DARK, r=2),
            shadow(rect(-60, -62, 120, 98, "#000"), 3, 4), wood_rect(-60, -62, 120, 98, tint, r=6, lw=2.5),
            rect(-52, -16, 104, 44, vgrad("#1a140e", "#302418", -16, 28), r=3)]
    plate_y = -56
    panel = [rect(-52, plate_y, 104, 34, vgrad("#d8dce4", "#9a9ea8", plate_y, plate_y + 34), r=4, line="#3a3c46", lw=2),
             polygon([(-40, -52), (-46, -38), (-41, -38), (-44, -26), (-35, -42), (-40, -42), (-36, -52)], "#f2cf3a",
                     line="#6a4a10", lw=1),
             rect(-20, -45, 40, 14, None, r=4, line="#00000050", lw=1.5)]
    for cx in (-16, 16):
        panel += [rect(cx - 4, -47, 8, 18, vgrad("#ffe08a", "#a87a20", -47, -29), r=2, line="#6a4a10", lw=1)]
    lamp_off = [ellipse(38, -39, 7, 7, vgrad("#7a3a3a", "#3a1a1a", -46, -32), line="#1a0a0a", lw=1.5)]
    lamp_on = [ellipse(38, -39, 12, 12, "#7fe08a50"),
               ellipse(38, -39, 7, 7, vgrad("#d8ffd0", "#3ac05a", -46, -32), line="#1a4a20", lw=1.5)]
    front = [wood_rect(-50, 0, 100, 44, shade(tint, 1.12), r=3),
             rect(-16, 18, 32, 8, vgrad("#3a2a1a", "#5a4a3a", 18, 26), r=4, line="#2a1a0a", lw=1)]
    syms = [_art(names("front"), front)]
    hinge_y = -16
    drawer = layer("drawer", key(1, [inst(names("front"), None, 0, hinge_y)]),
                   key(5, [inst(names("front"), None, 0, hinge_y)], motion=True),
                   key(13, [inst(names("front"), None, 0, hinge_y + 32, scaleX=1.08, scaleY=1.06)]))
    inside = layer("inside", key(1, []),
                   key(9, [inst(gametables.pickup_class(prize), None, 0, -2, scaleX=0.42, scaleY=0.42, rotation=-8)]))
    layers = [layer("pad", key(1, [draw([rect(-65, -65, 130, 130)])])), layer("body", key(1, [draw(body + panel)])),
              layer("fuse", key(1, []), key(2, [draw(fuse_art(0, -38))])),
              layer("lamp", key(1, [draw(lamp_off)]), key(4, [draw(lamp_on)])),
              inside, drawer]
    inner = symbol(names("drawer_unit"), 15, layers, cls="Symbol260copy10_2269")
    outer = symbol(names("cabinet"), 1, [layer("pad", key(1, [draw([rect(-65, -65, 130, 130)])])),
                                         layer("unit", key(1, [inst(names("drawer_unit"), "board1")]))],
                   actions={1: "stop"})
    return syms + [inner, outer]


@builder("fuse_cabinet")
def fuse_cabinet(room, entry):
    names = room.namer(entry)
    x, y = entry["at"]
    return fuse_cabinet_symbols(names, entry["prize"], entry.get("tint", "#9a6a44")), inst(names("cabinet"), entry["name"], x, y)


# ---- Room 13: the gem machine ----------------------------------------------------

GEM_SOCKETS = (("#e0464e", 18), ("#47c26e", 16), ("#3f86e0", 17))  # ring colour, item, in the order they go in


def _gear(r, teeth=8, base="#c8962c"):
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        k = r if i % 2 == 0 else r * 0.74
        pts += [(k * math.cos(a - 0.18), k * math.sin(a - 0.18)), (k * math.cos(a + 0.18), k * math.sin(a + 0.18))]
    return [polygon(pts, vgrad(shade(base, 1.3), shade(base, 0.8), -r, r), line=shade(base, 0.45), lw=1.5),
            ellipse(0, 0, r * 0.3, r * 0.3, shade(base, 0.6), line=shade(base, 0.4), lw=1)]


def gem_machine_symbols(names, lock, stages, w=150, h=130):
    """board1 of room 13: a brass machine with three gem sockets, ringed red,
    green and blue, a lamp over each and a shuttered window at the top. Only
    the red socket is open at first; each gem runs one stage (`stages`, the
    class's three stages F-U-L): it sits in its socket, its lamp lights, the
    gears turn and the next socket's flap rolls up; after the third the window's
    shutter rolls up on the lock's code. Centred, w x h."""
    hw, hh = w / 2, h / 2
    brass = "#c89a52"
    body = [shadow(rect(-hw + 11, -hh + 15, w - 22, h - 38, "#000"), 3, 4),
            rect(-hw + 5, hh - 24, w - 10, 20, vgrad("#6a4a2a", "#3a2814", hh - 24, hh - 4), r=4, line="#2a1a0a", lw=2),
            rect(-hw + 11, -hh + 15, w - 22, h - 38, vgrad(shade(brass, 1.2), shade(brass, 0.78), -hh + 15, hh - 23), r=10,
                 line=shade(brass, 0.45), lw=2.5)]
    body += [ellipse(x, y, 2.5, 2.5, shade(brass, 1.4), line=shade(brass, 0.5), lw=1)
             for x in (-hw + 19, hw - 19) for y in (-hh + 23, hh - 31)]
    wx, wy, ww, wh = -46, -hh + 22, 92, 32
    window = [rect(wx - 3, wy - 3, ww + 6, wh + 6, shade(brass, 0.6), r=5),
              rect(wx, wy, ww, wh, vgrad("#101418", "#262c34", wy, wy + wh), r=3)]
    form, code = clues.lock_code(lock)
    digits = [text(clues.digits_text(code), wx, wy, ww, wh, 22, "#ffd36a", True)]
    sock_y, lamp_y = hh - 44, hh - 68
    xs = (-40, 0, 40)
    sockets = []
    for x, (ring, _) in zip(xs, GEM_SOCKETS):
        sockets += [ellipse(x, sock_y, 14, 14, ring, line=shade(ring, 0.45), lw=2),
                    ellipse(x, sock_y, 10, 10, vgrad("#14161c", "#2a2e36", sock_y - 10, sock_y + 10))]

    def lamps(lit):
        out = []
        for i, (x, (ring, _)) in enumerate(zip(xs, GEM_SOCKETS)):
            if i < lit:
                out += [ellipse(x, lamp_y, 9, 9, ring + "50"), ellipse(x, lamp_y, 5, 5, shade(ring, 1.4), line=shade(ring, 0.5))]
            else:
                out.append(ellipse(x, lamp_y, 5, 5, "#3a3028", line="#1a140e", lw=1))
        return [draw(out)]

    flap = [rect(-10, 0, 20, 20, vgrad(shade(brass, 1.25), shade(brass, 0.85), 0, 20), r=4, line=shade(brass, 0.45), lw=1.5),
            line([(-6, 7), (6, 7)], shade(brass, 0.6), 1.2), line([(-6, 13), (6, 13)], shade(brass, 0.6), 1.2)]
    shutter = [rect(-ww / 2, 0, ww, wh, vgrad(shade(brass, 1.15), shade(brass, 0.75), 0, wh), r=3, line=shade(brass, 0.45), lw=1.5)]
    shutter += [line([(-ww / 2 + 3, y), (ww / 2 - 3, y)], shade(brass, 0.55), 1.2) for y in range(6, int(wh), 6)]
    syms = [_art(names("flap"), flap), _art(names("shutter"), shutter), _art(names("gear"), _gear(13)),
            _art(names("code"), digits)]

    def rolled(sym, x, y, f0, f1):
        """Keys of a cover that rolls up into its top edge between frames f0 and f1."""
        return [key(1, [inst(sym, None, x, y)]), key(f0, [inst(sym, None, x, y)], motion=True),
                key(f1, [inst(sym, None, x, y, scaleY=0.06)])]

    (a1, _, e1), (a2, _, e2), (a3, _, e3) = stages
    gear_keys, turn = [key(1, [inst(names("gear"), None, 0, 0)])], 0
    for a, e in ((a1, e1), (a2, e2), (a3, e3)):
        # A turn every six frames of the stage; the next stage goes on from where it stopped.
        frames = list(range(a, e - 1, 6))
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

    def gem(i, start):
        x, item = xs[i], GEM_SOCKETS[i][1]
        ob = "item_ob_%d" % item
        return layer("gem%d" % (i + 1), key(1, []),
                     key(start, [inst(ob, None, x, sock_y - 12, scaleX=0.2, scaleY=0.2, alpha=0.3)], motion=True),
                     key(start + 4, [inst(ob, None, x, sock_y, scaleX=0.38, scaleY=0.38)]))

    glints = layer("glint", key(1, [draw([sparkle(xs[0] - 16, sock_y - 16, 6)])]), key(a1, []),
                   key(e1, [draw([sparkle(xs[1] - 16, sock_y - 16, 6)])]), key(a2, []),
                   key(e2, [draw([sparkle(xs[2] - 16, sock_y - 16, 6)])]), key(a3, []))
    layers = [layer("pad", key(1, [draw([rect(-hw, -hh, w, h)])])),
              layer("body", key(1, [draw(body + window + sockets)])),
              layer("code", key(1, []), key(a3 + 8, [inst(names("code"))])),
              layer("shutter", *rolled(names("shutter"), 0, wy, a3 + 8, e3 - 3)),
              layer("lamps", key(1, lamps(0)), key(a1 + 4, lamps(1)), key(a2 + 4, lamps(2)), key(a3 + 4, lamps(3))),
              gem(0, a1), gem(1, a2), gem(2, a3),
              layer("flap2", *rolled(names("flap"), xs[1], sock_y - 10, a1 + 8, e1 - 2)),
              layer("flap3", *rolled(names("flap"), xs[2], sock_y - 10, a2 + 8, e2 - 2)),
              gear_left, gear_right, glints]
    labels = {e1: "s1", e2: "s2"}
    syms.append(symbol(names("machine"), e3, layers, cls="Symbol121_2273", labels=labels))
    return syms


def class_stages(cls):
    """A staged class's stages (from, unlock, stop), read off its library art:
    its stop frames are its labelled frames after the first and its last frame."""
    s = locks.class_symbol(cls)
    stops = sorted(int(f) for f in s.get("labels", {}) if int(f) > 1) + [s["frames"]]
    out, start = [], 2
    for stop in stops:
        out.append((start, stop - 1, stop))
        start = stop + 1
    return out


@builder("gem_machine")
def gem_machine(room, entry):
    names = room.namer(entry)
    x, y = entry["at"]
    w, h = entry.get("size", [150, 130])
    return gem_machine_symbols(names, entry["code_of"], class_stages("Symbol121_2273"), w, h), inst(names("machine"), entry["name"], x, y)


# ---- Walls -----------------------------------------------------------------------


def brick_joints(color, top=76, bottom=470, course=28, brick=60, width=1.5, frame=(148, 158, 332, 478)):
    """A brick wall's mortar joints drawn as one path, around the door frame:
    the look of the shell's brick pattern in a fraction of the level file."""
    fx0, fy0, fx1, fy1 = frame
    d = []
    for j, y in enumerate(range(top, bottom, course)):
        y1 = min(y + course, bottom)
        if fy0 <= y <= fy1:
            d.append("M 0 %d L %d %d M %d %d L 480 %d" % (y, fx0, y, fx1, y, y))
        else:
            d.append("M 0 %d L 480 %d" % (y, y))
        for x in range(brick // 2 if j % 2 else 0, 480, brick):
            if fx0 <= x <= fx1 and y1 > fy0:
                if y < fy0:
                    d.append("M %d %d L %d %d" % (x, y, x, fy0))
                continue
            d.append("M %d %d L %d %d" % (x, y, x, y1))
    return [path(" ".join(d), None, line=color, lw=width)]


furniture.FURNITURE["brick_joints"] = brick_joints
