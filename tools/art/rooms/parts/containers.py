"""Containers: a chest strapped shut, a key cabinet, a desk drawer that slides
out on a tap, and a cabinet whose drawer a fuse drives out."""

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, shadow, symbol, text, vgrad
import fixtures
from furniture import WOOD, WOOD_DARK, metal_rect, rivet, wood_rect
from parts import REQUIRED, part, placed, still
import tables
import timing


# ---- A chest strapped shut ---------------------------------------------------------

def _chest_pieces(names, wood):
    lid_face = path("M -66 0 L -66 -22 Q -66 -36 -50 -36 L 50 -36 Q 66 -36 66 -22 L 66 0 Z",
                    vgrad(shade(wood, 1.25), shade(wood, 0.9), -36, 0), line=WOOD_DARK, lw=2)
    lid = [lid_face, metal_rect(-54, -35, 10, 35), metal_rect(44, -35, 10, 35),
           line([(-60, -14), (60, -14)], shade(wood, 0.7), 1.5), rivet(-49, -8), rivet(49, -8)]
    inner_face = path("M -60 0 L -60 -24 Q -60 -36 -46 -36 L 46 -36 Q 60 -36 60 -24 L 60 0 Z",
                      vgrad(shade(WOOD_DARK, 1.4), shade(WOOD_DARK, 0.9), -36, 0), line=shade(WOOD_DARK, 0.6), lw=2)
    inner = [inner_face, rect(-48, -30, 96, 26, vgrad("#b0384a", "#7a2030", -30, -4), r=6, line="#4a1018", lw=1.5),
             line([(-40, -17), (40, -17)], "#d8607080", 1.5)]
    strap_face = rect(-20, -20, 40, 46, vgrad("#b8bcc8", "#6e7280", -20, 26), r=4, line="#3a3c46", lw=2)
    strap = [shadow(strap_face, 1, 2, "50"), strap_face, line([(-18, 3), (18, 3)], "#3a3c4680", 1.5),
             rect(-16, -17, 32, 6, "#ffffff30", r=3)]
    head = ellipse(0, 0, 6, 6, vgrad("#f4f4f8", "#9a9ca6", -6, 6), line="#3a3c46", lw=1.5)
    screw = [head, line([(-4, 0), (4, 0)], "#3a3c46", 2)]
    return [still(names("lid"), lid), still(names("lid_open"), inner), still(names("strap"), strap),
            still(names("screw"), screw)]


