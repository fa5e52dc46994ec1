"""Furniture and decoration: drawn from parameters, placed by a room's record.

Every piece is a function returning primitives in room coordinates; the
builder looks pieces up by name (FURNITURE) and calls them with the record's
options. Decoration reads as decoration: loose things that look as if they
could be picked up are drawn into their surroundings (books in a row on a
shelf, a vase on a stand), never lying apart.
"""

from artkit import ellipse, line, path, polygon, rect, shade, shadow, vgrad

WOOD = "#9a6638"
WOOD_DARK = "#5a3a1e"
BRASS = "#e3b24a"
IRON = "#6d6f78"
INK = "#2a1c10"


def wood_rect(x, y, w, h, base=WOOD, r=4, lw=2):
    return rect(x, y, w, h, vgrad(shade(base, 1.15), shade(base, 0.85), y, y + h), r=r, line=shade(base, 0.5), lw=lw)


def metal_rect(x, y, w, h, base=IRON, r=2):
    return rect(x, y, w, h, vgrad(shade(base, 1.35), shade(base, 0.8), y, y + h), r=r, line=shade(base, 0.5), lw=1.5)


def rivet(x, y, base=IRON):
    return ellipse(x, y, 2.2, 2.2, shade(base, 1.4), line=shade(base, 0.5), lw=1)


def attic_window(cx, cy, r=52):
    """A round attic window with a sky and a cloud."""
    frame = ellipse(cx, cy, r + 8, r + 8, vgrad(shade(WOOD, 1.2), shade(WOOD, 0.8), cy - r, cy + r), line=WOOD_DARK, lw=2)
    sky = ellipse(cx, cy, r, r, vgrad("#9fd0f0", "#e6f3fb", cy - r, cy + r), line=shade(WOOD, 0.6), lw=2)
    cloud = [ellipse(cx - 14, cy + 10, 18, 10, "#ffffffd0"), ellipse(cx + 4, cy + 4, 16, 12, "#ffffffd0"),
             ellipse(cx + 20, cy + 12, 13, 8, "#ffffffd0")]
    bars = [rect(cx - 3, cy - r, 6, 2 * r, shade(WOOD, 0.9), line=WOOD_DARK, lw=1),
            rect(cx - r, cy - 3, 2 * r, 6, shade(WOOD, 0.9), line=WOOD_DARK, lw=1)]
    shine = [path("M %g %g Q %g %g %g %g" % (cx - r * 0.7, cy - r * 0.1, cx - r * 0.6, cy - r * 0.65, cx - r * 0.1, cy - r * 0.72),
                  None, line="#ffffff90", lw=3)]
    return [shadow(frame, 3, 4)] + [frame, sky] + cloud + shine + bars


def framed_picture(x, y, w, h, scene):
    frame = rect(x, y, w, h, vgrad("#e8c078", "#a8782c", y, y + h), r=3, line="#6a4a14", lw=2)
    inner = rect(x + 7, y + 7, w - 14, h - 14, vgrad("#bfe0f0", "#e8f0d8", y + 7, y + h - 7), line="#6a4a1480", lw=1)
    return [shadow(frame, 3, 4), frame, inner] + scene


def hills(x, y, w, h):
    """A small landscape for a picture: two hills and a sun."""
    return [ellipse(x + w * 0.72, y + h * 0.3, 6, 6, "#ffd35a"),
            path("M %g %g Q %g %g %g %g Z" % (x, y + h, x + w * 0.35, y + h * 0.35, x + w * 0.8, y + h), "#7fae5a"),
            path("M %g %g Q %g %g %g %g Z" % (x + w * 0.3, y + h, x + w * 0.7, y + h * 0.5, x + w, y + h), "#5e9046")]


def rug(cx, cy, rx, ry, base, trim):
    outer = ellipse(cx, cy, rx, ry, vgrad(shade(base, 1.1), shade(base, 0.85), cy - ry, cy + ry), line=shade(base, 0.55))
    return [shadow(outer, 0, 4, "30"), outer,
            ellipse(cx, cy, rx - 12, ry - 6, None, line=trim, lw=3),
            ellipse(cx, cy, rx - 26, ry - 13, shade(base, 0.92), line=shade(trim, 0.8), lw=2)]


