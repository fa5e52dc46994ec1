"""Places: every band of ten rooms is one place, with its own walls, floor,
ceiling, light and furniture, so a player knows from a glance which band a
room is in.

    PLACES[b]        the place of band b (rooms 10 b + 1 .. 10 b + 10)
    place(n)         the place of room n
    drawing(n, ...)  room n's wall, floor, ceiling, door frame and steps

A place is data: its palette, the treatment of its back wall (`wall`), its
floor (`floor`), its ceiling (`ceiling`), where the back wall meets the floor
(`floor_y`, which moves from room to room: below the door's sill it takes
steps up to the door), how much of each side wall shows (`corners`), its
light (`light`: day, dusk, night, lamp) and its furniture set (`pieces`), the
pieces that belong there; `carpet` is the colour of a fitted carpet there. A record's [room] may override any of wall, floor,
ceiling, floor_y, corners and light.
"""

from artkit import cast_shadows, rect, shade, text, vgrad

from places import light, surfaces
from places.view import TOP, BOTTOM, View, W

PLACES = [
    {"name": "attic", "wall": "#e0cfb2", "low": "#c9b08a", "floor": "#a57a50", "trim": "#7a5232",
     "ceiling": "#b99a72", "beam": "#6e4a2c", "door": "#7a4e2d", "accent": "#e0a84a", "carpet": "#7a4a44",
     "walls": "timber", "floors": "boards", "ceilings": "rafters", "floor_y": 486, "corners": (40, 58),
     "light": "day", "pieces": ("dormer", "skylight", "beam_post", "suitcase_stack", "dress_form", "rocking_chair",
                                "bare_bulb", "attic_window", "shelf", "coat_hooks")},
    {"name": "study", "wall": "#3f6b5a", "low": "#6a4428", "floor": "#94623a", "trim": "#4f3220",
     "ceiling": "#ebe3cf", "beam": "#c8bca0", "door": "#4f3a2a", "accent": "#d8c06a",
     "walls": "wainscot", "floors": "herringbone", "ceilings": "cornice", "floor_y": 480, "corners": (30, 30),
     "light": "dusk", "pieces": ("arched_window", "globe", "armchair", "bookcase", "desk", "desk_lamp",
                                 "painting")},
    {"name": "nursery", "wall": "#f3d9d2", "low": "#cfe0ee", "floor": "#b9c9df", "trim": "#f7f0e6",
     "ceiling": "#fbf4ef", "beam": "#f2a0a6", "door": "#8d6e8f", "accent": "#f2a0a6",
     "walls": "stars", "floors": "carpet_tiles", "ceilings": "bunting", "floor_y": 500, "corners": (52, 30),
     "light": "day", "pieces": ("crib", "star_mobile", "window", "curtains", "rocking_horse")},
    {"name": "office", "wall": "#c8cdc6", "low": "#8d9890", "floor": "#6f7a88", "trim": "#4d5660",
     "ceiling": "#e9ebe6", "beam": "#b8bcb6", "door": "#4a6a8a", "accent": "#f0b43c",
     "walls": "two_tone", "floors": "carpet_tiles", "ceilings": "grid", "floor_y": 476, "corners": (22, 50),
     "light": "day", "pieces": ("blinds_window", "filing_cabinet", "water_cooler", "wall_chart", "desk")},
    {"name": "greenhouse", "wall": "#cfe6d8", "low": "#a0583a", "floor": "#9a9484", "trim": "#e8ece4",
     "ceiling": "#dff0f4", "beam": "#f4f6f0", "door": "#3f6b4a", "accent": "#f4e27a",
     "walls": "glazed", "floors": "stone", "ceilings": "glass", "floor_y": 470, "corners": (56, 56),
     "light": "day", "pieces": ("potting_bench", "palm", "hanging_basket", "watering_can")},
    {"name": "library", "wall": "#6e2f2a", "low": "#5a3722", "floor": "#5a3a26", "trim": "#3a2416",
     "ceiling": "#4a3020", "beam": "#2e1c10", "door": "#6b2f2a", "accent": "#e8c070",
     "walls": "panels", "floors": "boards", "ceilings": "coffers", "floor_y": 492, "corners": (34, 34),
     "light": "lamp", "pieces": ("bookcase", "library_ladder", "arched_window", "armchair", "reading_lamp")},
    {"name": "observatory", "wall": "#2e3864", "low": "#232a4c", "floor": "#3a3f58", "trim": "#b8944a",
     "ceiling": "#1c2244", "beam": "#b8944a", "door": "#8a93b8", "accent": "#ffd36a",
     "walls": "stars", "floors": "checked", "ceilings": "dome", "floor_y": 524, "corners": (44, 44),
     "light": "night", "pieces": ("telescope", "star_chart", "dome_slit", "orrery")},
    {"name": "basement", "wall": "#8e8072", "low": "#6a6056", "floor": "#7a7670", "trim": "#4a423a",
     "ceiling": "#5a5046", "beam": "#3e342a", "door": "#5a4632", "accent": "#c9a56a",
     "walls": "bricks", "floors": "concrete", "ceilings": "joists", "floor_y": 546, "corners": (26, 40),
     "light": "lamp", "pieces": ("high_window", "pipes", "boiler", "jar_shelf", "bare_bulb", "crate_stack")},
    {"name": "kitchen", "wall": "#f1e6c6", "low": "#f6f4ee", "floor": "#b8463a", "trim": "#6a8a6a",
     "ceiling": "#fbf7ea", "beam": "#e0d6bc", "door": "#3f4f5f", "accent": "#e9d28a",
     "walls": "splashback", "floors": "checked", "ceilings": "plain", "floor_y": 494, "corners": (36, 26),
     "light": "day", "pieces": ("wall_cupboards", "stove", "pan_rail", "window", "curtains")},
    {"name": "laboratory", "wall": "#e4ecec", "low": "#cfdcdc", "floor": "#9aa8aa", "trim": "#3a8a7a",
     "ceiling": "#d8e2e2", "beam": "#a8b6b8", "door": "#b8a06a", "accent": "#7fe0d0",
     "walls": "lab_tiles", "floors": "tiles", "ceilings": "duct", "floor_y": 506, "corners": (48, 24),
     "light": "night", "pieces": ("lab_bench", "fume_hood", "wall_chart", "high_window")},
]

