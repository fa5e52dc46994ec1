"""Fixtures: the room's boards and the things in them that open.

A fixture kind draws one piece of furniture that opens (a chest, a wall
cabinet, a safe, a chest of drawers, a box, a wall hatch) from its size and
tint. `opening_symbol` turns a kind into a clip whose cover moves from shut to
open over a span of frames with motion keyframes, so lids swing, doors turn
and drawers slide; what it holds shows from the frame the cover is mostly out
of the way. The same clip serves three uses:

  - an art lid that a lock inside it opens (the lock plays it from frame 2):
    frames 1..N, stops on 1 and N, the lock stands on frame 1 only;
  - a reveal clip a solved lock shows on its own frame 2: it plays at once
    from frame 1 and stops at its last frame;
  - a class's own symbol (an animation the room's item starts): frames and
    stops are the class's, the cover moves over the class's stage.

Coordinates are the fixture's own, centred on its origin, so a board grows
about its middle when zoomed; every frame keeps one unpainted pad of the
fixture's full size, so its size and touch area stay put while it animates.
"""

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, shadow, symbol, text, vgrad

WOOD = "#9a6638"
IRON = "#6d7080"
BRASS = "#e3b24a"


def wood(x, y, w, h, base=WOOD, r=4, lw=2):
    return rect(x, y, w, h, vgrad(shade(base, 1.15), shade(base, 0.85), y, y + h), r=r, line=shade(base, 0.5), lw=lw)


def metal(x, y, w, h, base=IRON, r=3, lw=2):
    return rect(x, y, w, h, vgrad(shade(base, 1.35), shade(base, 0.8), y, y + h), r=r, line=shade(base, 0.45), lw=lw)


def knob(x, y, r=4, base=BRASS):
    return ellipse(x, y, r, r, vgrad(shade(base, 1.3), shade(base, 0.7), y - r, y + r), line=shade(base, 0.4), lw=1.2)


def star_points(x, y, r, points, inner):
    """The corners of a star of `points` points about (x, y), the first pointing
    up; its inner corners lie at `inner` times r."""
    import math
    out = []
    for i in range(2 * points):
        k = r if i % 2 == 0 else r * inner
        a = math.radians(i * 180 / points - 90)
        out.append((x + k * math.cos(a), y + k * math.sin(a)))
    return out


# ---- Close-up detail ------------------------------------------------------------
# Drawn thin and faint: a line under a pixel wide at room size, plain once the
# board is zoomed about three times. Each is one path, so a fixture's detail
# costs a primitive or two however much of it there is.


def grain(x, y, w, h, base, n=4, alpha="70"):
    """Wood grain along a board: `n` gently wavy lines across it."""
    d = []
    for i in range(n):
        gy = y + h * (i + 0.6) / (n + 0.2)
        amp = min(2.5, h / (n * 3))
        d.append("M %g %g C %g %g %g %g %g %g" % (x + 3, gy, x + w * 0.3, gy - amp, x + w * 0.6, gy + amp + (i % 2),
                                                   x + w - 3, gy - (i % 3) * 0.6))
    return path(" ".join(d), None, line=shade(base, 0.62) + alpha, lw=0.8)


def screw_heads(points, r=2.6, base="#b8bcc8"):
    """Slotted screw heads: the heads and their slots as two paths."""
    k = r * 0.5523  # a circle as four cubic quarters

    def circle(x, y):
        return ("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z"
                % (x - r, y, x - r, y - k, x - k, y - r, x, y - r, x + k, y - r, x + r, y - k, x + r, y,
                   x + r, y + k, x + k, y + r, x, y + r, x - k, y + r, x - r, y + k, x - r, y))
    heads = " ".join(circle(x, y) for x, y in points)
    slots = " ".join("M %g %g L %g %g" % (x - r * 0.7, y + r * 0.3, x + r * 0.7, y - r * 0.3) for x, y in points)
    return [path(heads, vgrad(shade(base, 1.25), shade(base, 0.7), points[0][1] - r, points[0][1] + r),
                 line=shade(base, 0.45), lw=0.8),
            path(slots, None, line=shade(base, 0.35), lw=0.9)]


