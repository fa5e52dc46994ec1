"""The attic's pieces of rooms 3 and 5-8.

Room 3: a coin box hangs on the wall; its slot has the star coin's outline
beside it. The coin from the windowsill goes in, and the box's flap swings
down on the door key (the flap is the class's clip inside board3).
Room 5: the door key lies under the doormat; a tap on the mat's turned-up
corner lifts it (a tap clip, placed a second time in the game).
Room 6: a toy bird sits on its perch in a cage; its battery case is empty.
With the battery in, it flutters up to the cage's top and the perch shows
the three digits of the padlock on the tool box.
Room 7: eight coloured bottles stand on a shelf from the smallest to the
tallest; the cabinet's keypad has the same eight bottles on its keys, in
another order. Pressed from the smallest up, the cabinet opens.
Room 8: a puppet theatre with its curtain shut; a tap opens the curtain on a
music box missing its gear. With the gear in, the box plays and its drum
shows which of the four switches of the lock box to set.
"""

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, shadow, symbol, text, vgrad
from builder import builder
import clues
import fixtures
import furniture

BRASS = "#e3b24a"
INK = "#2a2430"


def _still(name, prims):
    return symbol(name, 1, [layer("art", key(1, [draw(prims)]))], actions={1: "stop"})


def _star(cx, cy, r, fill, line_=None, lw=1.5):
    import math
    pts = []
    for i in range(10):
        k = r if i % 2 == 0 else r * 0.45
        a = math.radians(i * 36 - 90)
        pts.append((cx + k * math.cos(a), cy + k * math.sin(a)))
    return polygon(pts, fill, line=line_, lw=lw)


# ---- Room 3: the coin box ---------------------------------------------------------


@builder("coin_box")
def coin_box(room, entry):
    """board3 of room 3: a red coin box on the wall, 142 x 150 (wide enough
    that its close-up stays below the top bar). Its slot
    plate shows the star coin's outline; m1 (the class's clip) is the flap
    over the lower window: the coin drops into the slot over frames 2-4, the
    flap swings down on its bottom hinge over 4-9, and the prize shows from
    frame 6."""
    n = room.namer(entry)
    red = entry.get("tint", "#b8443a")
    case = rect(-58, -68, 116, 138, vgrad(shade(red, 1.2), shade(red, 0.8), -68, 70), r=12, line=shade(red, 0.45), lw=2.5)
    art = [rect(-71, -75, 142, 150), shadow(case, 3, 5), case,
           rect(-52, -62, 104, 126, None, r=9, line=shade(red, 1.35), lw=1.5),
           # The slot plate: a slot and, beside it, the star coin's outline.
           rect(-44, -56, 88, 40, vgrad("#fff0b0", "#b08420", -56, -16), r=6, line="#6a4a10", lw=1.5),
           rect(-36, -40, 30, 7, "#1e140a", r=3),
           ellipse(20, -36, 14, 14, vgrad("#c89a30", "#8a6418", -50, -22), line="#5a3a08", lw=1.5),
           _star(20, -36, 9, None, "#5a3a08", 1.5),
           line([(-21, -48), (-21, -44)], "#5a3a08", 2), polygon([(-25, -45), (-17, -45), (-21, -41)], "#5a3a08"),
           # The window the flap closes.
           rect(-42, -8, 84, 66, vgrad("#1a120c", "#322418", -8, 58), r=6, line=shade(red, 0.5), lw=2)]
    flap_art = [rect(-41, -62, 82, 62, vgrad(shade(red, 1.1), shade(red, 0.85), -62, 0), r=5, line=shade(red, 0.45),
                     lw=2),
                rect(-33, -54, 66, 46, None, r=4, line=shade(red, 1.3), lw=1.5),
                rect(-24, -4, 10, 6, "#6a2a20", r=1), rect(14, -4, 10, 6, "#6a2a20", r=1)]
    flap = _still(n("flap"), flap_art)
    coin = _still(n("coin"), [ellipse(0, 0, 11, 11, vgrad("#ffe070", "#c08a20", -11, 11), line="#6a4a10", lw=1.5),
                             _star(0, 0, 7, "#fff3b0", "#8a6418", 1)])
    hinge = {"x": 0, "y": 57}
    prize = room.pickup(entry["prize"], 0, 24, entry.get("prize_scale", 0.5), -20)
    m1 = symbol(n("m1"), 10, [
        layer("coin", key(1, []), key(2, [inst(n("coin"), None, -21, -56)], motion=True),
              key(4, [inst(n("coin"), None, -21, -38, scaleY=0.2, alpha=0.3)]), key(5, [])),
        layer("prize", key(1, []), key(6, [prize])),
        layer("flap", key(1, [inst(n("flap"), None, **hinge)]), key(4, [inst(n("flap"), None, **hinge)], motion=True),
              key(6, [inst(n("flap"), None, scaleY=0.06, **hinge)], motion=True),
              key(9, [inst(n("flap"), None, scaleY=-0.3, **hinge)]))],
        cls=entry["class"])
    board = symbol(n("box"), 1, [layer("art", key(1, [draw(art)])), layer("m1", key(1, [inst(n("m1"), "m1")]))],
                   actions={1: "stop"})
    x, y = entry["at"]
    return [flap, coin, m1, board], inst(n("box"), entry["name"], x, y)