@part("strapped_chest", prize=REQUIRED, tint=WOOD, frames=20)
def strapped_chest(room, e):
    """A wooden chest, 140 x 120, shut by a strap screwed over its lid with
    four screws. The rule that plays it from frame 2 (a screwdriver dropped on
    it) turns the screws out, the strap drops, the lid swings up and `prize`
    lies in the open chest."""
    names = room.namer(e)
    wood = e["tint"]
    tl = timing.art(e["frames"])
    run = tl.move()

    def f(t):
        return run.at(t)
    body = wood_rect(-64, -8, 128, 60, wood, r=6)
    body_art = [ellipse(0, 56, 70, 8, "#00000035"), body,
                line([(-62, 12), (62, 12)], shade(wood, 0.7), 1.5), line([(-62, 32), (62, 32)], shade(wood, 0.7), 1.5),
                metal_rect(-54, -8, 10, 60), metal_rect(44, -8, 10, 60),
                rivet(-49, 4), rivet(-49, 40), rivet(49, 4), rivet(49, 40)]
    inside = [rect(-60, -10, 120, 14, vgrad("#1e120a", "#3a2414", -10, 4), r=3),
              ellipse(0, -4, 40, 7, "#ffe8a040")]
    lid_at = {"x": 0, "y": -8}
    # The screws come out over the first third, the strap falls, then the lid swings back.
    lid = layer("lid",
                key(1, [inst(names("lid"), None, **lid_at)]),
                key(f(0.44), [inst(names("lid"), None, **lid_at)], motion=True),
                key(f(0.61), [inst(names("lid"), None, scaleY=0.06, **lid_at)]),
                key(f(0.67), [inst(names("lid_open"), None, scaleY=0.06, **lid_at)], motion=True),
                key(f(0.83), [inst(names("lid_open"), None, scaleY=1.3, **lid_at)]))
    strap = layer("strap",
                  key(1, [inst(names("strap"), None, 0, -14)]),
                  key(f(0.33), [inst(names("strap"), None, 0, -14)], motion=True),
                  key(f(0.56), [inst(names("strap"), None, 8, 46, rotation=28, alpha=0)]),
                  key(f(0.61), []))
    holes = [(-11, -26), (11, -26), (-11, 2), (11, 2)]

    def screws(turn=0, out=0.0, alpha=1):
        return [inst(names("screw"), "screw%d" % i, x + (x / 11) * 8 * out, y - 8 * out, rotation=turn + 30 * i,
                     alpha=alpha) for i, (x, y) in enumerate(holes, 1)]
    screw_layer = layer("screws",
                        key(1, screws()),
                        key(f(0), screws(), motion=True),
                        key(f(0.11), screws(120), motion=True),
                        key(f(0.22), screws(-120), motion=True),
                        key(f(0.39), screws(-10, 1.0, 0)),
                        key(f(0.44), []))
    prize = layer("prize", key(1, []),
                  key(f(0.89), [room.pickup(e["prize"], 0, -6, 0.6, -18)]))
    layers = [layer("pad", key(1, [draw([rect(-70, -60, 140, 120)])])), layer("body", key(1, [draw(body_art)])),
              layer("inside", key(1, []), key(f(0.67), [draw(inside)])), lid, strap, screw_layer, prize]
    chest = symbol(names("chest"), tl.frames, layers, actions={1: "stop", tl.frames: "stop"})
    return _chest_pieces(names, wood) + [chest], placed(names("chest"), e)


# ---- A key cabinet ------------------------------------------------------------------

@part("key_cabinet", prize=REQUIRED, tint="#8a5a32", hooks=3, hook=2, label="KEYS")
def key_cabinet(room, e):
    """A small wall cabinet, 120 x 116, standing open: `hooks` hooks under a
    brass label, `prize` hanging from hook number `hook`, a bare shelf below."""
    names = room.namer(e)
    wood = e["tint"]
    case = wood_rect(-50, -46, 90, 96, wood, r=6, lw=2.5)
    back = rect(-42, -30, 74, 72, vgrad("#e8d6b4", "#c8b08a", -30, 42), r=3, line="#6a4a2a", lw=1.5)
    roof = path("M -56 -40 L -5 -56 L 46 -40 Z", vgrad(shade(wood, 1.2), shade(wood, 0.77), -56, -40), line=WOOD_DARK, lw=2)
    plate = [rect(-20, -27, 30, 12, vgrad("#ffe08a", "#c08a24", -27, -15), r=3, line="#6a4a10", lw=1.2),
             text(e["label"], -20, -27, 30, 12, 8, "#5a3a08", True)]
    n = max(1, e["hooks"])
    xs = [round(-28 + 46 * i / (n - 1), 1) for i in range(n)] if n > 1 else [-5]
    xs = [int(x) if x == int(x) else x for x in xs]
    hooks = []
    for hx in xs:
        hooks += [path("M %g -8 L %g 0 Q %g 6 %g 4" % (hx, hx, hx + 1, hx + 5), None, line="#8a8c96", lw=3),
                  ellipse(hx, -9, 3, 3, "#b0b2ba", line="#4a4c54", lw=1)]
    if not 1 <= e["hook"] <= n:
        raise SystemExit("make_rooms: s%d: key_cabinet: hook %d of %d" % (room.n, e["hook"], n))
    shelf = [wood_rect(-42, 26, 74, 6, wood, r=2)]
    door = polygon([(40, -44), (58, -50), (58, 54), (40, 48)], vgrad(shade(wood, 1.15), shade(wood, 0.77), -50, 54),
                   line=WOOD_DARK, lw=2)
    knob = ellipse(53, 2, 3, 4, vgrad("#fff0b0", "#b08420", -2, 6), line="#6a4a10", lw=1)
    art = [shadow(case, 3, 4)] + [roof, case, back] + plate + hooks + shelf + [door, knob]
    layers = [layer("pad", key(1, [draw([rect(-60, -58, 120, 116)])])), layer("art", key(1, [draw(art)])),
              layer("item", key(1, [room.pickup(e["prize"], xs[e["hook"] - 1], 10, 0.5, 50)]))]
    return [symbol(names("cabinet"), 1, layers, actions={1: "stop"})], placed(names("cabinet"), e)


