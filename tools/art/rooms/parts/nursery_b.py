"""Nursery toys that take a toy or a coin: a shape sorter whose lamp flashes
when its block drops in, a piggy bank that takes two coins, a doll's bed that
a teddy is tucked into under a mobile of stars, and a baby bath that a beach
ball drains; and a ring-stacking toy drawn as a lock's clue."""

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, shadow, symbol, vgrad
from builder import clue
import clues
from fixtures import sparkle, star_points
import furniture
from parts import REQUIRED, part, placed, still
import tables
import timing

INK = clues.INK
RINGS = ["#e0464e", "#f2a23a", "#f2d23a", "#47c26e", "#3f86e0", "#9a5ad8", "#e46aa8", "#4ac0c0", "#8a6a4a"]


def _ghost(item, x, y, k, alpha=0.4, rotation=0):
    """The faint outline of an item where it goes."""
    kw = {"rotation": rotation} if rotation else {}
    return inst("item_ob_%d" % item, None, x, y, scaleX=k, scaleY=k, alpha=alpha, **kw)


def _flash(r):
    """A burst of light: white core, warm rays."""
    return [polygon(star_points(0, 0, r, 8, 0.35), "#fff8d0c0"), ellipse(0, 0, r * 0.45, r * 0.45, "#ffffffe0")]


# ---- A shape sorter whose lamp flashes ---------------------------------------------------

def _rewind_frame(cls):
    """The frame at which a flash clip goes back to its rest: its row's Rewind."""
    _, row = tables.class_row(tables.id_of(cls))
    frames = [f for f, what in row.get("effects", []) if what == "Rewind"]
    if not frames:
        raise SystemExit("make_rooms: class %s never rewinds; a shape_sorter needs a clip that flashes and rests again"
                         % tables.id_of(cls))
    return max(frames)