# ---- Room 5: the doormat ------------------------------------------------------------


def _mat_top(w, h):
    """The mat's upper face, hinged on its back edge at (0, 0), lying towards +y."""
    coir = "#b8864a"
    d = "M %g 0 L %g 0 L %g %g L %g %g Z" % (-w / 2 + 12, w / 2 - 12, w / 2, h, -w / 2, h)
    face = path(d, vgrad(shade(coir, 1.1), shade(coir, 0.88), 0, h), line=shade(coir, 0.5), lw=2)
    border = path("M %g 5 L %g 5 L %g %g L %g %g Z" % (-w / 2 + 20, w / 2 - 20, w / 2 - 9, h - 6, -w / 2 + 9, h - 6),
                  None, line="#7a3a2a", lw=3)
    return [face, border, text("WELCOME", -w / 2, 8, w, h - 14, 15, "#6a2a1a", True)]


def _mat_under(w, h):
    coir = "#8a6236"
    d = "M %g 0 L %g 0 L %g %g L %g %g Z" % (-w / 2 + 12, w / 2 - 12, w / 2, h, -w / 2, h)
    return [path(d, vgrad(shade(coir, 0.9), shade(coir, 1.1), 0, h), line=shade(coir, 0.5), lw=2)] + \
           [line([(x, 2), (x * 1.12, h - 2)], shade(coir, 0.75), 1.5) for x in range(-int(w / 2) + 24, int(w / 2) - 12, 18)]


@builder("doormat")
def doormat(room, entry):
    """Room 5's doormat, worked at room size: the class's clip (a tap on m1
    plays it). Frame 1 the mat lies flat, the bow of a key peeking out from
    under its front corner; over frames 2-8 the mat's front edge lifts and
    folds back against the skirting, and the key lies on the floor from 5."""
    n = room.namer(entry)
    w, h = entry.get("size", [210, 50])
    top = _still(n("top"), _mat_top(w, h))
    under = _still(n("under"), _mat_under(w, h))
    kx, ky = entry.get("key_at", [w * 0.3, h + 4])
    # The key's gold bow sticks out from under the mat's front edge.
    peek = [ellipse(kx, ky, 10, 8, vgrad("#ffe680", "#c08a20", ky - 8, ky + 8), line="#6a4a10", lw=1.5),
            ellipse(kx, ky, 4, 3, "#6a4a2a"), rect(kx - 3, ky - 12, 6, 6, "#c08a20", line="#6a4a10", lw=1)]
    prize = room.pickup(entry["prize"], kx - 24, h * 0.5, entry.get("prize_scale", 0.8), -14)
    glints = draw([fixtures.sparkle(kx + 18, ky - 4, 8), fixtures.sparkle(kx - 16, ky + 4, 5)])
    # The peeking bow is part of what takes the tap: a tap on it lifts the mat too.
    hit = symbol(n("m1"), 1, [layer("art", key(1, [inst(n("top")), draw(peek), glints]))], actions={1: "stop"})
    shade_ = draw([ellipse(0, h * 0.55, w / 2 + 4, h * 0.5, "#00000020")])
    at = {"x": 0, "y": 0}
    sym = symbol(n("mat"), 8, [
        layer("floor", key(1, [shade_]), key(5, [])),
        layer("key", key(1, []), key(5, [prize])),
        layer("mat", key(1, [inst(n("m1"), "m1", **at)]),
              key(2, [inst(n("top"), None, **at)], motion=True),
              key(4, [inst(n("top"), None, scaleY=0.06, **at)]),
              key(5, [inst(n("under"), None, scaleY=-0.06, **at)], motion=True),
              key(8, [inst(n("under"), None, scaleY=-0.5, **at)]))],
        cls=entry["class"])
    x, y = entry["at"]
    return [top, under, hit, sym], inst(n("mat"), entry["name"], x, y)