def side_table(cx, top, w=100):
    """A small wooden table, its top at `top`."""
    legs = [wood_rect(cx - w / 2 + 10, top + 10, 9, 70, WOOD_DARK, r=2),
            wood_rect(cx + w / 2 - 19, top + 10, 9, 70, WOOD_DARK, r=2)]
    board = wood_rect(cx - w / 2, top, w, 14, WOOD, r=4)
    return [ellipse(cx, top + 82, w / 2 + 2, 7, "#00000028")] + legs + [shadow(board, 2, 3), board]


def coat_hooks(cx, cy):
    """A plank with two pegs, a hat on one and a striped scarf on the other."""
    plank = wood_rect(cx - 50, cy - 10, 100, 20, "#a8743e", r=6)
    pegs = [ellipse(px, cy, 5, 5, vgrad("#fff0b0", "#b08420", cy - 5, cy + 5), line="#6a4a10", lw=1.5)
            for px in (cx - 26, cx + 26)]
    hx = cx - 26
    hat = [ellipse(hx, cy + 26, 30, 7, vgrad("#5a6a8a", "#3a4a6a", cy + 19, cy + 33), line="#1e2a40"),
           path("M %g %g Q %g %g %g %g Z" % (hx - 18, cy + 25, hx, cy - 30, hx + 18, cy + 25),
                vgrad("#6a7a9a", "#46567a", cy - 4, cy + 25), line="#1e2a40"),
           rect(hx - 16, cy + 15, 32, 6, "#c05a3a", r=2)]
    sx = cx + 26
    scarf = []
    for dx, length in ((-7, 86), (5, 70)):
        scarf.append(rect(sx + dx - 7, cy, 14, length, vgrad("#e06a4a", "#b8442c", cy, cy + length), r=6,
                          line="#6a2414", lw=1.5))
        scarf += [rect(sx + dx - 6, cy + y, 12, 5, "#f3e6cc") for y in range(14, length - 10, 18)]
    return [shadow(plank, 2, 3), plank] + pegs + scarf + hat


def plant(cx, base):
    """A potted plant standing on the floor at `base`."""
    pot = polygon([(cx - 18, base - 30), (cx + 18, base - 30), (cx + 13, base), (cx - 13, base)],
                  vgrad("#d8774a", "#a4502c", base - 30, base), line="#5e2a14")
    rim = rect(cx - 21, base - 36, 42, 8, "#c8663c", r=3, line="#5e2a14", lw=1.5)
    leaves = []
    for dx, dy, rx, ry, c in ((-14, -52, 10, 20, "#5e9a48"), (12, -56, 10, 22, "#4e8a3c"), (0, -66, 9, 24, "#6aaa52"),
                              (-22, -44, 8, 14, "#4e8a3c"), (22, -44, 8, 14, "#5e9a48")):
        leaves.append(ellipse(cx + dx, base + dy, rx, ry, c, line="#2e5a24", lw=1.5))
    return leaves + [pot, rim]


def lamp(cx, floor_y):
    """A tall floor lamp with a warm glow."""
    glow = [ellipse(cx, floor_y - 205, 70, 60, "#fff0b018"), ellipse(cx, floor_y - 205, 46, 40, "#fff0b020")]
    pole = rect(cx - 3, floor_y - 190, 6, 186, "#6a6c76", line="#2e3038", lw=1)
    foot = ellipse(cx, floor_y - 4, 24, 7, vgrad("#7a7c86", "#40424c", floor_y - 11, floor_y + 3), line="#2e3038", lw=1.5)
    shade_ = polygon([(cx - 20, floor_y - 235), (cx + 20, floor_y - 235), (cx + 34, floor_y - 188), (cx - 34, floor_y - 188)],
                     vgrad("#f8e0a0", "#e0a850", floor_y - 235, floor_y - 188), line="#8a5a20")
    return glow + [ellipse(cx, floor_y, 30, 6, "#00000030"), pole, foot, shadow(shade_, 2, 3), shade_,
                   line([(cx - 30, floor_y - 192), (cx + 30, floor_y - 192)], "#fff4d080", 2)]