@part("shape_sorter", **{"class": REQUIRED, "key": REQUIRED, "inner": "m1", "tint": "#f2c94a", "lid": "#3f86e0", "scale": 1})
def shape_sorter(room, e):
    """A wooden shape-sorter cube, 142 x 150, its lid cut with a round, a
    triangular and a square hole; the square one shows the faint outline of
    `key` (the block that goes in). Its inner clip (`inner`, the class's) is
    the flash: the block sinks into its hole, the lamp on the front flashes
    and the cube rests as before, the block inside."""
    n = room.namer(e)
    cls = e["class"]
    last = _rewind_frame(cls)
    tl = timing.of(cls, frames=last)
    wood, lid = e["tint"], e["lid"]
    body = rect(-58, -22, 116, 86, vgrad(shade(wood, 1.15), shade(wood, 0.8), -22, 64), r=8, line=shade(wood, 0.45), lw=2.5)
    top = polygon([(-58, -22), (-40, -52), (58, -52), (58, -22)], vgrad(shade(lid, 1.25), shade(lid, 0.95), -52, -22),
                  line=shade(lid, 0.45), lw=2.5)
    side = polygon([(58, -22), (58, -52), (68, -44), (68, 56), (58, 64)], shade(wood, 0.68), line=shade(wood, 0.4), lw=2)
    holes = [ellipse(-30, -37, 11, 6, "#1a1410", line=shade(lid, 0.5), lw=1.5),
             polygon([(-4, -31), (6, -46), (16, -31)], "#1a1410", line=shade(lid, 0.5), lw=1.5),
             polygon([(26, -30), (32, -46), (54, -46), (50, -30)], "#1a1410", line="#fff3b0", lw=2)]
    # The front's pictures: the shapes it takes, and the lamp that flashes.
    front = [ellipse(-34, 8, 10, 10, "#e0464e", line=shade("#e0464e", 0.5), lw=1.5),
             polygon([(-12, 18), (-2, 0), (8, 18)], "#47c26e", line=shade("#47c26e", 0.5), lw=1.5),
             rect(18, -1, 20, 20, "#e0464e", r=3, line=shade("#e0464e", 0.5), lw=1.5),
             rect(-12, 32, 24, 22, vgrad("#6a5a4a", "#3a3028", 32, 54), r=6, line="#2a2018", lw=1.5),
             ellipse(0, 43, 7, 7, "#5a5048", line="#2a2018", lw=1)]
    art = [rect(-71, -75, 142, 150), ellipse(4, 66, 64, 7, "#00000030"), shadow(body, 3, 4), body, side, top] + holes + front
    ghost = _ghost(e["key"], 40, -46, 0.28, 0.5)
    glint = draw([sparkle(18, -54, 6)])
    # The flash: the block sinks into the square hole, then the lamp and a burst of light.
    block = "item_ob_%d" % e["key"]
    syms = [still(n("flash"), _flash(40)),
            still(n("lamp"), [ellipse(0, 0, 13, 13, "#fff2a060"), ellipse(0, 0, 7, 7, "#fffbe0", line="#c08a20", lw=1)])]
    run = tl.move() if tl.moves else None
    sink = [key(1, [])]
    f2 = 2 if run is None else run.start
    # Half in, the block is only its red top going down the hole.
    sinking = still(n("sinking"), [polygon([(-12, 0), (-8, -8), (10, -8), (8, 0)], "#e0483a", line="#7a1a10", lw=1.5)])
    sink += [key(f2, [inst(block, None, 40, -58, scaleX=0.34, scaleY=0.34)]),
             key(f2 + 1, [inst(n("sinking"), None, 40, -34)]), key(last, [])]
    syms.append(sinking)
    flash = symbol(n("m1"), last, [
        layer("block", *sink),
        layer("lamp", key(1, []), key(f2 + 1, [inst(n("lamp"), None, 0, 43)])),
        layer("flash", key(1, []), key(f2 + 1, [inst(n("flash"), None, 0, 20, scaleX=0.6, scaleY=0.6)]),
              key(last, [inst(n("flash"), None, 0, 10, scaleX=1.4, scaleY=1.4)]))],
        cls=cls)
    sorter = symbol(n("sorter"), 1, [layer("art", key(1, [draw(art), ghost, glint])),
                                      layer("m1", key(1, [inst(n("m1"), e["inner"])]))], actions={1: "stop"})
    return syms + [flash, sorter], placed(n("sorter"), e)


# ---- A ring-stacking toy: a clue ----------------------------------------------------------

@clue("ring_pegs")
def ring_pegs(entry, x, y):
    """A ring-stacking toy on its wooden base, a peg a dial, left to right:
    the rings on a peg are that dial's digit (a bare peg a nought)."""
    form, values = clues.lock_code(entry["lock"])
    if form != "digits":
        raise SystemExit("make_rooms: ring_pegs counts digits, not the code of %s" % entry["lock"])
    step, ring_h = entry.get("step", 30), entry.get("ring", 8)
    tall = (max(values) + 2) * ring_h + 10
    w = len(values) * step + 16
    x0, base_y = x - w / 2, y + tall / 2
    wood = entry.get("wood", "#c8925a")
    out = [ellipse(x, base_y + 9, w / 2 + 4, 5, "#00000030")]
    for i, v in enumerate(values):
        px = x0 + 8 + step / 2 + i * step
        out.append(rect(px - 3, base_y - tall, 6, tall, vgrad(shade(wood, 1.25), shade(wood, 0.8), base_y - tall, base_y),
                        r=3, line=shade(wood, 0.5), lw=1.2))
        out.append(ellipse(px, base_y - tall, 4.5, 4.5, shade(wood, 1.1), line=shade(wood, 0.5), lw=1.2))
        for k in range(v):
            ry = base_y - ring_h * (k + 0.5) - 1
            c = RINGS[(i + k) % len(RINGS)]
            out.append(ellipse(px, ry, step / 2 - 3, ring_h / 2 + 0.5, vgrad(shade(c, 1.3), shade(c, 0.75), ry - ring_h / 2,
                                                                            ry + ring_h / 2), line=shade(c, 0.45), lw=1.2))
    out.append(furniture.wood_rect(x0, base_y - 2, w, 11, wood, r=4))
    return out


