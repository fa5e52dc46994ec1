"""Walls, floors and ceilings of the places, drawn in the room's perspective.

Each treatment is a function of the place (its palette), the view and the
box it fills. Back-wall treatments draw inside the back wall (x left..right,
y ceiling..floor_y); floor patterns are laid out on the floor plane in
back-wall pixels (X across, d in depth from the back wall) and projected, so
boards run towards the eye and tiles shrink with distance; ceilings likewise.
"""

import math

from artkit import ellipse, line, polygon, rect, shade, vgrad

from places.view import FOCAL, TOP, W, clip_points, keep, merge, poly, seg

CEILINGS = {"rafters": 118, "cornice": 86, "bunting": 90, "grid": 92, "glass": 104, "coffers": 96, "dome": 108,
            "joists": 100, "plain": 82, "duct": 96}


def ceiling_line(kind):
    if kind not in CEILINGS:
        raise SystemExit("make_rooms: unknown ceiling %r (one of %s)" % (kind, ", ".join(CEILINGS)))
    return CEILINGS[kind]


def hgrad(left, right, x0, x1, y=0):
    return {"linear": [x0, y, x1, y], "stops": [[0, left], [1, right]]}


def _rand(i, k=1):
    """A fixed pseudo-random number in 0..1 for pattern i (the same on every build)."""
    return (math.sin(i * 12.9898 + k * 78.233) * 43758.5453) % 1.0


# ---- Plane helpers -------------------------------------------------------------------


def _floor_depth(v):
    return (1 - v.z_near) * FOCAL


def _fpt(v, X, d):
    return v.floor(X, 1 - d / FOCAL)


def floor_poly(v, pts, fill, **kw):
    """A polygon given in floor-plane points (X, d), cut to the floor and projected."""
    cut = clip_points(pts, (v.left, 0, v.right, _floor_depth(v)))
    if len(cut) < 3:
        return None
    return poly([_fpt(v, X, d) for X, d in cut], fill, **kw)


def floor_seg(v, a, b, color, width=1.5):
    cut = clip_points([a, b, b], (v.left, 0, v.right, _floor_depth(v)))
    if len(cut) < 2:
        return None
    return seg(_fpt(v, *cut[0]), _fpt(v, *cut[-1]), color, width)


def _ceil_depth(v):
    return (1 - (v.ceiling - v.vy) / (TOP - v.vy)) * FOCAL + 2


def _cpt(v, X, d):
    return v.ceil(X, 1 - d / FOCAL)


def ceil_poly(v, pts, fill, **kw):
    cut = clip_points(pts, (v.left, 0, v.right, _ceil_depth(v)))
    if len(cut) < 3:
        return None
    return poly([_cpt(v, X, d) for X, d in cut], fill, **kw)


def ceil_seg(v, a, b, color, width=1.5):
    cut = clip_points([a, b, b], (v.left, 0, v.right, _ceil_depth(v)))
    if len(cut) < 2:
        return None
    return seg(_cpt(v, *cut[0]), _cpt(v, *cut[-1]), color, width)


# ---- The shell ---------------------------------------------------------------------