LOOK_KEYS = ("wall", "floor", "ceiling", "floor_y", "corners", "light")


def place(n):
    """The place of room n's band of ten."""
    return PLACES[(n - 1) // 10]


def look(n, overrides=None):
    """Room n's look: its place's walls, floor, ceiling, light and geometry,
    with the record's [room] overrides."""
    p = place(n)
    out = {"wall": p["walls"], "floor": p["floors"], "ceiling": p["ceilings"], "floor_y": p["floor_y"],
           "corners": tuple(p["corners"]), "light": p["light"]}
    for k, v in (overrides or {}).items():
        if k not in LOOK_KEYS:
            raise SystemExit("make_rooms: s%d: [room] has no %r (it takes %s)" % (n, k, ", ".join(LOOK_KEYS)))
        out[k] = tuple(v) if k == "corners" else v
    if not 470 <= out["floor_y"] <= 560:
        raise SystemExit("make_rooms: s%d: [room] floor_y = %r: the floor meets the wall between 470 (the door's "
                         "sill) and 560" % (n, out["floor_y"]))
    left, right = out["corners"]
    if not (0 <= left <= 90 and 0 <= right <= 90):
        raise SystemExit("make_rooms: s%d: [room] corners = %r: each side wall shows 0 to 90 px" % (n, out["corners"]))
    if out["light"] not in light.KINDS:
        raise SystemExit("make_rooms: s%d: [room] light = %r (one of %s)" % (n, out["light"], ", ".join(light.KINDS)))
    return out


_CURRENT = {}


def current_view():
    """The view of the room being drawn: pieces that lie on the floor (a rug)
    follow its perspective."""
    if "view" not in _CURRENT:
        _CURRENT["view"] = view_of(look(1))
    return _CURRENT["view"]


def view_of(lk):
    left, right = lk["corners"]
    return View(left, W - right, surfaces.ceiling_line(lk["ceiling"]), lk["floor_y"])


# The door's frame on the back wall: the door (160 x 300 about (240, 320))
# stands on its sill at y 478.
FRAME = (148, 158, 184, 320)


def door_frame(p, wall):
    x, y, w, h = FRAME
    return [rect(x - 3, y - 3, w + 6, h + 3, "#00000022", r=9),
            rect(x, y, w, h, vgrad(shade(p["trim"], 1.15), shade(p["trim"], 0.85), y, y + h), r=8,
                 line=shade(p["trim"], 0.5), lw=2),
            rect(x + 8, y + 8, w - 16, h - 8, shade(wall, 0.45))]


def drawing(n, overrides=None, door_frame_prims=None, lights=()):
    """Room n's architecture, bottom to top: top bar, ceiling, walls, floor,
    shading, door frame, steps; then what goes over the room's furniture (the
    title, the inventory shelf), the view it was drawn in and the room's look.

    `door_frame_prims` replaces the plain door's frame (a puzzle door's);
    `lights` are the room's windows and lamps (light.source), which set how
    the walls are lit."""
    p = place(n)
    lk = look(n, overrides)
    v = view_of(lk)
    sky = light.sky_of(lk["light"], lights)
    # The furniture drawn after this follows the room: rugs its perspective,
    # shadows its light.
    _CURRENT["view"] = v
    cast_shadows(sky.shadow_side)
    prims = [rect(0, 0, W, TOP, vgrad("#2a2d3a", "#1c1e28", 0, TOP))]
    prims += surfaces.architecture(p, lk, v, sky)
    prims += light.shading(p, v, sky, lights)
    prims += door_frame_prims if door_frame_prims is not None else door_frame(p, p["wall"])
    prims += surfaces.steps(p, v)
    top = [text("Room %d" % n, 150, 14, 180, 36, 22, "#f3e6cc", True),
           rect(0, BOTTOM, W, 90, vgrad("#3a3026", "#2a221a", BOTTOM, 750)),
           rect(0, 750, W, 50, "#101014")]
    return prims, top, v, lk


def plain_room(n):
    """A room not built yet: its place's architecture and a few of its pieces,
    so every band already shows where it is. (primitives, door tint colour)"""
    import furniture
    from places import dressing
    overrides, entries = dressing.layout(n)
    lights = light.sources(entries)
    body, top, v, lk = drawing(n, overrides, lights=lights)
    for e in entries:
        body += furniture.FURNITURE[e["kind"]](**{k: x for k, x in e.items() if k != "kind"})
    body += light.glow(place(n), v, light.sky_of(lk["light"], lights), lights)
    cast_shadows(1)
    return body + top, place(n)["door"]

from places import pieces  # noqa: E402,F401  (registers the places' furniture)
