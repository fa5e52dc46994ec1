"""The catalogue: parts a record places by `kind`, each drawn from named
parameters (size, colour, what it holds, how it opens).

    @part("coin_box", tint="#b8443a", emblem="star")
    def coin_box(room, e): ...

A part is a function (room, entry) -> (symbols, element). The keyword
arguments of @part are its parameters and their defaults; the entry it gets
has them filled in, and a record that sets a parameter the part lacks is
stopped with the nearest names. Every part also takes `name` (the clip's
instance name in the level), `kind` and `at`; a part that shows a class takes
`class`, and its movements follow that class's timeline (timing.py), never
frame numbers of its own.

The modules: containers (chests, cabinets, drawers), mechanisms (coin box,
roller shutter, gem machine), toys (bird cage, puppet theatre, clockwork
bird), lights (candle niche, lantern), screens (TV, remote), floor (doormat),
shadows (ceiling fan), keypads (keypads with pictures on their keys) and
cards (clue drawings and wall furniture).
"""

import difflib

from builder import BUILDERS

COMMON = ("name", "kind", "at")
CATALOGUE = {}


def part(kind, **params):
    """Register a part of the catalogue under `kind`, with its parameters and defaults."""
    def register(fn):
        allowed = set(COMMON) | set(params)

        def build(room, entry):
            unknown = sorted(set(entry) - allowed)
            if unknown:
                near = difflib.get_close_matches(unknown[0], sorted(allowed), n=3, cutoff=0.5)
                raise SystemExit("make_rooms: s%d: %s %r: no parameter %r (the part takes: %s)%s"
                                 % (room.n, kind, entry.get("name"), unknown[0], ", ".join(sorted(allowed)),
                                    "; nearest: " + ", ".join(near) if near else ""))
            full = dict(params)
            full.update(entry)
            missing = [k for k, v in full.items() if v is REQUIRED]
            if missing:
                raise SystemExit("make_rooms: s%d: %s %r needs %s" % (room.n, kind, entry.get("name"), ", ".join(missing)))
            return fn(room, full)
        build.__doc__ = fn.__doc__
        CATALOGUE[kind] = (fn, params)
        BUILDERS[kind] = build
        return fn
    return register


def still(name, prims):
    """A one-frame symbol of primitives: a piece a part's keyframes move."""
    from artkit import draw, key, layer, symbol
    return symbol(name, 1, [layer("art", key(1, [draw(prims)]))], actions={1: "stop"})


def placed(name, entry, x=None, y=None, **kw):
    """The part's element in the level: its symbol at the entry's `at`, scaled by its `scale`."""
    from artkit import inst
    ex, ey = entry.get("at", [0, 0])
    s = entry.get("scale", 1)
    if s != 1:
        kw.update(scaleX=s, scaleY=s)
    return inst(name, entry["name"], ex if x is None else x, ey if y is None else y, **kw)


class _Required:
    def __repr__(self):
        return "required"


REQUIRED = _Required()

from parts import cards, containers, floor, keypads, lights, mechanisms, screens, shadows, toys  # noqa: E402,F401
from parts import nursery_a  # noqa: E402,F401
from parts import nursery_b  # noqa: E402,F401
from parts import office_b  # noqa: E402,F401
from parts import office_a  # noqa: E402,F401
from parts import greenhouse_a  # noqa: E402,F401
from parts import greenhouse_b  # noqa: E402,F401
from parts import library_b  # noqa: E402,F401
from parts import library_a  # noqa: E402,F401
from parts import library_c  # noqa: E402,F401
