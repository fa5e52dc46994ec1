"""The places' own furniture: pieces that belong in one place (a dormer in
the attic, a cot in the nursery, a boiler in the basement), registered with
the rest of the furniture (furniture.FURNITURE) so a record places them by
`kind`. Each returns primitives in room coordinates; (cx, base) is the
middle of the floor line a piece stands on, (cx, cy) a wall piece's centre.

Nothing here looks as if it could be taken or opened: doors are shut flush,
loose things sit in rows, on hooks or behind glass.
"""

import math

from artkit import ellipse, line, path, polygon, rect, shade, shadow, vgrad

import furniture
from places import light
from places.view import TOP

WOOD, WOOD_DARK = furniture.WOOD, furniture.WOOD_DARK
SKIES = {"day": ("#9fd0f0", "#e6f3fb"), "dusk": ("#f08a5a", "#fbd8a0"), "night": ("#141c44", "#34427a")}


def _sky(x, y, w, h, sky):
    top, bottom = SKIES[sky]
    out = [rect(x, y, w, h, vgrad(top, bottom, y, y + h))]
    if sky == "night":
        out += [ellipse(x + w * fx, y + h * fy, 1.5, 1.5, "#ffffffc0") for fx, fy in ((0.2, 0.2), (0.6, 0.3), (0.35, 0.7))]
        out.append(ellipse(x + w * 0.72, y + h * 0.3, 7, 7, "#fff4c8"))
    elif sky == "dusk":
        out.append(ellipse(x + w * 0.3, y + h * 0.8, 12, 12, "#ffd27a"))
    else:
        out.append(ellipse(x + w * 0.35, y + h * 0.3, 14, 6, "#ffffffc0"))
    return out


def dormer(cx, cy, w=96, h=110, sky="day", frame=WOOD):
    """A dormer: a window set back in an alcove under the roof's slope."""
    x, y = cx - w / 2, cy - h / 2
    cheek = [polygon([(x - 22, y + h + 14), (x - 22, y - 6), (cx, y - 40), (x, y - 6), (x, y + h + 8)], "#00000024"),
             polygon([(x + w + 22, y + h + 14), (x + w + 22, y - 6), (cx, y - 40), (x + w, y - 6), (x + w, y + h + 8)],
                     "#00000014")]
    roof = polygon([(x - 28, y - 4), (cx, y - 46), (x + w + 28, y - 4), (x + w + 18, y + 2), (cx, y - 34), (x - 18, y + 2)],
                   vgrad(shade(frame, 1.1), shade(frame, 0.7), y - 46, y), line=shade(frame, 0.5), lw=1.5)
    glass = _sky(x, y, w, h, sky)
    bars = [rect(cx - 3, y, 6, h, shade(frame, 0.95)), rect(x, y + h * 0.45, w, 6, shade(frame, 0.95)),
            rect(x, y, w, h, None, line=shade(frame, 0.55), lw=5),
            rect(x - 10, y + h, w + 20, 12, vgrad(shade(frame, 1.2), shade(frame, 0.8), y + h, y + h + 12), r=2,
                 line=shade(frame, 0.5), lw=1.5),
            line([(x + 10, y + h * 0.4), (x + w * 0.35, y + 10)], "#ffffff70", 3)]
    return cheek + [roof] + glass + bars


def skylight(cx, w=120, depth=34, sky="day"):
    """A roof light in the ceiling's slope, just under the top bar."""
    y = TOP + 6
    glass = polygon([(cx - w / 2 + 12, y), (cx + w / 2 - 12, y), (cx + w / 2, y + depth), (cx - w / 2, y + depth)],
                    vgrad(*SKIES[sky], y, y + depth), line=WOOD_DARK, lw=4)
    return [polygon([(cx - w / 2 - 6, y + depth + 4), (cx + w / 2 + 6, y + depth + 4), (cx + w / 2 + 30, y + depth + 60),
                     (cx - w / 2 - 30, y + depth + 60)], "#fff6d81a"), glass,
            line([(cx, y), (cx, y + depth)], WOOD_DARK, 3)]


def beam_post(cx, top=120, base=486, wood="#6e4a2c"):
    """A roof post with a brace: part of the attic's frame."""
    return [rect(cx - 9, top, 18, base - top, vgrad(shade(wood, 1.1), shade(wood, 0.8), top, base)),
            polygon([(cx + 9, top + 40), (cx + 9, top + 58), (cx + 60, top + 8), (cx + 42, top + 8)], shade(wood, 0.9)),
            polygon([(cx - 9, top + 40), (cx - 9, top + 58), (cx - 60, top + 8), (cx - 42, top + 8)], shade(wood, 0.85)),
            ellipse(cx, base, 16, 4, "#00000030")]


def suitcase_stack(cx, base, colours=("#7a4a3a", "#3a5a6a", "#8a7a4a")):
    """Old suitcases, strapped shut and stacked: luggage, not a puzzle."""
    out = [ellipse(cx, base, 62, 7, "#00000030")]
    y = base
    for i, c in enumerate(colours):
        w, h = 116 - i * 18, 34 - i * 4
        x = cx - w / 2 + (i % 2) * 6
        y -= h
        case = rect(x, y, w, h, vgrad(shade(c, 1.15), shade(c, 0.8), y, y + h), r=6, line=shade(c, 0.5), lw=2)
        out += [shadow(case, 3, 3, "30"), case,
                rect(x + w * 0.22, y, 8, h, shade(c, 0.6)), rect(x + w * 0.7, y, 8, h, shade(c, 0.6)),
                rect(cx - 12, y - 5, 24, 6, shade(c, 0.5), r=3)]
    return out