def architecture(p, lk, v, sky):
    """Ceiling, back wall with its treatment, side walls, floor with its pattern, skirting."""
    wall = sky.lit(p["wall"])
    L, R, C, F = v.left, v.right, v.ceiling, v.floor_y
    out = []
    # The ceiling: its far edge the back wall's top, its near edge under the top bar.
    lt, rt = v.side_wall(-1)[0], v.side_wall(1)[0]
    ceiling = sky.lit(p["ceiling"])
    out.append(poly([(0, TOP), (W, TOP), rt, (R, C), (L, C), lt],
                    vgrad(shade(ceiling, 0.8), shade(ceiling, 1.02), TOP, C)))
    # The back wall and what covers it.
    out.append(rect(L, C, R - L, F - C, vgrad(shade(wall, 1.06), shade(wall, 0.93), C, F)))
    fn = WALLS.get(lk["wall"])
    if fn is None:
        raise SystemExit("make_rooms: unknown wall %r (one of %s)" % (lk["wall"], ", ".join(sorted(WALLS))))
    out += _pattern(fn(p, v, sky, (L, C, R, F)))
    # The floor, then the side walls over its edges.
    floor = sky.lit(p["floor"])
    lb, rb = v.side_wall(-1)[3], v.side_wall(1)[3]
    out.append(poly([(L, F), (R, F), rb, (W, 800), (0, 800), lb],
                    vgrad(shade(floor, 0.92), shade(floor, 1.08), F, 660)))
    fn = FLOORS.get(lk["floor"])
    if fn is None:
        raise SystemExit("make_rooms: unknown floor %r (one of %s)" % (lk["floor"], ", ".join(sorted(FLOORS))))
    out += _pattern(fn(p, v, sky))
    for side in (-1, 1):
        out += _side_wall(p, v, sky, side, lk["wall"])
    out += _skirting(p, v, sky)
    # Beams, mouldings and lights of the ceiling, some hanging over the wall's top.
    out += _pattern(CEILING_DETAIL[lk["ceiling"]](p, v, sky))
    return merge(keep(out))


def _pattern(prims):
    """A pattern's shapes, then its joints over them: the order inside a
    pattern does not show, and like with like makes fewer, larger paths."""
    prims = keep(prims)
    return merge([q for q in prims if q["type"] != "line"] + [q for q in prims if q["type"] == "line"])


RAILS = {"wainscot": 150, "two_tone": 140, "stars": 120, "splashback": 200, "lab_tiles": 130, "glazed": 90,
         "timber": 0, "panels": 160}


def _side_wall(p, v, sky, side, wall_kind):
    pts = v.side_wall(side)
    # The wall turned away from the light is the darker one.
    k = 0.8 if side == sky.side else 0.9
    wall = sky.lit(p["wall"])
    out = [poly(pts, vgrad(shade(wall, k * 1.04), shade(wall, k * 0.94), v.ceiling, v.floor_y))]
    rail = RAILS.get(wall_kind)
    if rail:
        X = v.left if side < 0 else v.right
        edge = 0 if side < 0 else W
        top_back = (X, v.floor_y - rail)
        top_edge = v.at_x(top_back, edge)
        low = sky.lit(p["low"])
        out.append(poly([top_back, top_edge, pts[3], pts[2]], shade(low, k)))
        out.append(seg(top_back, top_edge, shade(low, k * 0.6), 3))
    if wall_kind == "bricks":
        X = v.left if side < 0 else v.right
        edge = 0 if side < 0 else W
        for y in range(int(v.ceiling) + 24, int(v.floor_y), 24):
            out.append(seg((X, y), v.at_x((X, y), edge), shade(wall, k * 0.8), 1.2))
    # The corner itself: a soft dark line.
    X = v.left if side < 0 else v.right
    out.append(seg((X, v.ceiling), (X, v.floor_y), shade(wall, 0.6), 1.5))
    return out


def _skirting(p, v, sky):
    trim = sky.lit(p["trim"])
    L, R, F = v.left, v.right, v.floor_y
    h = 12
    out = [rect(L, F - h, R - L, h, vgrad(shade(trim, 1.1), shade(trim, 0.8), F - h, F)),
           line([(L, F - h), (R, F - h)], shade(trim, 1.3), 1)]
    for side in (-1, 1):
        X = L if side < 0 else R
        edge = 0 if side < 0 else W
        out.append(poly([(X, F - h), v.at_x((X, F - h), edge), v.at_x((X, F), edge), (X, F)], shade(trim, 0.85)))
    return out


