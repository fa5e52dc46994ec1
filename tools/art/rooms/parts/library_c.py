"""Library fittings of the third set: a photo in a gilt frame that comes out
square by square, and the sampler stand whose picture lock of coloured dials
is read from that photo."""

from artkit import draw, ellipse, inst, key, layer, rect, shade, symbol, vgrad
import clues
import timing
import locks
from parts import REQUIRED, part, placed, still

# ---- The mosaic: a photo set in a frame comes out square by square ----------------------------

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


def _tile(name, f, r):
    """A square of the picture as the lock's tile shows frame f: its colour and
    f - 1 white pips, so the colour is never the only cue."""
    import math
    c = clues.TILE_COLOURS[f - 1]
    out = [rect(-r, -r, 2 * r, 2 * r, c, r=r * 0.25, line=shade(c, 0.5), lw=1.5)]
    n = f - 1
    for i in range(n):
        a = 2 * math.pi * i / max(n, 1) - math.pi / 2
        dd = 0 if n == 1 else r * 0.5
        out.append(ellipse(dd * math.cos(a), dd * math.sin(a), r * 0.16, r * 0.16, "#ffffff", line=shade(c, 0.45), lw=1))
    return still(name, out)


@part("mosaic_frame", key=REQUIRED, shows=REQUIRED, clock=REQUIRED, size=[120, 110], drop=0, gilt="#c9a24a",
      scale=1, **{"class": REQUIRED})
def mosaic_frame(room, e):
    """A gilt frame on the wall, its mat bare but for the faint outline of
    the item `key`. Set in, the photo sinks into the mat and comes out again
    square by square as a picture of coloured squares, each with its pips,
    laid out as the dials of the tile lock `shows` stand; then a shine
    sweeps over it (`clock = { class = ... }`, the nested clip that runs to
    the stage's end) and the finished picture stays. `drop` draws the frame
    that far below its own point, where the board zooms about."""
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
    spots = _dial_spots(e["shows"])
    xs, ys = [p[0] for p in spots], [p[1] for p in spots]
    pitch = min(b - a for a, b in zip(sorted(set(xs)), sorted(set(xs))[1:]))
    mat_w, mat_h = w - 20, h - 20
    k = min(mat_w / (max(xs) - min(xs) + pitch), mat_h / (max(ys) - min(ys) + pitch))
    ox, oy = -(max(xs) + min(xs)) / 2 * k, d - (max(ys) + min(ys)) / 2 * k
    r = pitch * 0.45
    gilt = e["gilt"]
    art = [rect(-w / 2, d - h / 2, w, h),
           rect(-w / 2 + 2, d - h / 2 + 3, w, h, "#00000050", r=3),
           rect(-w / 2, d - h / 2, w, h, vgrad(shade(gilt, 1.25), shade(gilt, 0.7), d - h / 2, d + h / 2), r=3,
                line=shade(gilt, 0.4), lw=1.5),
           rect(-w / 2 + 6, d - h / 2 + 6, w - 12, h - 12, None, r=2, line=shade(gilt, 1.4), lw=1),
           rect(-mat_w / 2, d - mat_h / 2, mat_w, mat_h, vgrad("#2a2420", "#1a1614", d - mat_h / 2, d + mat_h / 2),
                line=shade(gilt, 0.5), lw=1)]
    syms = [_tile(n("tile%d" % f), f, r) for f in sorted(set(frames))]
    photo = "item_ob_%d" % e["key"]
    layers = [layer("frame", key(1, [draw(art)])),
              layer("outline", key(1, [inst(photo, None, 0, d, scaleX=0.6, scaleY=0.6, alpha=0.3)]), key(run.start, [])),
              layer("photo", key(1, []),
                    key(run.start, [inst(photo, None, 0, d, scaleX=0.6, scaleY=0.6)], motion=True),
                    key(run.start + 14, [inst(photo, None, 0, d, scaleX=0.5, scaleY=0.5, alpha=0.15)]),
                    key(run.start + 15, []))]
    # The squares come out one after another, in the order of the lock's dials.
    first, lastf = run.start + 12, shown - 2
    for i, ((x, y), f) in enumerate(zip(spots, frames)):
        at = first + (lastf - first) * i // max(1, len(frames) - 1)
        layers.append(layer("sq%d" % (i + 1), key(1, []),
                            key(at, [inst(n("tile%d" % f), None, ox + x * k, oy + y * k, scaleX=k * 0.3, scaleY=k * 0.3)],
                                motion=True),
                            key(at + 3, [inst(n("tile%d" % f), None, ox + x * k, oy + y * k, scaleX=k, scaleY=k)])))
    # The shine: a pale band swept twice across the finished picture.
    band = still(n("band"), [rect(-8, -mat_h / 2, 16, mat_h, "#ffffff40"), rect(-3, -mat_h / 2, 6, mat_h, "#ffffff50")])
    sweep = []
    for f in range(1, last, 3):
        t = ((f - 1) / (last - 1) * 2) % 1.0
        sweep.append(key(f, [inst(n("band"), None, -mat_w / 2 + 8 + (mat_w - 16) * t, d)]))
    sweep.append(key(last, []))
    syms += [band, symbol(n("shine"), last, [layer("band", *sweep)], cls=nested)]
    layers.append(layer("shine", key(1, []), key(shown, [inst(n("shine"), None, 0, 0)]), key(stage["unlock"] + 1, [])))
    board = symbol(n("frame"), tl.frames, layers, cls=e["class"], labels=tl.labels() or None)
    return syms + [board], placed(n("frame"), e)


@part("sampler_stand", lock=REQUIRED, prize=REQUIRED, lock_scale=0.32, drop=0, wood="#5a3722", lock_tint=None,
      lock_style="plate", prize_scale=1.2, scale=1)
def sampler_stand(room, e):
    """A lock of many tiles drawn into a plate (`lock_style`) on two short
    wooden feet, drawn `drop` below its own point, where the board zooms
    about, so that grown it clears the close button. The lock's own solved
    frame shows `prize` lying on the finished tiles."""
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
    keep = [lay["name"] for lay in sym["layers"]]
    prize = room.pickup(e["prize"], lcx, lcy, e["prize_scale"], -10)
    derived = locks.derive(e["lock"], name + "_lock", 2, [prize], base=sym, keep=keep)
    bw, bh = lw * s, lh * s
    top, foot = d - bh / 2 + lcy * s, d + bh / 2 + lcy * s
    wood = e["wood"]
    legs = [rect(x0, foot - 4, 10, 12, vgrad(shade(wood, 1.2), shade(wood, 0.7), foot - 4, foot + 8), r=2,
                 line=shade(wood, 0.5), lw=1) for x0 in (-bw / 2 + 10, bw / 2 - 20)]
    board = symbol(name, 1, [layer("pad", key(1, [draw([rect(-bw / 2, top, bw, bh)])])),
                             layer("stand", key(1, [draw(legs)])),
                             layer("lock", key(1, [inst(name + "_lock", None, 0, d, scaleX=s, scaleY=s)]))],
                   actions={1: "stop"})
    return [derived, board], placed(name, e)