def wear(x, y, w, h, colour="#ffffff", alpha="38", n=6):
    """Scuffs where hands go: short pale strokes, the same on every build."""
    d = []
    for i in range(n):
        fx, fy = ((i * 37) % 97) / 97, ((i * 53) % 89) / 89
        ax, ay = x + w * fx, y + h * fy
        d.append("M %g %g L %g %g" % (ax, ay, ax + 3 + (i * 5) % 6, ay + 0.5 + (i % 3) * 0.6))
    return path(" ".join(d), None, line=colour + alpha, lw=0.7)


def maker_label(s, x, y, w, h, plate="#d8c890", ink="#4a3a1a"):
    """A small paper or brass maker's label: read only up close, so decoration."""
    t = text(s, x, y, w, h, max(4, h * 0.6), ink, False)
    t["font"] = "Quattrocento"
    t["decor"] = True
    return [rect(x, y, w, h, vgrad(shade(plate, 1.1), shade(plate, 0.85), y, y + h), r=1, line=shade(plate, 0.5),
                 lw=0.6), t]


def sparkle(x, y, r):
    """A four-point glint, for a place where something goes (pick-ups bring their own)."""
    return polygon(star_points(x, y, r, 4, 0.32), "#fff6c8", line="#e0a830", lw=1)


# ---- Kinds --------------------------------------------------------------------
# A kind returns a Kind: the body drawn under everything (with the dark inside
# the cover hides), the cover as its own drawing with its hinge at (0, 0) and
# where it hangs, its placements shut and open, where contents sit, and the
# front parts drawn over the contents (a frame, a rim).


class Kind:
    """cover_open: the cover as seen once it has swung past edge-on (its
    inside), drawn from the halfway frame on; without it the cover keeps its
    one drawing."""

    def __init__(self, body, cover, hinge, shut, opened, inside, front=(), halfway=None, cover_open=None,
                 cover_behind=False):
        self.body, self.cover, self.hinge = body, cover, hinge
        self.shut, self.opened, self.halfway = shut, opened, halfway
        self.inside, self.front = inside, list(front)
        self.cover_open = cover_open
        # A lid that opens backwards (a chest's) stands behind what lies inside.
        self.cover_behind = cover_behind


