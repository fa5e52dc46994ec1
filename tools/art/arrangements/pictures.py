"""The two pictures the tile-swap puzzles cut up, drawn as (points, paint)
polygons in picture coordinates, and the cut of a picture to one tile."""

from artkit import polygon, vgrad

from .parts import GOLD, circle_pts, star


def clip_poly(pts, x0, y0, x1, y1):
    """Sutherland-Hodgman: the polygon cut to the rectangle."""
    def cut(points, inside, inter):
        res = []
        for i in range(len(points)):
            a, b = points[i - 1], points[i]
            ia, ib = inside(a), inside(b)
            if ib:
                if not ia:
                    res.append(inter(a, b))
                res.append(b)
            elif ia:
                res.append(inter(a, b))
        return res

    def ix(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def iy(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    for inside, inter in [(lambda p: p[0] >= x0, ix(x0)), (lambda p: p[0] <= x1, ix(x1)),
                          (lambda p: p[1] >= y0, iy(y0)), (lambda p: p[1] <= y1, iy(y1))]:
        if not pts:
            return []
        pts = cut(pts, inside, inter)
    return pts


def sunset_picture(w, h):
    """A sailboat at sunset over the sea: (points, paint) in picture coordinates."""
    x0, y0, x1, y1 = -w / 2, -h / 2, w / 2, h / 2
    sea_y = 40
    P = []
    P.append(([(x0, y0), (x1, y0), (x1, sea_y), (x0, sea_y)], vgrad("#3b2a6b", "#ff9a5a", y0, sea_y)))
    P.append((circle_pts(60, -10, 62), vgrad("#fff3b0", "#ffb347", -72, 52)))
    for i, (yy, ww) in enumerate([(-120, 120), (-150, 80), (-90, 70)]):
        cx = -90 + i * 70
        P.append((circle_pts(cx, yy, ww / 2, 14), "#ffffff55"))
    P.append(([(x0, sea_y), (x1, sea_y), (x1, y1), (x0, y1)], vgrad("#2f6fb0", "#0e2a55", sea_y, y1)))
    for k in range(6):
        yy = sea_y + 20 + k * 26
        P.append(([(20 - 30 + k * 6, yy), (100 + 30 - k * 6, yy), (96 + 24 - k * 6, yy + 6), (24 - 24 + k * 6, yy + 6)],
                  "#ffd07a%02x" % (200 - k * 30)))
    # Hills far away.
    P.append(([(x0, sea_y), (x0, 0), (-110, -20), (-40, 10), (0, sea_y)], "#4a2f5e"))
    # The boat.
    P.append(([(-120, 70), (-10, 70), (-30, 100), (-100, 100)], vgrad("#8a4b2a", "#4a2414", 70, 100)))
    P.append(([(-70, -60), (-70, 64), (-14, 64)], vgrad("#ffffff", "#e6dccb", -60, 64)))
    P.append(([(-76, -30), (-76, 64), (-112, 64)], vgrad("#fff2e0", "#d8c8b0", -30, 64)))
    P.append(([(-73, -66), (-69, -66), (-69, 72), (-73, 72)], "#3a2010"))
    P.append(([(-69, -66), (-48, -60), (-69, -54)], "#e5484d"))
    # Birds.
    for bx, by in [(-20, -150), (10, -130), (120, -160)]:
        P.append(([(bx - 12, by), (bx, by + 5), (bx + 12, by), (bx, by + 2)], "#2a1e3a"))
    return P


def house_picture(w, h):
    """A lit cottage under the moon, with a tree."""
    x0, y0, x1, y1 = -w / 2, -h / 2, w / 2, h / 2
    ground = 90
    P = []
    P.append(([(x0, y0), (x1, y0), (x1, ground), (x0, ground)], vgrad("#0f1a3e", "#3d5aa0", y0, ground)))
    P.append((circle_pts(100, -150, 40), vgrad("#fffbe6", "#e8dca0", -190, -110)))
    P.append((circle_pts(118, -160, 36), "#0f1a3e"))
    for sx, sy in [(-140, -180), (-60, -150), (20, -190), (-120, -90), (150, -60), (40, -110), (-20, -60)]:
        P.append((star(sx, sy, 7, 3), "#fff6c0"))
    P.append(([(x0, ground - 20), (-40, ground - 50), (60, ground - 30), (x1, ground - 60), (x1, y1), (x0, y1)],
              vgrad("#2f7a46", "#173f26", ground - 60, y1)))
    # The cottage.
    P.append(([(-110, -10), (30, -10), (30, 110), (-110, 110)], vgrad("#e8c79a", "#b88a5a", -10, 110)))
    P.append(([(-126, -6), (-40, -86), (46, -6)], vgrad("#c2453f", "#7e2320", -86, -6)))
    P.append(([(-10, -70), (6, -70), (6, -36), (-10, -36)], "#6a3a2a"))
    P.append(([(-90, 20), (-54, 20), (-54, 56), (-90, 56)], vgrad("#fff0a0", "#ffb840", 20, 56)))
    P.append(([(-74, 20), (-70, 20), (-70, 56), (-74, 56)], "#8a5a30"))
    P.append(([(-90, 36), (-54, 36), (-54, 40), (-90, 40)], "#8a5a30"))
    P.append(([(-30, 40), (6, 40), (6, 110), (-30, 110)], vgrad("#7a4a2a", "#4a2a14", 40, 110)))
    P.append((circle_pts(0, 78, 3), GOLD))
    # The tree.
    P.append(([(96, 20), (112, 20), (116, 150), (92, 150)], "#5a3a22"))
    P.append((circle_pts(104, 0, 50, 60), vgrad("#4fa65a", "#245a30", -60, 60)))
    P.append((circle_pts(84, -30, 26), "#ffffff18"))
    # The path to the door.
    P.append(([(-30, 110), (6, 110), (40, y1), (-70, y1)], "#c9b08a"))
    return P


def picture_prims(P, cx, cy, half):
    out = []
    for pts, paint in P:
        c = clip_poly(pts, cx - half, cy - half, cx + half, cy + half)
        if len(c) >= 3:
            out.append(polygon([(round(x, 2), round(y, 2)) for x, y in c], paint))
    return out
