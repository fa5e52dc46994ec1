"""The attic's own fixtures: room 1's strapped chest and room 2's key cabinet.

Room 1: a strap screwed over the chest's lid keeps it shut; the screwdriver
on the table takes the screws out, and the chest opens on the door key.
Room 2: the door key hangs in the small cabinet on the wall; a look inside
reaches it.
"""

from artkit import draw, ellipse, inst, key, layer, line, path, polygon, rect, shade, shadow, symbol, text, vgrad
from builder import builder
import gametables
from furniture import WOOD, WOOD_DARK, metal_rect, rivet, wood_rect


def chest_symbols(names):
    lid_face = path("M -66 0 L -66 -22 Q -66 -36 -50 -36 L 50 -36 Q 66 -36 66 -22 L 66 0 Z",
                    vgrad(shade(WOOD, 1.25), shade(WOOD, 0.9), -36, 0), line=WOOD_DARK, lw=2)
    lid = [lid_face, metal_rect(-54, -35, 10, 35), metal_rect(44, -35, 10, 35),
           line([(-60, -14), (60, -14)], shade(WOOD, 0.7), 1.5), rivet(-49, -8), rivet(49, -8)]
    inner_face = path("M -60 0 L -60 -24 Q -60 -36 -46 -36 L 46 -36 Q 60 -36 60 -24 L 60 0 Z",
                      vgrad(shade(WOOD_DARK, 1.4), shade(WOOD_DARK, 0.9), -36, 0), line=shade(WOOD_DARK, 0.6), lw=2)
    inner = [inner_face, rect(-48, -30, 96, 26, vgrad("#b0384a", "#7a2030", -30, -4), r=6, line="#4a1018", lw=1.5),
             line([(-40, -17), (40, -17)], "#d8607080", 1.5)]
    strap_face = rect(-20, -20, 40, 46, vgrad("#b8bcc8", "#6e7280", -20, 26), r=4, line="#3a3c46", lw=2)
    strap = [shadow(strap_face, 1, 2, "50"), strap_face, line([(-18, 3), (18, 3)], "#3a3c4680", 1.5),
             rect(-16, -17, 32, 6, "#ffffff30", r=3)]
    head = ellipse(0, 0, 6, 6, vgrad("#f4f4f8", "#9a9ca6", -6, 6), line="#3a3c46", lw=1.5)
    screw = [head, line([(-4, 0), (4, 0)], "#3a3c46", 2)]
    return [symbol(names("lid"), 1, [layer("art", key(1, [draw(lid)]))], actions={1: "stop"}),
            symbol(names("lid_open"), 1, [layer("art", key(1, [draw(inner)]))], actions={1: "stop"}),
            symbol(names("strap"), 1, [layer("art", key(1, [draw(strap)]))], actions={1: "stop"}),
            symbol(names("screw"), 1, [layer("art", key(1, [draw(screw)]))], actions={1: "stop"})]



