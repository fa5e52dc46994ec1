"""More of the greenhouse's machines: a garden balance whose beam lifts a
flap when a pot weighs down its pan, a cold frame whose glass a handwheel
winds up, and a tulip stand that turns a little water wheel.

Each is the clip of the class it shows: its movements sit at fractions of
that class's stages (timing.py), never at frame numbers of its own."""

import math

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, symbol, vgrad
import clues
import furniture
from parts import REQUIRED, part, placed, still
import timing

INK = clues.INK
BRICK = "#a0583a"


def _ghost(item, x, y, s, rotation=0):
    """Where an item goes: its own picture, faint."""
    kw = {"rotation": rotation} if rotation else {}
    return inst("item_ob_%d" % item, None, x, y, scaleX=s, scaleY=s, alpha=0.3, **kw)


def _bricks(x, y, w, h, colour=BRICK, course=12):
    """A patch of brickwork, its joints pale mortar."""
    out = [rect(x, y, w, h, vgrad(shade(colour, 1.08), shade(colour, 0.86), y, y + h), line=shade(colour, 0.5), lw=1.2)]
    d = []
    row = 0
    yy = y + course
    while yy < y + h:
        d.append("M %g %g L %g %g" % (x, yy, x + w, yy))
        yy += course
    yy = y
    while yy < y + h:
        off = 0 if row % 2 == 0 else 12
        xx = x + off + 24
        while xx < x + w:
            d.append("M %g %g L %g %g" % (xx, yy, xx, min(y + h, yy + course)))
            xx += 24
        yy += course
        row += 1
    out.append(path(" ".join(d), None, line="#e8d8c0a0", lw=1))
    return out


# ---- A garden balance whose beam lifts a flap ------------------------------------------------

POT_SEAT = 19    # the pot's place below the pan's hook: its foot in the pan's bowl


@part("pot_balance", **{"class": REQUIRED, "key": REQUIRED, "prize": REQUIRED, "scale": 1, "tilt": 14})
def pot_balance(room, e):
    """A garden balance by a brick pier, 200 x 170, the class's own clip. Its
    left pan shows the outline of `key`; the right arm's tip rests under the
    wooden flap of a niche in the pier. Set on the pan, the pot weighs it
    down, the beam tips `tilt` degrees, its tip lifts the flap and `prize`
    shows in the niche, high in its back corner, clear of the lifted tip."""
    n = room.namer(e)
    tl = timing.of(e["class"])
    run = tl.move("stage1")
    px, py, arm = -30.0, -4.0, 58.0            # the beam's pivot and half length
    iron, wood = "#4a5a52", "#8a6a44"
    art = [rect(-100, -85, 200, 170),
           ellipse(-30, 78, 60, 5, "#00000030"),
           # the pier with its niche
           ] + _bricks(34, -64, 62, 142) + [
           rect(42, -52, 46, 48, vgrad("#2a2018", "#3e3024", -52, -4), line="#1a120a", lw=1.5),
           rect(40, -4, 50, 6, "#c8b8a0", line="#6a5a48", lw=1),
           # the balance's stand: a foot and a post up to the pivot
           rect(-58, 70, 56, 10, vgrad(shade(iron, 1.2), shade(iron, 0.7), 70, 80), r=3, line=shade(iron, 0.45), lw=1.2),
           rect(-34, py, 8, 76, vgrad(shade(iron, 1.3), shade(iron, 0.75), py, 72), line=shade(iron, 0.45), lw=1.2)]
    beam = still(n("beam"), [rect(-arm, -4, 2 * arm + 30, 8, vgrad(shade(iron, 1.35), shade(iron, 0.7), -4, 4), r=3,
                                  line=shade(iron, 0.4), lw=1.2),
                             ellipse(0, 0, 6, 6, "#c8a24a", line="#5a4010", lw=1),
                             ellipse(-arm, 0, 3, 3, "#22242a")])
    # the pan hangs by three chains from the beam's left end; (0, 0) is the hook
    pan_prims = [line([(0, 0), (-28, 34)], "#6a6e74", 1.2), line([(0, 0), (28, 34)], "#6a6e74", 1.2),
                 line([(0, 0), (0, 34)], "#6a6e74", 1.2),
                 path("M -34 34 Q 0 52 34 34 Z", vgrad("#d8b060", "#8a6420", 34, 46), line="#5a4010", lw=1.5)]
    pan = still(n("pan"), pan_prims)
    flap = still(n("flap"), [rect(-25, 0, 50, 50, vgrad(shade(wood, 1.15), shade(wood, 0.8), 0, 54), r=2,
                                  line=shade(wood, 0.45), lw=1.5),
                             line([(-20, 18), (20, 18)], shade(wood, 0.65), 1),
                             line([(-20, 36), (20, 36)], shade(wood, 0.65), 1),
                             rect(-8, 44, 16, 6, "#3a3c40", r=1)])
    hinge = (65, -54)

    def tilt_at(f):
        if f < run.start:
            return 0.0
        return -e["tilt"] * min(1.0, (f - run.start) / max(1, run.at(0.7) - run.start))

    def hook(t):
        a = math.radians(t)
        return px - arm * math.cos(a), py - arm * math.sin(a)

    beam_keys, pan_keys, pot_keys, flap_keys = [], [], [], []
    frames = [1] + list(range(run.start, run.end + 1))
    for f in frames:
        t = tilt_at(f)
        hx, hy = hook(t)
        beam_keys.append(key(f, [inst(n("beam"), None, px, py, rotation=round(t, 2))]))
        pan_keys.append(key(f, [inst(n("pan"), None, round(hx, 2), round(hy, 2))]))
        if f == 1:
            pot_keys.append(key(f, [_ghost(e["key"], hx, hy + POT_SEAT, 0.7)]))
        else:
            drop = max(0.0, 1 - (f - run.start) / 3.0) * 16
            pot_keys.append(key(f, [inst("item_ob_%d" % e["key"], None, round(hx, 2), round(hy + POT_SEAT - drop, 2),
                                         scaleX=0.7, scaleY=0.7)]))
        lift = -t / e["tilt"]
        flap_keys.append(key(f, [inst(n("flap"), None, hinge[0], hinge[1], scaleY=round(1 - 1.25 * lift, 3))]))
    layers = [layer("art", key(1, [draw(art)])),
              layer("prize", key(1, []), key(run.at(0.5), [room.pickup(e["prize"], 70, -35, 0.55, -10)])),
              layer("flap", *flap_keys), layer("beam", *beam_keys), layer("pan", *pan_keys), layer("pot", *pot_keys)]
    return [beam, pan, flap, symbol(n("balance"), tl.frames, layers, cls=e["class"])], placed(n("balance"), e)