def stool_with_books(cx, floor_y):
    """A round stool with a pile of books on its seat."""
    seat = ellipse(cx, floor_y - 46, 34, 9, vgrad(shade(WOOD, 1.2), shade(WOOD, 0.9), floor_y - 55, floor_y - 37),
                   line=WOOD_DARK)
    legs = [polygon([(cx - 26, floor_y - 44), (cx - 18, floor_y - 44), (cx - 24, floor_y), (cx - 32, floor_y)],
                    shade(WOOD, 0.8), line=WOOD_DARK, lw=1.5),
            polygon([(cx + 18, floor_y - 44), (cx + 26, floor_y - 44), (cx + 32, floor_y), (cx + 24, floor_y)],
                    shade(WOOD, 0.8), line=WOOD_DARK, lw=1.5)]
    books = []
    for i, (c, w) in enumerate((("#4a6a9a", 50), ("#9a3a3a", 44), ("#4a8a5a", 48))):
        y = floor_y - 60 - i * 11
        books.append(rect(cx - w / 2 + (i - 1) * 3, y, w, 11, vgrad(shade(c, 1.2), shade(c, 0.85), y, y + 11), r=2,
                          line=shade(c, 0.5), lw=1.5))
        books.append(line([(cx - w / 2 + (i - 1) * 3 + 4, y + 5.5), (cx + w / 2 + (i - 1) * 3 - 4, y + 5.5)], "#ffffff50", 1))
    return [ellipse(cx, floor_y, 38, 6, "#00000030")] + legs + [seat] + books


def wall_clock(cx, cy):
    """A round wall clock with its hands."""
    face = ellipse(cx, cy, 26, 26, "#fbf3e4", line=WOOD_DARK, lw=4)
    ticks = [line([(cx, cy - 21), (cx, cy - 17)], INK, 2), line([(cx, cy + 17), (cx, cy + 21)], INK, 2),
             line([(cx - 21, cy), (cx - 17, cy)], INK, 2), line([(cx + 17, cy), (cx + 21, cy)], INK, 2)]
    hands = [line([(cx, cy), (cx + 9, cy - 9)], INK, 2.5), line([(cx, cy), (cx, cy - 16)], INK, 2),
             ellipse(cx, cy, 2.5, 2.5, INK)]
    return [shadow(face, 2, 3)] + [face] + ticks + hands


# ---- More of the catalogue ------------------------------------------------------
# (x, y) is the top left unless the name says centre (cx, cy) or base (the
# floor line the piece stands on).


def window(cx, cy, w=110, h=130, sky="day", frame=WOOD):
    """A sash window with a sill; `sky` is day, dusk or night."""
    x, y = cx - w / 2, cy - h / 2
    skies = {"day": ("#9fd0f0", "#e6f3fb"), "dusk": ("#f0a070", "#fbe0b0"), "night": ("#1a2450", "#3a4a80")}
    top, bottom = skies[sky]
    outer = rect(x - 8, y - 8, w + 16, h + 16, vgrad(shade(frame, 1.2), shade(frame, 0.8), y - 8, y + h + 8), r=4,
                 line=shade(frame, 0.5), lw=2)
    glass = rect(x, y, w, h, vgrad(top, bottom, y, y + h), line=shade(frame, 0.6), lw=2)
    out = [shadow(outer, 3, 4), outer, glass]
    if sky == "night":
        out += [ellipse(x + w * 0.72, y + h * 0.28, 10, 10, "#fff4c8"), ellipse(x + w * 0.76, y + h * 0.25, 9, 9, top)]
        out += [ellipse(x + w * fx, y + h * fy, 1.5, 1.5, "#ffffffc0") for fx, fy in ((0.2, 0.2), (0.4, 0.6), (0.3, 0.8))]
    else:
        out += [ellipse(x + w * 0.3, y + h * 0.35, 16, 8, "#ffffffc0"), ellipse(x + w * 0.42, y + h * 0.31, 12, 8, "#ffffffc0")]
    out += [rect(cx - 3, y, 6, h, shade(frame, 0.95), line=shade(frame, 0.55), lw=1),
            rect(x, cy - 3, w, 6, shade(frame, 0.95), line=shade(frame, 0.55), lw=1),
            path("M %g %g L %g %g" % (x + 8, y + h * 0.45, x + w * 0.3, y + 8), None, line="#ffffff70", lw=3),
            rect(x - 14, y + h + 6, w + 28, 10, vgrad(shade(frame, 1.25), shade(frame, 0.85), y + h + 6, y + h + 16),
                 r=3, line=shade(frame, 0.5), lw=1.5)]
    return out


