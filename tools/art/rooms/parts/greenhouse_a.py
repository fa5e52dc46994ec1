"""The greenhouse's machines and beds: a gear-driven watering pump over a row
of pots, stacks of flower pots, a bed of runner beans on marked canes, a bird
feeder at the window, a bed whose soil a trowel digs off a carved stone, and
the pots, blooms, gears and plant labels they are drawn with.

Every code here is drawn from a lock's targets (clues.lock_code): blooms in a
pot, pots in a stack, a bean's height on its cane, birds on a perch, the
leaves of a carved clover. A dial whose digit is 0 shows a bare pot, an empty
stack or a bare perch: the dial already shows it, and is left alone."""

import math

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, symbol, vgrad
from builder import clue
import clues
import furniture
from parts import REQUIRED, part, placed, still
import timing

INK = clues.INK
CLAY = "#c8643a"
BLOOMS = ("#e0464e", "#f2cf3a", "#9a5ad8", "#f08a2c", "#e46aa8", "#3f86e0")


# ---- Drawing pieces ---------------------------------------------------------------------

def pot(x, base, w=24, h=24, clay=CLAY, soil=True):
    """A terracotta pot standing on `base`, its rim `w` wide."""
    top = base - h
    out = [ellipse(x, base, w * 0.45, 2.5, "#00000030"),
           polygon([(x - w * 0.42, top + 5), (x + w * 0.42, top + 5), (x + w * 0.32, base), (x - w * 0.32, base)],
                   vgrad(shade(clay, 1.08), shade(clay, 0.78), top, base), line=shade(clay, 0.5), lw=1.2),
           rect(x - w / 2, top, w, 6, vgrad(shade(clay, 1.2), shade(clay, 0.9), top, top + 6), r=1.5,
                line=shade(clay, 0.5), lw=1.2)]
    if soil:
        out.append(ellipse(x, top + 1.5, w * 0.42, 2, "#4a3020"))
    return out


def bloom(x, y, r, petal, centre="#f6d04a"):
    """A daisy-like bloom: five round petals about a centre, `r` its radius."""
    out = []
    for k in range(5):
        a = math.radians(k * 72 - 90)
        out.append(ellipse(x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.45, r * 0.45, petal,
                           line=shade(petal, 0.55), lw=0.8))
    out.append(ellipse(x, y, r * 0.34, r * 0.34, centre, line=shade(centre, 0.55), lw=0.8))
    return out


def leaf(x, y, s, side, colour="#4e9a48"):
    """A leaf from a stem at (x, y), pointing out to `side` (-1 left, 1 right)."""
    tx, ty = x + side * 10 * s, y - 4 * s
    return path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (x, y, x + side * 4 * s, y - 8 * s, tx, ty,
                                                         x + side * 6 * s, y + 2 * s, x, y),
                colour, line=shade(colour, 0.55), lw=0.8)


def gear(cx, cy, r, teeth, fill, hole="#2a2a2a"):
    """A spur gear: `teeth` square teeth round a rim of radius r, a hub hole."""
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        k = r if (i % 4) in (1, 2) else r * 0.8
        pts.append((cx + k * math.cos(a), cy + k * math.sin(a)))
    return [polygon(pts, vgrad(shade(fill, 1.3), shade(fill, 0.7), cy - r, cy + r), line=shade(fill, 0.4), lw=1.2),
            ellipse(cx, cy, r * 0.5, r * 0.5, None, line=shade(fill, 0.5), lw=1),
            ellipse(cx, cy, r * 0.18, r * 0.18, hole)]


def label_stake(x, y, s, size, w=None):
    """A white plant label pushed into the soil, an engraved `s` on it."""
    w = w or max(18, size * 0.8 * len(s) + 8)
    h = size + 6
    return [polygon([(x - 2, y + h / 2), (x + 2, y + h / 2), (x, y + h / 2 + 6)], "#e8e4d8", line="#9a968a", lw=0.8),
            rect(x - w / 2, y - h / 2, w, h, vgrad("#fbfaf4", "#e4e0d2", y - h / 2, y + h / 2), r=2, line="#9a968a",
                 lw=0.8),
            clues.engraved(s, x - w / 2, y - h / 2, w, h, size, INK)]


def _tip(dx):
    """Where a stem `dx` off the pot's middle ends: the outer stems lower, so
    no two blooms of a pot touch and each is counted on its own."""
    return dx * 1.2, -42 + abs(dx) * 0.9


def _plant(n, count, stem="#3e7a34", spread=11):
    """What grows in one pot: `count` stems fanned out of the soil, each with
    a leaf pair and a bloom; a pot of nothing shows a bare stub. Drawn from
    the pot's rim at (0, 0) upwards, about 46 px tall."""
    out = []
    if count == 0:
        return still(n, [line([(0, 0), (0.5, -5)], "#7a6a4a", 1.6)])
    for i in range(count):
        dx = (i - (count - 1) / 2) * spread
        tip = _tip(dx)
        out.append(path("M 0 0 Q %g %g %g %g" % (dx * 0.2, -18, tip[0], tip[1]), None, line=stem, lw=1.8))
        out.append(leaf(dx * 0.35, -14, 0.8, -1 if i % 2 else 1))
    return still(n, out)