# ---- A piggy bank that takes two coins ----------------------------------------------------

def _piggy(pink):
    body = ellipse(0, 0, 54, 40, vgrad(shade(pink, 1.15), shade(pink, 0.82), -40, 40), line=shade(pink, 0.5), lw=2.5)
    return [ellipse(2, 50, 50, 6, "#00000030"),
            rect(-34, 26, 14, 24, vgrad(shade(pink, 0.95), shade(pink, 0.75), 26, 50), r=5, line=shade(pink, 0.5), lw=2),
            rect(20, 26, 14, 24, vgrad(shade(pink, 0.95), shade(pink, 0.75), 26, 50), r=5, line=shade(pink, 0.5), lw=2),
            path("M 52 -6 q 14 -6 10 6 q -4 8 4 10", None, line=shade(pink, 0.55), lw=3),
            body,
            polygon([(-30, -34), (-22, -52), (-12, -36)], shade(pink, 0.95), line=shade(pink, 0.5), lw=2),
            ellipse(-58, 4, 12, 14, vgrad(shade(pink, 1.05), shade(pink, 0.85), -10, 18), line=shade(pink, 0.5), lw=2),
            ellipse(-61, 0, 2.5, 3.5, shade(pink, 0.45)), ellipse(-55, 8, 2.5, 3.5, shade(pink, 0.45)),
            ellipse(-36, -12, 4, 4, "#2a2430"), ellipse(-37, -13, 1.4, 1.4, "#ffffff"),
            rect(-10, -42, 26, 7, "#3a2028", r=3, line=shade(pink, 0.45), lw=1.5)]


def _coin_disc(r=9):
    return [ellipse(0, 0, r, r, vgrad("#ffe89a", "#b8862a", -r, r), line="#6a4a10", lw=1.5),
            ellipse(0, 0, r * 0.6, r * 0.6, None, line="#fff3c0", lw=1)]


