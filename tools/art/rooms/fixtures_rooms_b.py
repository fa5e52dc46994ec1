"""Fixtures and clues of rooms 10 to 15.

Room 10: a map of the route on the wall; the path puzzle on the trunk.
Room 12: a wall sconce that the candle lights, throwing the lock's code on the
         plaster (Symbol492_1568: frame 2 is the lit sconce).
Room 13: the gem machine of three stages (Symbol121_2273): ruby, emerald and
         sapphire each run one stage; the last shows the lock's code.
Room 14: the code in two rows of four, as the eight dials stand.
Room 15: a roller shutter with a crank socket (Symbol299copy7_1926, worked at
         room size) and the fuse cabinet whose drawer (Symbol260copy10_2269)
         the fuse drives out.
"""

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, shadow, symbol, text, vgrad
from builder import builder, clue
import clues
import gametables

INK = clues.INK


@clue("code_rows")
def code_rows(spec, x, y):
    """A note with a dial lock's digits in rows, as its dials stand (`per_row` a row)."""
    form, values = clues.lock_code(spec["lock"])
    if form != "digits":
        raise SystemExit("make_rooms: code_rows needs a lock of digit dials, not %s" % spec["lock"])
    per = spec.get("per_row", 4)
    rows = [values[i:i + per] for i in range(0, len(values), per)]
    size = spec.get("size", 22)
    step = size * 1.25
    w = per * step + 26
    h = len(rows) * size * 1.45 + 18
    paper = spec.get("paper", "#fff5b0")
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
    import locks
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
def route_map(spec, x, y):
    """A pinned map of a path puzzle's route: the spots as the puzzle draws
    them, a dashed trail from the red start to the star, an arrow on every leg."""
    pts = _spots(spec["lock"])
    k = spec.get("scale", 0.5)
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
            out.append(polygon(_star(px, py, 10), "#f2cf3a", line="#8a5a10", lw=1.5))
        else:
            out.append(ellipse(px, py, 3.5, 3.5, "#7a3a1a"))
    return out


def _star(x, y, r):
    import math
    pts = []
    for i in range(10):
        k = r if i % 2 == 0 else r * 0.45
        a = math.radians(i * 36 - 90)
        pts.append((x + k * math.cos(a), y + k * math.sin(a)))
    return pts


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
def candle_sconce(room, spec):
    def names(part):
        return room.name(spec["name"], part)
    w, h = spec.get("size", [110, 150])
    x, y = spec["at"]
    return sconce_symbols(names, spec["code_of"], w, h), inst(names("sconce"), spec["name"], x, y)


# ---- Room 15: the crank shutter and the fuse cabinet ---------------------------------

from furniture import WOOD, WOOD_DARK, metal_rect, wood_rect  # noqa: E402
from fixtures import sparkle  # noqa: E402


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
                                                  scaleX=0.8, scaleY=0.8, rotation=8),
                                             draw([sparkle(-30, ny + 14, 6), sparkle(32, ny + 22, 5)])]))
    layers = [layer("pad", key(1, [draw([rect(-hw, -hh, w, h)])])), layer("niche", key(1, [draw(niche)])),
              fuse, slats, layer("box", key(1, [draw(box + socket)])), glint, crank]
    syms.append(symbol(names("shutter"), 19, layers, cls="Symbol299copy7_1926"))
    return syms


@builder("crank_shutter")
def crank_shutter(room, spec):
    def names(part):
        return room.name(spec["name"], part)
    x, y = spec["at"]
    w, h = spec.get("size", [120, 120])
    return shutter_symbols(names, spec["prize"], w, h), inst(names("shutter"), spec["name"], x, y)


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
                   key(9, [inst(gametables.pickup_class(prize), None, 0, -2, scaleX=0.42, scaleY=0.42, rotation=-8),
                           draw([sparkle(-30, -8, 5), sparkle(30, -2, 4)])]))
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
def fuse_cabinet(room, spec):
    def names(part):
        return room.name(spec["name"], part)
    x, y = spec["at"]
    return fuse_cabinet_symbols(names, spec["prize"], spec.get("tint", "#9a6a44")), inst(names("cabinet"), spec["name"], x, y)
