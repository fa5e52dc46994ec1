"""Toys: a tin bird in a cage that a battery wakes, and a puppet theatre whose
curtain opens on a music box."""

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, symbol, text, vgrad
import clues
from fixtures import sparkle
import furniture
from parts import REQUIRED, part, placed, still
import tables
import timing

INK = clues.INK


# ---- A toy bird in a cage -----------------------------------------------------------

def _bird(name, powered, colour):
    """A tin toy bird facing left, centred on its body; its battery case on the
    side stands open and empty until the battery is in."""
    body = ellipse(0, 0, 30, 22, vgrad(shade(colour, 1.2), shade(colour, 0.8), -22, 22), line="#7a5a10", lw=2)
    head = ellipse(-24, -18, 15, 14, vgrad(shade(colour, 1.25), shade(colour, 0.85), -32, -4), line="#7a5a10", lw=2)
    out = [polygon([(24, -6), (46, -18), (44, 4)], "#e08a2a", line="#7a4a10", lw=1.5), body, head,
           polygon([(-38, -20), (-50, -14), (-38, -12)], "#f08a2a", line="#7a4a10", lw=1.5),
           ellipse(-28, -21, 4, 4, "#ffffff", line="#2a2430", lw=1), ellipse(-29, -21, 2, 2, "#2a2430"),
           line([(-6, 20), (-8, 30)], "#7a5a10", 3), line([(8, 20), (10, 30)], "#7a5a10", 3)]
    if powered:
        out += [rect(-6, -8, 26, 18, vgrad("#4a4c56", "#22242a", -8, 10), r=3, line="#1a1a1e", lw=1.5),
                rect(-4, -6, 10, 14, "#e0464e", r=2), text("9V", 6, -8, 14, 18, 9, "#ffffff", True),
                ellipse(-28, -21, 6, 6, "#80ff9040")]
    else:
        out += [rect(-6, -8, 26, 18, "#1a1410", r=3, line="#7a5a10", lw=1.5),
                text("9V", -6, -8, 26, 18, 11, colour, True)]
    return still(name, out)


def _wing(name, colour):
    d = "M 0 0 Q 18 -6 30 4 Q 18 14 0 8 Z"
    return still(name, [path(d, vgrad(shade(colour, 1.2), shade(colour, 0.8), -6, 14), line="#7a5a10", lw=1.5)])


def _cage_bird(n, cls, colour):
    """The class's own clip: frame 1 the bird sits on the low perch, its
    battery case empty; the battery goes in over the first quarter of the
    movement, then the bird flutters up to the swing at the top of the cage,
    off the plate it hid."""
    run = timing.of(cls).move()
    sym = [_bird(n("bird_off"), False, colour), _bird(n("bird_on"), True, colour), _wing(n("wing"), shade(colour, 0.92))]
    low, high = (0, 30), (0, -38)

    def bird(which, x, y, s=1.0):
        return inst(n(which), None, x, y, scaleX=s, scaleY=s)

    def wing(x, y, s, rot):
        return inst(n("wing"), None, x - 6 * s, y - 4 * s, scaleX=s, scaleY=s, rotation=rot)
    sym.append(still(n("battery"), [rect(-8, -6, 16, 12, vgrad("#4a4c56", "#22242a", -6, 6), r=2),
                                    rect(-6, -4, 6, 8, "#e0464e", r=1)]))
    powered = run.at(1 / 6)
    flight = [(run.at(0.25), low), (run.at(5 / 12), (6, 14)), (run.at(7 / 12), (-4, -4)), (run.at(0.75), (4, -22)),
              (run.end, high)]
    body_keys = [key(1, [bird("bird_off", *low)]), key(powered, [bird("bird_on", *low)], motion=True)]
    wing_keys = [key(1, [wing(*low, 1.0, 0)]), key(powered, [wing(*low, 1.0, 0)], motion=True)]
    for i, (f, (x, y)) in enumerate(flight):
        s = 1.0 - 0.15 * (f - powered) / max(1, run.end - powered)
        last = f == run.end
        body_keys.append(key(f, [bird("bird_on", x, y, s)], motion=not last))
        wing_keys.append(key(f, [wing(x, y, s, 0 if last else (-50 if i % 2 == 0 else 20))], motion=not last))
    layers = [layer("battery", key(1, []), key(run.start, [inst(n("battery"), None, 60, 10, alpha=0.4)], motion=True),
                    key(powered, [inst(n("battery"), None, 8, 31, alpha=0)]), key(powered + 1, [])),
              layer("bird", *body_keys), layer("wing", *wing_keys)]
    return sym + [symbol(n("bird"), run.end, layers, cls=cls)]