def chest(w, h, tint=WOOD, rest="deep"):
    """A wooden chest with iron bands; its lid swings up and back. `rest`:
    where what it holds lies, "deep" in it (its front hides the lower part)
    or "mouth", raised in the open mouth above the front, so that a long
    thing such as a key shows whole."""
    if rest not in ("deep", "mouth"):
        raise SystemExit("make_rooms: chest rest %r: one of deep, mouth" % (rest,))
    bx, by, bw, bh = -w / 2 + 6, -h / 2 + h * 0.42, w - 12, h * 0.5
    # The body is the chest's back and its dark mouth; its front is drawn over
    # what lies inside, so a prize sits in the chest, not on its face.
    mouth = by - 2
    body = [ellipse(0, by + bh + 2, w / 2, 7, "#00000035"),
            rect(bx + 4, mouth - 8, bw - 8, 22, vgrad("#1e120a", "#3a2414", mouth - 8, mouth + 14), r=3)]
    front = [wood(bx, by + 6, bw, bh - 6, tint, r=6),
             line([(bx + 2, by + bh * 0.45), (bx + bw - 2, by + bh * 0.45)], shade(tint, 0.7), 1.5),
             grain(bx + 20, by + 8, bw - 40, bh - 12, tint, 4),
             metal(bx + 10, by + 6, 10, bh - 6), metal(bx + bw - 20, by + 6, 10, bh - 6),
             wear(bx + 24, by + 10, bw - 48, 10)]
    front += screw_heads([(bx + 15, by + 12), (bx + 15, by + bh - 6), (bx + bw - 15, by + 12),
                          (bx + bw - 15, by + bh - 6)], 2.2, IRON)
    lh = h * 0.3
    lid_d = "M %g 0 L %g %g Q %g %g %g %g L %g %g Q %g %g %g %g L %g 0 Z" % (
        -bw / 2, -bw / 2, -lh * 0.6, -bw / 2, -lh, -bw / 2 + 16, -lh, bw / 2 - 16, -lh, bw / 2, -lh, bw / 2, -lh * 0.6,
        bw / 2)
    cover = [path(lid_d, vgrad(shade(tint, 1.25), shade(tint, 0.9), -lh, 0), line=shade(tint, 0.5), lw=2),
             grain(-bw / 2 + 22, -lh + 4, bw - 44, lh - 6, tint, 3),
             metal(-bw / 2 + 10, -lh + 1, 10, lh - 1), metal(bw / 2 - 20, -lh + 1, 10, lh - 1),
             rect(-9, -8, 18, 14, vgrad("#fff0b0", "#b08420", -8, 6), r=3, line="#6a4a10", lw=1.2),
             ellipse(0, -1, 2.5, 2.5, "#3a2a10")]
    inner = [path(lid_d, vgrad(shade(tint, 0.55), shade(tint, 0.8), -lh, 0), line=shade(tint, 0.45), lw=2),
             rect(-bw / 2 + 12, -lh + 6, bw - 24, lh - 10, vgrad("#a8303e", "#6a1a28", -lh, 0), r=5)]
    # Swung back, the lid stands up behind the open mouth: seen from the front
    # it turns edge-on, then rises showing its lined inside.
    # Open, the lid stands behind the mouth, its hinge at the mouth's back edge.
    inside = (0, by + 2) if rest == "deep" else (0, mouth - 3)
    return Kind(body, cover, (0, by + 6), {"scaleY": 1}, {"scaleY": 1.2, "y": mouth - 10}, inside, front=front,
                halfway={"scaleY": 0.05}, cover_open=inner, cover_behind=True)


def cabinet(w, h, tint=WOOD):
    """A wall cabinet whose door swings open on its left hinge."""
    x, y = -w / 2 + 4, -h / 2 + 4
    cw, ch = w - 8, h - 8
    body = [rect(x + 4, y + 5, cw, ch, "#00000035", r=6), wood(x, y, cw, ch, tint, r=6, lw=2.5),
            rect(x + 8, y + 8, cw - 16, ch - 16, vgrad(shade(tint, 0.45), shade(tint, 0.6), y, y + ch), r=3),
            grain(x + 10, y + 10, cw - 20, ch * 0.5, shade(tint, 0.5), 3, "50"),
            rect(x + 8, y + ch * 0.62, cw - 16, 5, shade(tint, 0.9), line=shade(tint, 0.5), lw=1)]
    dw, dh = cw - 12, ch - 12
    cover = [wood(0, -dh / 2, dw, dh, shade(tint, 1.05), r=4),
             grain(12, -dh / 2 + 12, dw - 24, dh - 24, shade(tint, 1.05), 5),
             rect(8, -dh / 2 + 8, dw - 16, dh - 16, None, r=4, line=shade(tint, 0.6), lw=2),
             rect(-2, -dh / 2 + 10, 6, 16, vgrad("#e8d090", "#9a7a30", -dh / 2 + 10, -dh / 2 + 26), r=1,
                  line="#5a4010", lw=0.8),
             rect(-2, dh / 2 - 26, 6, 16, vgrad("#e8d090", "#9a7a30", dh / 2 - 26, dh / 2 - 10), r=1,
                  line="#5a4010", lw=0.8),
             wear(dw - 26, -10, 16, 20),
             knob(dw - 12, 0, 5)]
    cover += screw_heads([(1, -dh / 2 + 14), (1, -dh / 2 + 22), (1, dh / 2 - 22), (1, dh / 2 - 14)], 1.6, "#c8a850")
    return Kind(body, cover, (x + 6, 0), {"scaleX": 1}, {"scaleX": -0.1}, (0, y + ch * 0.42),
                halfway={"scaleX": 0.04})