# ---- A potting-shed hatch wound up by a handwheel ---------------------------------------------

@part("wheel_hatch", **{"class": REQUIRED, "key": REQUIRED, "prize": REQUIRED, "scale": 1, "inner": "m1",
                        "wood": "#7a5a3a", "iron": "#3f4a48"})
def wheel_hatch(room, e):
    """A timber hatch in a potting shed's wall, 180 x 170: a slatted panel
    that slides up in its frame, a toothed rack down its right edge and, by
    it, a bare square spindle with the outline of `key` and a lift arrow.
    The board's `inner` is the class's clip: `key` goes on the spindle and
    turns, round after round, the whole way; the panel climbs its rack and
    `prize` hangs on its hook behind."""
    n = room.namer(e)
    tl = timing.of(e["class"])
    run = tl.move("stage1")
    wood, iron = e["wood"], e["iron"]
    ox, oy, ow, oh = -82, -64, 108, 122          # the opening behind the panel
    sx, sy = 58, 6                               # the spindle
    art = [rect(-90, -85, 180, 170),
           furniture.wood_rect(-90, -80, 180, 160, shade(wood, 0.85), r=4),
           rect(ox, oy, ow, oh, vgrad("#1e1812", "#322820", oy, oy + oh), line="#120c08", lw=1.5),
           # a hook in the dark, low in the opening, what the key hangs on: the
           # key shows whole only once the panel has climbed past it
           path("M %g %g q 0 8 -5 8" % (ox + ow / 2, oy + 50), None, line="#8a8c90", lw=2),
           # the spindle's iron plate and the lift arrow on it
           rect(sx - 24, -60, 48, 136, vgrad(shade(iron, 1.3), shade(iron, 0.75), -60, 76), r=5, line=shade(iron, 0.4),
                lw=1.5),
           polygon([(sx, -54), (sx - 10, -38), (sx - 4, -38), (sx - 4, -24), (sx + 4, -24), (sx + 4, -38),
                    (sx + 10, -38)], "#f4e27a", line="#6a5a10", lw=1),
           ellipse(sx, sy, 9, 9, "#22242a", line="#0e0f12", lw=1), rect(sx - 4, sy - 4, 8, 8, "#8a8c90")]
    for y in (-54, 70):
        art.append(ellipse(sx - 16, y, 2.2, 2.2, "#c8ccd0", line="#2a2c30", lw=0.6))
        art.append(ellipse(sx + 16, y, 2.2, 2.2, "#c8ccd0", line="#2a2c30", lw=0.6))
    slats = [rect(0, 0, ow, oh, vgrad(shade(wood, 1.2), shade(wood, 0.9), 0, oh), line=shade(wood, 0.45), lw=1.5)]
    slats += [line([(3, y), (ow - 3, y)], shade(wood, 0.6), 1.2) for y in range(15, oh, 15)]
    slats += [rect(ow - 2, 0, 10, oh, "#5a5e62", line="#2a2c30", lw=1)]
    slats += [rect(ow + 6, y, 5, 5, "#5a5e62") for y in range(4, oh - 4, 10)]
    slats += [rect(ow / 2 - 12, oh - 14, 24, 7, "#3a3c40", r=2)]
    panel = still(n("panel"), slats)
    syms = [panel]
    fit = run.at(0.08)
    spin_from, spin_to = run.at(0.1), run.at(0.92)
    rise_from, rise_to = run.at(0.14), run.at(0.88)
    wheel = [key(1, [_ghost(e["key"], sx, sy, 0.9)]),
             key(run.start, [inst("item_ob_%d" % e["key"], None, sx + 40, sy - 40, scaleX=0.9, scaleY=0.9, alpha=0.4)],
                 motion=True),
             key(fit, [inst("item_ob_%d" % e["key"], None, sx, sy, scaleX=0.9, scaleY=0.9)])]
    # the wheel turns a sixth of a round every two frames, so it is seen turning the whole way
    for i, f in enumerate(range(spin_from, spin_to, 2)):
        wheel.append(key(f, [inst("item_ob_%d" % e["key"], None, sx, sy, scaleX=0.9, scaleY=0.9, rotation=(i * 60) % 360)]))
    wheel.append(key(spin_to, [inst("item_ob_%d" % e["key"], None, sx, sy, scaleX=0.9, scaleY=0.9)]))
    slide = [key(1, [inst(n("panel"), None, ox, oy)]), key(rise_from, [inst(n("panel"), None, ox, oy)], motion=True),
             key(rise_to, [inst(n("panel"), None, ox, oy, scaleY=0.1)])]
    layers = [layer("prize", key(1, []), key(run.at(0.4), [room.pickup(e["prize"], ox + ow / 2 - 2, oy + 74, 0.7, 80)])),
              layer("panel", *slide), layer("wheel", *wheel)]
    m1 = symbol(n("m1"), tl.frames, layers, cls=e["class"])
    board = symbol(n("hatch"), 1, [layer("art", key(1, [draw(art)])), layer("m1", key(1, [inst(n("m1"), e["inner"])]))],
                   actions={1: "stop"})
    return syms + [m1, board], placed(n("hatch"), e)