def dress_form(cx, base, cloth="#c8a0a0"):
    """A tailor's dummy on its stand."""
    torso = path("M %g %g Q %g %g %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Q %g %g %g %g Z" % (
        cx - 26, base - 190, cx - 36, base - 160, cx - 22, base - 132, cx - 34, base - 110, cx - 30, base - 96,
        cx + 30, base - 96, cx + 34, base - 110, cx + 22, base - 132, cx + 36, base - 160, cx + 26, base - 190),
        vgrad(shade(cloth, 1.15), shade(cloth, 0.8), base - 190, base - 96), line=shade(cloth, 0.5), lw=2)
    return [ellipse(cx, base, 34, 6, "#00000030"), rect(cx - 3, base - 100, 6, 96, "#5a4030"),
            line([(cx - 28, base), (cx, base - 20), (cx + 28, base)], "#5a4030", 4),
            shadow(torso, 3, 3, "30"), torso, ellipse(cx, base - 196, 8, 6, "#5a4030"),
            line([(cx - 20, base - 150), (cx + 18, base - 124)], "#f4e8d0", 2)]


def rocking_chair(cx, base, wood=WOOD):
    """A wooden rocking chair on its runners."""
    out = [ellipse(cx, base, 50, 6, "#00000030"),
           path("M %g %g Q %g %g %g %g" % (cx - 50, base - 14, cx, base + 8, cx + 50, base - 14), None,
                line=shade(wood, 0.6), lw=5)]
    out += [line([(cx - 30, base - 8), (cx - 26, base - 60)], shade(wood, 0.7), 5),
            line([(cx + 30, base - 8), (cx + 26, base - 60)], shade(wood, 0.7), 5),
            rect(cx - 36, base - 64, 72, 10, shade(wood, 1.05), r=3, line=shade(wood, 0.5), lw=1.5),
            line([(cx - 32, base - 64), (cx - 40, base - 150)], shade(wood, 0.7), 5),
            line([(cx + 24, base - 64), (cx + 18, base - 150)], shade(wood, 0.7), 5)]
    out += [line([(cx - 36 + i * 1.2, base - 74 - i * 14), (cx + 20 - i * 0.4, base - 74 - i * 14)], shade(wood, 0.8), 3)
            for i in range(5)]
    return out


def bare_bulb(cx, drop=70, glass="#fff4c8", floor=620):
    """A bulb on its flex, hanging from the ceiling; its light reaches down to `floor`."""
    y = TOP + drop
    return [line([(cx, TOP), (cx, y - 6)], "#2a2420", 2), rect(cx - 5, y - 8, 10, 8, "#6a6258"),
            ellipse(cx, y + 6, 9, 11, glass, line="#c8a860", lw=1), ellipse(cx - 2, y + 3, 3, 4, "#ffffff")]


def arched_window(cx, cy, w=96, h=150, sky="dusk", frame="#e8e0cc"):
    """A tall window with a round head and glazing bars."""
    x, y = cx - w / 2, cy - h / 2
    r = w / 2
    # The renderer has no arcs: the head is two quadratic curves.
    head = "M %g %g L %g %g Q %g %g %g %g Q %g %g %g %g L %g %g Z" % (
        x, y + h, x, y + r, x, y, cx, y, x + w, y, x + w, y + r, x + w, y + h)
    outer = path("M %g %g L %g %g Q %g %g %g %g Q %g %g %g %g L %g %g Z" % (
        x - 10, y + h + 6, x - 10, y + r, x - 10, y - 10, cx, y - 10, x + w + 10, y - 10, x + w + 10, y + r,
        x + w + 10, y + h + 6), vgrad(shade(frame, 1.1), shade(frame, 0.8), y, y + h), line=shade(frame, 0.5), lw=2)
    top, bottom = SKIES[sky]
    out = [shadow(outer, 3, 4), outer, path(head, vgrad(top, bottom, y, y + h), line=shade(frame, 0.6), lw=2)]
    if sky == "night":
        out += [ellipse(cx + 16, y + 40, 8, 8, "#fff4c8"), ellipse(cx - 20, y + 70, 1.5, 1.5, "#ffffff")]
    elif sky == "dusk":
        out += [ellipse(cx - 12, y + h - 30, 14, 14, "#ffd27a"), rect(x, y + h - 30, w, 30, "#b86a5060")]
    out += [line([(cx, y + 4), (cx, y + h)], shade(frame, 0.9), 4), line([(x, y + r + 10), (x + w, y + r + 10)], shade(frame, 0.9), 4),
            line([(x, y + r + 60), (x + w, y + r + 60)], shade(frame, 0.9), 3),
            rect(x - 16, y + h + 4, w + 32, 10, vgrad(shade(frame, 1.2), shade(frame, 0.8), y + h + 4, y + h + 14), r=2,
                 line=shade(frame, 0.5), lw=1.5)]
    return out