@part("bird_cage", **{"class": REQUIRED, "shows": REQUIRED, "inner": "board2", "bird": "#f2c23a", "brass": "#d8a83a"})
def bird_cage(room, e):
    """A birdcage, 142 x 150, its bird the class's clip (`inner`) that the
    battery starts. The plate with the digits of lock `shows` stands on the
    cage floor behind the bird, seen once it has flown up."""
    n = room.namer(e)
    _, values = clues.lock_code(e["shows"])
    brass = e["brass"]
    bars = [line([(x, -56 + abs(x) ** 2 / 70), (x, 60)], shade(brass, 0.82), 2) for x in range(-48, 49, 12)]
    art = [rect(-71, -75, 142, 150),
           ellipse(0, -70, 4, 4, None, line=brass, lw=2.5),
           path("M -52 -20 Q -52 -64 0 -66 Q 52 -64 52 -20 L 52 60 L -52 60 Z", "#fff8e418", line=shade(brass, 0.74), lw=2.5)]
    art += bars
    art += [rect(-34, 18, 68, 30, vgrad("#fbf3e4", "#e0d4bc", 18, 48), r=4, line="#6a4a2a", lw=1.5),
            text(clues.digits_text(values), -34, 18, 68, 30, 20, INK, True),
            rect(-44, 54, 88, 6, "#7a4a2a", r=2),
            line([(-30, -50), (-30, -12)], shade(brass, 0.74), 1.5), line([(30, -50), (30, -12)], shade(brass, 0.74), 1.5),
            rect(-32, -14, 64, 5, "#7a4a2a", r=2),
            rect(-60, 58, 120, 16, vgrad(shade(brass, 1.2), shade(brass, 0.75), 58, 74), r=4, line="#6a4a10", lw=2)]
    front = [line([(x, -56 + abs(x) ** 2 / 70), (x, 60)], shade(brass, 0.92), 2) for x in (-48, -24, 24, 48)]
    syms = _cage_bird(n, e["class"], e["bird"])
    cage = symbol(n("cage"), 1, [layer("art", key(1, [draw(art)])),
                                 layer("bird", key(1, [inst(n("bird"), e["inner"])])),
                                 layer("front", key(1, [draw(front)]))], actions={1: "stop"})
    return syms + [cage], placed(n("cage"), e)


def hanging_chain(cx, bottom, top=64, color="#a07820"):
    """A chain from a ceiling hook down to what hangs from it (a cage, a lamp)."""
    out = [rect(cx - 12, top, 24, 6, vgrad(shade(color, 1.2), shade(color, 0.7), top, top + 6), r=2,
                line=shade(color, 0.5), lw=1)]
    y = top + 6
    while y < bottom - 4:
        out.append(ellipse(cx, y + 5, 3, 5, None, line=color, lw=2))
        y += 9
    return out


furniture.FURNITURE["hanging_chain"] = hanging_chain


# ---- A puppet theatre with a music box ------------------------------------------------------

def _curtain(w, h, side, red):
    """One curtain panel of width w, hung from its outer edge at x = 0 (side -1
    hangs to the right of the left edge, +1 to the left of the right edge)."""
    x0 = 0 if side < 0 else -w
    out = [rect(x0, 0, w, h, vgrad(shade(red, 1.15), shade(red, 0.75), 0, h), line=shade(red, 0.45), lw=1.5)]
    for i in range(1, 4):
        fx = x0 + w * i / 4
        out.append(line([(fx, 2), (fx, h - 2)], shade(red, 0.6), 2))
    out.append(rect(x0, h - 8, w, 8, "#e0b050", line="#8a6020", lw=1))
    return out


