"""The room shell: what every built room has around its own fixtures.

Bottom to top: the room's drawing (wall, floor, door frame, top bar,
inventory shelf), the room's furniture and fixtures (the builder's), the door,
then the slots inv1..inv3, black_mc, back_mc, clip1 and last the hint's
reward offer reward_mc. The shared symbols (pick-ups, zoom pieces, top
buttons) go to assets/library/rooms.json.
"""

from artkit import draw, ellipse, inst, key, layer, line, rect, shade, shadow, symbol, vgrad
from make_game import BANDS, floor_line, room_drawing as plain_room_drawing
from tables import class_of, pickup_classes
from fixtures import sparkle

W, H = 480, 800

# ---- Pieces shared by rooms -------------------------------------------------


def pickup_symbols():
    """The pick-up clips. Their `ob` (what a tap takes, and what is hidden
    once taken) is the item's picture with two glints on it: whatever can be
    taken shines, and stops shining when it is gone."""
    glint = symbol("pickup_glint", 1, [layer("art", key(1, [draw([sparkle(-27, -24, 7), sparkle(27, -27, 5)])]))],
                   actions={1: "stop"})
    out = [glint]
    for n, cls in enumerate(pickup_classes(), 1):
        out.append(symbol("pickup_ob_%d" % n, 1, [layer("art", key(1, [inst("item_ob_%d" % n), inst("pickup_glint")]))],
                          actions={1: "stop"}))
        out.append(symbol(cls, 1, [layer("ob", key(1, [inst("pickup_ob_%d" % n, "ob")]))], cls=cls))
    return out



def zoom_symbols():
    dim = [rect(0, 64, W, H - 64, "#0b0d16dc"),
           rect(0, 64, W, 10, vgrad("#00000060", "#00000000", 64, 74))]
    backdrop = symbol("zoom_backdrop", 2, [layer("dim", key(1, []), key(2, [draw(dim)]))],
                      actions={1: "stop", 2: "stop"})
    face = ellipse(0, 0, 27, 27, vgrad("#f07a5a", "#c04428", -27, 27), line="#6e2414", lw=2.5)
    cross = [line([(-9, -9), (9, 9)], "#ffffff", 5), line([(9, -9), (-9, 9)], "#ffffff", 5)]
    art = symbol("zoom_close_art", 1, [layer("art", key(1, [draw([shadow(face, 2, 3, "50"), face,
                                                                  ellipse(-6, -10, 12, 6, "#ffffff40")] + cross)]))],
                 actions={1: "stop"})
    close = symbol(class_of("board_close"), 1, [layer("art", key(1, [inst("zoom_close_art", "back_btn")]))],
                   cls=class_of("board_close"))
    back = symbol("zoom_back", 2, [layer("close", key(1, []), key(2, [inst(class_of("board_close"), "close_btn", 440, 106)]))],
                  actions={1: "stop", 2: "stop"})
    return [backdrop, art, close, back]


def top_buttons_symbol():
    return symbol("top_buttons", 1, [layer("buttons", key(1, [
        inst(class_of("back_button"), None, 36, 34), inst(class_of("restart_button"), None, 96, 34),
        inst(class_of("hint_button"), None, 382, 34)]))], actions={1: "stop"})


# ---- The room shell ---------------------------------------------------------