@part("piggy_bank", **{"class": REQUIRED, "prize": REQUIRED, "coin": REQUIRED, "pink": "#f4a0b8", "stand": "#b88a5a", "scale": 1})
def piggy_bank(room, e):
    """A piggy bank on a little stool, 150 x 146, the class's own clip. A tag
    on its side has a round window for each of `coin` (the coins it wants, in
    any order); each stage a coin drops into the slot on its back, the pig
    rocks and the next window fills. After the last its belly plug pops and
    `prize` slides out onto the stool."""
    n = room.namer(e)
    tl = timing.of(e["class"])
    coins = e["coin"] if isinstance(e["coin"], list) else [e["coin"]]
    if len(coins) != len(tl.moves):
        raise SystemExit("make_rooms: s%d: piggy_bank: %d coins for the %d stages of %s"
                         % (room.n, len(coins), len(tl.moves), tables.id_of(e["class"])))
    pink, stand = e["pink"], e["stand"]
    stool = [furniture.wood_rect(-60, 48, 120, 14, stand, r=4), furniture.wood_rect(-52, 60, 10, 12, shade(stand, 0.8), r=2),
             furniture.wood_rect(42, 60, 10, 12, shade(stand, 0.8), r=2)]
    pig_y = 0
    syms = [still(n("pig"), _piggy(pink)), still(n("coin"), _coin_disc()),
            still(n("plug"), [ellipse(0, 0, 9, 7, vgrad("#d8a070", "#8a5a30", -7, 7), line="#4a2a10", lw=1.5)])]
    tag_x, tag_y = 6, -2
    windows = len(coins)
    wx = [tag_x - (windows - 1) * 12 + 24 * i for i in range(windows)]
    tag = [rect(tag_x - windows * 12 - 6, tag_y - 14, windows * 24 + 12, 28, vgrad("#fffbe8", "#e8dcc0", tag_y - 14, tag_y + 14),
                r=6, line="#8a6a4a", lw=1.5)]
    tag += [ellipse(x, tag_y, 9, 9, "#3a2a2430", line="#8a6a4a", lw=1.5) for x in wx]
    # The windows fill left to right whichever coin goes in, so they show a plain coin's outline, not one coin each.
    ghosts = [inst(n("coin"), None, x, tag_y, alpha=0.3) for x in wx]
    slot_glint = draw([sparkle(12, -56, 6)])

    def pig_at(f_keys):
        return [key(f, [inst(n("pig"), None, 0, pig_y, **kw)], motion=m) for f, kw, m in f_keys]
    pig_keys = [(1, {}, False)]
    coin_keys, fill_keys = [key(1, [])], [key(1, [])]
    filled = []
    for i, m in enumerate(tl.moves):
        a = m.at
        # The coin drops into the slot over the first fifth; the pig rocks; a window fills.
        coin_keys += [key(m.start, [inst(n("coin"), None, 3, -62)], motion=True),
                      key(a(0.18), [inst(n("coin"), None, 3, -44, scaleX=0.3)]), key(a(0.2), [])]
        pig_keys += [(m.start, {}, False), (a(0.2), {}, True), (a(0.3), {"rotation": -6}, True), (a(0.42), {"rotation": 5}, True),
                     (a(0.54), {"rotation": -3}, True), (a(0.64), {}, False)]
        filled.append(inst(n("coin"), None, wx[i], tag_y))
        fill_keys.append(key(a(0.3), list(filled)))
    last = tl.moves[-1]
    b = last.at
    plug_keys = [key(1, [inst(n("plug"), None, 0, 38)]), key(b(0.66), [inst(n("plug"), None, 0, 38)], motion=True),
                 key(b(0.8), [inst(n("plug"), None, 44, 40, rotation=90)])]
    prize = room.pickup(e["prize"], -6, 56, 0.5, -10)
    layers = [layer("art", key(1, [draw([rect(-75, -72, 150, 146), ellipse(0, 70, 62, 4, "#00000030")] + stool)])),
              layer("pig", *pig_at(pig_keys)),
              layer("prize", key(1, []), key(b(0.72), [prize])),
              layer("tag", key(1, [draw(tag)] + ghosts)),
              layer("filled", *fill_keys),
              layer("plug", *plug_keys),
              layer("coin", *coin_keys),
              layer("glint", key(1, [slot_glint]), key(last.start, []))]
    return syms + [symbol(n("bank"), tl.frames, layers, cls=e["class"], labels=tl.labels())], placed(n("bank"), e)


# ---- A doll's bed with a mobile of stars ---------------------------------------------------

def _quilt(w, h, colour):
    out = [rect(-w / 2, 0, w, h, vgrad(shade(colour, 1.15), shade(colour, 0.85), 0, h), r=8, line=shade(colour, 0.5), lw=2)]
    for i in range(1, 4):
        x = -w / 2 + w * i / 4
        out.append(line([(x, 4), (x, h - 4)], shade(colour, 0.75), 1.5))
    out.append(line([(-w / 2 + 4, h / 2), (w / 2 - 4, h / 2)], shade(colour, 0.75), 1.5))
    out += [ellipse(-w / 2 + w * (i + 0.5) / 4, h * 0.25 + (h / 2) * (j), 3, 3, "#ffffffa0") for i in range(4) for j in (0, 1)]
    return out


def _star_string(count, length, colour, step=14):
    """A string of a mobile, hanging from (0, 0), its stars along it from the bottom up."""
    out = [line([(0, 0), (0, length)], "#6a5a4a", 1.5)]
    for k in range(count):
        y = length - 6 - k * step
        out.append(polygon(star_points(0, y, 7.5, 5, 0.45), vgrad("#fff6b0", colour, y - 8, y + 8), line=shade(colour, 0.5), lw=1))
    if count == 0:
        out.append(ellipse(0, length, 2.5, 2.5, "#6a5a4a"))
    return out


@part("doll_bed", **{"class": REQUIRED, "shows": REQUIRED, "key": REQUIRED, "wood": "#e8d2b8", "quilt": "#8ab0e0",
                     "stars": "#f2c23a", "scale": 1})
