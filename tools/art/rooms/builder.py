"""Builds a room's level file from its record.

A record (records/sNNN/room.toml, format in records/README.md) names the room's
furniture, boards, pick-ups, hit areas and clues; this module turns it into
the elements and symbols of assets/levels/sN.json, bottom to top:

    the room's drawing (shell + furniture + wall clues), the props and boards
    at the back wall, the door (its leaf swings open over the wall beside
    it), then what stands out on the floor: props, pick-ups and boards; then
    the slots, the zoom pieces, the top buttons and the reward offer.

Boards are built by a fixture builder chosen by the record's `kind`: one of
the opening kinds of fixtures.py, or a room's own builder registered in
BUILDERS (rooms with a fixture of their own, like room 1's strapped chest).
"""

import artkit
from artkit import draw, inst, key, layer, symbol
import clues
import doors
import fixtures
import furniture
import gametables
import locks
import records as room_records
import shell
import timing

# Room-specific board builders: name -> function(room, entry) -> (symbols, element).
BUILDERS = {}


def builder(name):
    def register(fn):
        BUILDERS[name] = fn
        return fn
    return register


class Room:
    """What a record's pieces share while one room is built."""

    def __init__(self, n, record):
        self.n, self.record = n, record
        self.band = shell.band(n)
        self.symbols = []

    def name(self, *parts):
        return "s%d_%s" % (self.n, "_".join(parts))

    def namer(self, entry):
        """Names for the parts of one record entry's clip: part -> "sN_<entry>_<part>"."""
        return lambda part: self.name(entry["name"], part)

    def pickup(self, item, x=0, y=0, scale=0.5, rotation=0, **kw):
        """The pick-up of item `item`; tapped, it goes to the inventory."""
        place = {}
        if scale != 1:
            place = {"scaleX": scale, "scaleY": scale}
        if rotation:
            place["rotation"] = rotation
        place.update(kw)
        return inst(gametables.pickup_class(item), None, x, y, **place)

    def thing(self, entry, where):
        """One element a board or the room holds: a pick-up, a placed class, a clue."""
        x, y = entry.get("at", [0, 0])
        if "pickup" in entry:
            return [self.pickup(entry["pickup"], x, y, entry.get("scale", 0.5), entry.get("rotation", 0))]
        if "class" in entry:
            s = entry.get("scale", 1)
            return [inst(entry["symbol"] if "symbol" in entry else entry["class"], entry.get("name"), x, y,
                         **({"scaleX": s, "scaleY": s} if s != 1 else {}))]
        if "clue" in entry:
            return [draw(clue_prims(entry, x, y))]
        if "board" in entry:
            syms, el = build_board(self, entry["board"], where + "_" + entry["board"]["name"])
            self.symbols += syms
            return [el]
        raise SystemExit("make_rooms: s%d: %s: a thing needs pickup, class, clue or board: %r" % (self.n, where, entry))


# Clue drawings by record name: name -> function(entry, x, y) -> primitives.
CLUES = {}


def clue(name):
    def register(fn):
        CLUES[name] = fn
        return fn
    return register


def clue_prims(entry, x, y):
    fn = CLUES.get(entry["clue"])
    if fn is None:
        raise SystemExit("make_rooms: unknown clue kind %r (one of %s)" % (entry["clue"], ", ".join(sorted(CLUES))))
    return fn(entry, x, y)


@clue("code_note")
def _code_note(entry, x, y):
    """A paper note with the lock's code, in the form its dials show."""
    return clues.code_note(x, y, entry["lock"], size=entry.get("size", 22), torn=entry.get("torn", False))


@clue("note")
def _note(entry, x, y):
    """A paper note with the record's own words (never a code: those come from the lock)."""
    return clues.note(x, y, entry["text"], size=entry.get("size", 22), torn=entry.get("torn", False))


@clue("keypad_order")
def _keypad_order(entry, x, y):
    """A note with a keypad's keys in the order they are pressed."""
    return clues.note(x, y, clues.digits_text(clues.keypad_code(entry["lock"])), size=entry.get("size", 22))


def _fit_scale(cls, w, h, margin=0.72):
    lw, lh, _, _ = locks.size_of(cls)
    return round(min(w * margin / lw, h * margin / lh), 3)


