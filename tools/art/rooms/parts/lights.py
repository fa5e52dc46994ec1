"""Lights: a candle niche whose light brings a code out of the dark, and a
glass lantern that lights once its bulb is in."""

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, shadow, symbol, text, vgrad
import clues
from parts import REQUIRED, part, placed, still
import timing


# ---- A candle niche ------------------------------------------------------------------

@part("candle_niche", **{"class": REQUIRED, "code_of": REQUIRED, "candle": REQUIRED, "size": [110, 150],
                         "stone": "#b8ae9a", "glow_frames": 16})
def candle_niche(room, e):
    """An arched niche in the wall, dark with an empty candle dish. The class
    switches it to its lit rest: `candle` stands in the dish, its glow spreads
    over the plaster (over `glow_frames`) and the code of lock `code_of` comes
    out of the dark."""
    names = room.namer(e)
    w, h = e["size"]
    stone = e["stone"]
    tl = timing.of(e["class"])
    lit_at = tl.move().end
    hw, hh = w / 2, h / 2
    ax, top, bot = hw - 8, -hh + 8, hh - 6
    arch = "M %g %g L %g %g Q %g %g 0 %g Q %g %g %g %g L %g %g Z" % (
        -ax, bot, -ax, top + 34, -ax, top, top, ax, top, ax, top + 34, ax, bot)
    iax, itop, ibot = ax - 10, top + 12, bot - 14
    inner = "M %g %g L %g %g Q %g %g 0 %g Q %g %g %g %g L %g %g Z" % (
        -iax, ibot, -iax, itop + 28, -iax, itop, itop, iax, itop, iax, itop + 28, iax, ibot)
    frame_art = [shadow(path(arch, stone), 3, 4),
                 path(arch, vgrad(shade(stone, 1.15), shade(stone, 0.85), top, bot), line=shade(stone, 0.5), lw=2),
                 path(inner, vgrad("#1c1a1e", "#2e2a2a", itop, ibot), line=shade(stone, 0.45), lw=2),
                 rect(-ax - 4, bot - 10, 2 * ax + 8, 12, vgrad(shade(stone, 1.2), shade(stone, 0.8), bot - 10, bot + 2),
                      r=3, line=shade(stone, 0.5), lw=1.5)]
    dish_y = ibot - 16
    dish = [line([(0, ibot - 2), (0, dish_y + 4)], "#8a6a20", 4),
            ellipse(0, dish_y + 2, 22, 6, vgrad("#ffe08a", "#a87a20", dish_y - 4, dish_y + 8), line="#6a4a10", lw=1.5),
            line([(0, dish_y - 2), (0, dish_y - 12)], "#c8c0b0", 2.5)]
    _, code = clues.lock_code(e["code_of"])
    digits_y = itop + 22
    digits = clues.engraved_code(clues.digits_text(code), -iax, digits_y - 13, 2 * iax, 26, 20, "#2a1808")
    halo = [ellipse(0, 0, 40, 48, "#fff0c030"), ellipse(0, 4, 30, 38, "#fff0c040"), ellipse(0, 8, 20, 26, "#fff4d060")]
    lit = [path(inner, vgrad("#f4dca4", "#b88a50", itop, ibot), line=shade(stone, 0.45), lw=2)]
    syms = [still(names("halo"), halo), still(names("digits"), digits), still(names("lit"), lit)]
    # The light is a clip of its own, playing once when the niche shows it.
    glow = timing.art(e["glow_frames"]).move()
    g = glow.at
    light = symbol(names("light"), glow.end, [
        layer("lit", key(1, [inst(names("lit"), None, 0, 0, alpha=0)], motion=True),
              key(g(0.57), [inst(names("lit"), None, 0, 0)])),
        layer("halo", key(1, [inst(names("halo"), None, 0, dish_y - 20, scaleX=0.2, scaleY=0.2, alpha=0)], motion=True),
              key(g(0.71), [inst(names("halo"), None, 0, dish_y - 30, scaleX=1.1, scaleY=1.1)])),
        layer("digits", key(1, [inst(names("digits"), None, 0, 0, alpha=0)]),
              key(g(0.21), [inst(names("digits"), None, 0, 0, alpha=0)], motion=True),
              key(g(0.93), [inst(names("digits"), None, 0, 0)])),
        layer("candle", key(1, [inst("item_ob_%d" % e["candle"], None, 0, dish_y - 12, scaleX=0.62, scaleY=0.62)]))],
        actions={glow.end: "stop"})
    syms.append(light)
    layers = [layer("pad", key(1, [draw([rect(-hw, -hh, w, h)])])),
              layer("alcove", key(1, [draw(frame_art)])),
              layer("dish", key(1, [draw(dish)]), key(lit_at, [draw(dish[:2])])),
              layer("light", key(1, []), key(lit_at, [inst(names("light"))]))]
    syms.append(symbol(names("sconce"), tl.frames, layers, cls=e["class"]))
    return syms, placed(names("sconce"), e)


# ---- A glass lantern ------------------------------------------------------------------