def doll_bed(room, e):
    """A doll's bed, 160 x 170, the class's own clip, under a mobile wound up
    on its arm. Its quilt is m1: a tap turns it back on the pillow, where the
    faint outline of `key` (the toy that sleeps there) lies. Tucked in, the
    toy lies down, the quilt comes up and the mobile lets down its strings and
    turns: one string for each dial of lock `shows`, left to right, with as
    many stars as that dial's digit."""
    n = room.namer(e)
    tl = timing.of(e["class"])
    turn_back, tuck = tl.move("stage1"), tl.move("stage2")
    _, digits = clues.lock_code(e["shows"])
    wood, quilt = e["wood"], e["quilt"]
    bx0, bx1, mattress_y = -62, 62, 34
    bed = [ellipse(0, 78, 66, 4, "#00000030"),
           furniture.wood_rect(-70, 0, 14, 84, wood, r=5), furniture.wood_rect(56, 22, 14, 62, wood, r=5),
           path("M -70 4 Q -63 -12 -56 4 Z", shade(wood, 1.1), line=shade(wood, 0.5), lw=1.5),
           furniture.wood_rect(bx0 + 6, mattress_y + 18, bx1 - bx0 - 12, 14, shade(wood, 0.9), r=3),
           rect(bx0 + 6, mattress_y, bx1 - bx0 - 12, 20, vgrad("#fbf8f0", "#ddd6c8", mattress_y, mattress_y + 20), r=6,
                line="#a8a090", lw=1.5),
           ellipse(-36, mattress_y - 2, 20, 10, vgrad("#ffffff", "#e0dcd4", mattress_y - 12, mattress_y + 8), line="#a8a090",
                   lw=1.5)]
    # The mobile's arm rises from the head board; the strings hang from its bar.
    bar_x, bar_y = 10, -78
    arm = [line([(-63, 0), (-63, bar_y)], shade(wood, 0.6), 4), line([(-63, bar_y), (bar_x, bar_y)], shade(wood, 0.6), 4)]
    gap = 22
    offsets = [(i - (len(digits) - 1) / 2) * gap for i in range(len(digits))]
    bar = [rect(offsets[0] - 12, -6, offsets[-1] - offsets[0] + 24, 8, vgrad("#f6e0a0", "#c8a050", -6, 2), r=4,
                line="#7a5a20", lw=1.5)]
    step = 14
    hang = 16 + step * max(max(digits), 1)
    strings = [still(n("string%d" % (i + 1)), _star_string(v, hang, e["stars"], step)) for i, v in enumerate(digits)]
    mobile = symbol(n("mobile"), 1, [layer("strings", key(1, [inst(n("string%d" % (i + 1)), None, x, 0)
                                                             for i, x in enumerate(offsets)])),
                                     layer("bar", key(1, [draw(bar)]))], actions={1: "stop"})
    syms = strings + [mobile, still(n("quilt"), _quilt(bx1 - bx0 - 10, 34, quilt)),
                      symbol(n("toy"), 1, [layer("art", key(1, [inst("item_ob_%d" % e["key"], None, 0, 0, scaleX=0.5,
                                                                     scaleY=0.5)]))], actions={1: "stop"})]
    # m1, what takes the tap: the quilt drawn up over the pillow, the whole of it.
    m1 = symbol(n("m1"), 1, [layer("art", key(1, [draw([rect(-62, -22, 124, 80)]),
                                                   inst(n("quilt"), None, 0, 0, scaleY=1.55)]))], actions={1: "stop"})
    syms.append(m1)
    qx, qy = 0, mattress_y - 16
    t = tuck.at
    back = {"x": qx + 4, "y": mattress_y + 12, "scaleY": 0.5}
    quilt_keys = [key(1, [inst(n("m1"), "m1", qx, qy)]),
                  key(turn_back.start, [inst(n("quilt"), None, qx, qy, scaleY=1.55)], motion=True),
                  key(turn_back.end, [inst(n("quilt"), None, **back)]),
                  key(t(0.15), [inst(n("quilt"), None, **back)], motion=True),
                  key(t(0.3), [inst(n("quilt"), None, qx + 10, mattress_y - 4, scaleX=0.86, scaleY=0.95)])]
    head = (-34, mattress_y - 10)
    toy_keys = [key(1, []), key(tuck.start, [inst(n("toy"), None, -20, -30, alpha=0.3)], motion=True),
                key(t(0.15), [inst(n("toy"), None, head[0], head[1], rotation=-70)])]
    outline = layer("outline", key(1, []), key(turn_back.end, [_ghost(e["key"], head[0], head[1], 0.42, 0.35, -70)]),
                    key(tuck.start, []))

    # The strings come down from the bar and the mobile turns one way and back, then hangs still.
    def mob(**kw):
        return [inst(n("mobile"), None, bar_x, bar_y, **kw)]
    wound = [inst(n("mobile_bar"), None, bar_x, bar_y)]
    syms.append(still(n("mobile_bar"), bar))
    spin = [key(1, wound), key(t(0.3), mob(scaleY=0.08), motion=True), key(t(0.5), mob(), motion=True),
            key(t(0.62), mob(scaleX=-0.3), motion=True), key(t(0.76), mob(scaleX=-1), motion=True),
            key(t(0.9), mob(scaleX=-0.2), motion=True), key(tuck.end, mob())]
    layers = [layer("pad", key(1, [draw([rect(-80, -88, 160, 170)])])),
              layer("bed", key(1, [draw(bed + arm)])),
              outline,
              layer("toy", *toy_keys),
              layer("quilt", *quilt_keys),
              layer("mobile", *spin),
              layer("glint", key(1, [draw([sparkle(40, mattress_y - 8, 7)])]), key(turn_back.start, []))]
    return syms + [symbol(n("bed"), tl.frames, layers, cls=e["class"], labels=tl.labels())], placed(n("bed"), e)