def steps(p, v):
    """Steps up to the door's sill (y 478) when the floor meets the wall lower down."""
    rise = v.floor_y - 478
    if rise < 10:
        return []
    n = max(1, int(round(rise / 24.0)))
    hs = rise / n
    stone = shade(p["trim"], 1.2) if p["name"] != "basement" else "#8a847a"
    out = []
    for i in range(n):
        y = 478 + i * hs
        half = 96 + i * 14
        tread = max(4, hs * 0.35)
        out += [polygon([(240 - half + 6, y), (240 + half - 6, y), (240 + half + 4, y + tread), (240 - half - 4, y + tread)],
                        shade(stone, 1.08), line=shade(stone, 0.6), lw=1),
                rect(240 - half - 4, y + tread, 2 * half + 8, hs - tread, vgrad(shade(stone, 0.85), shade(stone, 0.7),
                                                                             y + tread, y + hs),
                     line=shade(stone, 0.55), lw=1)]
    out.append(ellipse(240, v.floor_y + 4, 96 + n * 14, 6, "#00000030"))
    return out


# ---- Back walls ---------------------------------------------------------------------


def _in(box, prims):
    return keep(prims)


def w_timber(p, v, sky, box):
    """Plaster between exposed timbers: corner posts, a wall plate and braces."""
    L, C, R, F = box
    beam = sky.lit(p["beam"])
    wall = sky.lit(p["wall"])
    out = [ellipse(x, y, rx, ry, shade(wall, 0.96) + "80") for x, y, rx, ry in
           ((90, 250, 40, 22), (400, 330, 34, 18), (330, 120 + C - 100, 30, 12))]
    out.append(rect(L, C, R - L, 14, vgrad(shade(beam, 1.1), shade(beam, 0.85), C, C + 14)))
    for x in (L + 2, 112, 368, R - 16):
        out.append(rect(x, C + 14, 14, F - C - 14, hgrad(shade(beam, 1.1), shade(beam, 0.8), x, x + 14)))
    for x0, x1 in ((L + 16, 112), (382, R - 16)):
        y0 = C + 14
        out.append(polygon([(x0, y0 + 70), (x0, y0 + 88), (x1, y0 + 8), (x1 - 18, y0)],
                           shade(beam, 0.92)) if x0 < 200 else
                   polygon([(x1, y0 + 70), (x1, y0 + 88), (x0, y0 + 8), (x0 + 18, y0)], shade(beam, 0.92)))
    return out


def w_wainscot(p, v, sky, box):
    L, C, R, F = box
    low, wall = sky.lit(p["low"]), sky.lit(p["wall"])
    top = F - RAILS["wainscot"]
    out = [rect(x, C, 3, top - C, shade(wall, 0.93)) for x in range(int(L) + 10, int(R), 22)]
    out += [rect(L, top, R - L, F - top, vgrad(shade(low, 1.08), shade(low, 0.88), top, F)),
            rect(L, top - 6, R - L, 9, vgrad(shade(low, 1.3), shade(low, 0.75), top - 6, top + 3))]
    x = L + 12
    while x + 56 < R:
        out += [rect(x, top + 16, 56, F - top - 40, None, r=2, line=shade(low, 0.65), lw=2),
                line([(x + 2, top + F - top - 22), (x + 54, top + F - top - 22)], shade(low, 1.25), 1)]
        x += 70
    return out


def w_two_tone(p, v, sky, box):
    L, C, R, F = box
    low = sky.lit(p["low"])
    top = F - RAILS["two_tone"]
    return [rect(L, top, R - L, F - top, vgrad(shade(low, 1.05), shade(low, 0.9), top, F)),
            rect(L, top - 4, R - L, 6, shade(p["trim"], 1.1))]


def _star(cx, cy, r, fill):
    pts = []
    for i in range(10):
        k = r if i % 2 == 0 else r * 0.45
        a = math.radians(i * 36 - 90)
        pts.append((round(cx + k * math.cos(a), 1), round(cy + k * math.sin(a), 1)))
    return polygon(pts, fill)