# ---- Room 7: the bottles ------------------------------------------------------------

BOTTLES = ["#e0464e", "#f08a2c", "#f2cf3a", "#47c26e", "#2ab0b0", "#3f86e0", "#9a5ad8", "#e46aa8"]
# Where the keypad's keys b1..b8 (pressed in that order) stand in its 4 x 2 grid.
BOTTLE_KEY_SLOTS = [5, 2, 7, 0, 3, 6, 1, 4]


def bottle(cx, base, k, scale=1.0):
    """Bottle k of eight (0 the smallest), standing on `base`; each its own colour."""
    h = (15 + k * 3.6) * scale
    bw = (8 + k * 0.5) * scale
    c = BOTTLES[k]
    top = base - h
    neck_h = h * 0.3
    body = rect(cx - bw / 2, top + neck_h, bw, h - neck_h, vgrad(shade(c, 1.25), shade(c, 0.8), top, base),
                r=3 * scale, line=shade(c, 0.45), lw=1.5)
    neck = rect(cx - bw * 0.18, top + 2 * scale, bw * 0.36, neck_h, shade(c, 1.05), line=shade(c, 0.45), lw=1.2)
    cork = rect(cx - bw * 0.2, top - 2 * scale, bw * 0.4, 5 * scale, "#c8a070", r=1, line="#6a4a2a", lw=1)
    shine = line([(cx - bw * 0.25, top + neck_h + 4 * scale), (cx - bw * 0.25, base - 4 * scale)], "#ffffff80",
                 1.5 * scale)
    return [neck, body, cork, shine]


def bottle_rack(x, y, w=150, wood="#8a5a32", scale=1.2):
    """A wall rack of eight bottles, from the smallest on the left to the
    tallest on the right, each in its own slot behind a rail."""
    h = 32 + 44 * scale
    out = [rect(x + 3, y + 4, w, h, "#00000038", r=4),
           rect(x, y, w, h, vgrad(shade(wood, 0.7), shade(wood, 0.55), y, y + h), r=4, line=shade(wood, 0.4), lw=2)]
    step = (w - 16) / 8
    for k in range(8):
        out += bottle(x + 8 + step * (k + 0.5), y + h - 10, k, scale)
    out += [furniture.wood_rect(x - 4, y + h - 10, w + 8, 10, wood, r=2),
            furniture.wood_rect(x - 4, y - 6, w + 8, 8, wood, r=2),
            line([(x + 2, y + h - 24), (x + w - 2, y + h - 24)], shade(wood, 0.45), 2.5)]
    return out


furniture.FURNITURE["bottle_rack"] = bottle_rack


