"""Library fittings of the third set: a photo in a gilt frame that comes out
square by square, the sampler stand whose picture lock of coloured dials is
read from that photo, and the card on the wall that says how a tap steps a
square on."""

import copy
import math

from artkit import draw, ellipse, inst, key, layer, line, rect, shade, symbol, vgrad
from builder import clue
import clues
import timing
import locks
from parts import REQUIRED, part, placed, still

INK = "#2a2018"

# ---- The picture's grid: groups of three, so rows and columns are counted ------------------------

GROUP = 3      # columns and rows come in groups of three, a wider gap between groups
GROUP_GAP = 6  # that gap, in the lock's own units


def _dial_spots(lock):
    """The dials b1, b2, ... of a lock's art in order: (x, y) each, on its frame 1."""
    found = {}
    for lay in locks.class_symbol(lock)["layers"]:
        for k in lay["keyframes"]:
            if k["frame"] == 1:
                for el in k["elements"]:
                    n = el.get("name") or ""
                    if n.startswith("b") and n[1:].isdigit():
                        found[int(n[1:])] = (el.get("x", 0), el.get("y", 0))
    return [found[i] for i in sorted(found)]


def _grid_of(spots):
    """(columns, rows, pitch): the x positions of the fullest row, the y
    positions of the rows, and the step between neighbours in that row."""
    ys = sorted({p[1] for p in spots})
    row = max(ys, key=lambda y: sum(1 for p in spots if p[1] == y))
    xs = sorted({p[0] for p in spots if p[1] == row})
    pitch = min(b - a for a, b in zip(xs, xs[1:]))
    return xs, ys, pitch