def _lantern_body(lit, brass):
    """A carriage lantern: a pointed brass roof with its ring, four glass panes
    between brass posts on a base, and inside, hanging from the roof, the bulb
    socket. Dark, the glass is clear and the empty socket shows with the faint
    outline of the bulb it takes; lit, the glass glows."""
    glass = vgrad("#fff6c8", "#f0d890", -44, 38) if lit else vgrad("#c4d0d8", "#8a98a6", -44, 38)
    dark_brass = shade(brass, 0.5)
    posts = vgrad(shade(brass, 1.2), shade(brass, 0.75), -44, 38)
    out = [polygon([(-34, -44), (34, -44), (40, 38), (-40, 38)], glass, line="#3a2a10", lw=2.5),
           # panes: the two inner glazing bars and a glint on the glass
           line([(-12, -44), (-14, 38)], dark_brass + "a0", 2), line([(12, -44), (14, 38)], dark_brass + "a0", 2),
           line([(-26, -36), (-30, 26)], "#ffffff70", 3),
           # corner posts
           polygon([(-38, -44), (-30, -44), (-35, 38), (-44, 38)], posts, line="#4a3010", lw=1.5),
           polygon([(30, -44), (38, -44), (44, 38), (35, 38)], posts, line="#4a3010", lw=1.5),
           # the roof, its ring, the base
           polygon([(-44, -44), (44, -44), (16, -66), (-16, -66)], vgrad(shade(brass, 1.25), shade(brass, 0.7), -66, -44),
                   line="#4a3010", lw=2),
           rect(-20, -72, 40, 8, vgrad(shade(brass, 1.2), shade(brass, 0.7), -72, -64), r=3, line="#4a3010", lw=1.5),
           path("M -10 -72 Q 0 -88 10 -72", None, line="#4a3010", lw=4),
           rect(-48, 36, 96, 12, vgrad(shade(brass, 1.2), shade(brass, 0.7), 36, 48), r=3, line="#4a3010", lw=2),
           # the socket hanging from the roof, its dark threaded mouth open
           line([(0, -44), (0, -40)], "#2a2a30", 3),
           rect(-9, -40, 18, 10, vgrad("#d0d0d8", "#7a7a84", -40, -30), r=2, line="#2a2a30", lw=1.5),
           line([(-8, -36), (8, -36)], "#4a4a52", 1), line([(-8, -33), (8, -33)], "#4a4a52", 1),
           ellipse(0, -30, 6, 2.5, "#1a1a20")]
    if not lit:
        # what the socket waits for: a bulb's outline, faint on the glass
        out.append(ellipse(0, -22, 11, 13, None, line="#3a4658a0", lw=1.2))
    return out


def lantern_clip(room, e):
    """The lantern, the class's own clip: dark at first; over its movement the
    bulb goes in, the light comes up and the digits of lock `shows` cut in its
    shade glow, coming up last, as the player's taps come back."""
    name = room.name(e["name"], "lantern")
    tl = timing.of(e["class"])
    run = tl.move()
    _, values = clues.lock_code(e["shows"])
    brass = e.get("brass", "#c89440")
    bulb = still(name + "_bulb", [ellipse(0, 0, 11, 13, vgrad("#ffffff", "#f0e0a0", -13, 13), line="#8a7a40", lw=1.5),
                                  rect(-6, -18, 12, 8, "#b0b0b8", r=2, line="#4a4a52", lw=1)])
    glow = still(name + "_glow", [ellipse(0, 0, 70, 66, "#fff0a040"), ellipse(0, 0, 46, 44, "#fff6c060")])
    face = still(name + "_digits", clues.engraved_code(clues.digits_text(values, ""), -30, -16, 60, 28, 22, "#7a3a08"))
    r = run.at
    lit_at = r(0.255)
    layers = [layer("pad", key(1, [draw([rect(-50, -80, 100, 140)])])),
              layer("dark", key(1, [draw(_lantern_body(False, brass))]), key(lit_at, [])),
              layer("lit", key(1, []), key(lit_at, [draw(_lantern_body(True, brass))])),
              layer("glow", key(1, []), key(lit_at, [inst(name + "_glow", None, 0, -4, alpha=0.1)], motion=True),
                    key(r(0.81), [inst(name + "_glow", None, 0, -4)])),
              layer("bulb", key(1, []), key(run.start, [inst(name + "_bulb", None, 0, -70, alpha=0.2)], motion=True),
                    key(r(0.17), [inst(name + "_bulb", None, 0, -22)])),
              layer("digits", key(1, []), key(r(0.6), [inst(name + "_digits", None, 0, 4, alpha=0)], motion=True),
                    key(r(0.96), [inst(name + "_digits", None, 0, 4)]))]
    sym = symbol(name, tl.frames, layers, cls=e["class"])
    x, y = e.get("at", [0, 0])
    k = e.get("scale", 1)
    return [bulb, glow, face, sym], inst(name, e["name"], x, y, scaleX=k, scaleY=k)


@part("lantern_bracket", lantern=REQUIRED)
def lantern_bracket(room, e):
    """A wall bracket holding a lantern (the board a player zooms into).
    `lantern` = { name, class, shows, at, scale, brass }: the lantern clip."""
    name = room.name(e["name"])
    inner_syms, inner = lantern_clip(room, e["lantern"])
    art = [rect(-71, -66, 142, 132),
           rect(-6, -66, 12, 20, vgrad("#6a4a2a", "#3a2410", -66, -46), r=2),
           path("M -4 -50 Q -40 -50 -40 -20", None, line="#3a2a1a", lw=5),
           ellipse(0, 62, 40, 6, "#00000030")]
    sym = symbol(name, 1, [layer("art", key(1, [draw(art)])), layer("lantern", key(1, [inner]))], actions={1: "stop"})
    return inner_syms + [sym], placed(name, e)