# ---- A baby bath that a beach ball drains ---------------------------------------------------

def _duck(x, y, s=1.0):
    body = "#f2c23a"
    return [ellipse(x, y, 9 * s, 6.5 * s, vgrad("#ffe070", body, y - 7 * s, y + 7 * s), line="#8a6010", lw=1.2),
            ellipse(x - 6 * s, y - 6 * s, 5 * s, 5 * s, "#ffe070", line="#8a6010", lw=1.2),
            polygon([(x - 11 * s, y - 7 * s), (x - 16 * s, y - 5 * s), (x - 11 * s, y - 4 * s)], "#f08a2a"),
            ellipse(x - 7 * s, y - 7 * s, 1.2 * s, 1.2 * s, "#2a2430")]


@part("baby_bath", **{"class": REQUIRED, "shows": REQUIRED, "key": REQUIRED, "size": [210, 136], "tub": "#f6f2ea",
                      "water": "#7cc4e8", "scale": 1})
def baby_bath(room, e):
    """A baby bath on its stand, worked at room size, the class's own clip.
    It is full to the brim with foam; a cup on a lever at its rim shows the
    faint outline of `key` (the ball that drains it). Over the class's
    movement the ball drops into the cup, the lever lifts the plug, the water
    and the foam run out down the pipe into the bucket, and the bath's floor
    shows its duck tiles: a tile for each dial of lock `shows`, left to right,
    with as many ducks as that dial's digit."""
    n = room.namer(e)
    tl = timing.of(e["class"])
    run = tl.move()
    a = run.at
    w, h = e["size"]
    hw, hh = w / 2, h / 2
    tub, water = e["tub"], e["water"]
    _, digits = clues.lock_code(e["shows"])
    rim_y, floor_y = -hh + 26, 12
    bath_d = "M %g %g L %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (
        -hw + 8, rim_y, hw - 30, rim_y, hw - 36, floor_y + 14, hw - 52, floor_y + 16, -hw + 32, floor_y + 16,
        -hw + 14, floor_y + 14, -hw + 8, rim_y)
    inner_d = "M %g %g L %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (
        -hw + 18, rim_y + 6, hw - 40, rim_y + 6, hw - 45, floor_y + 4, hw - 58, floor_y + 6, -hw + 38, floor_y + 6,
        -hw + 23, floor_y + 4, -hw + 18, rim_y + 6)
    legs = [line([(-hw + 30, floor_y + 14), (-hw + 16, hh - 4)], "#8a8c96", 5),
            line([(hw - 50, floor_y + 14), (hw - 36, hh - 4)], "#8a8c96", 5),
            line([(-hw + 22, hh - 22), (hw - 42, hh - 22)], "#8a8c96", 4)]
    # The tiles of the floor, each with its ducks; the waste pipe and the bucket.
    tiles = []
    cols = len(digits)
    tx0 = -hw + 27
    tile_w = (hw - 48 - tx0) / cols
    for i, v in enumerate(digits):
        x = tx0 + i * tile_w
        tiles.append(rect(x + 2, rim_y + 10, tile_w - 4, floor_y - rim_y - 6, "#e8f4fa", r=4, line="#9ac0d0", lw=1.5))
        for k in range(v):
            tiles += _duck(x + tile_w / 2 + 3, rim_y + 22 + k * 17, 1.05)
    pipe = [line([(hw - 58, floor_y + 14), (hw - 58, floor_y + 30), (hw - 24, floor_y + 30), (hw - 24, floor_y + 40)],
                 "#9aa0aa", 6),
            path("M %g %g L %g %g L %g %g L %g %g Z" % (hw - 40, floor_y + 40, hw - 8, floor_y + 40, hw - 12, hh - 4,
                                                        hw - 36, hh - 4), vgrad("#e0464e", "#a02a30", floor_y + 40, hh),
                 line="#6a1a1a", lw=1.5)]
    cup_x, cup_y = hw - 22, rim_y - 16
    lever = still(n("lever"), [line([(0, 0), (-12, 15)], "#8a8c96", 4),
                               path("M -18 -14 Q 0 6 18 -14", None, line="#6a6e7a", lw=3),
                               ellipse(0, 0, 4, 4, "#6a6e7a")])
    foam = still(n("foam"), [path(inner_d, vgrad(shade(water, 1.1), shade(water, 0.85), rim_y, floor_y), line=None)] +
                 [ellipse(-hw + 28 + i * 14, rim_y + 6 + (i % 3) * 3, 11, 8, "#ffffffe8", line="#c8e0ee", lw=1)
                  for i in range(int((w - 70) / 14))] +
                 [ellipse(-hw + 36 + i * 19, rim_y + 18 + (i % 2) * 8, 9, 7, "#ffffffd0") for i in range(int((w - 90) / 19))])
    ball = "item_ob_%d" % e["key"]
    drops = still(n("drops"), [ellipse(0, 0, 3, 5, "#7cc4e8c0"), ellipse(6, 10, 3, 5, "#7cc4e8c0"), ellipse(-4, 20, 3, 5, "#7cc4e8c0")])
    syms = [lever, foam, drops]
    art = [rect(-hw, -hh, w, h), ellipse(-10, hh - 2, hw - 20, 5, "#00000030")] + legs + pipe + \
          [path(bath_d, vgrad(shade(tub, 1.05), shade(tub, 0.82), rim_y, floor_y + 16), line=shade(tub, 0.5), lw=2.5),
           path(inner_d, "#dceef6", line=shade(tub, 0.6), lw=1.5)] + tiles
    plug_chain = [line([(hw - 58, floor_y + 4), (hw - 50, rim_y + 4)], "#8a8c96", 1.5)]
    layers = [layer("pad", key(1, [draw([rect(-hw, -hh, w, h)])])),
              layer("bath", key(1, [draw(art)])),
              layer("water", key(1, [inst(n("foam"), None, 0, 0)]),
                    key(a(0.22), [inst(n("foam"), None, 0, 0)], motion=True),
                    key(a(0.9), [inst(n("foam"), None, 0, floor_y - 2, scaleY=0.04, alpha=0.2)]), key(run.end, [])),
              layer("chain", key(1, [draw(plug_chain)])),
              layer("pour", key(1, []), key(a(0.22), [inst(n("drops"), None, hw - 24, floor_y + 44)]),
                    *[key(f, [inst(n("drops"), None, hw - 24, floor_y + 44 + (f % 3) * 3)]) for f in range(a(0.25), a(0.88), 3)],
                    key(a(0.9), [])),
              layer("lever", key(1, [inst(n("lever"), None, cup_x, cup_y)]),
                    key(a(0.12), [inst(n("lever"), None, cup_x, cup_y)], motion=True),
                    key(a(0.2), [inst(n("lever"), None, cup_x, cup_y + 8, rotation=-14)])),
              layer("ball", key(1, [_ghost(e["key"], cup_x, cup_y - 14, 0.36, 0.4)]),
                    key(run.start, [inst(ball, None, cup_x - 8, cup_y - 34, scaleX=0.4, scaleY=0.4)], motion=True),
                    key(a(0.12), [inst(ball, None, cup_x, cup_y - 16, scaleX=0.4, scaleY=0.4)], motion=True),
                    key(a(0.2), [inst(ball, None, cup_x, cup_y - 8, scaleX=0.4, scaleY=0.4)])),
              layer("glint", key(1, [draw([sparkle(cup_x + 18, cup_y - 26, 6)])]), key(run.start, []))]
    return syms + [symbol(n("bath"), tl.frames, layers, cls=e["class"])], placed(n("bath"), e)