def _ballerina():
    return [ellipse(0, -14, 4, 4, "#f4d2b0", line="#6a4a30", lw=1),
            polygon([(-3, -10), (3, -10), (2, -2), (-2, -2)], "#e46aa8", line="#8a2a5a", lw=1),
            polygon([(-10, 0), (10, 0), (2, -4), (-2, -4)], "#f8b0d0", line="#8a2a5a", lw=1),
            line([(-1, 0), (-2, 8)], "#f4d2b0", 1.5), line([(1, 0), (2, 8)], "#f4d2b0", 1.5)]


@part("puppet_theatre", **{"class": REQUIRED, "shows": REQUIRED, "gear": REQUIRED, "wood": "#7a4a2a",
                           "curtain": "#b02a3a"})
def puppet_theatre(room, e):
    """A small theatre, 140 x 130, the class's own clip. Shut, its curtain is
    m1 and takes the tap; the first movement draws the curtain aside on a music
    box missing its gear (item `gear`), where it rests for the gear; in the
    second the gear turns, the dancer spins, and the lamps over the stage light
    up as the switches of lock `shows` must be set."""
    n = room.namer(e)
    tl = timing.of(e["class"])
    opening, playing = tl.move("stage1"), tl.move("stage2")
    _, lit = clues.lock_code(e["shows"])
    wood = e["wood"]
    ox, oy, ow, oh = -50, -26, 100, 70  # the stage opening
    frame_art = [rect(-70, -65, 140, 130),
                 ellipse(0, 62, 66, 6, "#00000035"),
                 furniture.wood_rect(-64, -58, 128, 118, wood, r=8),
                 path("M -56 -58 Q 0 -80 56 -58 Z", vgrad(shade(wood, 1.2), shade(wood, 0.9), -76, -58), line=shade(wood, 0.5),
                      lw=2),
                 rect(ox, oy, ow, oh, vgrad("#1c2444", "#2c3660", oy, oy + oh), r=3, line="#1a0e06", lw=2),
                 rect(ox, oy + oh - 16, ow, 16, vgrad("#8a5a32", "#5a3a1e", oy + oh - 16, oy + oh)),
                 rect(-36, 8, 50, 20, vgrad("#f0d080", "#a07820", 8, 28), r=8, line="#5a3a08", lw=1.5)]
    frame_art += [ellipse(-30 + i * 8, 12 + (i % 3) * 5, 1.6, 1.6, "#5a3a08") for i in range(6)]
    frame_art += [rect(14, 16, 12, 4, "#8a8c96", line="#3a3c46", lw=1),
                  ellipse(30, 18, 12, 12, None, line="#c8ccd8a0", lw=2), ellipse(30, 18, 3, 3, "#3a3c46")]
    lamp_y = -42

    def lamps(on):
        return draw(clues.toggle_row(0, lamp_y, on, step=24, r=7))
    gear = symbol(n("gear"), 1, [layer("art", key(1, [inst("item_%d" % e["gear"], None, 0, 0, scaleX=0.42, scaleY=0.42)]))],
                  actions={1: "stop"})
    dancer = still(n("dancer"), _ballerina())
    note = still(n("note"), [ellipse(0, 0, 4, 3, "#fff6c8", line="#8a6020", lw=1),
                             line([(4, 0), (4, -12)], "#fff6c8", 2), line([(4, -12), (9, -8)], "#fff6c8", 2)])
    left = still(n("curtain_l"), _curtain(ow / 2, oh, -1, e["curtain"]))
    right = still(n("curtain_r"), _curtain(ow / 2, oh, 1, e["curtain"]))
    # The curtain's pull cord hangs down its right edge to a tassel, so the
    # curtain plainly opens: it is part of the curtain and takes the same tap.
    cx_ = ox + ow - 9
    cord = [line([(cx_, oy + 2), (cx_ + 2, oy + oh - 14)], "#6a4a10", 4), line([(cx_, oy + 2), (cx_ + 2, oy + oh - 14)],
                                                                                 "#f0cc6a", 2.2),
            ellipse(cx_ + 2, oy + oh - 13, 4, 3.5, "#e8b84a", line="#6a4a10", lw=1),
            polygon([(cx_ - 2, oy + oh - 11), (cx_ + 6, oy + oh - 11), (cx_ + 8, oy + oh + 4), (cx_ - 4, oy + oh + 4)],
                    vgrad("#f4d070", "#b0801e", oy + oh - 11, oy + oh + 4), line="#6a4a10", lw=1)]
    shut = symbol(n("m1"), 1, [layer("art", key(1, [inst(n("curtain_l"), None, ox, oy),
                                                     inst(n("curtain_r"), None, ox + ow, oy), draw(cord)]))],
                  actions={1: "stop"})
    first_lit = [on if i == lit.index(True) else False for i, on in enumerate(lit)] if True in lit else lit
    p = playing.at
    spin = [p(0), p(3 / 11), p(6 / 11), p(9 / 11), playing.end]
    layers = [
        layer("art", key(1, [draw(frame_art)])),
        layer("lamps", key(1, [lamps([False] * len(lit))]), key(p(5 / 11), [lamps(first_lit)]), key(p(8 / 11), [lamps(lit)])),
        layer("gear", key(1, []), key(playing.start, [inst(n("gear"), None, 30, 18)], motion=True),
              key(p(0.5), [inst(n("gear"), None, 30, 18, rotation=180)], motion=True),
              key(playing.end, [inst(n("gear"), None, 30, 18, rotation=359)])),
        layer("dancer", key(1, [inst(n("dancer"), None, -11, 0)]),
              *[key(f, [inst(n("dancer"), None, -11, 0, **({"scaleX": -1} if i % 2 else {}))], motion=f != playing.end)
                for i, f in enumerate(spin)]),
        layer("notes", key(1, []), key(p(1 / 11), [inst(n("note"), None, -24, -2, alpha=0.2),
                                                  inst(n("note"), None, 8, 4, alpha=0.2)], motion=True),
              key(p(10 / 11), [inst(n("note"), None, -34, -20), inst(n("note"), None, 16, -16)]), key(playing.end, [])),
        layer("curtain", key(1, [inst(n("m1"), "m1")]),
              key(opening.start, [inst(n("curtain_l"), None, ox, oy), inst(n("curtain_r"), None, ox + ow, oy)], motion=True),
              key(opening.end, [inst(n("curtain_l"), None, ox, oy, scaleX=0.22),
                                inst(n("curtain_r"), None, ox + ow, oy, scaleX=0.22)])),
        layer("valance", key(1, [draw([rect(ox - 2, oy - 4, ow + 4, 10, vgrad(shade(e["curtain"], 1.14),
                                                                           shade(e["curtain"], 0.79), oy - 4, oy + 6), r=2,
                                            line=shade(e["curtain"], 0.5), lw=1.5)])]))]
    sym = symbol(n("theatre"), tl.frames, layers, cls=e["class"], labels=tl.labels())
    return [gear, dancer, note, left, right, shut, sym], placed(n("theatre"), e)