def _blooms(n, count, colour, spread=11):
    """The blooms on `_plant`'s stems, all of one colour: one pot, one kind."""
    out = []
    for i in range(count):
        dx = (i - (count - 1) / 2) * spread
        out += bloom(*_tip(dx), 6, colour)
    return still(n, out)


def _turn(f, start, stop, per_frame=6):
    """A gear's angle at frame f: turning from `start`, standing still from `stop`."""
    return (min(f, stop) - start) * per_frame


def _ghost_item(item, x, y, s):
    """An item's outline where it goes: its picture, faint."""
    return inst("item_ob_%d" % item, None, x, y, scaleX=s, scaleY=s, alpha=0.3)


def _socket_ring(x, y, r, metal):
    """A socket's collar round an axle, in the metal of the gear it takes:
    a dark edge under a bright ring, so it reads on any paint."""
    return draw([ellipse(x, y, r, r, None, line="#1a1c20a0", lw=5),
                 ellipse(x, y, r, r, None, line=metal, lw=3)])


# ---- A watering pump driven by two gears -------------------------------------------------

POTS_X = (-2, 26, 54, 82)   # the pump's four pots, left to right
POT_BASE = 58


def _pump_body():
    """The pump's housing, pipe, roses and the bench with its four pots:
    what stays put under both of the board's mechanisms."""
    iron = "#3f6b4a"
    out = [rect(-100, -75, 200, 150),
           # the bench the pots stand on
           furniture.wood_rect(-16, POT_BASE, 116, 8, "#a8845a", r=2),
           rect(-8, POT_BASE + 8, 7, 12, "#7a5a3a"), rect(88, POT_BASE + 8, 7, 12, "#7a5a3a"),
           # the housing, riveted cast iron on a base plate
           rect(-98, 62, 82, 10, vgrad("#5a5e66", "#33363c", 62, 72), r=2, line="#1e2024", lw=1.2),
           rect(-94, -44, 74, 108, vgrad(shade(iron, 1.25), shade(iron, 0.75), -44, 64), r=6, line=shade(iron, 0.45),
                lw=2),
           rect(-88, -38, 62, 96, None, r=4, line=shade(iron, 1.5), lw=0.8)]
    for x, y in ((-88, -38), (-26, -38), (-88, 58), (-26, 58)):
        out += [ellipse(x, y, 2.2, 2.2, vgrad("#d8dce0", "#6a6e74", y - 2, y + 2), line="#2a2c30", lw=0.6)]
    # the pipe up from the housing and along over the pots, a rose over each
    pipe = "#8a9aa6"
    out += [rect(-62, -66, 8, 24, vgrad(shade(pipe, 1.2), shade(pipe, 0.8), -66, -42), line=shade(pipe, 0.5), lw=1),
            rect(-62, -68, 158, 8, vgrad(shade(pipe, 1.3), shade(pipe, 0.75), -68, -60), r=3, line=shade(pipe, 0.5),
                 lw=1)]
    for x in POTS_X:
        out += [rect(x - 2, -60, 4, 6, shade(pipe, 0.8)),
                polygon([(x - 7, -48), (x + 7, -48), (x + 3, -54), (x - 3, -54)], vgrad("#c8ccd2", "#7a7e86", -54, -48),
                        line="#4a4e56", lw=0.8)]
    # the two axles: the drive axle up left, the second one below it behind the hatch
    out += [ellipse(-70, -14, 5, 5, "#22242a", line="#0e0f12", lw=1), ellipse(-46, 26, 5, 5, "#22242a", line="#0e0f12", lw=1)]
    for i, x in enumerate(POTS_X):
        out += pot(x, POT_BASE, 24, 22)
    return out


def _pump_labels():
    out = []
    for i, x in enumerate(POTS_X):
        out += label_stake(x, POT_BASE - 9, str(i + 1), 9, w=13)
    return out


@part("gear_pump", **{"class": REQUIRED, "then": REQUIRED, "gear": REQUIRED, "shows": REQUIRED, "scale": 1,
                      "colours": list(BLOOMS[:4]), "hatch_span": [0.35, 0.8], "outline_at": 0.6,
                      "metals": None})