def safe(w, h, tint=IRON, inside="front"):
    """A steel safe; its heavy door swings open on the left. `inside`: what
    the open door shows, its "front" (handle, screws, maker's label) or the
    "plain" steel of its inner face, with the bolt bar along its free edge."""
    x, y = -w / 2 + 4, -h / 2 + 4
    cw, ch = w - 8, h - 8
    body = [rect(x + 4, y + 6, cw, ch, "#00000040", r=8), metal(x, y, cw, ch, tint, r=8, lw=2.5),
            rect(x + 9, y + 9, cw - 18, ch - 18, vgrad("#1a1c24", "#2c2f3a", y, y + ch), r=4),
            rect(x + 9, y + ch * 0.66, cw - 18, 4, "#40434f")]
    dw, dh = cw - 14, ch - 14
    cover = [metal(0, -dh / 2, dw, dh, shade(tint, 1.08), r=5, lw=2),
             rect(7, -dh / 2 + 7, dw - 14, dh - 14, None, r=4, line=shade(tint, 0.6), lw=2),
             rect(dw - 14, -14, 8, 28, vgrad("#e8eaf0", "#8a8c96", -14, 14), r=3, line="#3a3c46", lw=1.5),
             rect(10, dh / 2 - 16, 12, 10, "#3a3c46", r=2), rect(10, -dh / 2 + 6, 12, 10, "#3a3c46", r=2),
             wear(dw - 30, -20, 14, 40, "#ffffff", "50")]
    cover += screw_heads([(dw / 2 - 20, -dh / 2 + 4), (dw / 2 + 20, -dh / 2 + 4), (dw / 2 - 20, dh / 2 - 4),
                          (dw / 2 + 20, dh / 2 - 4)], 2, shade(tint, 1.1))
    cover += maker_label("STERLING & SONS", dw / 2 - 20, dh / 2 - 12, 40, 6, "#d8c070", "#3a2a08")
    if inside not in ("front", "plain"):
        raise SystemExit("make_rooms: safe inside %r: one of front, plain" % (inside,))
    inner = None
    if inside == "plain":
        inner = [metal(0, -dh / 2, dw, dh, shade(tint, 0.96), r=5, lw=2),
                 rect(dw - 18, -dh / 2 + 10, 10, dh - 20, vgrad(shade(tint, 0.8), shade(tint, 0.6), -dh / 2, dh / 2), r=3,
                      line=shade(tint, 0.5), lw=1)]
    return Kind(body, cover, (x + 7, 0), {"scaleX": 1}, {"scaleX": -0.1}, (0, y + ch * 0.45),
                halfway={"scaleX": 0.04}, cover_open=inner)


def drawers(w, h, tint=WOOD):
    """A small chest of drawers; its top drawer slides out towards the player."""
    x, y = -w / 2 + 6, -h / 2 + 10
    cw, ch = w - 12, h - 16
    body = [ellipse(0, y + ch + 3, w / 2, 6, "#00000035"), wood(x, y, cw, ch, tint, r=4),
            rect(x + 6, y + 6, cw - 12, ch * 0.42, vgrad("#20140a", "#3a2616", y, y + ch * 0.42), r=2)]
    for i in (1, 2):
        dy = y + 6 + i * ch * 0.3 + 4
        body += [wood(x + 6, dy, cw - 12, ch * 0.26, shade(tint, 1.08), r=3),
                 grain(x + 10, dy + 2, cw - 20, ch * 0.22, shade(tint, 1.08), 2),
                 rect(-12, dy + ch * 0.1, 24, 6, "#6a4a20", r=3)]
    body.append(wear(x + 8, y + ch - 10, cw - 16, 6, "#000000", "30"))
    dw, dh = cw - 12, ch * 0.36
    cover = [wood(-dw / 2, 0, dw, dh, shade(tint, 1.12), r=3), grain(-dw / 2 + 4, 2, dw - 8, dh - 4, tint, 3),
             rect(-16, dh / 2 - 4, 32, 8, vgrad("#fff0b0", "#b08420", dh / 2 - 4, dh / 2 + 4), r=4, line="#6a4a10",
                  lw=1.2)]
    return Kind(body, cover, (0, y + 6), {"y": y + 6}, {"y": y + 6 + ch * 0.3, "scaleX": 1.16, "scaleY": 1.16},
                (0, y + 6 + ch * 0.12))