def w_stars(p, v, sky, box):
    """Painted stars; in a nursery a pastel band under a rail, in the
    observatory brass ribs between gold stencils."""
    L, C, R, F = box
    wall, low, accent = sky.lit(p["wall"]), sky.lit(p["low"]), p["accent"]
    out = []
    night = p["name"] == "observatory"
    rail = F - (RAILS["stars"] if not night else 0)
    for i in range(46):
        x = L + 8 + _rand(i) * (R - L - 16)
        y = C + 10 + _rand(i, 2) * (rail - C - 20)
        r = 4 + _rand(i, 3) * 5
        out.append(_star(x, y, r, (shade(accent, 1.2) + ("c0" if night else "90"))))
    if night:
        out += [rect(x, C, 6, F - C, hgrad(shade(p["beam"], 1.3), shade(p["beam"], 0.7), x, x + 6))
                for x in (L + 30, 118, 356, R - 36)]
    else:
        out += [rect(L, rail, R - L, F - rail, vgrad(shade(low, 1.05), shade(low, 0.92), rail, F)),
                rect(L, rail - 5, R - L, 8, vgrad("#ffffff", shade(p["trim"], 0.85), rail - 5, rail + 3))]
        out += [line([(x, rail + 10), (x, F - 14)], shade(low, 0.9), 6) for x in range(int(L) + 14, int(R), 26)]
    return out


def w_glazed(p, v, sky, box):
    """A glass wall on a brick plinth, the garden showing through."""
    L, C, R, F = box
    top = F - RAILS["glazed"]
    frame = p["beam"]
    out = [rect(L, C, R - L, top - C, vgrad(sky.glass_top, sky.glass_bottom, C, top))]
    # The garden beyond: hedges and a tree.
    out += [ellipse(x, top - 10, 50, 34 + 12 * _rand(x), shade("#5e9a58", 0.8 + 0.3 * _rand(x, 2)))
            for x in range(int(L) + 20, int(R), 62)]
    out += [ellipse(400, top - 90, 46, 50, "#5a8e4e"), rect(396, top - 50, 8, 46, "#6a4a30")]
    for x in range(int(L), int(R) + 1, 58):
        out.append(rect(x - 2, C, 5, top - C, frame))
    for y in (C + (top - C) * 0.38, C + 4):
        out.append(rect(L, y - 2, R - L, 5, frame))
    out += [line([(x, top - 20), (x + 50, top - 120)], "#ffffff40", 4) for x in (L + 24, 300)]
    out.append(rect(L, top, R - L, F - top, vgrad(shade(p["low"], 1.05), shade(p["low"], 0.85), top, F)))
    out.append(rect(L, top - 4, R - L, 8, "#d8d4cc"))
    for j, y in enumerate(range(int(top) + 16, int(F), 16)):
        out.append(line([(L, y), (R, y)], shade(p["low"], 0.7), 1.2))
        out += [line([(x, y - 16), (x, y)], shade(p["low"], 0.7), 1.2) for x in range(int(L) + (0 if j % 2 else 18), int(R), 36)]
    return out


def w_panels(p, v, sky, box):
    """Panelling from floor to ceiling; upper panels framed, a rail between."""
    L, C, R, F = box
    low = sky.lit(p["low"])
    wall = sky.lit(p["wall"])
    rail = F - RAILS["panels"]
    out = [rect(L, rail, R - L, F - rail, vgrad(shade(low, 1.08), shade(low, 0.88), rail, F)),
           rect(L, rail - 6, R - L, 10, vgrad(shade(low, 1.35), shade(low, 0.75), rail - 6, rail + 4))]
    x = L + 10
    while x + 60 < R:
        out += [rect(x, C + 16, 60, rail - C - 34, None, r=2, line=shade(wall, 0.65), lw=3),
                rect(x + 4, C + 20, 52, rail - C - 42, None, r=2, line=shade(wall, 1.2) + "60", lw=1),
                rect(x, rail + 16, 60, F - rail - 40, None, r=2, line=shade(low, 0.6), lw=2)]
        x += 74
    return out


def w_bricks(p, v, sky, box):
    L, C, R, F = box
    wall = sky.lit(p["wall"])
    out = []
    for j, y in enumerate(range(int(C), int(F), 24)):
        off = 0 if j % 2 else 26
        for i, x in enumerate(range(int(L) - 26 + off, int(R), 52)):
            k = _rand(i * 31 + j)
            if k > 0.78:
                out.append(rect(max(L, x + 2), y + 2, min(48, R - x - 2), 20, shade(wall, 0.9 if k < 0.9 else 1.06)))
        out.append(line([(L, y), (R, y)], shade(wall, 0.75), 1.5))
        out += [line([(x, y), (x, y + 24)], shade(wall, 0.75), 1.5)
                for x in range(int(L) + off, int(R), 52) if x > L]
    return out