def styled_lock(entry, kind, name, w, h):
    """The board's lock drawn into its fixture (its `lock_style`, by default
    the kind's), its scale on the board and the symbol: (scale, symbol). The
    restart plate under it grows until its words read at 15 px zoomed."""
    lock = entry["lock"]
    style = locks.style_for(kind, lock, entry.get("lock_style"))
    sym = locks.styled(lock, name, style, entry.get("lock_tint"))
    s = entry.get("lock_scale") or _fit_scale(sym, w, h)
    k = entry.get("scale", 1)
    zoomed = s * locks.zoom_of(w * k, h * k) * k
    tip = max(1.0, 15 / (14 * zoomed))
    if tip > 1:
        sym = locks.styled(lock, name, style, entry.get("lock_tint"), tip)
    return s, sym


# A board's options of its opening kind, passed on as they stand in the record.
KIND_OPTIONS = ("pull", "inside", "rest")


def build_board(room, entry, where):
    """A board (or a clip inside one) from its record: (symbols, element)."""
    kind = entry["kind"]
    if kind in BUILDERS:
        return BUILDERS[kind](room, entry)
    name = room.name(where)
    w, h = entry.get("size", [140, 120])
    tint = entry.get("tint")
    opts = {k: entry[k] for k in KIND_OPTIONS if k in entry}
    contents = []
    for thing in entry.get("holds", []):
        contents += room.thing(thing, where)
    if "prize" in entry:
        ix, iy = fixtures.inside_point(kind, w, h, opts)
        contents.insert(0, room.pickup(entry["prize"], ix, iy, entry.get("prize_scale", 0.42),
                                       entry.get("prize_rotation", -12)))
    # Things drawn on the shut cover (a recess, a label), gone once it opens.
    front = []
    for thing in entry.get("front", []):
        front += room.thing(thing, where)
    x, y = entry.get("at", [0, 0])
    el_place = {}
    if "scale" in entry:
        el_place = {"scaleX": entry["scale"], "scaleY": entry["scale"]}
    lock = entry.get("lock")
    if lock:
        outcome = gametables.dial_lock(lock)["outcome"] if _is_dial(lock) else "solvedFrame"
        s, lock_sym = styled_lock(entry, kind, name + "_lock", w, h)
        lx, ly = entry.get("lock_at", [0, 0])
        if outcome == "openParent":
            # The lock stands on the shut cover; solved, it plays this clip on.
            syms = fixtures.opening_symbol(name, kind, w, h, tint, 2, entry.get("frames", 12), contents=contents,
                                           closed_extra=front + [inst(name + "_lock", None, lx, ly, scaleX=s, scaleY=s)],
                                           opts=opts)
            return [lock_sym] + syms, inst(name, entry["name"], x, y, **el_place)
        # The lock's own solved frame shows the fixture opening.
        reveal = fixtures.opening_symbol(name + "_open", kind, w, h, tint, 1, entry.get("frames", 12), contents=contents,
                                         opts=opts)
        still = fixtures.still_symbol(name + "_shut", kind, w, h, tint, opts=opts)
        inv = round(1 / s, 4)
        derived = locks.derive(lock, name + "_lock", 2,
                               [inst(name + "_open", None, -lx * inv, -ly * inv, scaleX=inv, scaleY=inv)],
                               base=lock_sym)
        shut = [inst(name + "_shut", None, -lx * inv, -ly * inv, scaleX=inv, scaleY=inv)]
        front_syms = []
        if front:
            # What is drawn on the shut cover (a note, a recess) shows until the lock opens it.
            front_syms.append(symbol(name + "_front", 1, [layer("art", key(1, front))], actions={1: "stop"}))
            shut.append(inst(name + "_front", None, -lx * inv, -ly * inv, scaleX=inv, scaleY=inv))
        derived["layers"].insert(0, {"name": "fixture", "keyframes": [
            {"frame": 1, "elements": shut},
            {"frame": 2, "elements": []}]})
        board = symbol(name, 1, [layer("pad", key(1, [draw([fixtures.pad(w, h)])])),
                                          layer("lock", key(1, [inst(name + "_lock", None, lx, ly,
                                                                                      scaleX=s, scaleY=s)]))],
                                actions={1: "stop"})
        return reveal + still + front_syms + [derived, board], inst(name, entry["name"], x, y, **el_place)
    cls = entry.get("class")
    if cls:
        # The fixture is the class's own clip: its cover opens over the class's
        # movement `moves` (its first by default), and rests where the class rests.
        tl = timing.of(cls)
        run = tl.move(entry.get("moves", "stage1"))
        syms = fixtures.opening_symbol(name, kind, w, h, tint, run.start, run.end, frames=tl.frames, contents=contents,
                                       cls=cls, labels=tl.labels() or None, closed_extra=front,
                                       handle=entry.get("handle"), opts=opts)
        return syms, inst(name, entry["name"], x, y, **el_place)
    if entry.get("opens"):
        # An art fixture a rule plays from frame 2, opening over `frames`.
        run = timing.art(entry.get("frames", 12)).move()
        syms = fixtures.opening_symbol(name, kind, w, h, tint, run.start, run.end, contents=contents, closed_extra=front,
                                       opts=opts)
        return syms, inst(name, entry["name"], x, y, **el_place)
    syms = fixtures.still_symbol(name, kind, w, h, tint, contents, opened=entry.get("open", False), opts=opts)
    return syms, inst(name, entry["name"], x, y, **el_place)