def box(w, h, tint="#b08850"):
    """A small box whose lid lifts off upwards and tips a little."""
    x, y = -w / 2 + 8, -h / 2 + h * 0.36
    bw, bh = w - 16, h * 0.5
    body = [ellipse(0, y + bh + 2, w / 2 - 4, 6, "#00000035"), wood(x, y, bw, bh, tint, r=4),
            grain(x + 4, y + 14, bw - 8, bh - 16, tint, 3),
            rect(x + 5, y + 2, bw - 10, 12, vgrad("#24180c", "#3a2a18", y, y + 12), r=2)]
    body += screw_heads([(x + 6, y + bh - 6), (x + bw - 6, y + bh - 6)], 1.8, "#c8a850")
    lw_ = bw + 8
    cover = [wood(-lw_ / 2, -14, lw_, 16, shade(tint, 1.1), r=5), grain(-lw_ / 2 + 4, -12, lw_ - 8, 12, tint, 2),
             rect(-10, -22, 20, 9, vgrad("#fff0b0", "#b08420", -22, -13), r=4, line="#6a4a10", lw=1.2)]
    return Kind(body, cover, (0, y + 2), {"y": y + 2}, {"y": y - h * 0.24, "rotation": -7},
                (0, y + 4))


def hatch(w, h, tint=None, pull="bar"):
    """A square hatch set into the wall; its panel swings up on a top hinge.
    `pull`: how its panel is lifted, by a steel "bar" or a "slot" cut in the
    panel's lower edge (which does not look like a button under a lock)."""
    tint = tint or "#b8a890"
    x, y = -w / 2 + 6, -h / 2 + 6
    cw, ch = w - 12, h - 12
    body = [rect(x - 2, y - 2, cw + 4, ch + 4, shade(tint, 0.6), r=6),
            rect(x + 4, y + 4, cw - 8, ch - 8, vgrad("#1a1410", "#2e241c", y, y + ch), r=4)]
    cover = [rect(-cw / 2, 0, cw, ch, vgrad(shade(tint, 1.15), shade(tint, 0.85), 0, ch), r=5, line=shade(tint, 0.5),
                  lw=2),
             ellipse(-cw / 2 + 10, 10, 3, 3, shade(tint, 0.5)), ellipse(cw / 2 - 10, 10, 3, 3, shade(tint, 0.5)),
             ellipse(-cw / 2 + 10, ch - 10, 3, 3, shade(tint, 0.5)), ellipse(cw / 2 - 10, ch - 10, 3, 3, shade(tint, 0.5)),
             wear(-cw / 2 + 14, ch - 30, cw - 28, 12, "#000000", "28")]
    if pull == "slot":
        # A finger slot: a dark recess with the panel's lit lip under it.
        cover[-1:-1] = [rect(-16, ch - 13, 32, 7, vgrad(shade(tint, 0.35), shade(tint, 0.55), ch - 13, ch - 6), r=3.5),
                        line([(-13, ch - 5), (13, ch - 5)], shade(tint, 1.3), 1.2)]
    elif pull == "bar":
        cover[-1:-1] = [rect(-12, ch - 14, 24, 8, vgrad("#e8eaf0", "#8a8c96", ch - 14, ch - 6), r=4, line="#3a3c46",
                             lw=1.2)]
    else:
        raise SystemExit("make_rooms: hatch pull %r: one of bar, slot" % (pull,))
    return Kind(body, cover, (0, y), {"scaleY": 1}, {"scaleY": -0.12}, (0, 0), halfway={"scaleY": 0.04})