def w_splashback(p, v, sky, box):
    """A painted wall with white tiles behind the counter and a coloured band."""
    L, C, R, F = box
    low = sky.lit(p["low"])
    top = F - RAILS["splashback"]
    out = [rect(L, top, R - L, F - top, low)]
    for y in range(int(top) + 22, int(F), 22):
        out.append(line([(L, y), (R, y)], shade(low, 0.82), 1))
    out += [line([(x, top), (x, F)], shade(low, 0.82), 1) for x in range(int(L) + 11, int(R), 22)]
    out.append(rect(L, top + 44, R - L, 22, p["trim"] + "c0"))
    out.append(rect(L, top - 3, R - L, 5, shade(p["trim"], 0.8)))
    return out


def w_lab_tiles(p, v, sky, box):
    L, C, R, F = box
    low = sky.lit(p["low"])
    out = [rect(L, F - RAILS["lab_tiles"], R - L, RAILS["lab_tiles"], low)]
    for y in range(int(C) + 28, int(F), 28):
        out.append(line([(L, y), (R, y)], shade(low, 0.85), 1))
    out += [line([(x, C), (x, F)], shade(low, 0.85), 1) for x in range(int(L) + 14, int(R), 28)]
    out.append(rect(L, F - RAILS["lab_tiles"] - 14, R - L, 14, p["trim"]))
    return out


def w_stripes(p, v, sky, box):
    L, C, R, F = box
    wall = sky.lit(p["wall"])
    return [rect(x, C, 24, F - C, shade(wall, 0.94) + "a0") for x in range(int(L) + 8, int(R) - 8, 64)]


def w_lines(p, v, sky, box):
    L, C, R, F = box
    wall = sky.lit(p["wall"])
    return [line([(L, y), (R, y)], shade(wall, 0.85), 1.5) for y in range(int(C) + 40, int(F), 48)]