@builder("bottle_cabinet")
def bottle_cabinet(room, entry):
    """board1 of room 7: a wall cabinet with the keypad on its door, built as
    the kit builds a keypad's fixture, but with a bottle on each key instead
    of a digit; the bottles are the rack's, in another order."""
    import builder as kit
    inner = dict(entry, kind=entry.get("cabinet", "cabinet"))
    syms, el = kit.build_board(room, inner, entry["name"])
    lock_name = room.name(entry["name"]) + "_lock"
    keypad = next(s for s in syms if s["name"] == lock_name)
    keys = next(l for l in keypad["layers"] if l["name"] == "keys")
    first = keys["keyframes"][0]["elements"]
    slots = [(e["x"], e["y"]) for e in first]
    for e in first:
        k = int(e["name"][1:]) - 1
        e["symbol"] = room.name("bottle_key", str(k + 1))
        e["x"], e["y"] = slots[BOTTLE_KEY_SLOTS[k]]
    caps = [symbol(room.name("bottle_key", str(k + 1)), 1,
                   [layer("art", key(1, [inst("lock_keycap"), draw(bottle(0, 20, k, 1.05))]))], actions={1: "stop"})
            for k in range(8)]
    return caps + syms, el


# ---- Room 6: the toy bird -----------------------------------------------------------


def _bird(n, powered):
    """A tin toy bird facing left, centred on its body; its battery case on the
    side stands open and empty until the battery is in."""
    yellow = "#f2c23a"
    body = ellipse(0, 0, 30, 22, vgrad(shade(yellow, 1.2), shade(yellow, 0.8), -22, 22), line="#7a5a10", lw=2)
    head = ellipse(-24, -18, 15, 14, vgrad(shade(yellow, 1.25), shade(yellow, 0.85), -32, -4), line="#7a5a10", lw=2)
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
                text("9V", -6, -8, 26, 18, 11, "#f2c23a", True)]
    return _still(n("bird_on" if powered else "bird_off"), out)


def _wing(n):
    yellow = "#e0a82a"
    d = "M 0 0 Q 18 -6 30 4 Q 18 14 0 8 Z"
    return _still(n("wing"), [path(d, vgrad(shade(yellow, 1.2), shade(yellow, 0.8), -6, 14), line="#7a5a10", lw=1.5)])


def cage_bird(room, entry, n):
    """board2.board2 of room 6, the class's own clip (14 frames): frame 1 the
    bird sits on the low perch, its battery case empty; the battery goes in
    over 2-4, and over 5-14 the bird flutters up to the swing at the top of
    the cage, off the plate it hid."""
    sym = [_bird(n, False), _bird(n, True), _wing(n)]
    low, high = (0, 30), (0, -38)

    def bird(which, x, y, s=1.0, **kw):
        return inst(n(which), None, x, y, scaleX=s, scaleY=s, **kw)

    def wing(x, y, s, rot):
        return inst(n("wing"), None, x - 6 * s, y - 4 * s, scaleX=s, scaleY=s, rotation=rot)
    batt = _still(n("battery"), [rect(-8, -6, 16, 12, vgrad("#4a4c56", "#22242a", -6, 6), r=2),
                                 rect(-6, -4, 6, 8, "#e0464e", r=1)])
    sym.append(batt)
    path_ = [(5, low), (7, (6, 14)), (9, (-4, -4)), (11, (4, -22)), (14, high)]
    body_keys = [key(1, [bird("bird_off", *low)]), key(4, [bird("bird_on", *low)], motion=True)]
    wing_keys = [key(1, [wing(*low, 1.0, 0)]), key(4, [wing(*low, 1.0, 0)], motion=True)]
    for i, (f, (x, y)) in enumerate(path_):
        s = 1.0 - 0.15 * (f - 4) / 10
        last = f == 14
        body_keys.append(key(f, [bird("bird_on", x, y, s)], motion=not last))
        wing_keys.append(key(f, [wing(x, y, s, 0 if last else (-50 if i % 2 == 0 else 20))], motion=not last))
    layers = [layer("battery", key(1, []), key(2, [inst(n("battery"), None, 60, 10, alpha=0.4)], motion=True),
                    key(4, [inst(n("battery"), None, 8, 31, alpha=0)]), key(5, [])),
              layer("bird", *body_keys), layer("wing", *wing_keys)]
    return sym + [symbol(n("bird"), 14, layers, cls=entry["class"])]


def hanging_chain(cx, bottom, top=64, color="#a07820"):
    """A chain from a ceiling hook down to what hangs from it (room 6's cage)."""
    out = [rect(cx - 12, top, 24, 6, vgrad(shade(color, 1.2), shade(color, 0.7), top, top + 6), r=2,
                line=shade(color, 0.5), lw=1)]
    y = top + 6
    while y < bottom - 4:
        out.append(ellipse(cx, y + 5, 3, 5, None, line=color, lw=2))
        y += 9
    return out


