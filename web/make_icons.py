#!/usr/bin/env python3
"""Draws the browser build's icons: the menu's brass key on a tile of the
menu's night blue, as the window icon of the desktop game shows it.

    make_icons.py OUT     writes OUT/icon-192.png, icon-512.png,
                          icon-maskable-512.png (the key inside the middle
                          80 %, for launchers that cut the icon to a shape)
                          and favicon.png (32 px)
"""
import math
import pathlib
import sys

import cairo

BODY = (0xE8, 0xB8, 0x4A)
HOLE = (0x1D, 0x20, 0x30)
TILE_TOP, TILE_BOTTOM, TILE_LINE = (0x3A, 0x4C, 0x82), (0x14, 0x1A, 0x30), (0x0D, 0x11, 0x22)


def shade(c, k):
    if k <= 1:
        return tuple(v * k for v in c)
    return tuple(v + (255 - v) * (k - 1) for v in c)


def rgb(c):
    return tuple(v / 255 for v in c)


def rounded(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def fill_stroke(ctx, fill, line, width):
    ctx.set_source(fill) if isinstance(fill, cairo.Pattern) else ctx.set_source_rgb(*rgb(fill))
    ctx.fill_preserve()
    ctx.set_source_rgb(*rgb(line))
    ctx.set_line_width(width)
    ctx.stroke()


def grad(y0, y1, top, bottom):
    g = cairo.LinearGradient(0, y0, 0, y1)
    g.add_color_stop_rgb(0, *rgb(top))
    g.add_color_stop_rgb(1, *rgb(bottom))
    return g


def key(ctx, x, y, s):
    """The key of the menu, centred on its bow at (x - 60 s, y)."""
    line = shade(BODY, 0.45)
    ctx.arc(x - 60 * s + 4 * s, y + 6 * s, 34 * s, 0, 2 * math.pi)  # the shadow
    ctx.set_source_rgba(0, 0, 0, 0.3)
    ctx.fill()
    ctx.arc(x - 60 * s, y, 34 * s, 0, 2 * math.pi)
    fill_stroke(ctx, grad(y - 34 * s, y + 34 * s, shade(BODY, 1.2), shade(BODY, 0.8)), line, 3 * s)
    ctx.arc(x - 60 * s, y, 14 * s, 0, 2 * math.pi)
    fill_stroke(ctx, HOLE, line, 2 * s)
    rounded(ctx, x - 30 * s, y - 8 * s, 110 * s, 16 * s, 4 * s)
    fill_stroke(ctx, grad(y - 8 * s, y + 8 * s, shade(BODY, 1.2), shade(BODY, 0.8)), line, 2 * s)
    bits = [(50, 6), (50, 30), (62, 30), (62, 18), (70, 18), (70, 30), (80, 30), (80, 6)]
    ctx.move_to(x + bits[0][0] * s, y + bits[0][1] * s)
    for px, py in bits[1:]:
        ctx.line_to(x + px * s, y + py * s)
    ctx.close_path()
    fill_stroke(ctx, shade(BODY, 0.95), line, 2 * s)


def icon(size, maskable):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    ctx = cairo.Context(surface)
    u = size / 128  # drawn on a 128-unit tile
    if maskable:
        ctx.rectangle(0, 0, size, size)
        ctx.set_source(grad(0, size, TILE_TOP, TILE_BOTTOM))
        ctx.fill()
        k = 0.8 * u
    else:
        rounded(ctx, 1.5 * u, 1.5 * u, 125 * u, 125 * u, 28 * u)
        fill_stroke(ctx, grad(0, size, TILE_TOP, TILE_BOTTOM), TILE_LINE, 3 * u)
        k = u
    # The key is 174 units across at scale 1, its middle 7 units left of x.
    key(ctx, size / 2 + 7 * 0.62 * k, size / 2, 0.62 * k)
    return surface


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, size, maskable in (("icon-192.png", 192, False), ("icon-512.png", 512, False),
                                 ("icon-maskable-512.png", 512, True), ("favicon.png", 32, False)):
        icon(size, maskable).write_to_png(str(out / name))


if __name__ == "__main__":
    main()