# ---- A desk whose drawer slides out on a tap ----------------------------------------

@part("desk_drawer", **{"class": REQUIRED, "tint": "#8a5a32", "holds": [], "width": 150})
def desk_drawer(room, e):
    """A writing desk whose drawer front is the tap clip's m1: a tap slides it
    out over the class's first movement and shows what lies in it (`holds`)."""
    name = room.name(e["name"])
    wood = e["tint"]
    w = e["width"]
    tl = timing.of(e["class"])
    run = tl.move()
    front = still(name + "_front", [fixtures.wood(-52, -22, 104, 44, shade(wood, 1.1), r=4),
                                    rect(-20, -4, 40, 10, vgrad("#fff0b0", "#b08420", -4, 6), r=5, line="#6a4a10", lw=1.5)])
    box = still(name + "_box", [rect(-52, -34, 104, 40, vgrad("#2a1a0e", "#4a2e18", -34, 6), r=3, line="#1a1008", lw=2)])
    desk = [ellipse(0, 70, w / 2 + 6, 8, "#00000030"),
            fixtures.wood(-w / 2 + 6, -10, 12, 80, shade(wood, 0.8), r=2),
            fixtures.wood(w / 2 - 18, -10, 12, 80, shade(wood, 0.8), r=2),
            fixtures.wood(-w / 2 + 8, -14, w - 16, 52, shade(wood, 0.9), r=3),
            rect(-54, -6, 108, 44, "#1a1008", r=3),
            fixtures.wood(-w / 2, -26, w, 14, shade(wood, 1.2), r=3)]
    things = []
    for t in e["holds"]:
        things += room.thing(t, e["name"])
    layers = [layer("desk", key(1, [draw(desk)])),
              layer("box", key(1, []), key(run.start, [inst(name + "_box", None, 0, 36)], motion=True),
                    key(run.end, [inst(name + "_box", None, 0, 34, scaleX=1.1, scaleY=1.1)])),
              layer("things", key(1, []), key(run.at(0.67), things)),
              layer("front", key(1, [inst(name + "_front", "m1", 0, 16)]),
                    key(run.start, [inst(name + "_front", "m1", 0, 16)], motion=True),
                    key(run.end, [inst(name + "_front", "m1", 0, 50, scaleX=1.1, scaleY=1.1)]))]
    sym = symbol(name, tl.frames, layers, cls=e["class"])
    return [front, box, sym], placed(name, e)


# ---- A cabinet whose drawer a fuse drives out ----------------------------------------

def fuse_art(x, y):
    return [rect(x - 15, y - 5, 30, 10, vgrad("#f4f8ffd0", "#b8c8d8d0", y - 5, y + 5), r=4, line="#5a6a7a", lw=1.2),
            line([(x - 10, y), (x - 4, y - 2), (x + 2, y + 2), (x + 10, y)], "#8a6a30", 1.2),
            rect(x - 19, y - 6, 7, 12, vgrad("#f0f0f4", "#8a8c96", y - 6, y + 6), r=2, line="#3a3c46", lw=1),
            rect(x + 12, y - 6, 7, 12, vgrad("#f0f0f4", "#8a8c96", y - 6, y + 6), r=2, line="#3a3c46", lw=1)]