def gear_pump(room, e):
    """A watering pump on a bench of four numbered pots, 200 x 150. Frame 1:
    its drive axle bare, the first of `gear`'s outline on it, a hatch shut
    below; `class` (a clip that switches the board when it ends) turns the
    first gear and swings the hatch open on a second, bare axle with the
    second gear's outline. Frame 2: `then`'s class turns both gears, the roses
    water the pots and each pot k grows as many blooms as dial k of lock
    `shows` shows. `hatch_span` is when the hatch swings, `outline_at` when
    the second outline shows, as fractions of `class`'s first stage: late,
    the outline shows only as the pump gives input back. `metals`, two
    colours, rings each axle in the metal of the gear it takes (the second
    ring shows with the second outline); none, the axles have no ring."""
    n = room.namer(e)
    first, second = e["gear"]
    _, values = clues.lock_code(e["shows"])
    if len(values) != len(POTS_X):
        raise SystemExit("make_rooms: s%d: gear_pump %r: lock has %d dials, the bench %d pots"
                         % (room.n, e["name"], len(values), len(POTS_X)))
    a_at, b_at, gs = (-70, -14), (-46, 26), 0.72
    hatch = still(n("hatch"), [rect(0, -22, 48, 44, vgrad("#5a8a64", "#2e5236", -22, 22), r=3, line="#1e3424", lw=1.5),
                               ellipse(40, 0, 3, 3, "#c8a24a", line="#5a4010", lw=0.8),
                               line([(6, -16), (42, -16)], "#ffffff30", 1)])
    drop = still(n("drop"), [path("M 0 -4 Q 3 2 0 4 Q -3 2 0 -4 Z", "#6ab0e8", line="#2a6aa8", lw=0.6)])
    syms = [hatch, drop]
    syms += [_plant(n("plant%d" % i), v) for i, v in enumerate(values)]
    syms += [_blooms(n("blooms%d" % i), v, e["colours"][i % len(e["colours"])]) for i, v in enumerate(values)]

    # The drive: the first gear set on its axle turns, and the hatch swings open.
    drive_tl = timing.of(e["class"])
    run = drive_tl.move("stage1")
    metals = e["metals"]
    if metals is not None and (not isinstance(metals, list) or len(metals) != 2):
        raise SystemExit("make_rooms: s%d: gear_pump %r: metals is two colours, one for each axle's gear"
                         % (room.n, e["name"]))
    ring_r = 24

    def rings(which):
        if metals is None:
            return []
        return [_socket_ring(*(a_at, b_at)[i], ring_r, metals[i]) for i in which]

    gear_a = [key(1, [_ghost_item(first, *a_at, gs)])]
    for f in run.steps(6):
        gear_a.append(key(f, [inst("item_ob_%d" % first, None, *a_at, scaleX=gs, scaleY=gs,
                                   rotation=_turn(f, run.start, run.at(0.9)))], motion=f < run.end))
    h0, h1 = e["hatch_span"]
    if not 0 < h0 < h1 < 1 or not 0 < e["outline_at"] < 1:
        raise SystemExit("make_rooms: s%d: gear_pump %r: hatch_span and outline_at are fractions, 0 < a < b < 1"
                         % (room.n, e["name"]))
    shut_at, open_at = run.at(h0), run.at(h1)
    if open_at + 1 > run.end:
        open_at = run.end - 1
    hatch_keys = [key(1, [inst(n("hatch"), None, -72, 26)]), key(shut_at, [inst(n("hatch"), None, -72, 26)],
                                                                 motion=True),
                  key(open_at, [inst(n("hatch"), None, -72, 26, scaleX=0.12)]), key(open_at + 1, [])]
    ghost_b = [key(1, []), key(run.at(e["outline_at"]), [_ghost_item(second, *b_at, gs)])]
    # The sockets' rings under the gears: the drive's from the start, the second's with its outline.
    sockets = [layer("socket_b", key(1, []), key(run.at(e["outline_at"]), rings([1]))),
               layer("socket_a", key(1, rings([0])))] if metals else []
    drive = symbol(n("drive"), drive_tl.frames,
                   sockets + [layer("ghost_b", *ghost_b), layer("hatch", *hatch_keys), layer("gear_a", *gear_a)],
                   cls=e["class"])

    # The watering: both gears turn, the roses rain, the pots grow and bloom.
    then = e["then"]["class"]
    water_tl = timing.of(then)
    w = water_tl.move("stage1")
    ga, gb = [key(1, [inst("item_ob_%d" % first, None, *a_at, scaleX=gs, scaleY=gs)])], \
        [key(1, [_ghost_item(second, *b_at, gs)])]
    for f in w.steps(6):
        spin = _turn(f, w.start, w.at(0.85))
        ga.append(key(f, [inst("item_ob_%d" % first, None, *a_at, scaleX=gs, scaleY=gs, rotation=spin)],
                      motion=f < w.end))
        gb.append(key(f, [inst("item_ob_%d" % second, None, *b_at, scaleX=gs, scaleY=gs, rotation=-spin)],
                      motion=f < w.end))
    rain = [key(1, [])]
    for j, f in enumerate(range(w.at(0.12), w.at(0.6), 3)):
        rain.append(key(f, [inst(n("drop"), None, x + (j % 2) * 4 - 2, -42 + (j % 3) * 8) for x in POTS_X]
                        + [inst(n("drop"), None, x - (j % 2) * 4 + 2, -30 + (j % 3) * 8) for x in POTS_X]))
    rain.append(key(w.at(0.6), []))
    grow_layers = []
    for i, x in enumerate(POTS_X):
        rim = POT_BASE - 22
        grow_layers.append(layer("plant%d" % i, key(1, []),
                                 key(w.at(0.35), [inst(n("plant%d" % i), None, x, rim, scaleX=0.2, scaleY=0.1)],
                                     motion=True),
                                 key(w.at(0.8), [inst(n("plant%d" % i), None, x, rim)])))
        grow_layers.append(layer("blooms%d" % i, key(1, []),
                                 key(w.at(0.8), [inst(n("blooms%d" % i), None, x, rim, scaleX=0.3, scaleY=0.3,
                                                      alpha=0.4)], motion=True),
                                 key(w.end, [inst(n("blooms%d" % i), None, x, rim)])))
    water_sockets = [layer("sockets", key(1, rings([0, 1])))] if metals else []
    water = symbol(n("water"), water_tl.frames,
                   water_sockets + [layer("gear_b", *gb), layer("gear_a", *ga), layer("rain", *rain)] + grow_layers,
                   cls=then)

    board = symbol(n("pump"), 2, [layer("art", key(1, [draw(_pump_body())])),
                                  layer("m1", key(1, [inst(n("drive"), "m1")]), key(2, [inst(n("water"), "m1")])),
                                  layer("labels", key(1, [draw(_pump_labels())]))],
                   actions={1: "stop", 2: "stop"})
    return syms + [drive, water, board], placed(n("pump"), e)