def globe(cx, base, sea="#4a7ab0"):
    """A terrestrial globe on a wooden stand."""
    cy = base - 96
    ball = ellipse(cx, cy, 34, 34, vgrad(shade(sea, 1.3), shade(sea, 0.75), cy - 34, cy + 34), line=shade(sea, 0.5))
    land = [path("M %g %g q 10 -14 22 -6 q 6 12 -6 20 q -12 2 -16 -14 z" % (cx - 18, cy - 8), "#8ab06a"),
            path("M %g %g q 12 4 10 18 q -10 6 -14 -6 z" % (cx + 8, cy + 4), "#8ab06a")]
    return [ellipse(cx, base, 30, 6, "#00000030"), line([(cx - 22, base), (cx, base - 50), (cx + 22, base)], WOOD_DARK, 5),
            rect(cx - 3, base - 60, 6, 20, WOOD_DARK), shadow(ball, 3, 3, "30"), ball] + land + [
            path("M %g %g Q %g %g %g %g" % (cx - 40, cy + 20, cx - 46, cy - 30, cx + 4, cy - 42), None, line="#c8a040", lw=3)]


def armchair(cx, base, cloth="#7a3a3a"):
    """A deep armchair, turned a little towards the room."""
    out = [ellipse(cx, base, 66, 8, "#00000030")]
    back = rect(cx - 50, base - 140, 100, 90, vgrad(shade(cloth, 1.15), shade(cloth, 0.8), base - 140, base - 50), r=22,
                line=shade(cloth, 0.5), lw=2)
    seat = rect(cx - 52, base - 66, 104, 40, vgrad(shade(cloth, 1.2), shade(cloth, 0.85), base - 66, base - 26), r=10,
                line=shade(cloth, 0.5), lw=2)
    arms = [rect(cx + s * 48 - 15, base - 96, 30, 76, vgrad(shade(cloth, 1.1), shade(cloth, 0.75), base - 96, base - 20),
                 r=14, line=shade(cloth, 0.5), lw=2) for s in (-1, 1)]
    legs = [rect(cx + s * 40 - 4, base - 22, 8, 22, WOOD_DARK, r=2) for s in (-1, 1)]
    return out + legs + [shadow(back, 3, 3, "30"), back, seat] + arms


def cot(cx, base, wood="#f4ece0", blanket="#8ac6e8"):
    """A baby's cot with bars, a blanket over its edge."""
    w, h = 170, 110
    x, top = cx - w / 2, base - h
    out = [ellipse(cx, base, w / 2 + 8, 7, "#00000030"),
           rect(x, top + 20, w, 10, wood, line=shade(wood, 0.6), lw=1.5),
           rect(x + 6, top + 74, w - 12, 14, shade(blanket, 1.1), r=4)]
    out += [rect(bx, top + 26, 5, 62, shade(wood, 0.95), line=shade(wood, 0.6), lw=1) for bx in range(int(x) + 14, int(x + w) - 10, 16)]
    out += [rect(x - 8, top, 12, h, vgrad(wood, shade(wood, 0.8), top, base), r=4, line=shade(wood, 0.55), lw=1.5),
            rect(x + w - 4, top, 12, h, vgrad(wood, shade(wood, 0.8), top, base), r=4, line=shade(wood, 0.55), lw=1.5),
            rect(x, top + 84, w, 8, wood, line=shade(wood, 0.6), lw=1.5),
            path("M %g %g q 20 30 50 28 l 0 -30 z" % (x + w - 60, top + 22), blanket, line=shade(blanket, 0.6), lw=1.5)]
    return out


def mobile(cx, drop=80):
    """A cot mobile of stars and a moon hanging from the ceiling."""
    y = TOP + drop
    out = [line([(cx, TOP), (cx, y)], "#8a7a7a", 1.2), line([(cx - 44, y), (cx + 44, y)], "#a08a6a", 2.5)]
    for dx, n, c in ((-44, 30, "#f6d36a"), (0, 44, "#f2a0a6"), (44, 24, "#8ac6e8")):
        out += [line([(cx + dx, y), (cx + dx, y + n)], "#8a7a7a", 1), _star_shape(cx + dx, y + n + 9, 10, c)]
    return out


def _star_shape(cx, cy, r, fill):
    pts = []
    for i in range(10):
        k = r if i % 2 == 0 else r * 0.45
        a = math.radians(i * 36 - 90)
        pts.append((round(cx + k * math.cos(a), 1), round(cy + k * math.sin(a), 1)))
    return polygon(pts, fill, line=shade(fill, 0.6), lw=1)


def rocking_horse(cx, base, paint="#f4ece0", mane="#c86a4a"):
    """A painted rocking horse with a mane, on its bow rockers."""
    out = [ellipse(cx, base, 56, 6, "#00000030"),
           path("M %g %g Q %g %g %g %g" % (cx - 56, base - 16, cx, base + 6, cx + 56, base - 16), None, line="#a8744a", lw=6)]
    out += [line([(cx - 30, base - 10), (cx - 22, base - 56)], "#a8744a", 5), line([(cx + 30, base - 10), (cx + 24, base - 56)], "#a8744a", 5)]
    body = ellipse(cx, base - 66, 40, 20, vgrad(paint, shade(paint, 0.8), base - 86, base - 46), line=shade(paint, 0.5))
    head = path("M %g %g L %g %g Q %g %g %g %g L %g %g Z" % (cx + 24, base - 76, cx + 36, base - 120, cx + 58, base - 118,
                                                            cx + 60, base - 104, cx + 40, base - 70), paint, line=shade(paint, 0.5))
    return out + [shadow(body, 3, 3, "30"), body, head, ellipse(cx + 46, base - 110, 2.5, 2.5, "#2a1c10"),
                  path("M %g %g Q %g %g %g %g" % (cx + 30, base - 110, cx + 22, base - 90, cx + 26, base - 76), None, line=mane, lw=6),
                  rect(cx - 14, base - 88, 26, 10, "#c8443a", r=3)]