def w_dots(p, v, sky, box):
    L, C, R, F = box
    wall = sky.lit(p["wall"])
    return [ellipse(x + (24 if (y // 40) % 2 else 0), y, 3, 3, shade(wall, 0.85))
            for y in range(int(C) + 26, int(F), 40) for x in range(int(L) + 12, int(R) - 24, 48)]


def w_plain(p, v, sky, box):
    return []


def w_old_panels(p, v, sky, box):
    L, C, R, F = box
    wall = sky.lit(p["wall"])
    return [rect(x, F - 200, 88, 170, None, r=6, line=shade(wall, 0.8), lw=2) for x in (L + 8, R - 96)]


WALLS = {"timber": w_timber, "wainscot": w_wainscot, "two_tone": w_two_tone, "stars": w_stars,
         "glazed": w_glazed, "panels": w_panels, "bricks": w_bricks, "splashback": w_splashback,
         "lab_tiles": w_lab_tiles, "stripes": w_stripes, "lines": w_lines, "dots": w_dots, "plain": w_plain,
         "frames": w_old_panels}


# ---- Floors -------------------------------------------------------------------------


def f_boards(p, v, sky, width=None):
    floor = sky.lit(p["floor"])
    D = _floor_depth(v)
    bw = width or (64 if p["name"] == "attic" else 40)
    out = []
    X = v.left
    i = 0
    while X < v.right:
        if i % 3 == 1:
            out.append(floor_poly(v, [(X, 0), (X + bw, 0), (X + bw, D), (X, D)], shade(floor, 0.94)))
        out.append(floor_seg(v, (X, 0), (X, D), shade(floor, 0.68), 1.6))
        d = _rand(i) * 140
        while d < D:
            out.append(floor_seg(v, (X, d), (X + bw, d), shade(floor, 0.7), 1.4))
            d += 150 + 40 * _rand(i, 4)
        X += bw
        i += 1
    return out


def f_herringbone(p, v, sky):
    floor = sky.lit(p["floor"])
    D = _floor_depth(v)
    cw, h = 36, 18
    out = []
    c = 0
    X = v.left - 8
    while X < v.right:
        s = 1 if c % 2 == 0 else -1
        k = 0
        d = -cw - h
        while d < D + cw:
            y0 = d if s > 0 else d + cw
            y1 = d + cw if s > 0 else d
            quad = [(X, y0), (X + cw, y1), (X + cw, y1 + h), (X, y0 + h)]
            if k % 2 == 0:
                out.append(floor_poly(v, quad, shade(floor, 0.9)))
            out.append(floor_seg(v, (X, y0), (X + cw, y1), shade(floor, 0.66), 1.2))
            d += h
            k += 1
        out.append(floor_seg(v, (X, 0), (X, D), shade(floor, 0.6), 1.2))
        X += cw
        c += 1
    return out


def f_stone(p, v, sky):
    floor = sky.lit(p["floor"])
    D = _floor_depth(v)
    # The joints are the floor's own darker colour showing between the flags.
    out = [floor_poly(v, [(v.left, 0), (v.right, 0), (v.right, D), (v.left, D)], shade(floor, 0.66))]
    d, row = 0.0, 0
    while d < D:
        h = 46 + 26 * _rand(row, 7)
        X = v.left - 30 * _rand(row, 5)
        i = 0
        while X < v.right:
            w = 60 + 40 * _rand(row * 17 + i)
            tone = (0.9, 0.97, 1.05)[int(_rand(row * 13 + i, 3) * 3)]
            out.append(floor_poly(v, [(X + 2, d + 2), (X + w - 2, d + 2), (X + w - 2, d + h - 2), (X + 2, d + h - 2)],
                                  shade(floor, tone)))
            X += w
            i += 1
        d += h
        row += 1
    return out


def f_concrete(p, v, sky):
    floor = sky.lit(p["floor"])
    D = _floor_depth(v)
    out = []
    for X in range(int(v.left) + 120, int(v.right), 120):
        out.append(floor_seg(v, (X, 0), (X, D), shade(floor, 0.72), 1.5))
    d = 110
    while d < D:
        out.append(floor_seg(v, (v.left, d), (v.right, d), shade(floor, 0.72), 1.5))
        d += 110
    for i, (X, d, r) in enumerate(((130, 60, 40), (330, 170, 56), (220, 250, 30))):
        pts = [(X + r * math.cos(a * math.pi / 6), d + r * 0.7 * math.sin(a * math.pi / 6)) for a in range(12)]
        out.append(floor_poly(v, pts, shade(floor, 0.9) + "90"))
    out.append(floor_seg(v, (300, 20), (340, 90), shade(floor, 0.6), 1))
    out.append(floor_seg(v, (340, 90), (330, 140), shade(floor, 0.6), 1))
    return out


def f_checked(p, v, sky, size=40):
    floor = sky.lit(p["floor"])
    D = _floor_depth(v)
    light_ = shade(p["low"], 1.0) if p["name"] != "observatory" else "#d8d0b8"
    light_ = sky.lit(light_)
    out = [floor_poly(v, [(v.left, 0), (v.right, 0), (v.right, D), (v.left, D)], light_)]
    j = 0
    d = 0
    while d < D:
        i = 0
        X = v.left
        while X < v.right:
            if (i + j) % 2 == 0:
                out.append(floor_poly(v, [(X, d), (X + size, d), (X + size, d + size), (X, d + size)], floor))
            X += size
            i += 1
        d += size
        j += 1
    return out


def f_carpet_tiles(p, v, sky, size=60):
    floor = sky.lit(p["floor"])
    D = _floor_depth(v)
    out = []
    j, d = 0, 0
    while d < D:
        i, X = 0, v.left
        while X < v.right:
            if (i + j) % 2:
                out.append(floor_poly(v, [(X, d), (X + size, d), (X + size, d + size), (X, d + size)], shade(floor, 0.93)))
            X += size
            i += 1
        out.append(floor_seg(v, (v.left, d), (v.right, d), shade(floor, 0.8), 1))
        d += size
        j += 1
    X = v.left
    while X < v.right:
        out.append(floor_seg(v, (X, 0), (X, D), shade(floor, 0.8), 1))
        X += size
    return out


def f_tiles(p, v, sky, size=48):
    floor = sky.lit(p["floor"])
    D = _floor_depth(v)
    out = []
    d = 0
    while d < D:
        out.append(floor_seg(v, (v.left, d), (v.right, d), shade(floor, 0.72), 1.5))
        d += size
    X = v.left
    while X <= v.right:
        out.append(floor_seg(v, (X, 0), (X, D), shade(floor, 0.72), 1.5))
        X += size
    return out


def f_carpet(p, v, sky):
    """A fitted carpet with a border."""
    rug = sky.lit(p.get("carpet", shade(p["accent"], 0.55)))
    D = _floor_depth(v)
    return [floor_poly(v, [(v.left, 0), (v.right, 0), (v.right, D), (v.left, D)], rug),
            floor_poly(v, [(v.left + 24, 16), (v.right - 24, 16), (v.right - 24, D + 40), (v.left + 24, D + 40)], None,
                       line=shade(p["accent"], 0.9), lw=3)]


FLOORS = {"boards": f_boards, "herringbone": f_herringbone, "stone": f_stone, "concrete": f_concrete,
          "checked": f_checked, "carpet_tiles": f_carpet_tiles, "tiles": f_tiles, "carpet": f_carpet}


# ---- Ceilings -----------------------------------------------------------------------


def c_rafters(p, v, sky):
    beam = sky.lit(p["beam"])
    D = _ceil_depth(v)
    out = []
    for X in range(int(v.left) + 20, int(v.right), 74):
        out.append(ceil_poly(v, [(X, 0), (X + 16, 0), (X + 16, D), (X, D)], shade(beam, 0.95)))
        out.append(ceil_seg(v, (X + 16, 0), (X + 16, D), shade(beam, 0.6), 2))
    out.append(ceil_poly(v, [(v.left, 40), (v.right, 40), (v.right, 56), (v.left, 56)], shade(beam, 0.8)))
    return out


def c_cornice(p, v, sky):
    trim = sky.lit(p["ceiling"])
    L, R, C = v.left, v.right, v.ceiling
    return [rect(L, C, R - L, 16, vgrad(shade(trim, 1.02), shade(trim, 0.7), C, C + 16)),
            line([(L, C + 6), (R, C + 6)], shade(trim, 0.8), 1.5),
            line([(L, C + 16), (R, C + 16)], shade(trim, 0.55), 1.5)]


def c_bunting(p, v, sky):
    L, R, C = v.left, v.right, v.ceiling
    colours = ["#f2a0a6", "#8ac6e8", "#f6d36a", "#9ad6a0", "#c8a6e8"]
    out = [rect(L, C, R - L, 8, shade(p["ceiling"], 0.9))]
    for a, b in ((L + 4, 150), (330, R - 4)):
        sag = 26
        n = int((b - a) // 22)
        pts = [(a + (b - a) * t / n, C + 14 + sag * math.sin(math.pi * t / n)) for t in range(n + 1)]
        out.append(line(pts, "#8a7a7a", 1.2))
        for i in range(n):
            (x0, y0), (x1, y1) = pts[i], pts[i + 1]
            out.append(polygon([(x0 + 1, y0), (x1 - 1, y1), ((x0 + x1) / 2, (y0 + y1) / 2 + 16)], colours[i % 5]))
    return out


def c_grid(p, v, sky):
    D = _ceil_depth(v)
    grid = shade(p["ceiling"], 0.78)
    out = [ceil_poly(v, [(150, 30), (330, 30), (330, 70), (150, 70)], "#fbfdf8"),
           ceil_poly(v, [(150, 30), (330, 30), (330, 70), (150, 70)], None, line=grid, lw=2)]
    X = v.left
    while X <= v.right:
        out.append(ceil_seg(v, (X, 0), (X, D), grid, 1.5))
        X += 60
    for d in range(10, int(D), 40):
        out.append(ceil_seg(v, (v.left, d), (v.right, d), grid, 1.5))
    return out


def c_glass(p, v, sky):
    D = _ceil_depth(v)
    out = [ceil_poly(v, [(v.left, 0), (v.right, 0), (v.right, D), (v.left, D)], vgrad("#cfe8f4", "#eef8fb", TOP, v.ceiling))]
    X = v.left
    while X <= v.right:
        out.append(ceil_seg(v, (X, 0), (X, D), p["beam"], 3))
        X += 58
    for d in (0, 40, 80):
        out.append(ceil_seg(v, (v.left, d), (v.right, d), p["beam"], 2.5))
    return out


def c_coffers(p, v, sky):
    beam = sky.lit(p["beam"])
    D = _ceil_depth(v)
    out = []
    X = v.left
    while X <= v.right:
        out.append(ceil_poly(v, [(X, 0), (X + 10, 0), (X + 10, D), (X, D)], beam))
        X += 80
    for d in (0, 46, 92):
        out.append(ceil_poly(v, [(v.left, d), (v.right, d), (v.right, d + 8), (v.left, d + 8)], beam))
    return out


def c_dome(p, v, sky):
    rib = p["beam"]
    out = [ellipse(x, y, 1.4, 1.4, "#ffffffb0") for x, y in ((60, 76), (140, 84), (212, 72), (300, 80), (420, 74), (380, 90))]
    for x in (v.left + 10, 150, 330, v.right - 10):
        tx = 240 + (x - 240) * 1.8
        out.append(_curve((x, v.ceiling), ((x + tx) / 2, v.ceiling - 26), (tx, TOP), rib, 4))
    return out


def _curve(a, c, b, color, width):
    pts = []
    for i in range(9):
        t = i / 8
        pts.append(((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * c[0] + t * t * b[0],
                    (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * c[1] + t * t * b[1]))
    pts = clip_points(pts + pts[::-1])[:len(pts)]
    return line([(round(x, 1), round(y, 1)) for x, y in pts], color, width) if len(pts) > 1 else None


def c_joists(p, v, sky):
    beam = sky.lit(p["beam"])
    D = _ceil_depth(v)
    L, R, C = v.left, v.right, v.ceiling
    out = []
    for X in range(int(L) + 30, int(R), 62):
        out.append(ceil_poly(v, [(X, 0), (X + 14, 0), (X + 14, D), (X, D)], beam))
    # A water pipe along the wall's top, on brackets.
    out += [rect(L, C + 10, R - L, 10, vgrad("#b0a898", "#6a6258", C + 10, C + 20)),
            line([(L, C + 13), (R, C + 13)], "#ffffff40", 1.5)]
    out += [rect(x, C + 6, 6, 18, "#4a443c") for x in range(int(L) + 40, int(R), 120)]
    return out


def c_plain(p, v, sky):
    return [line([(v.left, v.ceiling + 3), (v.right, v.ceiling + 3)], shade(p["ceiling"], 0.8), 2)]


def c_duct(p, v, sky):
    D = _ceil_depth(v)
    X0, X1 = v.right - 110, v.right - 40
    metal = "#b8c2c6"
    out = [ceil_poly(v, [(X0, 0), (X1, 0), (X1, D), (X0, D)], shade(metal, 0.9))]
    a, b = _cpt(v, X0, 0), _cpt(v, X1, 0)
    out += [poly([a, b, (b[0], b[1] + 22), (a[0], a[1] + 22)], vgrad(shade(metal, 1.1), shade(metal, 0.8), a[1], a[1] + 22),
                 line=shade(metal, 0.6), lw=1.5),
            ceil_poly(v, [(120, 20), (260, 20), (260, 34), (120, 34)], "#f4fbff")]
    return out


CEILING_DETAIL = {"rafters": c_rafters, "cornice": c_cornice, "bunting": c_bunting, "grid": c_grid, "glass": c_glass,
                  "coffers": c_coffers, "dome": c_dome, "joists": c_joists, "plain": c_plain, "duct": c_duct}