def curtains(cx, top, w=150, h=170, color="#b04a4a"):
    """A rod and two drapes tied back: hangs around a window."""
    rod = [rect(cx - w / 2 - 10, top - 4, w + 20, 7, vgrad("#e8c878", "#a8782c", top - 4, top + 3), r=3,
                line="#6a4a14", lw=1),
           ellipse(cx - w / 2 - 12, top, 6, 6, "#c89a40", line="#6a4a14", lw=1),
           ellipse(cx + w / 2 + 12, top, 6, 6, "#c89a40", line="#6a4a14", lw=1)]
    out = list(rod)
    for side in (-1, 1):
        edge = cx + side * w / 2
        inner = cx + side * (w / 2 - 34)
        d = "M %g %g L %g %g Q %g %g %g %g Q %g %g %g %g L %g %g Z" % (
            edge, top, inner, top, inner + side * 10, top + h * 0.45, inner + side * 18, top + h * 0.55,
            inner + side * 6, top + h * 0.8, inner + side * 2, top + h, edge + side * 6, top + h)
        drape = path(d, vgrad(shade(color, 1.15), shade(color, 0.8), top, top + h), line=shade(color, 0.5), lw=2)
        out += [shadow(drape, side * 3, 4, "30"), drape,
                line([(edge + side * -8, top + 8), (edge + side * -10, top + h - 6)], shade(color, 0.7), 2),
                rect(min(inner + side * 14, inner + side * 24) - 2, top + h * 0.52, 14, 8, "#e0b060", r=3,
                     line="#8a6020", lw=1)]
    return out


def painting(x, y, w, h, subject="hills", frame="#e8c078"):
    """A framed picture: hills, sea, flowers or a portrait."""
    out = [rect(x + 3, y + 4, w, h, "#00000040", r=3),
           rect(x, y, w, h, vgrad(shade(frame, 1.1), shade(frame, 0.7), y, y + h), r=3, line=shade(frame, 0.45), lw=2)]
    ix, iy, iw, ih = x + 7, y + 7, w - 14, h - 14
    if subject == "sea":
        out += [rect(ix, iy, iw, ih, vgrad("#f8d8a0", "#a8d0e8", iy, iy + ih * 0.6)),
                rect(ix, iy + ih * 0.6, iw, ih * 0.4, vgrad("#4a88b8", "#2a5a88", iy + ih * 0.6, iy + ih)),
                ellipse(ix + iw * 0.65, iy + ih * 0.45, 7, 7, "#ffe080"),
                polygon([(ix + iw * 0.25, iy + ih * 0.72), (ix + iw * 0.45, iy + ih * 0.72), (ix + iw * 0.4, iy + ih * 0.8),
                         (ix + iw * 0.3, iy + ih * 0.8)], "#6a3a1a"),
                polygon([(ix + iw * 0.34, iy + ih * 0.72), (ix + iw * 0.34, iy + ih * 0.45), (ix + iw * 0.44, iy + ih * 0.7)],
                        "#f8f4e8")]
    elif subject == "flowers":
        out += [rect(ix, iy, iw, ih, vgrad("#3a4a6a", "#2a3450", iy, iy + ih)),
                polygon([(ix + iw * 0.38, iy + ih), (ix + iw * 0.62, iy + ih), (ix + iw * 0.58, iy + ih * 0.66),
                         (ix + iw * 0.42, iy + ih * 0.66)], "#c8b090")]
        for fx, fy, c in ((0.35, 0.35, "#e85a6a"), (0.55, 0.28, "#f0c040"), (0.65, 0.45, "#e87aa8"), (0.45, 0.5, "#f8f0e0")):
            out += [line([(ix + iw * 0.5, iy + ih * 0.68), (ix + iw * fx, iy + ih * fy)], "#4a8a3a", 2),
                    ellipse(ix + iw * fx, iy + ih * fy, iw * 0.09, iw * 0.09, c)]
    elif subject == "portrait":
        out += [rect(ix, iy, iw, ih, vgrad("#5a4a3a", "#2a2018", iy, iy + ih)),
                path("M %g %g Q %g %g %g %g L %g %g Z" % (ix + iw * 0.14, iy + ih, ix + iw / 2, iy + ih * 0.5,
                                                        ix + iw * 0.86, iy + ih, ix + iw * 0.14, iy + ih), "#3a4a6a"),
                ellipse(ix + iw / 2, iy + ih * 0.45, iw * 0.2, ih * 0.22, "#e8c0a0"),
                path("M %g %g Q %g %g %g %g" % (ix + iw * 0.3, iy + ih * 0.42, ix + iw / 2, iy + ih * 0.08,
                                                ix + iw * 0.7, iy + ih * 0.42), "#4a2a18")]
    else:
        out += [rect(ix, iy, iw, ih, vgrad("#bfe0f0", "#e8f0d8", iy, iy + ih))] + hills(ix, iy, iw, ih)
    return out


