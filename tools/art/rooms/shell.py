"""The room shell: what every built room has around its own fixtures.

Bottom to top: the room's drawing (wall, floor, door frame, top bar,
inventory shelf), the room's furniture and fixtures (the builder's), the door,
then the slots inv1..inv3, black_mc, back_mc, clip1 and last the hint's
reward offer reward_mc. The shared symbols (pick-ups, zoom pieces, top
buttons) go to assets/library/rooms.json.
"""

from artkit import draw, ellipse, inst, key, layer, line, rect, shadow, symbol, vgrad
from tables import class_of, pickup_classes, rules
from fixtures import sparkle
import places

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
    """The place of room n's band of ten (its palette: wall, floor, door, accent, ...)."""
    return places.place(n)


def room_drawing(n, look=None, door_frame=None, lights=()):
    """Room n's architecture in its place: (under the furniture, over it, the
    view, the room's look). `look` is the record's [room] (wall, floor,
    ceiling, floor_y, corners, light); `door_frame` (primitives) replaces the
    plain door's frame, for a puzzle door; `lights` are the room's windows
    and lamps (places.light.sources of its furniture)."""
    return places.drawing(n, look, door_frame, lights)


def light_over(n, view, look, lights):
    """What the room's light lays over its furniture: the time of day's wash
    and each lamp's cone and pool."""
    return places.light.glow(places.place(n), view, places.light.sky_of(look["light"], lights), lights)


def prop_tint(look):
    """The tint a prop standing over the room's drawing takes from its light."""
    return places.light.wash_tint(look["light"])


def light_sources(furniture_entries):
    return places.light.sources(furniture_entries)


def _door_lacks_its_knob(n):
    """Whether room n's way out is a knob or a handle: its door is then drawn
    without one, so the item it takes has a plain place."""
    for rule in rules(n):
        if rule["target"] == "door":
            return any(i.startswith("door_knob") or i == "lever_handle" for i in rule["item_ids"])
    return False


def door_elements(n, band_):
    door = "door_bare" if _door_lacks_its_knob(n) else class_of("door")
    return [inst(door, "door", 240, 320, tint={"color": band_["door"], "amount": 0.35})]


def top_elements():
    """Slots, zoom pieces, top buttons and the reward offer: the top of every room's stack."""
    return [inst("inv_slot", "inv1", 140, 705), inst("inv_slot", "inv2", 240, 705), inst("inv_slot", "inv3", 340, 705),
            inst("zoom_backdrop", "black_mc"), inst("zoom_back", "back_mc"), inst("top_buttons", "clip1"),
            inst(class_of("reward_offer"), "reward_mc")]