def band(n):
    """The palette of room n's band of ten."""
    return BANDS[(n - 1) // 10]


def room_drawing(n, wall=None, floor=None, door_frame=None):
    """Wall, floor, door frame, top bar and inventory shelf in the band's look.

    `wall` and `floor` pick another pattern for this room (WALLS, FLOORS) in
    the same palette, so neighbours in a band do not look alike; `door_frame`
    (primitives) replaces the plain door's frame, for a puzzle door."""
    prims = plain_room_drawing(n)
    if door_frame is not None:
        i = next(k for k, p in enumerate(prims) if p["type"] == "rect" and p.get("x") == 148 and p.get("y") == 158)
        prims = prims[:i] + door_frame + prims[i + 2:]
    if wall:
        prims = _replace_wall(prims, n, wall)
    if floor:
        prims = _replace_floor(prims, n, floor)
    return prims


def _wall_prims(kind, wall):
    if kind == "stripes":
        return [rect(x, 64, 24, 436, shade(wall, 0.96) + "90") for x in range(12, W, 64)]
    if kind == "panels":
        return [rect(x, 300, 88, 170, None, r=6, line=shade(wall, 0.8), lw=2) for x in (20, 372)]
    if kind == "lines":
        return [line([(0, y), (W, y)], shade(wall, 0.85), 1.5) for y in range(110, 500, 48)]
    if kind == "bricks":
        out = []
        for j, y in enumerate(range(76, 470, 28)):
            out.append(line([(0, y), (W, y)], shade(wall, 0.86), 1.5))
            out += [line([(x, y), (x, y + 28)], shade(wall, 0.86), 1.5) for x in range(30 if j % 2 else 0, W, 60)]
        return out
    if kind == "wainscot":
        return [rect(0, 330, W, 140, shade(wall, 0.88)), rect(0, 326, W, 8, shade(wall, 0.7))] + \
               [rect(x, 346, 64, 108, None, r=4, line=shade(wall, 0.75), lw=2) for x in range(16, W, 80)]
    if kind == "dots":
        return [ellipse(x + (24 if (y // 40) % 2 else 0), y, 3, 3, shade(wall, 0.85)) for y in range(90, 470, 40)
                for x in range(20, W, 48)]
    if kind == "plain":
        return []
    raise SystemExit("make_rooms: unknown wall pattern %r (one of %s)" % (kind, ", ".join(WALLS)))


WALLS = ("stripes", "panels", "lines", "bricks", "wainscot", "dots", "plain")
FLOORS = ("boards", "tiles", "carpet")


def _replace_wall(prims, n, kind):
    """The plain drawing is wall, pattern, skirting, ...: swap the pattern."""
    wall = band(n)["wall"]
    i = 2
    while i < len(prims) and not (prims[i]["type"] == "rect" and prims[i].get("y") == 470):
        i += 1
    return prims[:2] + _wall_prims(kind, wall) + prims[i:]


def _replace_floor(prims, n, kind):
    floor = band(n)["floor"]
    i = next(k for k, p in enumerate(prims) if p["type"] == "rect" and p.get("y") == 500 and p.get("h") == 160)
    j = i + 1
    while j < len(prims) and prims[j]["type"] == "line":
        j += 1
    if kind == "boards":
        pattern = [line(floor_line(x), shade(floor, 0.7), 1.5) for x in range(0, W + 1, 80)]
    elif kind == "tiles":
        pattern = [line([(0, y), (W, y)], shade(floor, 0.75), 1.5) for y in (530, 566, 608)] + \
                  [line(floor_line(x), shade(floor, 0.75), 1.5) for x in range(0, W + 1, 60)]
    elif kind == "carpet":
        accent = band(n)["accent"]
        rug = shade(accent, 0.55)
        pattern = [rect(24, 510, W - 48, 144, vgrad(shade(rug, 1.1), shade(rug, 0.85), 510, 654), r=10,
                        line=shade(rug, 0.5), lw=2),
                   rect(38, 520, W - 76, 124, None, r=8, line=shade(accent, 0.9), lw=3),
                   rect(52, 530, W - 104, 104, None, r=6, line=shade(rug, 0.7), lw=2)]
    else:
        raise SystemExit("make_rooms: unknown floor pattern %r (one of %s)" % (kind, ", ".join(FLOORS)))
    return prims[:i + 1] + pattern + prims[j:]


def door_elements(n, band_):
    return [inst(class_of("door"), "door", 240, 320, tint={"color": band_["door"], "amount": 0.35})]


def top_elements():
    """Slots, zoom pieces, top buttons and the reward offer: the top of every room's stack."""
    return [inst("inv_slot", "inv1", 140, 705), inst("inv_slot", "inv2", 240, 705), inst("inv_slot", "inv3", 340, 705),
            inst("zoom_backdrop", "black_mc"), inst("zoom_back", "back_mc"), inst("top_buttons", "clip1"),
            inst(class_of("reward_offer"), "reward_mc")]