# ---- A toy windmill that two tulips set turning ------------------------------------------------

def _planter(x, base, rim, w=40):
    """A little wooden planter, its rim painted `rim`: which tulip it takes."""
    return [furniture.wood_rect(x - w / 2, base - 22, w, 22, "#8a6a44", r=2),
            rect(x - w / 2 - 2, base - 26, w + 4, 6, rim, r=2, line=shade(rim, 0.5), lw=1),
            ellipse(x, base - 22, w * 0.42, 2.5, "#3a2818")]


def _sails(n, length=62, cloth="#f4eee0", wood="#7a5a3a"):
    """The windmill's four sails about their hub at (0, 0)."""
    out = []
    for k in range(4):
        a = math.radians(k * 90 + 45)
        ca, sa = math.cos(a), math.sin(a)
        tip = (length * ca, length * sa)
        # the sail: a lattice cloth beside its stock
        px, py = -sa * 12, ca * 12
        out += [polygon([(ca * 12, sa * 12), tip, (tip[0] + px, tip[1] + py), (ca * 12 + px, sa * 12 + py)], cloth,
                        line=shade(cloth, 0.55), lw=1),
                line([(ca * 30 + px * 0.1, sa * 30 + py * 0.1), (ca * 30 + px, sa * 30 + py)], shade(cloth, 0.6), 0.8),
                line([(ca * 46 + px * 0.1, sa * 46 + py * 0.1), (ca * 46 + px, sa * 46 + py)], shade(cloth, 0.6), 0.8),
                line([(0, 0), tip], wood, 3)]
    out.append(ellipse(0, 0, 6, 6, "#3a2a1a", line="#1a120a", lw=1))
    return still(n, out)