# ---- Stacks of flower pots on a plant stand --------------------------------------------------

@clue("pot_stacks")
def pot_stacks(entry, x, y):
    """A plant stand with a numbered place for each dial of lock `lock` on its
    shelf, and on each place as many flower pots stacked upside down as that
    dial shows; an empty place keeps only the ring its pots left. `at` is the
    shelf's middle; the stand's legs run down `legs` px to the floor."""
    _, values = clues.lock_code(entry["lock"])
    step = entry.get("step", 34)
    legs = entry.get("legs", 60)
    wood = entry.get("wood", "#8a6a44")
    w = step * len(values) + 16
    x0 = x - w / 2
    out = [rect(x0 + 6, y, 8, legs, shade(wood, 0.7)), rect(x0 + w - 14, y, 8, legs, shade(wood, 0.7)),
           rect(x0 + 10, y + legs * 0.6, w - 20, 6, shade(wood, 0.8)),
           ellipse(x, y + legs, w / 2, 4, "#00000030"),
           furniture.wood_rect(x0, y, w, 12, wood, r=2)]
    for i, v in enumerate(values):
        px = x0 + 8 + step * (i + 0.5)
        if v == 0:
            out.append(ellipse(px, y - 1, 11, 2.5, None, line="#5a4030a0", lw=1.5))
        for k in range(v):
            base = y - k * 18
            # upside down: the rim on the shelf (or on the pot below), the
            # narrow foot up; each pot shows its rim and most of its body, so
            # a stack's pots are counted by their bodies, one rim each
            out += [polygon([(px - 11, base - 6), (px + 11, base - 6), (px + 8, base - 25), (px - 8, base - 25)],
                            vgrad(shade(CLAY, 1.1), shade(CLAY, 0.8), base - 25, base), line=shade(CLAY, 0.45), lw=1.2),
                    rect(px - 13, base - 7, 26, 7, vgrad(shade(CLAY, 1.25), shade(CLAY, 0.85), base - 7, base), r=1.5,
                         line=shade(CLAY, 0.4), lw=1.2)]
        if v:
            # the top pot's foot, seen from above: its drainage hole, no band
            out.append(ellipse(px, y - (v - 1) * 18 - 25, 3, 1.4, shade(CLAY, 0.35)))
        out += [rect(px - 9, y + 14, 18, 20, vgrad("#e8c870", "#b08a30", y + 14, y + 34), r=3, line="#6a4a10", lw=1),
                clues.engraved(str(i + 1), px - 9, y + 14, 18, 20, 15, "#3a2a08")]
    return out


# ---- A bed of runner beans on a numbered trellis ---------------------------------------------

def _vine(n, height, unit, flower="#e0463a"):
    """A bean plant from the soil at (0, 0) up to `height` strings of the
    trellis (`unit` px apart): a stem winding up its cane, leaves on the way;
    its flower is drawn apart, to open once the stem has arrived."""
    top = -height * unit
    d = ["M 0 0"]
    y = 0
    k = 0
    while y - 6 > top:
        y2 = max(top, y - 8)
        d.append("Q %g %g 0 %g" % (4 if k % 2 else -4, (y + y2) / 2, y2))
        y, k = y2, k + 1
    d.append("L 0 %g" % top)
    out = [path(" ".join(d), None, line="#3e7a34", lw=1.8)]
    for j in range(1, max(1, height)):
        out.append(leaf(0, -j * unit + 3, 0.75, -1 if j % 2 else 1))
    return still(n, out)