def shelf(x, y, w, books=None, bracket=WOOD_DARK):
    """A wall shelf with a row of books standing on it (part of the shelf, not things to take)."""
    books = books if books is not None else ["#4a6a9a", "#9a3a3a", "#4a8a5a", "#c89a40", "#6a4a8a", "#3a6a6a"]
    out = [polygon([(x + 12, y + 10), (x + 22, y + 10), (x + 12, y + 30)], bracket),
           polygon([(x + w - 12, y + 10), (x + w - 22, y + 10), (x + w - 12, y + 30)], bracket)]
    bx = x + 8
    for i, c in enumerate(books):
        bw, bh = 11 + (i * 7) % 6, 34 + (i * 13) % 14
        tilt = i == len(books) - 1
        if tilt:
            out.append(polygon([(bx, y), (bx + bw, y), (bx + bw + bh * 0.35, y - bh * 0.94), (bx + bh * 0.35, y - bh * 0.94)],
                               vgrad(shade(c, 1.15), shade(c, 0.8), y - bh, y), line=shade(c, 0.5), lw=1.5))
        else:
            out.append(rect(bx, y - bh, bw, bh, vgrad(shade(c, 1.15), shade(c, 0.8), y - bh, y), r=1.5,
                            line=shade(c, 0.5), lw=1.5))
            out.append(line([(bx + 2, y - bh + 7), (bx + bw - 2, y - bh + 7)], "#ffffff50", 1.5))
        bx += bw + 1
    board = rect(x, y, w, 10, vgrad(shade(WOOD, 1.2), shade(WOOD, 0.85), y, y + 10), r=2, line=WOOD_DARK, lw=1.5)
    return out + [shadow(board, 2, 3), board]