@part("tulip_windmill", **{"class": REQUIRED, "sails": REQUIRED, "key": REQUIRED,
                           "prize": REQUIRED, "scale": 1, "inner": "m1", "first_rim": "#d8383a",
                           "second_rim": "#e8c020"})
def tulip_windmill(room, e):
    """A toy windmill on a bench of two planters, 200 x 180. The left
    planter's rim is red and shows the outline of `first`, the first of
    `key`'s two items; the right one,
    its rim yellow, is shut by a lid. The board's `inner` is the class's
    two-stage clip: `first` is planted and the lid lifts off the second
    planter, now showing `second`'s outline; `second` planted, the sails
    start turning and keep turning (`sails`, the nested clip that runs to
    the stage's end; `sails = { class = ... }`), and the mill's door swings open on `prize`."""
    import tables
    n = room.namer(e)
    if len(e["key"]) != 2:
        raise SystemExit("make_rooms: s%d: tulip_windmill %r: key names the two tulips, first and second"
                         % (room.n, e["name"]))
    first, second = e["key"]
    tl = timing.of(e["class"])
    one, two = tl.move("stage1"), tl.move("stage2")
    nested = e["sails"]["class"]
    last = tables.class_row(tables.id_of(nested))[1]["last"]
    shown = two.end - last - 1                  # the frame that shows the nested clip, so it ends with the stage
    if shown <= two.start + 10:
        raise SystemExit("make_rooms: s%d: tulip_windmill %r: the sails' clip (%d frames) is longer than stage 2"
                         % (room.n, e["name"], last))
    hub = (10, -24)
    lx, rx, base = -70, 74, 80
    art = [rect(-100, -90, 200, 180),
           ellipse(10, 84, 92, 5, "#00000030"),
           furniture.wood_rect(-96, base, 192, 8, "#a8845a", r=2)]
    # the mill: a tapered tower, a cap, a little door at its foot
    art += [polygon([(-18, base), (38, base), (30, -16), (-10, -16)], vgrad("#f0e6d0", "#c8b898", -16, base),
                    line="#6a5a40", lw=1.5),
            polygon([(-16, -14), (36, -14), (26, -38), (-6, -38)], vgrad("#b04a3a", "#7a2a20", -38, -14), line="#4a1a10",
                    lw=1.5),
            rect(0, 40, 20, 40, "#1e1812", r=9),
            rect(-4, 6, 10, 12, "#6a8ab0", line="#3a4a60", lw=1), rect(18, 6, 10, 12, "#6a8ab0", line="#3a4a60", lw=1)]
    art += _planter(lx, base, e["first_rim"]) + _planter(rx, base, e["second_rim"])
    door = still(n("door"), [rect(0, 0, 20, 40, vgrad("#8a5a36", "#5a3a20", 0, 40), r=2, line="#3a2410", lw=1.2),
                             ellipse(15, 22, 1.8, 1.8, "#e8c860")])
    lid = still(n("lid"), [furniture.wood_rect(-24, -6, 48, 10, "#6a4a30", r=2),
                           rect(-6, -12, 12, 6, "#4a3020", r=2)])
    sails = _sails(n("sails"))
    syms = [door, lid, sails]

    # the nested clip: the sails turning a full round, steadily, to rest as they started
    turn = [key(f, [inst(n("sails"), None, 0, 0, rotation=round(360 * (f - 1) / last, 2) % 360)])
            for f in range(1, last, 2)] + [key(last, [inst(n("sails"), None, 0, 0)])]
    syms.append(symbol(n("turning"), last, [layer("sails", *turn)], cls=nested))

    def planted(item, x, start, end):
        return [key(start, [inst("item_ob_%d" % item, None, x, base - 70, scaleX=0.6, scaleY=0.6, alpha=0.5)],
                    motion=True),
                key(end, [inst("item_ob_%d" % item, None, x, base - 40, scaleX=0.6, scaleY=0.6)])]

    red = [key(1, [_ghost(first, lx, base - 40, 0.6)])] + planted(first, lx, one.start, one.at(0.4))
    # the lid sits on the yellow rim; it lifts, swings over and is stood on
    # its edge against the mill's wall, between the tower and the planter
    lid_keys = [key(1, [inst(n("lid"), None, rx, base - 28)]),
                key(one.at(0.4), [inst(n("lid"), None, rx, base - 28)], motion=True),
                key(one.at(0.6), [inst(n("lid"), None, rx - 4, base - 58, rotation=-20)], motion=True),
                key(one.at(0.85), [inst(n("lid"), None, 47, base - 24, rotation=-90)])]
    yellow = [key(1, []), key(one.at(0.8), [_ghost(second, rx, base - 40, 0.6)])] + \
        planted(second, rx, two.start, two.start + 10)
    # before the nested clip: the sails creep a quarter round, so the mill is seen to wake
    creep_from = two.start + 10
    spin = [key(1, [inst(n("sails"), None, *hub)])]
    span = shown - creep_from
    for f in range(creep_from, shown, 2):
        spin.append(key(f, [inst(n("sails"), None, *hub, rotation=round(90 * (f - creep_from) / span, 2))]))
    spin.append(key(shown, [inst(n("turning"), None, *hub)]))
    opens = two.end - 12
    door_keys = [key(1, [inst(n("door"), None, 0, 40)]), key(opens, [inst(n("door"), None, 0, 40)], motion=True),
                 key(two.end - 3, [inst(n("door"), None, 0, 40, scaleX=0.12)])]
    # the key lies over the door's swung edge, so a tap anywhere on it takes it
    layers = [layer("door", *door_keys), layer("prize", key(1, []), key(opens + 4, [room.pickup(e["prize"], 10, 60, 0.55, 90)])),
              layer("red", *red), layer("yellow", *yellow), layer("lid", *lid_keys),
              layer("sails", *spin)]
    # the stop between the stages is labelled "s1", so the second tulip takes only there
    m1 = symbol(n("m1"), tl.frames, layers, cls=e["class"], labels=tl.labels() or None)
    board = symbol(n("mill"), 1, [layer("art", key(1, [draw(art)])), layer("m1", key(1, [inst(n("m1"), e["inner"])]))],
                   actions={1: "stop"})
    return syms + [m1, board], placed(n("mill"), e)