# ---- A clockwork bird on its nest ------------------------------------------------------

def _robin(body, breast):
    """A tin bird facing left, centred on its body, with a brass keyhole in its side."""
    tail = polygon([(22, -4), (44, -22), (46, -12), (26, 8)], shade(body, 0.8), line=shade(body, 0.45), lw=1.5)
    trunk = ellipse(0, 0, 28, 21, vgrad(shade(body, 1.25), shade(body, 0.8), -21, 21), line=shade(body, 0.45), lw=2)
    chest = path("M -26 -4 Q -24 18 -2 20 Q -14 8 -12 -8 Z", vgrad(shade(breast, 1.2), shade(breast, 0.85), -8, 20),
                 line=shade(breast, 0.5), lw=1)
    head = ellipse(-22, -18, 14, 13, vgrad(shade(body, 1.3), shade(body, 0.85), -31, -5), line=shade(body, 0.45), lw=2)
    beak = polygon([(-34, -21), (-46, -16), (-34, -13)], "#f2b63a", line="#7a4a10", lw=1.5)
    eye = [ellipse(-25, -21, 4, 4, "#ffffff", line="#2a2430", lw=1), ellipse(-26, -21, 2, 2, "#2a2430")]
    rivets = [ellipse(x, y, 1.6, 1.6, shade(body, 1.5)) for x, y in ((-6, -16), (8, -17), (20, -6), (-2, 14))]
    keyhole = [ellipse(10, 7, 7, 7, vgrad("#ffe08a", "#a87a20", 0, 14), line="#5a3a08", lw=1.5),
               ellipse(10, 5.5, 2.5, 2.5, "#1a1008"), rect(9, 6, 2, 5, "#1a1008")]
    legs = [line([(-6, 19), (-8, 28)], "#7a5a10", 3), line([(6, 19), (8, 28)], "#7a5a10", 3)]
    return legs + [tail, trunk, chest, head, beak] + eye + rivets + keyhole