def tray(w, h, tint="#7a4a2a"):
    """A shallow wooden tray lined with green baize: nothing to open, a place
    where things lie to be looked at close up (dominoes, a letter)."""
    x, y = -w / 2 + 4, -h / 2 + 6
    tw, th = w - 8, h - 12
    rim = wood(x, y, tw, th, tint, r=8, lw=2)
    body = [ellipse(0, y + th + 2, w / 2, 6, "#00000035"), shadow(rim, 2, 3), rim,
            grain(x + 4, y + 2, tw - 8, 6, tint, 1), grain(x + 4, y + th - 8, tw - 8, 6, tint, 1),
            rect(x + 8, y + 8, tw - 16, th - 16, vgrad("#2e6a4a", "#24543a", y, y + th), r=4, line=shade(tint, 0.5),
                 lw=1.5),
            wear(x + 10, y + 10, tw - 20, th - 20, "#ffffff", "20", 8)]
    return Kind(body, [], (0, 0), {}, {}, (0, 0))


KINDS = {"chest": chest, "cabinet": cabinet, "safe": safe, "drawers": drawers, "box": box, "hatch": hatch,
         "tray": tray}


# ---- Opening clips ----------------------------------------------------------------


def pad(w, h):
    return rect(-w / 2, -h / 2, w, h)


def cover_keys(cover_name, k, start, end, hinge):
    """Keyframes of the cover layer: shut on frame 1 and at `start`, open at `end`."""
    def at(placement, name=cover_name):
        p = {"x": hinge[0], "y": hinge[1]}
        p.update(placement)
        return inst(name, None, **p)
    keys = []
    if start > 1:
        keys.append(key(1, [at(k.shut)]))
    if k.halfway and end - start >= 3:
        mid = start + (end - start) // 2
        keys.append(key(start, [at(k.shut)], motion=True))
        if k.cover_open:
            keys.append(key(mid, [at(k.halfway)]))
            keys.append(key(mid + 1, [at(k.halfway, cover_name + "_in")], motion=True))
            keys.append(key(end, [at(k.opened, cover_name + "_in")]))
            return keys
        keys.append(key(mid, [at(k.halfway)], motion=True))
    else:
        keys.append(key(start, [at(k.shut)], motion=True))
    keys.append(key(end, [at(k.opened, cover_name + "_in" if k.cover_open else cover_name)]))
    return keys


def handle_symbol(name, kind="knob"):
    """What a tap clip's m1 looks like: a brass knob or a pull cord, 48 px
    across where it is tapped (drawn at a board's room size it is tapped once
    the board is zoomed, so it may be smaller there)."""
    if kind == "cord":
        prims = [rect(-24, -24, 48, 48), line([(0, -24), (0, 8)], "#c8a060", 3),
                 ellipse(0, 14, 8, 11, vgrad("#f0c860", "#a8782c", 3, 25), line="#6a4a10", lw=1.5)]
    else:
        prims = [rect(-24, -24, 48, 48), ellipse(2, 3, 14, 14, "#00000038"),
                 ellipse(0, 0, 14, 14, vgrad("#fff0b0", "#b08420", -14, 14), line="#6a4a10", lw=2),
                 ellipse(-4, -5, 5, 3.5, "#ffffffa0")]
    return symbol(name, 1, [layer("art", key(1, [draw(prims)]))], actions={1: "stop"})


def make_kind(kind, w, h, tint=None, opts=None):
    """The Kind of an opening kind at this size, with its own options (a hatch's `pull`)."""
    return KINDS[kind](w, h, *([tint] if tint else []), **(opts or {}))