furniture.FURNITURE["hanging_chain"] = hanging_chain


@builder("bird_cage")
def bird_cage(room, entry):
    """board2 of room 6: a birdcage, 142 x 150 (its close-up stays below the top bar). The plate with the
    lock's digits stands on the cage floor behind the toy bird; the bird
    (board2.board2) is the class's clip the battery starts."""
    n = room.namer(entry)
    _, values = clues.lock_code(entry["shows"])
    brass = "#d8a83a"
    bars = [line([(x, -56 + abs(x) ** 2 / 70), (x, 60)], "#b08428", 2) for x in range(-48, 49, 12)]
    art = [rect(-71, -75, 142, 150),
           ellipse(0, -70, 4, 4, None, line=brass, lw=2.5),
           path("M -52 -20 Q -52 -64 0 -66 Q 52 -64 52 -20 L 52 60 L -52 60 Z", "#fff8e418", line="#a07820", lw=2.5)]
    art += bars
    art += [rect(-34, 18, 68, 30, vgrad("#fbf3e4", "#e0d4bc", 18, 48), r=4, line="#6a4a2a", lw=1.5),
            text(clues.digits_text(values), -34, 18, 68, 30, 20, INK, True),
            rect(-44, 54, 88, 6, "#7a4a2a", r=2),
            line([(-30, -50), (-30, -12)], "#a07820", 1.5), line([(30, -50), (30, -12)], "#a07820", 1.5),
            rect(-32, -14, 64, 5, "#7a4a2a", r=2),
            rect(-60, 58, 120, 16, vgrad(shade(brass, 1.2), shade(brass, 0.75), 58, 74), r=4, line="#6a4a10", lw=2)]
    # Bars in front of the bird, drawn over it.
    front = [line([(x, -56 + abs(x) ** 2 / 70), (x, 60)], "#c8962e", 2) for x in (-48, -24, 24, 48)]
    syms = cage_bird(room, entry, n)
    cage = symbol(n("cage"), 1, [layer("art", key(1, [draw(art)])),
                                 layer("bird", key(1, [inst(n("bird"), "board2")])),
                                 layer("front", key(1, [draw(front)]))], actions={1: "stop"})
    x, y = entry["at"]
    return syms + [cage], inst(n("cage"), entry["name"], x, y)


# ---- Room 8: the puppet theatre -------------------------------------------------------


def _curtain(w, h, side):
    """One curtain panel of width w, hung from its outer edge at x = 0 (side -1
    hangs to the right of the left edge, +1 to the left of the right edge)."""
    red = "#b02a3a"
    x0, x1 = (0, w) if side < 0 else (-w, 0)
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


