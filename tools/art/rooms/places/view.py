"""The room seen in perspective: a back wall, two side walls, a ceiling and a
floor, all from one eye point, and primitives cut to the room's part of the
stage (x 0..480, y 64..660) so no drawing is larger than what shows.

Floor and ceiling points are given in plane coordinates (X, z): X is the
back wall's x (stage pixels along the back wall), z the distance from the eye
with the back wall at z = 1; nearer points have smaller z. A depth of d
back-wall pixels is a step of d / FOCAL in z.
"""

from artkit import line, polygon

W = 480
TOP, BOTTOM = 64, 660       # the room's part of the stage: under the top bar, over the shelf
FOCAL = 600.0
EYE_Y = 320                 # the eye's height on the back wall: the door handle's height


class View:
    """A room's geometry: back wall x left..right, y ceiling..floor_y."""

    def __init__(self, left, right, ceiling, floor_y):
        self.left, self.right, self.ceiling, self.floor_y = left, right, ceiling, floor_y
        # We see more of the wall on the side we stand away from.
        self.vx = 240 + (left - (W - right)) * 1.5
        self.vy = EYE_Y
        self.z_near = (floor_y - self.vy) / (BOTTOM - self.vy)

    def floor(self, X, z):
        """The stage point of the floor at back-wall x X, depth z."""
        return (self.vx + (X - self.vx) / z, self.vy + (self.floor_y - self.vy) / z)

    def ceil(self, X, z):
        return (self.vx + (X - self.vx) / z, self.vy + (self.ceiling - self.vy) / z)

    def toward(self, p, y):
        """Where the line from the vanishing point through p reaches height y."""
        px, py = p
        t = (y - self.vy) / (py - self.vy)
        return (self.vx + (px - self.vx) * t, y)

    def at_x(self, p, x):
        """Where the line from the vanishing point through p reaches x."""
        px, py = p
        t = (x - self.vx) / (px - self.vx)
        return (x, self.vy + (py - self.vy) * t)

    def side_wall(self, side):
        """The corners of a side wall (side -1 left, 1 right), clockwise from the top."""
        edge = 0 if side < 0 else W
        cx = self.left if side < 0 else self.right
        top = self.at_x((cx, self.ceiling), edge)
        bottom = self.at_x((cx, self.floor_y), edge)
        return [top, (cx, self.ceiling), (cx, self.floor_y), bottom]

    def wall_point(self, side, h, z):
        """A point on a side wall at height h above the floor (back-wall pixels) and depth z."""
        X = self.left if side < 0 else self.right
        x = self.vx + (X - self.vx) / z
        y = self.vy + (self.floor_y - h - self.vy) / z
        return (x, y)

    def floor_quad(self, X0, z0, X1, z1):
        return [self.floor(X0, z0), self.floor(X1, z0), self.floor(X1, z1), self.floor(X0, z1)]

    def z_of_depth(self, d):
        return 1 - d / FOCAL

    def depths(self, step):
        """Depths 0, step, 2 step, ... (back-wall pixels) while still on the floor."""
        out, d = [], 0.0
        while self.z_of_depth(d) > self.z_near:
            out.append(d)
            d += step
        out.append((1 - self.z_near) * FOCAL)
        return out


# ---- Cutting to the stage -----------------------------------------------------


def _clip(points, inside, cross):
    out = []
    for i, cur in enumerate(points):
        prev = points[i - 1]
        if inside(cur):
            if not inside(prev):
                out.append(cross(prev, cur))
            out.append(cur)
        elif inside(prev):
            out.append(cross(prev, cur))
    return out


def _cx(x):
    return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))


def _cy(y):
    return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)


def clip_points(points, box=(0, TOP, W, BOTTOM)):
    x0, y0, x1, y1 = box
    pts = list(points)
    for inside, cross in ((lambda p: p[0] >= x0, _cx(x0)), (lambda p: p[0] <= x1, _cx(x1)),
                          (lambda p: p[1] >= y0, _cy(y0)), (lambda p: p[1] <= y1, _cy(y1))):
        if not pts:
            break
        pts = _clip(pts, inside, cross)
    return [(round(x, 1), round(y, 1)) for x, y in pts]


def poly(points, fill, box=(0, TOP, W, BOTTOM), **kw):
    """A polygon cut to the box; None when nothing of it shows."""
    pts = clip_points(points, box)
    return polygon(pts, fill, **kw) if len(pts) >= 3 else None


def seg(a, b, color, width=1.5, box=(0, TOP, W, BOTTOM)):
    """A line cut to the box; None when it lies outside."""
    x0, y0, x1, y1 = box
    (ax, ay), (bx, by) = a, b
    t0, t1 = 0.0, 1.0
    dx, dy = bx - ax, by - ay
    for p, q in ((-dx, ax - x0), (dx, x1 - ax), (-dy, ay - y0), (dy, y1 - ay)):
        if p == 0:
            if q < 0:
                return None
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
    if t0 >= t1:
        return None
    pa = (round(ax + dx * t0, 1), round(ay + dy * t0, 1))
    pb = (round(ax + dx * t1, 1), round(ay + dy * t1, 1))
    return line([pa, pb], color, width)


def keep(prims):
    return [p for p in prims if p is not None]


# ---- Fewer, larger primitives ----------------------------------------------------------
# A wall of bricks or a tiled floor is hundreds of lines and quads. Runs of
# them with the same paint become one path each (its subpaths drawn at
# once), so the level file stays small and the room's drawing quick to paint.


def _num(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def _subpath(p):
    if p["type"] == "rect":
        x, y, w, h = p["x"], p["y"], p["w"], p["h"]
        p = {"type": "polygon", "points": [x, y, x + w, y, x + w, y + h, x, y + h]}
    pts = p["points"]
    xy = [(pts[i], pts[i + 1]) for i in range(0, len(pts), 2)]
    d = "M %s %s " % (_num(xy[0][0]), _num(xy[0][1])) + " ".join("L %s %s" % (_num(x), _num(y)) for x, y in xy[1:])
    return d + (" Z" if p["type"] == "polygon" else "")


def _key(p):
    if p["type"] == "line":
        return ("line", str(p["stroke"]))
    if p["type"] in ("polygon", "rect") and "stroke" not in p and not p.get("r") and isinstance(p.get("fill"), str):
        return ("fill", p["fill"])
    return None


def merge(prims):
    """Runs of lines with one stroke, and of unoutlined polygons with one plain
    fill, as one path each; everything else as it was, in the same order."""
    out, run, run_key = [], [], None

    def flush():
        if len(run) == 1:
            out.append(run[0])
        elif run:
            d = " ".join(_subpath(p) for p in run)
            if run_key[0] == "line":
                out.append({"type": "path", "d": d, "stroke": run[0]["stroke"]})
            else:
                out.append({"type": "path", "d": d, "fill": run[0]["fill"]})
        run.clear()

    for p in prims:
        k = _key(p)
        if k is None or k != run_key:
            flush()
            run_key = k
        if k is None:
            out.append(p)
        else:
            run.append(p)
    flush()
    return out