def _is_dial(cls):
    try:
        gametables.dial_lock(cls)
        return True
    except KeyError:
        return False


def build(n, record):
    room = Room(n, record)
    door = record.get("door")
    pieces = record.get("furniture", [])
    lights = shell.light_sources(pieces)
    scene, over, view, look = shell.room_drawing(n, record.get("room", {}), lights=lights,
                                                 door_frame=doors.frame_prims(room.band) if door else None)
    for piece in pieces:
        scene += _furniture(n, piece)
    scene += shell.light_over(n, view, look, lights) + over
    # Clues come after the room's light: a wash of dusk or night over words
    # would dim them, and nothing may be drawn over a text a player reads.
    for c in record.get("clue", []):
        x, y = c["at"]
        scene += clue_prims(c, x, y)
    # What stands at the back wall (a picture, a cabinet on its hooks, a
    # bookcase on the wall's foot) lies under the door, whose leaf swings
    # open into the room over the wall beside it; what stands out on the
    # floor in front comes over the door.
    wall, front = [], []
    # Props: decoration that answers a tap with a wiggle and "nothing here".
    for i, prop in enumerate(record.get("prop", []), 1):
        name = room.name("prop%d" % i)
        prims = _furniture(n, prop)
        room.symbols.append(symbol(name, 1, [layer("art", key(1, [draw(prims)]))], cls="inert_prop"))
        tint = shell.prop_tint(look)
        el = inst(name, prop.get("name"), **({"tint": tint} if tint else {}))
        (wall if at_wall(_lowest(prims), look["floor_y"]) else front).append(el)
    for p in record.get("pickup", []):
        opts = {k: v for k, v in p.items() if k not in ("item", "at")}
        x, y = p["at"]
        opts.setdefault("scale", 1)
        front.append(room.pickup(p["item"], x, y, **opts))
    for b in record.get("board", []):
        syms, el = build_board(room, b, b["name"])
        room.symbols += syms
        (wall if b.get("at", [0, 0])[1] < look["floor_y"] else front).append(el)
    if door:
        syms, door_el = doors.build_door(room, door)
        room.symbols += syms
        door_els = [door_el]
    else:
        door_els = shell.door_elements(n, room.band)
    elements = [draw(scene)] + wall + door_els + front
    elements += shell.top_elements()
    artkit.cast_shadows(1)
    return {"layer": "room", "symbols": room.symbols, "elements": elements}


# A thing whose lowest point is this near the floor line stands on the wall's foot.
WALL_FOOT = 12


def at_wall(lowest, floor_y):
    """Whether a drawing whose lowest point is `lowest` stands at the back
    wall (hung on it or on its foot), not out on the floor in front."""
    return lowest is not None and lowest <= floor_y + WALL_FOOT


def _lowest(prims):
    """The lowest y a drawing reaches, from its rectangles, ellipses, polygons
    and lines (a piece's paths are its details, drawn over those), or None."""
    ys = []
    for p in prims:
        t = p.get("type")
        if t == "rect":
            ys.append(p["y"] + p["h"])
        elif t == "ellipse":
            ys.append(p["cy"] + p["ry"])
        elif t in ("polygon", "line"):
            ys += p["points"][1::2]
    return max(ys) if ys else None


def _furniture(n, piece):
    opts = {k: v for k, v in piece.items() if k not in ("kind", "name")}
    fn = furniture.FURNITURE.get(piece["kind"])
    if fn is None:
        raise SystemExit("make_rooms: s%d: unknown furniture %r" % (n, piece["kind"]))
    try:
        return fn(**opts)
    except TypeError as e:
        raise SystemExit("make_rooms: s%d: furniture %r: %s" % (n, piece["kind"], e))


def records():
    """(room number, resolved record) for every room folder, in room order."""
    return room_records.all_records()