@builder("puppet_theatre")
def puppet_theatre(room, entry):
    """board1 of room 8, the class's own clip (52 frames): frame 1 a small
    theatre with its curtain shut (m1, the curtain, takes the tap); over 2-29
    the curtain draws aside on a music box whose gear is missing (label "s1"
    at 29, where the gear goes in); over 30-52 the gear turns, the dancer
    spins, and the lamps over the stage light up as the lock's switches must
    be set. m1 is on frame 1 only, so the curtain is tapped once."""
    n = room.namer(entry)
    _, lit = clues.lock_code(entry["shows"])
    wood = "#7a4a2a"
    ox, oy, ow, oh = -50, -26, 100, 70  # the stage opening
    frame_art = [rect(-70, -65, 140, 130),
                 ellipse(0, 62, 66, 6, "#00000035"),
                 furniture.wood_rect(-64, -58, 128, 118, wood, r=8),
                 path("M -56 -58 Q 0 -80 56 -58 Z", vgrad(shade(wood, 1.2), shade(wood, 0.9), -76, -58), line=shade(wood, 0.5),
                      lw=2),
                 rect(ox, oy, ow, oh, vgrad("#1c2444", "#2c3660", oy, oy + oh), r=3, line="#1a0e06", lw=2),
                 rect(ox, oy + oh - 16, ow, 16, vgrad("#8a5a32", "#5a3a1e", oy + oh - 16, oy + oh)),
                 # The music box: a brass drum with pins, and the axle where its gear goes.
                 rect(-36, 8, 50, 20, vgrad("#f0d080", "#a07820", 8, 28), r=8, line="#5a3a08", lw=1.5)]
    frame_art += [ellipse(-30 + i * 8, 12 + (i % 3) * 5, 1.6, 1.6, "#5a3a08") for i in range(6)]
    frame_art += [rect(14, 16, 12, 4, "#8a8c96", line="#3a3c46", lw=1),
                  ellipse(30, 18, 12, 12, None, line="#c8ccd8a0", lw=2), ellipse(30, 18, 3, 3, "#3a3c46")]
    lamp_y = -42

    def lamps(on):
        return draw(clues.toggle_row(0, lamp_y, on, step=24, r=7))
    gear = symbol(n("gear"), 1, [layer("art", key(1, [inst("item_11", None, 0, 0, scaleX=0.42, scaleY=0.42)]))],
                  actions={1: "stop"})
    dancer = _still(n("dancer"), _ballerina())
    note = _still(n("note"), [ellipse(0, 0, 4, 3, "#fff6c8", line="#8a6020", lw=1),
                              line([(4, 0), (4, -12)], "#fff6c8", 2), line([(4, -12), (9, -8)], "#fff6c8", 2)])
    left = _still(n("curtain_l"), _curtain(ow / 2, oh, -1))
    right = _still(n("curtain_r"), _curtain(ow / 2, oh, 1))
    shut = symbol(n("m1"), 1, [layer("art", key(1, [inst(n("curtain_l"), None, ox, oy),
                                                     inst(n("curtain_r"), None, ox + ow, oy)]))], actions={1: "stop"})
    first_lit = [on if i == lit.index(True) else False for i, on in enumerate(lit)] if True in lit else lit
    layers = [
        layer("art", key(1, [draw(frame_art)])),
        layer("lamps", key(1, [lamps([False] * len(lit))]), key(40, [lamps(first_lit)]), key(46, [lamps(lit)])),
        layer("gear", key(1, []), key(30, [inst(n("gear"), None, 30, 18)], motion=True),
              key(41, [inst(n("gear"), None, 30, 18, rotation=180)], motion=True),
              key(52, [inst(n("gear"), None, 30, 18, rotation=359)])),
        layer("dancer", key(1, [inst(n("dancer"), None, -11, 0)]), key(30, [inst(n("dancer"), None, -11, 0)], motion=True),
              key(36, [inst(n("dancer"), None, -11, 0, scaleX=-1)], motion=True),
              key(42, [inst(n("dancer"), None, -11, 0)], motion=True),
              key(48, [inst(n("dancer"), None, -11, 0, scaleX=-1)], motion=True),
              key(52, [inst(n("dancer"), None, -11, 0)])),
        layer("notes", key(1, []), key(32, [inst(n("note"), None, -24, -2, alpha=0.2), inst(n("note"), None, 8, 4, alpha=0.2)],
                                          motion=True),
              key(50, [inst(n("note"), None, -34, -20), inst(n("note"), None, 16, -16)]), key(52, [])),
        layer("curtain", key(1, [inst(n("m1"), "m1")]),
              key(2, [inst(n("curtain_l"), None, ox, oy), inst(n("curtain_r"), None, ox + ow, oy)], motion=True),
              key(29, [inst(n("curtain_l"), None, ox, oy, scaleX=0.22), inst(n("curtain_r"), None, ox + ow, oy, scaleX=0.22)])),
        layer("valance", key(1, [draw([rect(ox - 2, oy - 4, ow + 4, 10, vgrad("#c83a4a", "#8a1a2a", oy - 4, oy + 6), r=2,
                                            line="#5a0a1a", lw=1.5)])]))]
    sym = symbol(n("theatre"), 52, layers, cls=entry["class"], labels=entry.get("labels"))
    x, y = entry["at"]
    return [gear, dancer, note, left, right, shut, sym], inst(n("theatre"), entry["name"], x, y)