def chest_board(pickup, names, item):
    """board1 of room 1: shut by a strap with four screws (frame 1); the
    screwdriver starts it (frame 2): the screws turn out, the strap drops, the
    lid swings up, and from frame 18 the door key lies in the open chest.
    140 x 120, centred."""
    pad = rect(-70, -60, 140, 120)
    body = wood_rect(-64, -8, 128, 60, WOOD, r=6)
    body_art = [ellipse(0, 56, 70, 8, "#00000035"), body,
                line([(-62, 12), (62, 12)], shade(WOOD, 0.7), 1.5), line([(-62, 32), (62, 32)], shade(WOOD, 0.7), 1.5),
                metal_rect(-54, -8, 10, 60), metal_rect(44, -8, 10, 60),
                rivet(-49, 4), rivet(-49, 40), rivet(49, 4), rivet(49, 40)]
    inside = [rect(-60, -10, 120, 14, vgrad("#1e120a", "#3a2414", -10, 4), r=3),
              ellipse(0, -4, 40, 7, "#ffe8a040")]
    lid_at = {"x": 0, "y": -8}
    lid = layer("lid",
                key(1, [inst(names("lid"), None, **lid_at)]),
                key(10, [inst(names("lid"), None, **lid_at)], motion=True),
                key(13, [inst(names("lid"), None, scaleY=0.06, **lid_at)]),
                key(14, [inst(names("lid_open"), None, scaleY=0.06, **lid_at)], motion=True),
                key(17, [inst(names("lid_open"), None, scaleY=1.3, **lid_at)]))
    strap = layer("strap",
                  key(1, [inst(names("strap"), None, 0, -14)]),
                  key(8, [inst(names("strap"), None, 0, -14)], motion=True),
                  key(12, [inst(names("strap"), None, 8, 46, rotation=28, alpha=0)]),
                  key(13, []))
    holes = [(-11, -26), (11, -26), (-11, 2), (11, 2)]

    def screws(turn=0, out=0.0, alpha=1):
        return [inst(names("screw"), "screw%d" % i, x + (x / 11) * 8 * out, y - 8 * out, rotation=turn + 30 * i,
                     alpha=alpha) for i, (x, y) in enumerate(holes, 1)]
    screw_layer = layer("screws",
                        key(1, screws()),
                        key(2, screws(), motion=True),
                        key(4, screws(120), motion=True),
                        key(6, screws(-120), motion=True),
                        key(9, screws(-10, 1.0, 0)),
                        key(10, []))
    prize = layer("prize", key(1, []),
                  key(18, [inst(pickup(item), None, 0, -6, scaleX=0.6, scaleY=0.6, rotation=-18)]))
    layers = [layer("pad", key(1, [draw([pad])])), layer("body", key(1, [draw(body_art)])),
              layer("inside", key(1, []), key(14, [draw(inside)])), lid, strap, screw_layer, prize]
    return symbol(names("chest"), 20, layers, actions={1: "stop", 20: "stop"})


def cabinet_board(pickup, names, item):
    """board1 of room 2: a wall cabinet with its door open and three hooks;
    the door key hangs from the middle one. 120 x 116, centred."""
    pad = rect(-60, -58, 120, 116)
    case = wood_rect(-50, -46, 90, 96, "#8a5a32", r=6, lw=2.5)
    back = rect(-42, -30, 74, 72, vgrad("#e8d6b4", "#c8b08a", -30, 42), r=3, line="#6a4a2a", lw=1.5)
    roof = path("M -56 -40 L -5 -56 L 46 -40 Z", vgrad(shade("#8a5a32", 1.2), "#6a4222", -56, -40), line=WOOD_DARK, lw=2)
    plate = [rect(-20, -27, 30, 12, vgrad("#ffe08a", "#c08a24", -27, -15), r=3, line="#6a4a10", lw=1.2),
             text("KEYS", -20, -27, 30, 12, 8, "#5a3a08", True)]
    hooks = []
    for hx in (-28, -5, 18):
        hooks += [path("M %g -8 L %g 0 Q %g 6 %g 4" % (hx, hx, hx + 1, hx + 5), None, line="#8a8c96", lw=3),
                  ellipse(hx, -9, 3, 3, "#b0b2ba", line="#4a4c54", lw=1)]
    # A bare shelf: nothing on it that looks as if it could be taken.
    shelf = [wood_rect(-42, 26, 74, 6, "#8a5a32", r=2)]
    door = polygon([(40, -44), (58, -50), (58, 54), (40, 48)], vgrad(shade("#8a5a32", 1.15), "#6a4222", -50, 54),
                   line=WOOD_DARK, lw=2)
    knob = ellipse(53, 2, 3, 4, vgrad("#fff0b0", "#b08420", -2, 6), line="#6a4a10", lw=1)
    art = [shadow(case, 3, 4)] + [roof, case, back] + plate + hooks + shelf + [door, knob]
    layers = [layer("pad", key(1, [draw([pad])])), layer("art", key(1, [draw(art)])),
              layer("item", key(1, [inst(pickup(item), None, -5, 10, scaleX=0.5, scaleY=0.5, rotation=50)]))]
    return symbol(names("cabinet"), 1, layers, actions={1: "stop"})


@builder("strapped_chest")
def strapped_chest(room, entry):
    names = room.namer(entry)
    x, y = entry["at"]
    syms = chest_symbols(names) + [chest_board(gametables.pickup_class, names, entry["prize"])]
    return syms, inst(names("chest"), entry["name"], x, y)


@builder("key_cabinet")
def key_cabinet(room, entry):
    names = room.namer(entry)
    x, y = entry["at"]
    return [cabinet_board(gametables.pickup_class, names, entry["prize"])], inst(names("cabinet"), entry["name"], x, y)