def bookcase(x, top, w=120, h=220, wood=WOOD):
    """A tall bookcase against the wall, its shelves full."""
    out = [ellipse(x + w / 2, top + h, w / 2 + 6, 7, "#00000030")]
    case = rect(x, top, w, h, vgrad(shade(wood, 1.1), shade(wood, 0.8), top, top + h), r=3, line=shade(wood, 0.5), lw=2)
    out += [shadow(case, 3, 4), case, rect(x + 8, top + 8, w - 16, h - 16, shade(wood, 0.55))]
    colours = ["#4a6a9a", "#9a3a3a", "#4a8a5a", "#c89a40", "#6a4a8a", "#3a6a6a", "#a8583a", "#5a5a7a"]
    rows = max(1, int((h - 16) // 52))
    for r in range(rows):
        base = top + 8 + (r + 1) * (h - 16) / rows
        bx = x + 10
        i = r * 3
        while bx < x + w - 22:
            c = colours[i % len(colours)]
            bw, bh = 9 + (i * 5) % 7, 30 + (i * 11) % 12
            out.append(rect(bx, base - bh - 4, bw, bh, vgrad(shade(c, 1.15), shade(c, 0.8), base - bh, base), r=1,
                            line=shade(c, 0.5), lw=1))
            bx += bw + 1
            i += 1
        out.append(rect(x + 6, base - 4, w - 12, 6, shade(wood, 1.05), line=shade(wood, 0.5), lw=1))
    return out


def desk(cx, top, w=170, h=84, wood=WOOD):
    """A writing desk with a closed front (nothing to open) and a lamp on it."""
    x = cx - w / 2
    out = [ellipse(cx, top + h, w / 2 + 6, 8, "#00000030"),
           rect(x + 6, top + 12, 12, h - 12, shade(wood, 0.75), line=shade(wood, 0.45), lw=1.5),
           rect(x + w - 18, top + 12, 12, h - 12, shade(wood, 0.75), line=shade(wood, 0.45), lw=1.5),
           rect(x + 10, top + 12, w - 20, 30, vgrad(shade(wood, 1.0), shade(wood, 0.8), top + 12, top + 42),
                line=shade(wood, 0.45), lw=1.5)]
    board = rect(x, top, w, 14, vgrad(shade(wood, 1.25), shade(wood, 0.9), top, top + 14), r=3, line=shade(wood, 0.45), lw=2)
    out += [shadow(board, 2, 3), board]
    return out


def desk_lamp(cx, base):
    """A green-shaded desk lamp standing on a table top at `base`."""
    foot = ellipse(cx, base - 4, 16, 5, "#3a4a3a", line="#1a2a1a", lw=1.5)
    arm = [line([(cx, base - 6), (cx + 10, base - 36), (cx - 4, base - 56)], "#3a4a3a", 4)]
    hood = polygon([(cx - 20, base - 50), (cx + 2, base - 70), (cx + 12, base - 58), (cx - 8, base - 40)],
                   vgrad("#5a9a6a", "#2a6a3a", base - 70, base - 40), line="#1a3a22", lw=1.5)
    glow = ellipse(cx - 8, base - 40, 26, 12, "#fff0b030")
    return [glow, foot] + arm + [hood]


def mirror(cx, cy, rx=40, ry=56, frame="#d8b060"):
    """An oval wall mirror in a gilt frame."""
    outer = ellipse(cx, cy, rx + 7, ry + 7, vgrad(shade(frame, 1.15), shade(frame, 0.7), cy - ry, cy + ry),
                    line=shade(frame, 0.45), lw=2)
    glass = ellipse(cx, cy, rx, ry, vgrad("#d8e8f0", "#98b0c0", cy - ry, cy + ry), line=shade(frame, 0.5), lw=1.5)
    return [shadow(outer, 3, 4), outer, glass,
            path("M %g %g Q %g %g %g %g" % (cx - rx * 0.6, cy + ry * 0.1, cx - rx * 0.55, cy - ry * 0.6, cx - rx * 0.05,
                                            cy - ry * 0.75), None, line="#ffffffa0", lw=4),
            line([(cx + rx * 0.2, cy + ry * 0.5), (cx + rx * 0.55, cy + ry * 0.1)], "#ffffff70", 3)]


def ceiling_lamp(cx, drop=60, color="#e0a850"):
    """A pendant lamp hanging from the top bar."""
    y = 64 + drop
    shade_ = path("M %g %g Q %g %g %g %g L %g %g Z" % (cx - 30, y + 26, cx, y - 14, cx + 30, y + 26, cx - 30, y + 26),
                  vgrad(shade(color, 1.25), shade(color, 0.8), y - 10, y + 26), line=shade(color, 0.45), lw=2)
    return [line([(cx, 64), (cx, y - 8)], "#3a3030", 2), ellipse(cx, y + 34, 44, 16, "#fff0b020"), shadow(shade_, 2, 3, "30"),
            shade_, ellipse(cx, y + 27, 8, 4, "#fff8d0")]


def wall_sconce(cx, cy, color=BRASS):
    """A brass wall sconce and its lamp."""
    plate = ellipse(cx, cy + 10, 8, 12, vgrad(shade(color, 1.2), shade(color, 0.7), cy, cy + 22), line="#6a4a10", lw=1.5)
    cup = path("M %g %g Q %g %g %g %g Z" % (cx - 14, cy - 6, cx, cy + 14, cx + 14, cy - 6),
               vgrad("#fff4d0", "#e8c070", cy - 6, cy + 8), line="#8a6020", lw=1.5)
    return [ellipse(cx, cy - 10, 30, 26, "#fff0b018"), plate, cup, ellipse(cx, cy - 10, 4, 7, "#fff8e0")]


def grandfather_clock(cx, base, wood="#7a4a2a"):
    """A tall case clock standing on the floor at `base`."""
    out = [ellipse(cx, base, 34, 6, "#00000030")]
    body = rect(cx - 24, base - 190, 48, 190, vgrad(shade(wood, 1.15), shade(wood, 0.8), base - 190, base), r=4,
                line=shade(wood, 0.45), lw=2)
    head = path("M %g %g L %g %g Q %g %g %g %g L %g %g Z" % (cx - 30, base - 180, cx - 30, base - 232, cx, base - 256,
                                                             cx + 30, base - 232, cx + 30, base - 180),
                vgrad(shade(wood, 1.2), shade(wood, 0.85), base - 256, base - 180), line=shade(wood, 0.45), lw=2)
    out += [shadow(body, 3, 4), body, shadow(head, 3, 4), head]
    fy = base - 218
    out += [ellipse(cx, fy, 22, 22, "#fbf3e4", line="#6a4a10", lw=3),
            line([(cx, fy), (cx + 8, fy - 10)], INK, 2.5), line([(cx, fy), (cx - 2, fy - 16)], INK, 2),
            rect(cx - 12, base - 160, 24, 110, "#2a1a10a0", r=12, line=shade(wood, 0.5), lw=1.5),
            line([(cx, base - 156), (cx + 6, base - 84)], "#c8a040", 2),
            ellipse(cx + 6, base - 80, 9, 9, vgrad("#fff0a0", "#c8962c", base - 89, base - 71), line="#6a4a10", lw=1)]
    return out


def vase_on_stand(cx, base, color="#3a7ab0"):
    """A tall vase on a plinth, flowers in it: part of the room's furnishing."""
    stand = rect(cx - 22, base - 70, 44, 70, vgrad("#e8e0d0", "#b0a898", base - 70, base), r=3, line="#6a6458", lw=2)
    vase = path("M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z" % (
        cx - 8, base - 130, cx - 26, base - 105, cx - 14, base - 72, cx, base - 70, cx + 14, base - 72,
        cx + 26, base - 105, cx + 8, base - 130), vgrad(shade(color, 1.3), shade(color, 0.75), base - 130, base - 70),
        line=shade(color, 0.45), lw=2)
    out = [ellipse(cx, base, 30, 5, "#00000030"), shadow(stand, 3, 3), stand, shadow(vase, 3, 3), vase]
    for dx, dy, c in ((-14, -150, "#f06a6a"), (0, -160, "#f8d050"), (13, -148, "#f0a0c8")):
        out += [line([(cx, base - 128), (cx + dx, base + dy)], "#3a7a3a", 2), ellipse(cx + dx, base + dy, 7, 7, c)]
    return out


def statue(cx, base, stone="#c8c4bc"):
    """A bust on a column."""
    col = rect(cx - 20, base - 90, 40, 90, vgrad(shade(stone, 1.1), shade(stone, 0.75), base - 90, base), r=2,
               line=shade(stone, 0.45), lw=2)
    cap = rect(cx - 26, base - 98, 52, 10, shade(stone, 1.05), r=2, line=shade(stone, 0.45), lw=2)
    bust = path("M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (
        cx - 24, base - 98, cx - 22, base - 124, cx - 8, base - 128, cx + 8, base - 128, cx + 22, base - 124,
        cx + 24, base - 98), vgrad(shade(stone, 1.15), shade(stone, 0.8), base - 128, base - 98), line=shade(stone, 0.45))
    head = ellipse(cx, base - 146, 15, 19, vgrad(shade(stone, 1.2), shade(stone, 0.8), base - 165, base - 127),
                   line=shade(stone, 0.45))
    return [ellipse(cx, base, 30, 5, "#00000030"), shadow(col, 3, 3), col, cap, bust, head,
            line([(cx - 20, base - 80), (cx - 20, base - 10)], "#ffffff40", 3)]


def aquarium(x, y, w=120, h=80):
    """A fish tank on a low cabinet (decoration)."""
    glass = rect(x, y, w, h, vgrad("#7fc8e0c0", "#2a7aa0d0", y, y + h), r=4, line="#2a4a5a", lw=2.5)
    out = [shadow(glass, 3, 4), glass, rect(x - 4, y - 6, w + 8, 8, "#3a4a58", r=3),
           rect(x + 4, y + h - 14, w - 8, 10, "#d8c890", r=3)]
    for fx, fy, c in ((0.3, 0.4, "#f08a2c"), (0.65, 0.6, "#f2cf3a")):
        cx, cy = x + w * fx, y + h * fy
        out += [ellipse(cx, cy, 9, 5, c, line=shade(c, 0.5), lw=1), polygon([(cx + 8, cy), (cx + 15, cy - 5), (cx + 15, cy + 5)], c)]
    out += [line([(x + 16, y + h - 12), (x + 14, y + h - 36)], "#3a8a3a", 3), line([(x + w - 20, y + h - 12), (x + w - 16, y + h - 44)], "#3a8a3a", 3),
            ellipse(x + w * 0.5, y + h * 0.25, 3, 3, "#ffffff80"), ellipse(x + w * 0.54, y + h * 0.15, 2, 2, "#ffffff80")]
    cab = rect(x - 6, y + h + 2, w + 12, 70, vgrad(shade(WOOD, 1.1), shade(WOOD, 0.8), y + h, y + h + 72), r=3,
               line=WOOD_DARK, lw=2)
    return [ellipse(x + w / 2, y + h + 72, w / 2 + 8, 6, "#00000030"), cab] + out


def radiator(x, y, w=110, h=60, color="#e8e4dc"):
    """A wall radiator of ribbed sections, its top left corner at `x`, `y`."""
    out = [rect(x + 2, y + 3, w, h, "#00000030", r=5)]
    n = int(w // 14)
    for i in range(n):
        out.append(rect(x + i * 14, y, 12, h, vgrad(shade(color, 1.05), shade(color, 0.8), y, y + h), r=5,
                        line=shade(color, 0.55), lw=1.2))
    out.append(line([(x - 4, y + h - 6), (x + w + 4, y + h - 6)], shade(color, 0.6), 3))
    return out


def crate_stack(x, base, w=70, wood="#b08850"):
    """Two nailed-shut crates, one on the other."""
    out = [ellipse(x + w / 2, base, w / 2 + 8, 6, "#00000030")]
    for i, (dx, ww) in enumerate(((0, w), (8, w - 16))):
        y = base - (i + 1) * (w - 14 - i * 8)
        hh = w - 14 - i * 8
        box = rect(x + dx, y, ww, hh, vgrad(shade(wood, 1.1), shade(wood, 0.8), y, y + hh), r=2, line=shade(wood, 0.45), lw=2)
        out += [shadow(box, 3, 3), box, line([(x + dx + 4, y + 4), (x + dx + ww - 4, y + hh - 4)], shade(wood, 0.6), 3),
                line([(x + dx + ww - 4, y + 4), (x + dx + 4, y + hh - 4)], shade(wood, 0.6), 3)]
    return out


def poster_frame(x, y, w, h, paper="#f6eed8"):
    """A pinned sheet of paper; a clue is drawn on it by the clues module."""
    sheet = rect(x, y, w, h, vgrad(paper, shade(paper, 0.9), y, y + h), r=2, line="#8a7a5a", lw=1.5)
    return [shadow(sheet, 3, 4, "38"), sheet, ellipse(x + w / 2, y + 5, 4, 4, "#c83a3a", line="#6a1a1a", lw=1)]


# Furniture by record name: each takes its record's options as keywords.
FURNITURE = {
    "attic_window": attic_window, "window": window, "curtains": curtains, "painting": painting,
    "rug": rug, "side_table": side_table, "coat_hooks": coat_hooks, "plant": plant, "lamp": lamp,
    "stool_with_books": stool_with_books, "wall_clock": wall_clock, "shelf": shelf, "bookcase": bookcase,
    "desk": desk, "desk_lamp": desk_lamp, "mirror": mirror, "ceiling_lamp": ceiling_lamp,
    "wall_sconce": wall_sconce, "grandfather_clock": grandfather_clock, "vase_on_stand": vase_on_stand,
    "statue": statue, "aquarium": aquarium, "radiator": radiator, "crate_stack": crate_stack,
}


def framed_hills(x, y, w, h):
    """A small framed landscape."""
    return framed_picture(x, y, w, h, hills(x + 7, y + 7, w - 14, h - 14))


FURNITURE["framed_hills"] = framed_hills