# ---- A toy box whose lid is a puzzle of turning dials ---------------------------------------

@part("arrow_box", **{"lock": REQUIRED, "prize": REQUIRED, "size": [140, 120], "tint": "#d87a9a", "lock_at": [0, -6],
                     "scale": 1})
def arrow_box(room, e):
    """A toy box whose lid is the dial puzzle `lock` (a class whose own second
    frame shows it solved); solved, the lid lifts on `prize`. The puzzle's
    dials keep their drawn angles and their names; the degrees written under
    them are left off, since the ticks round each dial show its stops, so
    the lid shows the player no small print."""
    import copy
    import fixtures
    import locks
    name = room.name(e["name"])
    w, h = e["size"]
    base = copy.deepcopy(locks.class_symbol(e["lock"]))
    base["name"] = name + "_face"
    for lay in base["layers"]:
        for k in lay["keyframes"]:
            for el in k["elements"]:
                if "draw" in el:
                    el["draw"] = [p for p in el["draw"] if p.get("type") != "text"]
    lw, lh, _, _ = locks.size_of(base)
    s = round(min(w * 0.8 / lw, h * 0.8 / lh), 3)
    lx, ly = e["lock_at"]
    inv = round(1 / s, 4)
    ix, iy = fixtures.inside_point("box", w, h)
    contents = [room.pickup(e["prize"], ix, iy, 0.42, -12)]
    reveal = fixtures.opening_symbol(name + "_open", "box", w, h, e["tint"], 1, 12, contents=contents)
    shut = fixtures.still_symbol(name + "_shut", "box", w, h, e["tint"])
    derived = locks.derive(e["lock"], name + "_lock", 2,
                           [inst(name + "_open", None, -lx * inv, -ly * inv, scaleX=inv, scaleY=inv)], base=base)
    derived["layers"].insert(0, {"name": "fixture", "keyframes": [
        {"frame": 1, "elements": [inst(name + "_shut", None, -lx * inv, -ly * inv, scaleX=inv, scaleY=inv)]},
        {"frame": 2, "elements": []}]})
    board = symbol(name, 1, [layer("pad", key(1, [draw([fixtures.pad(w, h)])])),
                             layer("lock", key(1, [inst(name + "_lock", None, lx, ly, scaleX=s, scaleY=s)]))],
                   actions={1: "stop"})
    return reveal + shut + [derived, board], placed(name, e)