def _wing_tin(colour):
    return [path("M 0 0 Q 14 -14 30 -6 Q 20 8 0 6 Z", vgrad(shade(colour, 1.1), shade(colour, 0.75), -14, 8),
                 line=shade(colour, 0.45), lw=1.5),
            line([(6, 0), (22, -6)], shade(colour, 0.6), 1.2)]


def _nest(cx, cy, rx, ry):
    twig = "#8a6236"
    out = [ellipse(cx, cy + 2, rx, ry, vgrad(shade(twig, 1.1), shade(twig, 0.7), cy - ry, cy + ry), line="#4a3018", lw=2),
           ellipse(cx, cy - ry * 0.35, rx * 0.74, ry * 0.45, "#3a2614")]
    for i in range(7):
        x = cx - rx * 0.85 + i * rx * 0.28
        out.append(line([(x, cy - ry * 0.2), (x + 12, cy + ry * 0.7)], shade(twig, 1.3), 1.5))
    return out


def _nest_rim(cx, cy, rx, ry):
    twig = "#8a6236"
    return [path("M %g %g Q %g %g %g %g" % (cx - rx, cy, cx, cy + ry * 1.1, cx + rx, cy), None, line=shade(twig, 1.25), lw=4),
            path("M %g %g Q %g %g %g %g" % (cx - rx + 6, cy + 3, cx, cy + ry * 1.2, cx + rx - 6, cy + 3), None,
                 line=shade(twig, 0.8), lw=2)]


@part("clockwork_bird", **{"class": REQUIRED, "prize": REQUIRED, "key": REQUIRED, "body": "#5a8fd0",
                           "breast": "#f08a5a", "stand": "#b88a5a"})