def blinds_window(cx, cy, w=120, h=120, sky="day", frame="#d8dcdc"):
    """An office window with its blind half down."""
    x, y = cx - w / 2, cy - h / 2
    out = [rect(x - 8, y - 8, w + 16, h + 16, frame, r=2, line=shade(frame, 0.6), lw=2)]
    out += _sky(x, y, w, h, sky)
    out += [rect(x + w * 0.1, y + h * 0.62, 14, h * 0.38, "#8a98a8"), rect(x + w * 0.55, y + h * 0.5, 24, h * 0.5, "#7a8898")]
    drop = h * 0.55
    out += [rect(x, y + i * 7, w, 6, vgrad("#f4f4ee", "#c8ccc4", y + i * 7, y + i * 7 + 6)) for i in range(int(drop // 7))]
    out += [line([(x + w - 12, y), (x + w - 12, y + drop + 30)], "#9aa0a0", 1.5), rect(x - 12, y + h + 6, w + 24, 8, frame)]
    return out


def filing_cabinet(cx, base, metal="#8a96a0", drawers=3):
    """A steel filing cabinet, its drawers shut and labelled in a row."""
    w, dh = 74, 44
    h = dh * drawers + 10
    top = base - h
    body = rect(cx - w / 2, top, w, h, vgrad(shade(metal, 1.15), shade(metal, 0.85), top, base), r=3, line=shade(metal, 0.5))
    out = [ellipse(cx, base, w / 2 + 6, 5, "#00000030"), shadow(body, 3, 3, "30"), body]
    for i in range(drawers):
        y = top + 6 + i * dh
        out += [rect(cx - w / 2 + 5, y, w - 10, dh - 6, vgrad(shade(metal, 1.2), shade(metal, 0.9), y, y + dh), r=2,
                     line=shade(metal, 0.55), lw=1.2),
                rect(cx - 14, y + 8, 28, 8, "#f4f0e0", line=shade(metal, 0.5), lw=1),
                rect(cx - 12, y + 22, 24, 6, shade(metal, 0.6), r=3)]
    return out


def water_cooler(cx, base):
    """An office water cooler with its bottle."""
    out = [ellipse(cx, base, 30, 5, "#00000030"),
           rect(cx - 24, base - 110, 48, 110, vgrad("#f0f2f0", "#b8bcb8", base - 110, base), r=4, line="#6a706a"),
           rect(cx - 10, base - 84, 20, 8, "#3a6ab0", r=2),
           path("M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (cx - 22, base - 112, cx - 24, base - 170, cx, base - 174,
                                                                  cx + 24, base - 170, cx + 22, base - 112, cx, base - 108),
                vgrad("#bfe2f4c0", "#6ab0e0c0", base - 174, base - 108), line="#4a7aa0", lw=1.5),
           line([(cx - 12, base - 160), (cx - 14, base - 124)], "#ffffff90", 3)]
    return out


def wall_chart(x, y, w=110, h=80, ink="#3a6a9a"):
    """A printed chart of bars on the wall: a chart, not a clue (no numbers)."""
    out = [rect(x + 3, y + 4, w, h, "#00000030"), rect(x, y, w, h, "#fbfaf4", line="#8a8a80", lw=1.5),
           line([(x + 12, y + h - 12), (x + w - 10, y + h - 12)], "#6a6a60", 1.5),
           line([(x + 12, y + 10), (x + 12, y + h - 12)], "#6a6a60", 1.5)]
    for i, f in enumerate((0.4, 0.7, 0.55, 0.85, 0.6)):
        bh = (h - 28) * f
        out.append(rect(x + 18 + i * (w - 30) / 5, y + h - 12 - bh, (w - 30) / 5 - 4, bh, (ink, "#e0a040")[i % 2]))
    return out


def potting_bench(cx, base, wood="#a8845a"):
    """A slatted bench with seedlings in trays and pots on it."""
    w = 170
    x = cx - w / 2
    out = [ellipse(cx, base, w / 2 + 6, 6, "#00000030"),
           rect(x + 8, base - 70, 10, 70, shade(wood, 0.75)), rect(x + w - 18, base - 70, 10, 70, shade(wood, 0.75)),
           rect(x + 4, base - 24, w - 8, 8, shade(wood, 0.85))]
    out += [rect(x, base - 78 + i * 0.5, w, 8, vgrad(shade(wood, 1.15), shade(wood, 0.9), base - 78, base - 70), r=2,
                 line=shade(wood, 0.55), lw=1) for i in range(1)]
    tray = rect(x + 10, base - 92, 70, 14, "#3a3a34", r=2)
    out += [tray] + [ellipse(x + 18 + i * 12, base - 96, 5, 7, "#6ab04a") for i in range(6)]
    for i, dx in enumerate((104, 138)):
        px = x + dx
        out += [polygon([(px - 12, base - 104), (px + 12, base - 104), (px + 9, base - 80), (px - 9, base - 80)], "#6a7a8a"),
                ellipse(px, base - 112, 12, 10, ("#4e8a3c", "#e06a6a")[i])]
    return out


def palm(cx, base, tub="#3a5a4a"):
    """A palm in a square wooden planter."""
    out = [ellipse(cx, base, 34, 6, "#00000030"),
           rect(cx - 26, base - 52, 52, 52, vgrad(shade(tub, 1.2), shade(tub, 0.8), base - 52, base), r=3, line=shade(tub, 0.5)),
           rect(cx - 30, base - 58, 60, 8, shade(tub, 1.1), r=2, line=shade(tub, 0.5), lw=1.5),
           path("M %g %g Q %g %g %g %g" % (cx, base - 56, cx - 4, base - 120, cx + 2, base - 170), None, line="#7a5a3a", lw=6)]
    for a in (-150, -115, -70, -30, 10):
        r = math.radians(a)
        tx, ty = cx + 2 + 70 * math.cos(r), base - 170 + 50 * math.sin(r) + 30
        out.append(path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (cx + 2, base - 170, (cx + tx) / 2, ty - 30, tx, ty,
                                                                  (cx + tx) / 2, ty - 14, cx + 2, base - 166),
                        "#4e9a48", line="#2e5a24", lw=1.5))
    return out


def hanging_basket(cx, drop=70):
    """A basket of trailing leaves hung `drop` below the ceiling."""
    y = TOP + drop
    return [line([(cx, TOP), (cx - 18, y), (cx, TOP), (cx + 18, y)], "#6a5a4a", 1.2),
            path("M %g %g Q %g %g %g %g Z" % (cx - 24, y, cx, y + 30, cx + 24, y), "#8a6a40", line="#4a3a20", lw=1.5),
            ellipse(cx - 10, y - 4, 12, 8, "#5e9a48"), ellipse(cx + 10, y - 6, 12, 9, "#4e8a3c"),
            path("M %g %g q -6 30 -2 50" % (cx - 18, y + 4), None, line="#4e8a3c", lw=3),
            ellipse(cx + 6, y - 10, 4, 4, "#f06a8a")]


def watering_can(cx, base, metal="#6a9a8a"):
    """A watering can standing by its bench (it stays where it is)."""
    return [ellipse(cx, base, 28, 5, "#00000030"),
            rect(cx - 20, base - 36, 40, 36, vgrad(shade(metal, 1.2), shade(metal, 0.8), base - 36, base), r=6, line=shade(metal, 0.5)),
            line([(cx + 18, base - 24), (cx + 44, base - 46)], shade(metal, 0.7), 5),
            path("M %g %g Q %g %g %g %g" % (cx - 14, base - 36, cx, base - 58, cx + 14, base - 36), None, line=shade(metal, 0.6), lw=4)]


def library_ladder(x, top=120, base=492, wood="#6a4428"):
    """A ladder leant against the shelves, on its rail."""
    out = [rect(x - 10, top - 8, 90, 6, "#c8a050"), line([(x, top), (x + 30, base)], shade(wood, 0.8), 6),
           line([(x + 40, top), (x + 70, base)], shade(wood, 0.8), 6)]
    for i in range(1, 9):
        t = i / 9
        out.append(line([(x + 30 * t + 2, top + (base - top) * t), (x + 40 + 30 * t - 2, top + (base - top) * t)],
                        shade(wood, 1.05), 4))
    return out


def reading_lamp(cx, floor_y, shade_colour="#3a6a4a"):
    """A standard lamp with a green shade."""
    return [ellipse(cx, floor_y, 26, 6, "#00000030"), rect(cx - 3, floor_y - 186, 6, 184, "#b8944a"),
            ellipse(cx, floor_y - 4, 20, 6, "#8a6a30"),
            polygon([(cx - 22, floor_y - 228), (cx + 22, floor_y - 228), (cx + 32, floor_y - 186), (cx - 32, floor_y - 186)],
                    vgrad(shade(shade_colour, 1.3), shade(shade_colour, 0.8), floor_y - 228, floor_y - 186),
                    line=shade(shade_colour, 0.5))]


def telescope(cx, base, brass="#c8a050"):
    """A brass telescope on its tripod, pointed at the dome's slit."""
    out = [ellipse(cx, base, 46, 6, "#00000030")]
    out += [line([(cx, base - 90), (cx + dx, base)], "#4a3a2a", 5) for dx in (-36, 0, 36)]
    tube = polygon([(cx - 60, base - 70), (cx - 52, base - 88), (cx + 60, base - 170), (cx + 70, base - 152)],
                   vgrad(shade(brass, 1.3), shade(brass, 0.7), base - 170, base - 70), line=shade(brass, 0.45))
    return out + [shadow(tube, 3, 3, "30"), tube, ellipse(cx + 65, base - 161, 8, 11, "#2a3050", line=shade(brass, 0.45)),
                  ellipse(cx, base - 96, 9, 9, shade(brass, 0.8))]


def star_chart(x, y, w=120, h=90):
    """A chart of the constellations pinned to the wall (decoration: no numbers)."""
    out = [rect(x + 3, y + 4, w, h, "#00000040"), rect(x, y, w, h, "#1a2040", line="#b8944a", lw=2.5)]
    pts = [(0.2, 0.3), (0.35, 0.2), (0.5, 0.35), (0.62, 0.25), (0.3, 0.7), (0.5, 0.62), (0.72, 0.72), (0.85, 0.45)]
    P = [(x + w * a, y + h * b) for a, b in pts]
    out += [line(P[:4], "#8aa0d880", 1), line(P[4:7], "#8aa0d880", 1)]
    out += [ellipse(px, py, 2.2, 2.2, "#fff4c8") for px, py in P]
    return out


def dome_slit(cx, w=90, sky="night"):
    """The dome's opening onto the sky, from the wall's top to the top bar."""
    top, bottom = SKIES[sky]
    out = [polygon([(cx - w / 2, TOP), (cx + w / 2, TOP), (cx + w / 2 - 6, 150), (cx - w / 2 + 6, 150)],
                   vgrad(top, bottom, TOP, 150), line="#b8944a", lw=3)]
    out += [ellipse(cx + dx, TOP + dy, 1.5, 1.5, "#ffffff") for dx, dy in ((-20, 14), (12, 30), (-6, 54), (24, 70))]
    return out


def orrery(cx, base, brass="#c8a050"):
    """A brass orrery of planets on a wooden base."""
    out = [ellipse(cx, base, 36, 6, "#00000030"), rect(cx - 26, base - 20, 52, 20, "#4a3a2a", r=3),
           rect(cx - 2, base - 80, 4, 60, brass), ellipse(cx, base - 86, 12, 12, "#ffc040", line="#a06a10")]
    for r, a, c in ((30, 0.4, "#8ab0e0"), (46, 2.2, "#e06a4a"), (60, 4.0, "#c8c0a0")):
        out += [ellipse(cx, base - 86, r, r * 0.3, None, line=brass + "a0", lw=1),
                ellipse(cx + r * math.cos(a), base - 86 + r * 0.3 * math.sin(a), 5, 5, c)]
    return out


def high_window(cx, y=110, w=120, h=46, sky="day"):
    """A small barred window high in the wall, at the level of the yard outside."""
    x = cx - w / 2
    out = [rect(x - 6, y - 6, w + 12, h + 12, "#5a544c", r=2)] + _sky(x, y, w, h, sky)
    out += [rect(x, y + h - 14, w, 14, "#5e8a4a"), ellipse(x + 20, y + h - 14, 14, 8, "#4e7a3c")]
    out += [rect(bx, y, 4, h, "#2e2a26") for bx in range(int(x) + 18, int(x + w), 24)]
    out.append(rect(x - 10, y + h + 6, w + 20, 8, "#8a847a"))
    return out


def pipes(x, top=120, base=546, colour="#a87a4a"):
    """Two pipes down the wall, with a valve wheel bolted shut."""
    out = [rect(x, top, 10, base - top, vgrad(shade(colour, 1.3), shade(colour, 0.8), top, base)),
           rect(x + 18, top, 10, base - top, vgrad(shade(colour, 1.2), shade(colour, 0.75), top, base))]
    out += [rect(x - 4, y, 36, 8, "#4a443c", r=2) for y in range(int(top) + 40, int(base), 110)]
    out += [ellipse(x + 23, top + 160, 14, 14, None, line="#b83a2a", lw=4), line([(x + 9, top + 160), (x + 37, top + 160)], "#b83a2a", 3)]
    return out


def boiler(cx, base, metal="#7a7e82"):
    """An old boiler: a drum with gauges and a flue."""
    out = [ellipse(cx, base, 56, 7, "#00000030"),
           rect(cx - 46, base - 170, 92, 170, vgrad(shade(metal, 1.25), shade(metal, 0.75), base - 170, base), r=18, line=shade(metal, 0.5)),
           rect(cx - 10, 64, 20, base - 234, vgrad("#6a6660", "#4a4640", 64, base - 170)),
           rect(cx - 30, base - 60, 60, 36, "#2a2420", r=4, line=shade(metal, 0.45)),
           rect(cx - 24, base - 52, 48, 20, "#c8602a60", r=3)]
    for gx in (cx - 18, cx + 18):
        out += [ellipse(gx, base - 130, 12, 12, "#f4f0e0", line="#3a3a3a", lw=2), line([(gx, base - 130), (gx + 6, base - 136)], "#b83a2a", 2)]
    out += [ellipse(cx + dx, base - 150 + dy, 2, 2, shade(metal, 0.5)) for dx in (-38, 38) for dy in (0, 40, 80, 120)]
    return out


def jar_shelf(x, y, w=140):
    """A shelf of preserving jars."""
    out = furniture.shelf(x, y, w, books=[])
    colours = ["#c8503a", "#e0a040", "#6a9a4a", "#8a3a5a", "#d8c060"]
    jx = x + 10
    i = 0
    while jx + 22 < x + w:
        c = colours[i % 5]
        out += [rect(jx, y - 34, 22, 34, vgrad(c + "d0", shade(c, 0.7) + "d0", y - 34, y), r=4, line="#6a6a60", lw=1),
                rect(jx - 1, y - 40, 24, 7, "#c8c0a8", r=2), line([(jx + 5, y - 28), (jx + 5, y - 8)], "#ffffff60", 2)]
        jx += 28
        i += 1
    return out


def wall_cupboards(x, y, w=150, h=90, paint="#6a8a6a"):
    """Kitchen wall cupboards, their doors shut, a plate rail under them."""
    out = [rect(x + 3, y + 4, w, h, "#00000030"),
           rect(x, y, w, h, vgrad(shade(paint, 1.15), shade(paint, 0.85), y, y + h), r=3, line=shade(paint, 0.5))]
    n = max(1, int(w // 50))
    dw = w / n
    for i in range(n):
        out += [rect(x + i * dw + 5, y + 6, dw - 10, h - 12, None, r=2, line=shade(paint, 0.6), lw=1.5),
                ellipse(x + i * dw + (dw - 14 if i % 2 == 0 else 14), y + h / 2, 3, 3, "#e0c070")]
    out += [rect(x - 4, y + h, w + 8, 6, shade(paint, 0.8))]
    return out


def stove(cx, base, enamel="#f0ead8"):
    """A cooker: four rings, an oven door shut, a kettle on a ring."""
    w = 130
    x = cx - w / 2
    out = [ellipse(cx, base, w / 2 + 6, 6, "#00000030"),
           rect(x, base - 110, w, 110, vgrad(shade(enamel, 1.05), shade(enamel, 0.8), base - 110, base), r=4, line="#6a6a60"),
           rect(x - 4, base - 116, w + 8, 10, "#3a3a3a", r=2),
           rect(x + 14, base - 84, w - 28, 64, "#2a2a2a", r=4, line="#6a6a60"), rect(x + 24, base - 76, w - 48, 20, "#5a4a3a80"),
           rect(x + 30, base - 100, w - 60, 6, "#8a8a80", r=3)]
    out += [ellipse(x + 16 + i * 32, base - 104, 4, 4, "#3a3a3a") for i in range(4)]
    out += [path("M %g %g Q %g %g %g %g Z" % (cx - 30, base - 116, cx - 12, base - 156, cx + 6, base - 116), "#c8443a",
                 line="#6a1a10", lw=1.5), line([(cx + 6, base - 130), (cx + 18, base - 142)], "#6a1a10", 3)]
    return out


def pan_rail(x, y, w=140):
    """A rail with pans and a ladle on hooks."""
    out = [rect(x, y, w, 5, "#8a8a80", r=2)]
    for i, (r, c) in enumerate(((16, "#b87040"), (20, "#8a8a90"), (13, "#b87040"))):
        px = x + 26 + i * 44
        out += [line([(px, y + 4), (px, y + 18)], "#5a5a58", 2), rect(px - 3, y + 16, 6, 30, "#3a3a3a", r=2),
                ellipse(px, y + 46 + r, r, r, vgrad(shade(c, 1.3), shade(c, 0.75), y + 46, y + 46 + 2 * r), line=shade(c, 0.5))]
    return out


def lab_bench(cx, base, top="#2a3a3a", w=200):
    """A lab bench with a rack of flasks and a burner, all fixed in their stands."""
    x = cx - w / 2
    out = [ellipse(cx, base, w / 2 + 6, 6, "#00000030"),
           rect(x + 6, base - 90, w - 12, 90, vgrad("#d8e0e0", "#a8b4b4", base - 90, base), r=2, line="#5a6a6a"),
           rect(x, base - 98, w, 10, top, r=2)]
    out += [rect(x + 14 + i * (w - 28) / 3, base - 80, (w - 28) / 3 - 8, 70, None, r=2, line="#7a8a8a", lw=1.5) for i in range(3)]
    rack = rect(x + 16, base - 112, 80, 6, "#6a5a4a")
    out.append(rack)
    for i, c in enumerate(("#4ac0a0", "#e0a040", "#c04a8a", "#6a8ae0")):
        fx = x + 26 + i * 20
        out.append(rect(fx - 5, base - 150, 10, 44, vgrad("#ffffffa0", c + "d0", base - 150, base - 106), r=4, line="#6a7a7a", lw=1))
    out += [path("M %g %g L %g %g L %g %g L %g %g Z" % (x + 130, base - 150, x + 144, base - 150, x + 160, base - 100, x + 114, base - 100),
                 vgrad("#ffffff90", "#7fe0d0c0", base - 150, base - 100), line="#5a6a6a", lw=1.5),
            rect(x + 128, base - 160, 18, 12, "#d8e0e0", line="#5a6a6a", lw=1)]
    return out


def fume_hood(cx, base, w=150):
    """A fume cupboard with its glass sash down."""
    x = cx - w / 2
    out = [ellipse(cx, base, w / 2 + 6, 6, "#00000030"),
           rect(x, base - 240, w, 240, vgrad("#e8eeee", "#b0bcbc", base - 240, base), r=4, line="#5a6a6a"),
           rect(x + 12, base - 220, w - 24, 110, "#1e2a2a"), rect(x + 12, base - 220, w - 24, 110, "#9fd8e040", line="#5a6a6a", lw=2),
           line([(x + 24, base - 130), (x + 60, base - 206)], "#ffffff50", 4),
           rect(x + 12, base - 104, w - 24, 10, "#5a6a6a"), rect(cx - 10, base - 300, 20, 60, "#b8c2c6", line="#6a7476", lw=1.5)]
    return out


def perspective_rug(cx, cy, rx, ry, base, trim, fringe=True):
    """A rug lying on the floor, drawn in the room's perspective: narrower at
    its far edge, its border and fringe following the floor."""
    from places import current_view
    v = current_view()
    F, vy, vx = v.floor_y, v.vy, v.vx
    cy = max(cy, F + 14)
    z = (F - vy) / (cy - vy)
    X = vx + (cx - vx) * z
    # Half the rug's depth on the floor plane, from its height on the stage.
    dz = ry * z * z / (F - vy)
    depth = dz * 600
    d0 = (1 - z) * 600 - depth
    d1 = (1 - z) * 600 + depth
    w = rx * z

    def q(a0, b0, a1, b1):
        return [v.floor(X + a0, 1 - b0 / 600), v.floor(X + a1, 1 - b0 / 600), v.floor(X + a1, 1 - b1 / 600),
                v.floor(X + a0, 1 - b1 / 600)]

    outer = q(-w, max(d0, 2), w, d1)
    inset = 14 * z
    inner = q(-w + inset, max(d0, 2) + inset, w - inset, d1 - inset)
    core = q(-w + 2.4 * inset, max(d0, 2) + 2.4 * inset, w - 2.4 * inset, d1 - 2.4 * inset)
    out = [polygon([(x + 3, y + 4) for x, y in outer], "#00000026"),
           polygon(outer, vgrad(shade(base, 0.95), shade(base, 1.1), outer[0][1], outer[2][1]), line=shade(base, 0.55), lw=2),
           polygon(inner, None, line=trim, lw=3), polygon(core, shade(base, 0.9), line=shade(trim, 0.8), lw=1.5)]
    # A lozenge in the middle, on the floor's plane too.
    mid = (1 - z) * 600
    lz = [v.floor(X, 1 - (mid - depth * 0.45) / 600), v.floor(X + w * 0.45, 1 - mid / 600),
          v.floor(X, 1 - (mid + depth * 0.45) / 600), v.floor(X - w * 0.45, 1 - mid / 600)]
    out.append(polygon(lz, shade(trim, 0.9) + "90", line=shade(trim, 0.7), lw=1.5))
    if fringe:
        (ax, ay), (bx, by) = outer[3], outer[2]
        n = int((bx - ax) // 9)
        out += [line([(ax + (bx - ax) * i / n, ay + (by - ay) * i / n), (ax + (bx - ax) * i / n, ay + (by - ay) * i / n + 6)],
                     shade(trim, 0.9), 1.5) for i in range(1, n)]
    return [{**p_, "points": [round(c, 1) for c in p_["points"]]} if "points" in p_ else p_ for p_ in out]


def alcove(x, y, w=100, h=130, depth=16, arch=True, wall="#e0cfb2", books=None):
    """A recess in the back wall: its inner faces in the room's perspective
    (the side facing the eye lit, the top in shade), a sill at its foot and,
    if `books` are given, a row of them standing inside."""
    from places import current_view
    v = current_view()
    # The recess's back lies deeper: its edges move towards the vanishing point.
    k = 1 - depth / 300.0

    def back(px, py):
        return (round(v.vx + (px - v.vx) * k, 1), round(v.vy + (py - v.vy) * k, 1))
    tl, tr, br, bl = (x, y), (x + w, y), (x + w, y + h), (x, y + h)
    btl, btr, bbr, bbl = back(*tl), back(*tr), back(*br), back(*bl)
    out = [polygon([tl, tr, btr, btl], shade(wall, 0.55)),
           polygon([tl, btl, bbl, bl], shade(wall, 0.72 if x > v.vx else 0.9)),
           polygon([tr, br, bbr, btr], shade(wall, 0.9 if x > v.vx else 0.72)),
           polygon([bl, br, bbr, bbl], shade(wall, 1.05)),
           polygon([btl, btr, bbr, bbl], vgrad(shade(wall, 0.62), shade(wall, 0.8), btl[1], bbl[1]))]
    if arch:
        r = w / 2
        out.append(path("M %g %g L %g %g Q %g %g %g %g Q %g %g %g %g L %g %g Z" % (
            x - 4, y - 4, x - 4, y + r * 0.6, x, y - 2, x + r, y - 2, x + w, y - 2, x + w + 4, y + r * 0.6,
            x + w + 4, y - 4), wall))
    if books:
        bx = bbl[0] + 6
        for i, c in enumerate(books):
            bh = 30 + (i * 7) % 12
            out.append(rect(bx, bbl[1] - bh, 10, bh, vgrad(shade(c, 1.1), shade(c, 0.75), bbl[1] - bh, bbl[1]),
                            line=shade(c, 0.5), lw=1))
            bx += 11
    out.append(rect(x - 8, y + h, w + 16, 8, vgrad(shade(wall, 1.1), shade(wall, 0.8), y + h, y + h + 8), r=2,
                    line=shade(wall, 0.6), lw=1))
    return out


PIECES = {
    "alcove": alcove,
    "dormer": dormer, "skylight": skylight, "beam_post": beam_post, "suitcase_stack": suitcase_stack,
    "dress_form": dress_form, "rocking_chair": rocking_chair, "bare_bulb": bare_bulb, "arched_window": arched_window,
    "globe": globe, "armchair": armchair, "crib": cot, "star_mobile": mobile, "rocking_horse": rocking_horse,
    "blinds_window": blinds_window, "filing_cabinet": filing_cabinet, "water_cooler": water_cooler,
    "wall_chart": wall_chart, "potting_bench": potting_bench, "palm": palm, "hanging_basket": hanging_basket,
    "watering_can": watering_can, "library_ladder": library_ladder, "reading_lamp": reading_lamp,
    "telescope": telescope, "star_chart": star_chart, "dome_slit": dome_slit, "orrery": orrery,
    "high_window": high_window, "pipes": pipes, "boiler": boiler, "jar_shelf": jar_shelf,
    "wall_cupboards": wall_cupboards, "stove": stove, "pan_rail": pan_rail, "lab_bench": lab_bench,
    "fume_hood": fume_hood, "rug": perspective_rug,
}
furniture.FURNITURE.update(PIECES)

light.register("dormer", lambda o: {"kind": "window", "x": o["cx"], "y": o["cy"], "w": o.get("w", 96),
                                    "h": o.get("h", 110), "sky": o.get("sky", "day")})
light.register("high_window", lambda o: {"kind": "window", "x": o["cx"], "y": o.get("y", 110) + o.get("h", 46) / 2,
                                         "w": o.get("w", 120), "h": o.get("h", 46), "sky": o.get("sky", "day")})
light.register("skylight", lambda o: {"kind": "window", "x": o["cx"], "y": 90, "w": o.get("w", 120), "h": 60,
                                      "sky": o.get("sky", "day")})
light.register("dome_slit", lambda o: {"kind": "window", "x": o["cx"], "y": 110, "w": o.get("w", 90), "h": 80,
                                       "sky": o.get("sky", "night")})