@part("fuse_cabinet", **{"class": REQUIRED, "prize": REQUIRED, "tint": "#9a6a44", "inner": "board1"})
def fuse_cabinet(room, e):
    """A low cabinet, 130 x 130, with a fuse panel (two empty brass clips, a
    dark lamp, a lightning sign) over a drawer with no handle of its own. Its
    inner clip (`inner`, the class's) runs when the fuse is dropped on the
    cabinet: the fuse sits in the clips, the lamp turns green and the drawer
    slides out on `prize`."""
    names = room.namer(e)
    tint = e["tint"]
    tl = timing.of(e["class"])
    run = tl.move()
    body = [ellipse(0, 62, 62, 5, "#00000035"),
            wood_rect(-58, 34, 9, 28, WOOD_DARK, r=2), wood_rect(49, 34, 9, 28, WOOD_DARK, r=2),
            shadow(rect(-60, -62, 120, 98, "#000"), 3, 4), wood_rect(-60, -62, 120, 98, tint, r=6, lw=2.5),
            rect(-52, -16, 104, 44, vgrad("#1a140e", "#302418", -16, 28), r=3)]
    plate_y = -56
    panel = [rect(-52, plate_y, 104, 34, vgrad("#d8dce4", "#9a9ea8", plate_y, plate_y + 34), r=4, line="#3a3c46", lw=2),
             polygon([(-40, -52), (-46, -38), (-41, -38), (-44, -26), (-35, -42), (-40, -42), (-36, -52)], "#f2cf3a",
                     line="#6a4a10", lw=1),
             rect(-20, -45, 40, 14, None, r=4, line="#00000050", lw=1.5)]
    for cx in (-16, 16):
        panel += [rect(cx - 4, -47, 8, 18, vgrad("#ffe08a", "#a87a20", -47, -29), r=2, line="#6a4a10", lw=1)]
    lamp_off = [ellipse(38, -39, 7, 7, vgrad("#7a3a3a", "#3a1a1a", -46, -32), line="#1a0a0a", lw=1.5)]
    lamp_on = [ellipse(38, -39, 12, 12, "#7fe08a50"),
               ellipse(38, -39, 7, 7, vgrad("#d8ffd0", "#3ac05a", -46, -32), line="#1a4a20", lw=1.5)]
    front = [wood_rect(-50, 0, 100, 44, shade(tint, 1.12), r=3),
             rect(-16, 18, 32, 8, vgrad("#3a2a1a", "#5a4a3a", 18, 26), r=4, line="#2a1a0a", lw=1)]
    hinge_y = -16
    # The fuse clicks in at once, the lamp lights, then the drawer runs out.
    drawer = layer("drawer", key(1, [inst(names("front"), None, 0, hinge_y)]),
                   key(run.at(0.23), [inst(names("front"), None, 0, hinge_y)], motion=True),
                   key(run.at(0.85), [inst(names("front"), None, 0, hinge_y + 32, scaleX=1.08, scaleY=1.06)]))
    inside = layer("inside", key(1, []), key(run.at(0.54), [room.pickup(e["prize"], 0, -2, 0.42, -8)]))
    layers = [layer("pad", key(1, [draw([rect(-65, -65, 130, 130)])])), layer("body", key(1, [draw(body + panel)])),
              layer("fuse", key(1, []), key(run.start, [draw(fuse_art(0, -38))])),
              layer("lamp", key(1, [draw(lamp_off)]), key(run.at(0.15), [draw(lamp_on)])),
              inside, drawer]
    inner = symbol(names("drawer_unit"), tl.frames, layers, cls=e["class"])
    outer = symbol(names("cabinet"), 1, [layer("pad", key(1, [draw([rect(-65, -65, 130, 130)])])),
                                         layer("unit", key(1, [inst(names("drawer_unit"), e["inner"])]))],
                   actions={1: "stop"})
    return [still(names("front"), front), inner, outer], placed(names("cabinet"), e)