# ---- Counting things: apples in crates, eggs in nests ------------------------------------------

def _apple(x, y, r=6):
    return [ellipse(x, y, r, r * 0.92, vgrad("#f0584a", "#a8202a", y - r, y + r), line="#5a1010", lw=0.8),
            ellipse(x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.2, "#ffffff90"),
            line([(x, y - r * 0.8), (x + 1, y - r * 1.3)], "#5a3a1a", 1.2)]


def _egg(x, y, s=1):
    return [ellipse(x, y, 4.2 * s, 5.4 * s, vgrad("#fffaf0", "#d8ccb0", y - 5 * s, y + 5 * s), line="#8a7a5a", lw=0.7)]


def _pile(x, base, count, piece, cols=3, dx=13, dy=11):
    """`count` pieces heaped from `base` up, `cols` to a row."""
    out = []
    for k in range(count):
        row, col = divmod(k, cols)
        left = min(cols, count - row * cols)
        out += piece(x + (col - (left - 1) / 2) * dx, base - row * dy)
    return out


def _heap_places(x, base, count, cols=3, dx=13, dy=11):
    """Where `_pile` puts its `count` pieces, bottom row first."""
    out = []
    for k in range(count):
        row, col = divmod(k, cols)
        left = min(cols, count - row * cols)
        out.append((x + (col - (left - 1) / 2) * dx, base - row * dy))
    return out


def _code_part(room, e, kind):
    """The digits of dials `dials` = [first, last] of lock `shows`, and their dial numbers."""
    _, values = clues.lock_code(e["shows"])
    first, last = e["dials"]
    if not 1 <= first <= last <= len(values) or last - first != 2:
        raise SystemExit("make_rooms: s%d: %s %r: dials %r: three dials of the lock's %d"
                         % (room.n, kind, e["name"], e["dials"], len(values)))
    return list(range(first, last + 1)), values[first - 1:last]


# ---- An apple sorter: an apple in its cup sets the crank going, apples roll into crates --------

@part("apple_sorter", **{"class": REQUIRED, "inner": REQUIRED, "crank": REQUIRED, "key": REQUIRED,
                         "shows": REQUIRED, "dials": [1, 3], "scale": 1, "wood": "#9a6a3a"})