def clockwork_bird(room, e):
    """A tin clockwork bird sitting on its nest on a little stand, 142 x 150,
    the class's own clip. Its side has a brass keyhole with the faint outline
    of `key` (the item that winds it) beside it. Over the class's movement the
    key goes in and turns, the bird flaps and hops off the nest to the end of
    the stand and chirps; what it sat on, `prize`, lies in the nest."""
    n = room.namer(e)
    tl = timing.of(e["class"])
    run = tl.move()
    r = run.at
    body, breast = e["body"], e["breast"]
    stand = e["stand"]
    nest_x, nest_y = -24, 30
    art = [rect(-71, -75, 142, 150),
           ellipse(0, 70, 64, 6, "#00000030"),
           furniture.wood_rect(-44, 50, 10, 20, shade(stand, 0.8), r=2), furniture.wood_rect(34, 50, 10, 20, shade(stand, 0.8), r=2),
           furniture.wood_rect(-62, 40, 124, 20, stand, r=4)]
    art += _nest(nest_x, nest_y, 34, 11)
    # What winds it: the key's outline, burnt into the stand's front (a mark, not a brass plate that
    # reads as a drawer's handle).
    plate = [rect(8, 43, 48, 14, shade(stand, 0.82), r=3, line=shade(stand, 0.6), lw=1)]
    ghost = inst("item_ob_%d" % e["key"], None, 32, 50, scaleX=0.2, scaleY=0.2, rotation=-90, alpha=0.55)
    syms = [still(n("robin"), _robin(body, breast)), still(n("wing"), _wing_tin(shade(body, 0.9))),
            symbol(n("winder"), 1, [layer("art", key(1, [inst("item_ob_%d" % e["key"], None, 0, 0, scaleX=0.34,
                                                              scaleY=0.34)]))], actions={1: "stop"}),
            still(n("note"), [ellipse(0, 0, 4, 3, "#fff6c8", line="#8a6020", lw=1), line([(4, 0), (4, -12)], "#fff6c8", 2),
                              line([(4, -12), (9, -8)], "#fff6c8", 2)]),
            still(n("rim"), _nest_rim(nest_x, nest_y, 34, 11))]
    rest = (nest_x + 2, nest_y - 22)
    perch = (20, 16)
    hop_from, hop_to = r(0.42), r(0.8)
    hops = 4
    path_ = [(r(0), rest), (hop_from, rest)]
    for i in range(1, hops + 1):
        t = i / hops
        x = rest[0] + (perch[0] - rest[0]) * t
        y = rest[1] + (perch[1] - rest[1]) * t
        f_mid = hop_from + int((hop_to - hop_from) * (i - 0.5) / hops)
        path_.append((f_mid, (x - (perch[0] - rest[0]) / hops / 2, y - 14)))
        path_.append((hop_from + int((hop_to - hop_from) * t), (x, y)))

    def bird_keys(which, dx=0, dy=0, extra=None):
        keys = [key(1, [inst(n(which), None, rest[0] + dx, rest[1] + dy)])]
        for j, (f, (x, y)) in enumerate(path_):
            kw = dict(extra(f)) if extra else {}
            keys.append(key(f, [inst(n(which), None, x + dx, y + dy, **kw)], motion=j + 1 < len(path_)))
        return keys

    # The wing beats while the key turns and all the way across the stand.
    def flap(f):
        return {"rotation": -35 if (f // 3) % 2 else 10} if run.at(0.3) <= f < hop_to else {}
    wing_keys = [key(1, [inst(n("wing"), None, rest[0] - 4, rest[1] - 12)])]
    beats = list(range(r(0.3), hop_to, 3))
    for f in sorted(set(beats) | {fr for fr, _ in path_ if fr > 1}):
        x, y = _at_path(path_, f)
        wing_keys.append(key(f, [inst(n("wing"), None, x - 4, y - 12, **flap(f))], motion=f < hop_to))
    # The key: slides into the keyhole, turns a few times, then rides on the bird.
    hole = (10, 7)
    turn_frames = list(range(r(0.08), r(0.38), 4))
    key_keys = [key(1, []), key(run.start, [inst(n("winder"), None, rest[0] + hole[0] + 18, rest[1] - 18, alpha=0.3,
                                                 rotation=-30)], motion=True)]
    for j, f in enumerate(turn_frames):
        key_keys.append(key(f, [inst(n("winder"), None, rest[0] + hole[0], rest[1] + hole[1],
                                     rotation=(j * 90) % 360 - 180 if j else 0)], motion=True))
    for f, _ in path_:
        if f >= r(0.38):
            x, y = _at_path(path_, f)
            key_keys.append(key(f, [inst(n("winder"), None, x + hole[0], y + hole[1])], motion=f < hop_to))
    notes = layer("notes", key(1, []),
                  key(hop_to, [inst(n("note"), None, perch[0] - 30, perch[1] - 28, alpha=0.2)], motion=True),
                  key(run.end - 4, [inst(n("note"), None, perch[0] - 40, perch[1] - 52),
                                    inst(n("note"), None, perch[0] - 20, perch[1] - 60)]))
    # The bird's body hides the prize until it has hopped off.
    # The prize lies level on the nest's rim, big enough to read as itself rather than an egg.
    prize = room.pickup(e["prize"], nest_x - 8, nest_y - 12, 0.56, 0)
    sparkles = draw([sparkle(hole[0] + rest[0] + 12, rest[1] + hole[1] + 10, 7)])
    layers = [layer("art", key(1, [draw(art + plate), ghost])),
              layer("prize", key(1, []), key(r(0.55), [prize])),
              layer("rim", key(1, [inst(n("rim"))])),
              layer("bird", *bird_keys("robin")),
              layer("wing", *wing_keys),
              layer("key", *key_keys),
              layer("glint", key(1, [sparkles]), key(run.start, [])),
              notes]
    sym = symbol(n("bird"), tl.frames, layers, cls=e["class"])
    return syms + [sym], placed(n("bird"), e)


def _at_path(path_, f):
    """Where the bird is at frame f, between the keys of its path."""
    prev = path_[0]
    for fr, pos in path_:
        if fr == f:
            return pos
        if fr > f:
            (f0, (x0, y0)) = prev
            t = (f - f0) / max(1, fr - f0)
            return x0 + (pos[0] - x0) * t, y0 + (pos[1] - y0) * t
        prev = (fr, pos)
    return path_[-1][1]