@part("bean_bed", **{"class": REQUIRED, "key": REQUIRED, "shows": REQUIRED, "scale": 1, "unit": 10})
def bean_bed(room, e):
    """A raised bed, 180 x 170, the class's own clip: four numbered bean
    canes in dry soil before a trellis of nine numbered strings. Watered by
    `key` (its picture tips over the bed and rains), each bean k climbs its
    cane to the string of dial k of lock `shows`, a flower at its top; a dial
    at 0 leaves its bean in the soil."""
    n = room.namer(e)
    _, values = clues.lock_code(e["shows"])
    unit = e["unit"]
    tl = timing.of(e["class"])
    run = tl.move("stage1")
    soil_y = 46
    if not 1 <= len(values) <= 4:
        raise SystemExit("make_rooms: s%d: bean_bed %r: the bed has four canes, the lock %d dials"
                         % (room.n, e["name"], len(values)))
    canes = [-34, 0, 34, 68][:len(values)]
    wood = "#9a6a3a"
    art = [rect(-90, -85, 180, 170),
           # the trellis: two posts, nine strings, the left post numbered
           rect(-86, soil_y - 9.5 * unit, 22, 9.5 * unit + 6, vgrad("#d8c49a", "#b09a6a", -60, soil_y), r=2,
                line="#6a5a3a", lw=1),
           rect(82, soil_y - 9.5 * unit, 5, 9.5 * unit + 6, "#b09a6a", line="#6a5a3a", lw=1)]
    for j in range(1, 10):
        sy = soil_y - j * unit
        art += [line([(-64, sy), (82, sy)], "#e8e0c8b0", 0.8),
                clues.engraved(str(j), -86, sy - 5, 22, 10, 10, INK)]
    # the canes, then the bed in front of them
    for x in canes:
        art.append(line([(x, soil_y + 2), (x + 1, soil_y - 9.2 * unit)], "#c8a860", 2.2))
    art += [rect(-72, soil_y - 3, 152, 8, "#6a4a30", r=2),
            furniture.wood_rect(-76, soil_y + 4, 160, 30, wood, r=3),
            line([(-70, soil_y + 18), (78, soil_y + 18)], shade(wood, 0.7), 1)]
    labels = []
    for i, x in enumerate(canes):
        labels += [rect(x - 8, soil_y + 8, 16, 16, "#f4f0e4", r=2, line="#8a8678", lw=0.8),
                   clues.engraved(str(i + 1), x - 8, soil_y + 8, 16, 16, 11, INK)]
    # dry soil: cracks and wilted sprouts on frame 1, dark wet soil once watered
    dry = [line([(x - 10, soil_y - 1), (x - 2, soil_y - 2), (x + 6, soil_y)], "#3a2818", 1) for x in canes] + \
          [path("M %g %g Q %g %g %g %g" % (x, soil_y - 2, x + 1, soil_y - 8, x + 6, soil_y - 6), None,
                line="#8a8a4a", lw=1.4) for x in canes]
    wet = [ellipse(x, soil_y, 16, 3, "#2a1a10a0") for x in canes]
    syms = [still(n("dry"), dry), still(n("wet"), wet),
            still(n("drop"), [path("M 0 -4 Q 3 2 0 4 Q -3 2 0 -4 Z", "#6ab0e8", line="#2a6aa8", lw=0.6)])]
    syms += [_vine(n("vine%d" % i), v, unit) for i, v in enumerate(values)]
    syms.append(still(n("flower"), bloom(0, 0, 4.5, "#e0463a", "#f8e0a0")))
    pour_end = run.at(0.3)
    can = [key(1, []), key(run.start, [inst("item_ob_%d" % e["key"], None, 60, -56, scaleX=0.8, scaleY=0.8)],
                           motion=True),
           key(run.at(0.08), [inst("item_ob_%d" % e["key"], None, 30, -40, scaleX=0.8, scaleY=0.8, rotation=40)]),
           key(pour_end, [inst("item_ob_%d" % e["key"], None, 30, -40, scaleX=0.8, scaleY=0.8, rotation=40)],
               motion=True),
           key(run.at(0.38), [inst("item_ob_%d" % e["key"], None, 60, -56, scaleX=0.8, scaleY=0.8, alpha=0)]),
           key(run.at(0.38) + 1, [])]
    rain = [key(1, [])]
    for j, f in enumerate(range(run.at(0.08), pour_end, 3)):
        rain.append(key(f, [inst(n("drop"), None, x - 6 + (j % 3) * 6, soil_y - 30 + (j % 2) * 12) for x in canes]))
    rain.append(key(pour_end, []))
    layers = [layer("art", key(1, [draw(art)])),
              layer("soil", key(1, [inst(n("dry"))]), key(run.at(0.25), [inst(n("wet"))]))]
    for i, x in enumerate(canes):
        grow = run.at(0.35 + 0.1 * i)
        grown = min(run.end, grow + run.length // 3)
        layers.append(layer("vine%d" % i, key(1, []),
                            key(grow, [inst(n("vine%d" % i), None, x, soil_y, scaleX=0.4, scaleY=0.05)], motion=True),
                            key(grown, [inst(n("vine%d" % i), None, x, soil_y)])))
        # at its string the bean's flower pops open, the last one the sign
        # that the beans are done climbing
        top = soil_y - values[i] * unit
        pop = max(grow + 1, grown - 6)
        layers.append(layer("flower%d" % i, key(1, []),
                            key(pop, [inst(n("flower"), None, x, top, scaleX=0.2, scaleY=0.2)], motion=True),
                            key(pop + 3, [inst(n("flower"), None, x, top, scaleX=1.8, scaleY=1.8)], motion=True),
                            key(pop + 6, [inst(n("flower"), None, x, top, scaleX=1.2, scaleY=1.2)])))
    layers += [layer("labels", key(1, [draw(labels)])), layer("rain", *rain), layer("can", *can)]
    return syms + [symbol(n("bed"), tl.frames, layers, cls=e["class"])], placed(n("bed"), e)


# ---- A bird feeder whose perches fill with birds -----------------------------------------------

BIRDS = (("#3f86e0", "#f2cf3a"), ("#b0503a", "#f08a5a"), ("#6a9a3a", "#f2e27a"), ("#7a5a9a", "#e8d0f0"))


def _bird(n, back, breast):
    """A small garden bird perched, facing left, its feet at (0, 0)."""
    return still(n, [polygon([(6, -7), (14, -3), (13, -9)], shade(back, 0.8), line=shade(back, 0.5), lw=0.8),
                     ellipse(0, -7, 8, 6, vgrad(shade(back, 1.2), shade(back, 0.85), -13, -1), line=shade(back, 0.5),
                             lw=0.8),
                     ellipse(-2, -5, 5, 3.5, breast),
                     ellipse(-6, -13, 4.5, 4.5, shade(back, 1.1), line=shade(back, 0.5), lw=0.8),
                     polygon([(-10, -14), (-14, -12.5), (-10, -11.5)], "#e0a030"),
                     ellipse(-7.5, -14, 1.1, 1.1, "#1a1a1a"),
                     line([(-1, -1), (-2, 0)], "#5a4a3a", 1), line([(2, -1), (2, 0)], "#5a4a3a", 1)])


def _packet_outline(x, y, w=22, h=28):
    """Where the seed packet goes: its shape in faint dashes on the tube."""
    d = []
    for x0, y0, x1, y1 in ((x - w / 2, y - h / 2, x + w / 2, y - h / 2), (x + w / 2, y - h / 2, x + w / 2, y + h / 2),
                           (x + w / 2, y + h / 2, x - w / 2, y + h / 2), (x - w / 2, y + h / 2, x - w / 2, y - h / 2)):
        for k in range(0, 4):
            a, b = k / 4, k / 4 + 0.14
            d.append("M %g %g L %g %g" % (x0 + (x1 - x0) * a, y0 + (y1 - y0) * a, x0 + (x1 - x0) * b, y0 + (y1 - y0) * b))
    return [rect(x - w / 2, y - h / 2, w, h, "#ffffff28", r=2), path(" ".join(d), None, line="#ffffffc0", lw=1.4)]


@part("bird_feeder", **{"class": REQUIRED, "key": REQUIRED, "shows": REQUIRED, "scale": 1})
def bird_feeder(room, e):
    """A hanging bird feeder, 170 x 170, the class's own clip: a roofed seed
    tube, empty, the outline of `key` on it, and a numbered perch for each
    dial of lock `shows`. Filled from `key`, birds fly in and settle: on
    perch k as many as dial k shows, each perch its own kind of bird."""
    n = room.namer(e)
    _, values = clues.lock_code(e["shows"])
    tl = timing.of(e["class"])
    run = tl.move("stage1")
    rows = len(values)
    perch_y = [-22 + i * (96 / max(1, rows - 1)) for i in range(rows)] if rows > 1 else [20]
    wood = "#8a5a36"
    art = [rect(-85, -85, 170, 170),
           line([(0, -85), (0, -70)], "#6a6a6a", 1.5), ellipse(0, -70, 3, 3, None, line="#6a6a6a", lw=1.2),
           polygon([(-44, -46), (0, -68), (44, -46)], vgrad("#b04a3a", "#7a2a20", -68, -46), line="#4a1a10", lw=1.5),
           rect(-10, -46, 20, 130, vgrad("#e8f4f8a0", "#b8d0d8a0", -46, 84), r=3, line="#5a7a8a", lw=1.2),
           furniture.wood_rect(-16, 80, 32, 6, wood, r=2)]
    for i, y in enumerate(perch_y):
        art += [furniture.wood_rect(-80, y - 2, 160, 5, wood, r=2),
                rect(-10, y - 6, 20, 12, shade(wood, 0.8), r=2)]
    labels = []
    for i, y in enumerate(perch_y):
        labels += [rect(-8, y - 7, 16, 14, "#f4ecd4", r=2, line="#6a4a2a", lw=0.8),
                   clues.engraved(str(i + 1), -8, y - 7, 16, 14, 11, INK)]
    seed = still(n("seed"), [rect(-8, -120, 16, 120, "#c8a060"),
                             path(" ".join("M %g %g l 2 1" % (-6 + (k * 5) % 12, -4 - k * 7) for k in range(17)), None,
                                  line="#6a4a20", lw=1)])
    syms = [seed] + [_bird(n("bird%d" % i), *BIRDS[i % len(BIRDS)]) for i in range(rows)]
    fill_end = run.at(0.22)
    layers = [layer("art", key(1, [draw(art)])),
              layer("seed", key(1, []), key(run.start, [inst(n("seed"), None, 0, 80, scaleY=0.02)], motion=True),
                    key(fill_end, [inst(n("seed"), None, 0, 80)])),
              layer("packet", key(1, [draw(_packet_outline(0, 2))]),
                    key(run.start, [inst("item_ob_%d" % e["key"], None, 26, -36, scaleX=0.7, scaleY=0.7, rotation=150)],
                        motion=True),
                    key(fill_end, [inst("item_ob_%d" % e["key"], None, 40, -50, scaleX=0.7, scaleY=0.7, rotation=150,
                                        alpha=0)]),
                    key(fill_end + 1, [])),
              layer("labels", key(1, [draw(labels)]))]
    # The birds: each flies in from the open side and lands on its place.
    arrivals = [(i, j) for i, v in enumerate(values) for j in range(v)]
    span = max(1, len(arrivals))
    for k, (i, j) in enumerate(arrivals):
        side = -1 if j % 2 == 0 else 1
        slot = (j // 2 + 1)
        x = side * (14 + slot * 20)
        y = perch_y[i] - 2
        t0 = run.at(0.25 + 0.6 * k / span)
        t1 = min(run.end, t0 + 8)
        flip = {"scaleX": -1} if side > 0 else {}
        layers.append(layer("bird%d_%d" % (i, j), key(1, []),
                            key(t0, [inst(n("bird%d" % i), None, side * 72, y - 24, alpha=0.2, **flip)], motion=True),
                            key(t1, [inst(n("bird%d" % i), None, x, y, **flip)])))
    return syms + [symbol(n("feeder"), tl.frames, layers, cls=e["class"])], placed(n("feeder"), e)


# ---- A bed whose soil a trowel digs off a carved stone ------------------------------------------

def _carved_flower(x, y, petals, r=15, stone="#a8a498"):
    """A flower cut into stone: a stem and two leaves under `petals` long
    pointed petals about a centre, sunk (dark inside, a light lower lip), so
    it reads as a flower whose petals are counted, not as holes; no petals
    leaves only the centre on its stem."""
    out = [path("M %g %g Q %g %g %g %g" % (x, y + r * 1.05, x + 2, y + r * 0.6, x, y + r * 0.25), None,
                line=shade(stone, 0.5), lw=1.6),
           path("M %g %g q -7 -1 -9 -6 q 6 0 9 6 Z" % (x, y + r * 0.85), shade(stone, 0.7), line=shade(stone, 0.5),
                lw=0.6)]
    for k in range(petals):
        a = math.radians(k * 360 / petals - 90)
        ca, sa = math.cos(a), math.sin(a)
        base, tip, wd = r * 0.2, r * 1.05, r * 0.62
        bx, by, tx, ty = x + base * ca, y + base * sa, x + tip * ca, y + tip * sa
        mx, my = x + (base + tip) * 0.45 * ca, y + (base + tip) * 0.45 * sa
        def petal(dy):
            return "M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (bx, by + dy, mx - wd * sa, my + wd * ca + dy, tx, ty + dy,
                                                           mx + wd * sa, my - wd * ca + dy, bx, by + dy)
        out += [path(petal(0.8), shade(stone, 1.25)), path(petal(0), shade(stone, 0.62), line=shade(stone, 0.45), lw=0.8)]
    out.append(ellipse(x, y, r * 0.24, r * 0.24, shade(stone, 0.5)))
    return out


def _slab(values, w, h, stone="#a8a498"):
    """The carved stone: a flower for each dial, its petals the dial's digit,
    and under each flower its number."""
    out = [rect(-w / 2, -h / 2, w, h, vgrad(shade(stone, 1.15), shade(stone, 0.85), -h / 2, h / 2), r=6,
                line=shade(stone, 0.5), lw=1.5),
           rect(-w / 2 + 5, -h / 2 + 5, w - 10, h - 10, None, r=4, line=shade(stone, 0.7), lw=0.8)]
    step = (w - 20) / len(values)
    for i, v in enumerate(values):
        x = -w / 2 + 10 + step * (i + 0.5)
        out += _carved_flower(x, -9, v, stone=stone)
        out += [rect(x - 8, 12, 16, 14, shade(stone, 0.9), r=2),
                clues.engraved(str(i + 1), x - 8, 12, 16, 14, 11, "#3a3830")]
    return out


def _soil(n, w, h, k):
    """One of three clods of earth over the stone, the k-th from the left."""
    x0 = -w / 2 + k * w / 3
    d = "M %g %g Q %g %g %g %g Q %g %g %g %g L %g %g Z" % (x0 - 4, h / 2, x0 + w / 12, -h / 2 - 10, x0 + w / 6, -h / 2 - 4,
                                                           x0 + w / 4, -h / 2 - 12, x0 + w / 3 + 4, h / 2, x0 - 4, h / 2)
    return still(n, [path(d, vgrad("#6a4a30", "#3a2818", -h / 2, h / 2), line="#2a1a10", lw=1),
                     ellipse(x0 + w / 8, -h / 4, 3, 2, "#7a5a3a"), ellipse(x0 + w / 5, 0, 2.5, 1.8, "#2a1a10"),
                     path("M %g %g q 2 -6 6 -8" % (x0 + w / 9, -h / 2 - 2), None, line="#5a8a3a", lw=1.4)])


@part("dig_bed", **{"class": REQUIRED, "key": REQUIRED, "shows": REQUIRED, "scale": 1, "inner": "m1"})
def dig_bed(room, e):
    """A raised bed of earth, 190 x 130; under the earth, where a trowel's
    outline is scratched, lies a carved stone. The bed's `inner` is the
    class's clip that `key` starts: the trowel digs the earth off in three
    scoops, piling it at the side, and the stone shows a flower for each dial
    of lock `shows`, as many petals as the dial's digit."""
    n = room.namer(e)
    _, values = clues.lock_code(e["shows"])
    tl = timing.of(e["class"])
    run = tl.move("stage1")
    sw, sh = 150, 56
    wood = "#8a5a36"
    art = [rect(-95, -65, 190, 130),
           furniture.wood_rect(-92, -40, 184, 16, shade(wood, 0.9), r=3),
           rect(-86, -26, 172, 70, vgrad("#5a3e28", "#3a2818", -26, 44)),
           furniture.wood_rect(-92, 40, 184, 22, wood, r=3),
           line([(-86, 51), (86, 51)], shade(wood, 0.7), 1)]
    syms = [still(n("slab"), _slab(values, sw, sh))] + [_soil(n("soil%d" % k), sw + 8, sh + 6, k) for k in range(3)]
    syms.append(still(n("heap"), [path("M -18 6 Q -10 -14 0 -10 Q 10 -16 18 6 Z", vgrad("#6a4a30", "#3a2818", -16, 6),
                                       line="#2a1a10", lw=1)]))
    scoop = [run.at(0.12 + 0.26 * k) for k in range(3)]
    layers = [layer("slab", key(1, [inst(n("slab"), None, 0, 8)])),
              layer("heap", key(1, []), key(scoop[0] + 14, [inst(n("heap"), None, 66, -36, scaleX=0.5, scaleY=0.5)]),
                    key(scoop[1] + 14, [inst(n("heap"), None, 66, -36, scaleX=0.75, scaleY=0.75)]),
                    key(scoop[2] + 14, [inst(n("heap"), None, 66, -36)]))]
    for k in range(3):
        gone = scoop[k] + 14
        layers.append(layer("soil%d" % k, key(1, [inst(n("soil%d" % k), None, 0, 8)]),
                            key(scoop[k], [inst(n("soil%d" % k), None, 0, 8)], motion=True),
                            key(gone, [inst(n("soil%d" % k), None, 30, -30, scaleX=0.3, scaleY=0.3, alpha=0)]),
                            key(gone + 1, [])))
    outline = path("M -30 8 L 10 -2 L 18 -6 Q 26 -4 24 4 L 16 8 Z", None, line="#c8b89a", lw=1.5)
    trowel = [key(1, [draw([outline])]), key(run.start, [])]
    for k in range(3):
        x = -sw / 2 + (k + 0.5) * sw / 3
        trowel += [key(scoop[k] - 10, [inst("item_ob_%d" % e["key"], None, x + 26, -28, scaleX=0.8, scaleY=0.8,
                                            rotation=-30)], motion=True),
                   key(scoop[k], [inst("item_ob_%d" % e["key"], None, x + 6, 2, scaleX=0.8, scaleY=0.8, rotation=20)],
                       motion=True),
                   key(scoop[k] + 14, [inst("item_ob_%d" % e["key"], None, x + 30, -34, scaleX=0.8, scaleY=0.8,
                                            rotation=-40)])]
    trowel += [key(scoop[2] + 15, [inst("item_ob_%d" % e["key"], None, -44, -34, scaleX=0.8, scaleY=0.8, rotation=-140)])]
    layers.append(layer("trowel", *trowel))
    dig = symbol(n("dig"), tl.frames, layers, cls=e["class"])
    bed = symbol(n("bed"), 1, [layer("art", key(1, [draw(art)])), layer("dig", key(1, [inst(n("dig"), e["inner"])]))],
                 actions={1: "stop"})
    return syms + [dig, bed], placed(n("bed"), e)