def _grouped(spots, gap=GROUP_GAP):
    """The dial spots moved apart by `gap` between groups of three columns and
    of three rows, still centred where they stood: a player counts a row as
    three and three and three. A column off the grid's pitch (the last row's
    pair, standing between two columns) takes the gap of the column left of it."""
    cols, rows, pitch = _grid_of(spots)
    grid_x = [cols[0] + i * pitch for i in range(int(round((cols[-1] - cols[0]) / pitch)) + 1)]
    grid_y = [rows[0] + i * pitch for i in range(int(round((rows[-1] - rows[0]) / pitch)) + 1)]

    def shift(v, grid):
        i = max(0, int(math.floor((v - grid[0]) / pitch + 1e-6)))
        return (i // GROUP) * gap - ((len(grid) - 1) // GROUP) * gap / 2

    return [(x + shift(x, grid_x), y + shift(y, grid_y)) for x, y in spots]


def _group_lines(spots, gap=GROUP_GAP):
    """Where the wider gaps fall once grouped: (x positions, y positions) of
    their middles, and the grouped grid's box (x0, y0, x1, y1) by dial centres."""
    cols, rows, pitch = _grid_of(spots)
    moved = _grouped(spots, gap)
    mx, my = sorted({p[0] for p in moved}), sorted({p[1] for p in moved})

    def middles(orig, new):
        out = []
        n = int(round((orig[-1] - orig[0]) / pitch)) + 1
        for g in range(GROUP, n, GROUP):
            a = new[0] + (g - 1) * pitch + ((g - 1) // GROUP) * gap
            b = new[0] + g * pitch + (g // GROUP) * gap
            out.append((a + b) / 2)
        return out

    return middles(cols, mx), middles(rows, my), (mx[0], my[0], mx[-1], my[-1])


def _tile(name, f, r):
    """A square of the picture as the lock's tile shows frame f: its colour and
    f - 1 white pips, so the colour is never the only cue."""
    c = clues.TILE_COLOURS[f - 1]
    out = [rect(-r, -r, 2 * r, 2 * r, c, r=r * 0.25, line=shade(c, 0.5), lw=1.5)]
    n = f - 1
    for i in range(n):
        a = 2 * math.pi * i / max(n, 1) - math.pi / 2
        dd = 0 if n == 1 else r * 0.5
        out.append(ellipse(dd * math.cos(a), dd * math.sin(a), r * 0.17, r * 0.17, "#ffffff", line=shade(c, 0.45), lw=0.6))
    return still(name, out)


# ---- The mosaic: a photo set in a frame comes out square by square ----------------------------

@part("mosaic_frame", key=REQUIRED, shows=REQUIRED, clock=REQUIRED, size=[120, 110], drop=0, gilt="#c9a24a",
      strip=14, busy="developing...", done=["done: copy it", "on the stand"], scale=1, **{"class": REQUIRED})
def mosaic_frame(room, e):
    """A gilt frame on the wall, its mat bare but for the faint outline of
    the item `key`. Set in, the photo sinks into the mat and comes out again
    square by square as a picture of coloured squares, each with its pips,
    laid out as the dials of the tile lock `shows` stand, in groups of three;
    then a shine sweeps over it (`clock = { class = ... }`, the nested clip
    that runs to the stage's end) and the finished picture stays. While the
    stage keeps input off, a bar in the mat's lower `strip` fills under the
    word `busy`, and on the frame input comes back it gives way to `done`, so
    the player sees how long to wait and when the picture is finished. `drop`
    draws the frame that far below its own point, where the board zooms about."""
    import tables
    n = room.namer(e)
    w, h = e["size"]
    d = e["drop"]
    tl = timing.of(e["class"])
    run = tl.move("stage1")
    stage = tables.class_row(tables.id_of(e["class"]))[1]["stages"][0]
    nested = e["clock"]["class"]
    last = tables.class_row(tables.id_of(nested))[1]["last"]
    shown = stage["unlock"] - last + 1        # the nested clip ends on the frame the stage unlocks
    if shown <= run.start + 20:
        raise SystemExit("make_rooms: s%d: mosaic_frame %r: the shine's clip (%d frames) is longer than the stage"
                         % (room.n, e["name"], last))
    form, frames = clues.lock_code(e["shows"])
    if form != "tiles":
        raise SystemExit("make_rooms: s%d: mosaic_frame needs a lock of colour tiles, not %s" % (room.n, e["shows"]))
    raw = _dial_spots(e["shows"])
    spots = _grouped(raw)
    _, _, pitch = _grid_of(raw)
    gx, gy, (bx0, by0, bx1, by1) = _group_lines(raw)
    mat_w, mat_h = w - 20, h - 20
    strip = e["strip"]
    pic_h = mat_h - strip
    mat_top = d - mat_h / 2
    pic_cy = mat_top + pic_h / 2
    k = min((mat_w - 4) / (bx1 - bx0 + pitch), (pic_h - 4) / (by1 - by0 + pitch))
    ox, oy = -(bx1 + bx0) / 2 * k, pic_cy - (by1 + by0) / 2 * k
    r = pitch * 0.43
    gilt = e["gilt"]
    art = [rect(-w / 2, d - h / 2, w, h),
           rect(-w / 2 + 2, d - h / 2 + 3, w, h, "#00000050", r=3),
           rect(-w / 2, d - h / 2, w, h, vgrad(shade(gilt, 1.25), shade(gilt, 0.7), d - h / 2, d + h / 2), r=3,
                line=shade(gilt, 0.4), lw=1.5),
           rect(-w / 2 + 6, d - h / 2 + 6, w - 12, h - 12, None, r=2, line=shade(gilt, 1.4), lw=1),
           rect(-mat_w / 2, d - mat_h / 2, mat_w, mat_h, vgrad("#2a2420", "#1a1614", d - mat_h / 2, d + mat_h / 2),
                line=shade(gilt, 0.5), lw=1)]
    # The groups of three, as faint gilt rules in the picture's wider gaps.
    guide = shade(gilt, 0.8)
    px0, px1 = ox + (bx0 - pitch / 2) * k, ox + (bx1 + pitch / 2) * k
    py0, py1 = oy + (by0 - pitch / 2) * k, oy + (by1 + pitch / 2) * k
    rules = [line([(ox + x * k, py0), (ox + x * k, py1)], guide, 0.7) for x in gx]
    rules += [line([(px0, oy + y * k), (px1, oy + y * k)], guide, 0.7) for y in gy]
    syms = [_tile(n("tile%d" % f), f, r) for f in sorted(set(frames))]
    photo = "item_ob_%d" % e["key"]
    layers = [layer("frame", key(1, [draw(art)])),
              layer("outline", key(1, [inst(photo, None, 0, d, scaleX=0.6, scaleY=0.6, alpha=0.3)]), key(run.start, [])),
              layer("photo", key(1, []),
                    key(run.start, [inst(photo, None, 0, d, scaleX=0.6, scaleY=0.6)], motion=True),
                    key(run.start + 14, [inst(photo, None, 0, d, scaleX=0.5, scaleY=0.5, alpha=0.15)]),
                    key(run.start + 15, [])),
              layer("rules", key(1, []), key(run.start + 12, [draw(rules)]))]
    # The squares come out one after another, in the order of the lock's dials.
    first, lastf = run.start + 12, shown - 2
    for i, ((x, y), f) in enumerate(zip(spots, frames)):
        at = first + (lastf - first) * i // max(1, len(frames) - 1)
        layers.append(layer("sq%d" % (i + 1), key(1, []),
                            key(at, [inst(n("tile%d" % f), None, ox + x * k, oy + y * k, scaleX=k * 0.3, scaleY=k * 0.3)],
                                motion=True),
                            key(at + 3, [inst(n("tile%d" % f), None, ox + x * k, oy + y * k, scaleX=k, scaleY=k)])))
    # The strip under the picture: a bar filling while input is off, then the word that it is done.
    size = 4.0                     # the frame zooms about four times: 16 px where it is read
    sy0 = mat_top + pic_h
    bar_x0, bar_w, bar_h = -mat_w / 2 + 6, mat_w - 12, 2.6
    bar_y = sy0 + strip - bar_h - 2.5
    track = [rect(bar_x0, bar_y, bar_w, bar_h, "#3a302a", r=1.3, line=shade(gilt, 0.6), lw=0.5)]
    fill = []
    begin, end = run.start, stage["unlock"]
    for f in range(begin, end, 3):
        t = (f - begin) / (end - begin)
        fill.append(key(f, [draw([rect(bar_x0, bar_y, max(0.8, bar_w * t), bar_h, shade(gilt, 1.2), r=1.3)])]))
    paper = "#f1e6c8"
    note_h = strip - 1.5
    done = [rect(-mat_w / 2 + 2, sy0 + 0.5, mat_w - 4, note_h, paper, r=1, line=shade(paper, 0.55), lw=0.5)]
    lh = note_h / len(e["done"])
    for i, t in enumerate(e["done"]):
        done.append(clues.hand(t, -mat_w / 2 + 2, sy0 + 0.5 + i * lh, mat_w - 4, lh, size, INK))
    layers.append(layer("busy", key(1, []),
                        key(begin, [draw(track + [clues.hand(e["busy"], bar_x0, sy0 + 0.5, bar_w, bar_y - sy0 - 0.5,
                                                             size, shade(gilt, 1.3))])]),
                        key(end, [draw(done)])))
    layers.append(layer("bar", key(1, []), *fill, key(end, [])))
    # The shine: a pale band swept twice across the finished picture.
    band = still(n("band"), [rect(-8, -pic_h / 2, 16, pic_h, "#ffffff40"), rect(-3, -pic_h / 2, 6, pic_h, "#ffffff50")])
    sweep = []
    for f in range(1, last, 3):
        t = ((f - 1) / (last - 1) * 2) % 1.0
        sweep.append(key(f, [inst(n("band"), None, -mat_w / 2 + 8 + (mat_w - 16) * t, pic_cy)]))
    sweep.append(key(last, []))
    syms += [band, symbol(n("shine"), last, [layer("band", *sweep)], cls=nested)]
    layers.append(layer("shine", key(1, []), key(shown, [inst(n("shine"), None, 0, 0)]), key(stage["unlock"] + 1, [])))
    board = symbol(n("frame"), tl.frames, layers, cls=e["class"], labels=tl.labels() or None)
    return syms + [board], placed(n("frame"), e)


# ---- The sampler stand: the tile lock on its feet ------------------------------------------------

def _regroup(sym, tile):
    """In the styled lock `sym`, move the dials apart in groups of three as the
    picture shows them, draw each on `tile` (the lock's tile with a pad the
    size of its cell, so a tap anywhere on the cell takes), and lay faint rules
    in the wider gaps under the dials."""
    spots = _dial_spots(sym["class"])
    moved = dict(zip(range(1, len(spots) + 1), _grouped(spots)))
    gx, gy, (bx0, by0, bx1, by1) = _group_lines(spots)
    _, _, pitch = _grid_of(spots)
    dial_symbol = None
    for lay in sym["layers"]:
        for k in lay["keyframes"]:
            for el in k["elements"]:
                nm = el.get("name") or ""
                if nm.startswith("b") and nm[1:].isdigit() and int(nm[1:]) in moved:
                    el["x"], el["y"] = moved[int(nm[1:])]
                    dial_symbol = el["symbol"]
                    el["symbol"] = tile
    x0, x1 = bx0 - pitch / 2 + 1, bx1 + pitch / 2 - 1
    y0, y1 = by0 - pitch / 2 + 1, by1 + pitch / 2 - 1
    rules = [line([(x, y0), (x, y1)], "#e8d9a8", 2.5) for x in gx] + [line([(x0, y), (x1, y)], "#e8d9a8", 2.5) for y in gy]
    at = [i for i, lay in enumerate(sym["layers"]) if lay["name"] == "dials"][0]
    sym["layers"].insert(at, {"name": "rules", "keyframes": [{"frame": 1, "elements": [draw(rules)]}]})
    return dial_symbol, pitch


def _padded(dial_symbol, name, pitch):
    """A copy of the lock's tile symbol named `name` whose every frame holds an
    unpainted pad the size of its cell: the tile takes a tap to its edges."""
    s = copy.deepcopy(locks.library()[dial_symbol])
    s["name"] = name
    pad = rect(-pitch / 2, -pitch / 2, pitch, pitch)
    for lay in s["layers"]:
        for k in lay["keyframes"]:
            k["elements"].insert(0, draw([pad]))
    return s


@part("sampler_stand", lock=REQUIRED, prize=REQUIRED, lock_scale=0.32, drop=0, wood="#5a3722", lock_tint=None,
      lock_style="plate", prize_scale=1.2, tag=None, tag_at=[0, 0], scale=1)
def sampler_stand(room, e):
    """A lock of many tiles drawn into a plate (`lock_style`) on two short
    wooden feet, drawn `drop` below its own point, where the board zooms
    about, so that grown it clears the close button. Its tiles stand in
    groups of three, as the mosaic frame's picture shows them, and each takes
    a tap anywhere on its cell. `tag` (lines in the hand) hangs a paper tag
    at `tag_at` from the plate's lower edge, in the stand's own units, read
    zoomed at 15 px or more: why the tiles may not take a tap yet. The
    lock's own solved frame shows `prize` lying on the finished tiles."""
    name = room.name(e["name"])
    d = e["drop"]
    s = e["lock_scale"]
    sym = locks.styled(e["lock"], name + "_lock", e["lock_style"], e["lock_tint"])
    lw, lh, lcx, lcy = locks.size_of(sym)
    # The restart slip under the tiles grows until its words read at 15 px zoomed.
    zoomed = s * locks.zoom_of(lw * s, lh * s + 8)
    if 15 / (14 * zoomed) > 1:
        sym = locks.styled(e["lock"], name + "_lock", e["lock_style"], e["lock_tint"], 15 / (14 * zoomed))
        lw, lh, lcx, lcy = locks.size_of(sym)
    dial_symbol, pitch = _regroup(sym, name + "_tile")
    tile = _padded(dial_symbol, name + "_tile", pitch)
    keep = [lay["name"] for lay in sym["layers"]]
    prize = room.pickup(e["prize"], lcx, lcy, e["prize_scale"], -10)
    derived = locks.derive(e["lock"], name + "_lock", 2, [prize], base=sym, keep=keep)
    bw, bh = lw * s, lh * s
    top, foot = d - bh / 2 + lcy * s, d + bh / 2 + lcy * s
    wood = e["wood"]
    legs = [rect(x0, foot - 4, 10, 12, vgrad(shade(wood, 1.2), shade(wood, 0.7), foot - 4, foot + 8), r=2,
                 line=shade(wood, 0.5), lw=1) for x0 in (-bw / 2 + 10, bw / 2 - 20)]
    layers = [layer("pad", key(1, [draw([rect(-bw / 2, top, bw, bh)])])),
              layer("stand", key(1, [draw(legs)])),
              layer("lock", key(1, [inst(name + "_lock", None, 0, d, scaleX=s, scaleY=s)]))]
    if e["tag"]:
        size = 15 / locks.zoom_of(bw, bh + 8)
        tx, ty = e["tag_at"]
        layers.append(layer("tag", key(1, [draw(clues.paper_tag(e["tag"], tx, foot + ty, size, slim=True, ink=INK))])))
    board = symbol(name, 1, layers, actions={1: "stop"})
    return [tile, derived, board], placed(name, e)


# ---- The card of taps: how the tiles step on, colour by colour ---------------------------------

@clue("tile_taps")
def tile_taps(entry, x, y):
    """A card on the wall for a tile lock (`lock`): `lines` above, then the
    colours one tap steps a tile through, in the order it steps, each a small
    tile with its pips and under it the taps it takes from grey; then `after`
    (lines saying grey stays as it is, and what a tap too many asks). Only the
    colours the lock's targets use, and those before them, are shown."""
    lock = entry["lock"]
    size = entry.get("size", 14)
    w = entry.get("width", 112)
    top_lines, after = entry.get("lines", []), entry.get("after", [])
    form, frames = clues.lock_code(lock)
    if form != "tiles":
        raise SystemExit("make_rooms: tile_taps needs a lock of colour tiles, not %s" % lock)
    shown = list(range(1, max(frames) + 1))
    lh = size + 5
    chip = min(15.0, (w - 10) / len(shown) - 3)
    step = (w - 10) / len(shown)
    h = (len(top_lines) + len(after)) * lh + chip + lh + 18
    x0, y0 = x - w / 2, y - h / 2
    out = [rect(x0 + 2, y0 + 3, w, h, "#00000038", r=4),
           rect(x0, y0, w, h, vgrad("#fbf6e8", "#e8dcc0", y0, y0 + h), r=4, line="#8a7a5a", lw=1.5)]
    cy = y0 + 7
    for s in top_lines:
        out.append(clues.hand(s, x0 + 4, cy, w - 8, size + 4, size, INK))
        cy += lh
    cy += 2
    for i, f in enumerate(shown):
        cx = x0 + 5 + step * (i + 0.5)
        c = clues.TILE_COLOURS[f - 1]
        out.append(rect(cx - chip / 2, cy, chip, chip, c, r=2.5, line=shade(c, 0.5), lw=1))
        n = f - 1
        for j in range(n):
            a = 2 * math.pi * j / max(n, 1) - math.pi / 2
            dd = 0 if n == 1 else chip * 0.27
            out.append(ellipse(cx + dd * math.cos(a), cy + chip / 2 + dd * math.sin(a), 1.5, 1.5, "#ffffff"))
        if n == 0:  # the nought slashed (under it), so it reads as none and not as the letter O
            mx, my = cx, cy + chip + 1 + lh / 2
            out.append(line([(mx - size * 0.14, my + size * 0.24), (mx + size * 0.14, my - size * 0.24)], INK, 1.3))
        out.append(clues.hand(str(n), cx - step / 2, cy + chip + 1, step, lh, size, INK))
    cy += chip + lh + 5
    for s in after:
        out.append(clues.hand(s, x0 + 4, cy, w - 8, size + 4, size, INK))
        cy += lh
    return out