def opening_symbol(name, kind, w, h, tint=None, start=2, end=12, frames=None, contents=(), reveal_at=None,
                   closed_extra=(), cls=None, actions=None, labels=None, handle=None, opts=None):
    """A fixture clip whose cover opens over frames start..end.

    contents: elements inside, shown from `reveal_at` (by default once the
    cover is two thirds open); closed_extra: elements on the cover's front
    while shut (a lock, a strap), on frames before `start` only.
    """
    frames = frames or end
    k = make_kind(kind, w, h, tint, opts)
    cover_name = name + "_cover"
    covers = _cover_symbols(cover_name, k)
    reveal_at = reveal_at or min(frames, start + (end - start) * 2 // 3 + 1)
    layers = [layer("pad", key(1, [draw([pad(w, h)])])), layer("body", key(1, [draw(k.body)]))]
    cover = layer("cover", *cover_keys(cover_name, k, start, end, k.hinge))
    if k.cover_behind:
        layers.append(cover)
    inside = list(contents)  # a pick-up brings its own glints
    if inside:
        layers.append(layer("inside", key(1, []), key(reveal_at, inside)))
    if k.front:
        layers.append(layer("front", key(1, [draw(k.front)])))
    if not k.cover_behind:
        layers.append(cover)
    if closed_extra:
        layers.append(layer("closed", key(1, list(closed_extra)), key(start, [])))
    if handle:
        # The tap clip's m1 stays on every frame: its handler is set once.
        hs = handle_symbol(name + "_handle", handle.get("kind", "knob"))
        covers.append(hs)
        hx, hy = handle.get("at", [0, 0])
        k_ = handle.get("scale", 1)
        layers.append(layer("handle", key(1, [inst(hs["name"], "m1", hx, hy, **({"scaleX": k_, "scaleY": k_}
                                                                                if k_ != 1 else {}))])))
    if actions is None and not cls:
        actions = {frames: "stop"} if start == 1 else {1: "stop", frames: "stop"}
    return covers + [symbol(name, frames, layers, cls=cls, actions=actions, labels=labels)]


def inside_point(kind, w, h, opts=None):
    """Where a kind's contents sit, in its own coordinates (with its own options)."""
    return KINDS[kind](w, h, **(opts or {})).inside


def still_symbol(name, kind, w, h, tint=None, elements=(), opened=False, opts=None):
    """A one-frame fixture, shut or standing open (a board that only holds things)."""
    k = make_kind(kind, w, h, tint, opts)
    cover_name = name + "_cover"
    covers = _cover_symbols(cover_name, k)
    p = {"x": k.hinge[0], "y": k.hinge[1]}
    p.update(k.opened if opened else k.shut)
    shown = cover_name + "_in" if opened and k.cover_open else cover_name
    layers = [layer("pad", key(1, [draw([pad(w, h)])])), layer("body", key(1, [draw(k.body)])),
              layer("cover", key(1, [inst(shown, None, **p)]))]
    if elements:
        layers.append(layer("things", key(1, list(elements))))
    if k.front:
        layers.append(layer("front", key(1, [draw(k.front)])))
    return covers + [symbol(name, 1, layers, actions={1: "stop"})]


def _cover_symbols(cover_name, k):
    out = [symbol(cover_name, 1, [layer("art", key(1, [draw(k.cover)]))], actions={1: "stop"})]
    if k.cover_open:
        out.append(symbol(cover_name + "_in", 1, [layer("art", key(1, [draw(k.cover_open)]))], actions={1: "stop"}))
    return out


def plaque(s, w=80, size=14, colour="#fbf3e4"):
    """A small engraved label, at least 14 px on the stage."""
    return draw([rect(-w / 2, -11, w, 22, "#2a2420c0", r=5), text(s, -w / 2, -11, w, 22, size, colour, True)])