def apple_sorter(room, e):
    """An apple sorter, 200 x 180, the class's own clip (`class`): a hopper
    heaped with apples over a chute and three crates numbered for dials
    `dials` of lock `shows`. Frame 1 holds an art frame `m1` whose own `m1`
    is `inner = { class = ... }`: the empty cup at the hopper's mouth shows
    the outline of `key`; the apple drops in and, shown from the clip's
    tenth frame, `crank = { class = ... }` (a nested clip that starts the
    sorter when it ends) turns the crank round and round. The sorter then
    rolls apples down the chute, one by one, as many into each crate as its
    dial shows."""
    n = room.namer(e)
    import tables
    numbers, values = _code_part(room, e, "apple_sorter")
    tl = timing.of(e["class"])
    run = tl.move("stage1")
    inner_cls, crank_cls = e["inner"]["class"], e["crank"]["class"]
    inner_tl = timing.of(inner_cls)
    crank_last = tables.class_row(tables.id_of(crank_cls))[1]["last"]
    shown = 10 if inner_tl.frames > 12 else inner_tl.move("stage1").start + 1
    wood = e["wood"]
    crates = (-44, 10, 64)
    crate_top = 40
    cup = (-52, -30)
    wheel = (-82, -4)
    art = [rect(-100, -90, 200, 180),
           ellipse(10, 86, 90, 4, "#00000030"),
           # the hopper, heaped with apples
           polygon([(-88, -82), (-16, -82), (-40, -40), (-64, -40)], vgrad(shade(wood, 1.15), shade(wood, 0.8), -82, -40),
                   line=shade(wood, 0.45), lw=1.5)]
    art += [polygon([(-88, -82), (-16, -82), (-40, -40), (-64, -40)], None, line=shade(wood, 0.45), lw=1.5),
            # the chute from the cup down to the crates
            polygon([(-40, -24), (96, 6), (96, 14), (-40, -16)], vgrad("#c8a060", "#8a6a34", -24, 14), line="#5a4020",
                    lw=1.2),
            # the legs and the crank's post
            rect(-70, -40, 6, 128, shade(wood, 0.7)), rect(-40, -40, 6, 40, shade(wood, 0.7)),
            rect(wheel[0] - 3, wheel[1], 6, 84, shade(wood, 0.65)),
            # the cup the apple goes in
            path("M %g %g Q %g %g %g %g Z" % (cup[0] - 12, cup[1] - 4, cup[0], cup[1] + 10, cup[0] + 12, cup[1] - 4),
                 vgrad("#b8bcc4", "#6a6e76", cup[1] - 4, cup[1] + 6), line="#3a3e46", lw=1.2)]
    labels = []
    for x, num in zip(crates, numbers):
        art += [furniture.wood_rect(x - 24, crate_top, 48, 40, shade(wood, 1.1), r=2),
                line([(x - 22, crate_top + 14), (x + 22, crate_top + 14)], shade(wood, 0.7), 1)]
        labels += [rect(x - 10, crate_top + 20, 20, 18, "#f4ecd4", r=2, line="#6a4a2a", lw=0.8),
                   clues.engraved(str(num), x - 10, crate_top + 20, 20, 18, 14, INK)]
    crank = still(n("crank"), [ellipse(0, 0, 13, 13, None, line="#3a3c40", lw=3),
                               line([(-13, 0), (13, 0)], "#3a3c40", 2), line([(0, -13), (0, 13)], "#3a3c40", 2),
                               line([(0, 0), (0, -20)], "#5a5c62", 3),
                               rect(-3, -30, 6, 12, "#c88a50", r=3, line="#4a2a10", lw=1)])
    apple = still(n("apple"), _apple(0, 0, 6))
    syms = [crank, apple]

    # the nested clip: the crank turning, round after round
    turn = [key(f, [inst(n("crank"), None, 0, 0, rotation=round(720 * (f - 1) / crank_last, 2) % 360)])
            for f in range(1, crank_last, 2)] + [key(crank_last, [inst(n("crank"), None, 0, 0)])]
    syms.append(symbol(n("cranking"), crank_last, [layer("crank", *turn)], cls=crank_cls))
    # the inner clip: the apple drops into the cup; from its tenth frame the crank turns
    drop = [key(1, [_ghost(e["key"], cup[0], cup[1] - 8, 0.5)]),
            key(2, [inst("item_ob_%d" % e["key"], None, cup[0] + 10, cup[1] - 40, scaleX=0.5, scaleY=0.5)], motion=True),
            key(shown - 2, [inst("item_ob_%d" % e["key"], None, cup[0], cup[1] - 8, scaleX=0.5, scaleY=0.5)])]
    cr = [key(1, [inst(n("crank"), None, *wheel)]), key(shown, [inst(n("cranking"), None, *wheel)])]
    syms.append(symbol(n("inner"), inner_tl.frames, [layer("apple", *drop), layer("crank", *cr)], cls=inner_cls))
    syms.append(symbol(n("frame"), 1, [layer("m1", key(1, [inst(n("inner"), "m1")]))], actions={1: "stop"}))

    # the sorter: the apple stays in its cup, apples roll down into the crates
    arrivals = [(i, j) for i, v in enumerate(values) for j in range(v)]
    span = max(1, len(arrivals))
    roll = max(4, int(run.length * 0.7 / span))
    starts = [run.at(0.04 + 0.86 * k / span) for k in range(len(arrivals))]
    done = min(run.end, max(starts) + roll) if starts else run.start
    # the crank turns while apples roll and stands still once the last is in
    # its crate, and the hopper empties apple by apple: a still crank over an
    # empty hopper says the sorting is over
    held = [inst("item_ob_%d" % e["key"], None, cup[0], cup[1] - 8, scaleX=0.5, scaleY=0.5)]
    turning = [key(f, [inst(n("crank"), None, *wheel, rotation=(f - 2) * 20 % 360)] + held)
               for f in range(2, done, 2)]
    layers = [layer("art", key(1, [draw(art)])),
              layer("m1", key(1, [inst(n("frame"), "m1")]), *turning,
                    key(max(2, done), [inst(n("crank"), None, *wheel)] + held))]
    heap = _heap_places(-52, -80, 7, cols=4, dx=13, dy=-8)
    for h, (x, y) in enumerate(heap):
        k = min(len(arrivals) - 1, (h + 1) * len(arrivals) // len(heap) - 1) if arrivals else 0
        gone = [key(starts[k], [])] if arrivals else []
        layers.append(layer("heap%d" % h, key(1, [inst(n("apple"), None, x, y)]), *gone))
    for k, (i, j) in enumerate(arrivals):
        x = crates[i]
        row, col = divmod(j, 3)
        left = min(3, values[i] - row * 3)
        tx, ty = x + (col - (left - 1) / 2) * 13, crate_top + 8 - row * 9
        t0 = starts[k]
        chute_y = -20 + (x + 40) * 30 / 136
        layers.append(layer("apple%d_%d" % (i, j), key(1, []),
                            key(t0, [inst(n("apple"), None, -40, -28)], motion=True),
                            key(t0 + roll * 2 // 3, [inst(n("apple"), None, x, chute_y - 6, rotation=300)], motion=True),
                            key(t0 + roll, [inst(n("apple"), None, tx, ty, rotation=360)])))
    layers.append(layer("labels", key(1, [draw(labels)])))
    return syms + [symbol(n("sorter"), tl.frames, layers, cls=e["class"])], placed(n("sorter"), e)


# ---- A rabbit hutch: the carrot brings the rabbit out, and shows its nests ---------------------

@part("rabbit_hutch", **{"class": REQUIRED, "key": REQUIRED, "shows": REQUIRED, "dials": [4, 6], "scale": 1,
                         "inner": "m1", "wood": "#b07a4a", "fur": "#d8c8b0"})
def rabbit_hutch(room, e):
    """A rabbit hutch on legs, 190 x 150, its door shut; by it a bowl shows
    the outline of `key`. The board's `inner` is the class's clip: the carrot
    drops in the bowl, the door swings open, the rabbit hops out to it, and
    the hutch shows three straw nests numbered for dials `dials` of lock
    `shows`, as many eggs in each as its dial shows (an empty nest is 0)."""
    n = room.namer(e)
    numbers, values = _code_part(room, e, "rabbit_hutch")
    tl = timing.of(e["class"])
    run = tl.move("stage1")
    wood, fur = e["wood"], e["fur"]
    hx, hy, hw, hh = -92, -60, 136, 92            # the hutch's inside
    nests = (-70, -24, 22)
    bowl = (70, 58)
    art = [rect(-95, -75, 190, 150),
           ellipse(-20, 72, 80, 4, "#00000030"),
           polygon([(hx - 4, hy - 4), (hx + hw / 2, hy - 18), (hx + hw + 4, hy - 4)], shade(wood, 0.75), line=shade(wood, 0.4),
                   lw=1.5),
           furniture.wood_rect(hx - 4, hy - 4, hw + 8, hh + 8, wood, r=3),
           rect(hx, hy, hw, hh, vgrad("#3a2a1a", "#5a4428", hy, hy + hh), line=shade(wood, 0.4), lw=1),
           rect(hx + 4, hy + hh - 10, 8, 32, shade(wood, 0.7)), rect(hx + hw - 12, hy + hh - 10, 8, 32, shade(wood, 0.7)),
           # the bowl by the hutch
           path("M %g %g Q %g %g %g %g Z" % (bowl[0] - 18, bowl[1] - 6, bowl[0], bowl[1] + 10, bowl[0] + 18, bowl[1] - 6),
                vgrad("#6a9ad0", "#3a5a8a", bowl[1] - 6, bowl[1] + 6), line="#22344a", lw=1.2)]
    inside = []
    for x, v, num in zip(nests, values, numbers):
        inside += [ellipse(x + 20, hy + 62, 20, 8, "#c8a050", line="#7a5a20", lw=1),
                   path(" ".join("M %g %g l %g -3" % (x + 4 + k * 4, hy + 62 + (k % 3) - 1, 5 - (k % 3) * 3)
                                 for k in range(9)), None, line="#8a6a2a", lw=0.8)]
        inside += _pile(x + 20, hy + 58, v, lambda px, py: _egg(px, py), cols=4, dx=9, dy=8)
        inside += [rect(x + 10, hy + 66, 20, 18, "#f4ecd4", r=2, line="#6a4a2a", lw=0.8),
                   clues.engraved(str(num), x + 10, hy + 66, 20, 18, 14, INK)]
    door = still(n("door"), [rect(0, 0, hw, hh, vgrad(shade(wood, 1.2), shade(wood, 0.9), 0, hh), r=2,
                                  line=shade(wood, 0.45), lw=1.5)]
                 + [line([(6, y), (hw - 6, y)], shade(wood, 0.7), 1) for y in range(14, int(hh), 16)]
                 + [rect(hw - 16, hh / 2 - 8, 8, 16, "#3a3c40", r=2), line([(10, 10), (hw - 10, hh - 10)], shade(wood, 0.6), 3)])
    rabbit = still(n("rabbit"), [ellipse(0, -10, 16, 12, fur, line=shade(fur, 0.5), lw=1),
                                 ellipse(-14, -20, 9, 8, fur, line=shade(fur, 0.5), lw=1),
                                 ellipse(-16, -36, 3, 10, fur, line=shade(fur, 0.5), lw=1),
                                 ellipse(-10, -36, 3, 10, fur, line=shade(fur, 0.5), lw=1),
                                 ellipse(-18, -21, 1.4, 1.4, "#1a1a1a"), ellipse(-22, -18, 1.5, 1.2, "#e0808a"),
                                 ellipse(15, -12, 5, 5, "#ffffff", line=shade(fur, 0.5), lw=0.8)])
    syms = [door, rabbit]
    carrot = [key(1, [_ghost(e["key"], bowl[0], bowl[1] - 12, 0.5, rotation=-60)]),
              key(run.start, [inst("item_ob_%d" % e["key"], None, bowl[0] + 10, bowl[1] - 40, scaleX=0.5, scaleY=0.5,
                                   rotation=-60)], motion=True),
              key(run.at(0.3), [inst("item_ob_%d" % e["key"], None, bowl[0], bowl[1] - 12, scaleX=0.5, scaleY=0.5,
                                     rotation=-60)])]
    door_keys = [key(1, [inst(n("door"), None, hx, hy)]), key(run.at(0.2), [inst(n("door"), None, hx, hy)], motion=True),
                 key(run.at(0.7), [inst(n("door"), None, hx, hy, scaleX=0.06)])]
    # the rabbit comes round the hutch's side and sits up under its floor,
    # between its legs, facing the bowl: clear of the legs and the carrot
    hop = [key(1, []), key(run.at(0.4), [inst(n("rabbit"), None, 76, 66, scaleX=-1, alpha=0.3)], motion=True),
           key(run.end, [inst(n("rabbit"), None, 2, bowl[1] + 20, scaleX=-0.9, scaleY=0.9)])]
    layers = [layer("inside", key(1, []), key(run.at(0.7), [draw(inside)])), layer("door", *door_keys),
              layer("carrot", *carrot),
              layer("rabbit", *hop)]
    m1 = symbol(n("m1"), tl.frames, layers, cls=e["class"])
    board = symbol(n("hutch"), 1, [layer("art", key(1, [draw(art)])), layer("m1", key(1, [inst(n("m1"), e["inner"])]))],
                   actions={1: "stop"})
    return syms + [m1, board], placed(n("hutch"), e)
