#!/usr/bin/env python3
"""Writes the built rooms from their records, and the pieces every room uses.

    python3 tools/art/make_rooms.py   # rewrites assets/library/rooms.json,
                                      # assets/levels/sN.json of every record and
                                      # the kit's catalogue page, tools/art/rooms/CATALOGUE.md

A built room is a short record, tools/art/rooms/records/sNNN/room.toml (the
format is in records/README.md), turned into its level file by the room kit
in tools/art/rooms/. Rooms without a record stay the plain rooms that
make_game.py writes.

Symbols in assets/library/rooms.json, for any room:
  the 127 pick-up clips, each named after its item's pick-up class (assets/
                 tables/items.json); the child `ob` is item_ob_N of the items art.
  zoom_backdrop  `black_mc`: frame 1 nothing, frame 2 the dark backdrop behind
                 a zoomed board (below the 64 px top bar).
  zoom_back      `back_mc`: frame 1 nothing, frame 2 the close control
                 `close_btn` (the class board_close, 60 x 60) at the top right.
  board_close    the close control (under its class's symbol name); its
                 `back_btn` closes the zoom.
  top_buttons    `clip1`: the top bar's back, restart and hint buttons, kept
                 above a zoomed board.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "rooms"))

from artkit import write  # noqa: E402
import builder  # noqa: E402
import catalogue  # noqa: E402
import parts  # noqa: E402,F401  (the catalogue registers its parts)
import shell  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def check_items_art():
    """The pick-ups show the items art's objects: it must be there first."""
    p = os.path.join(ROOT, "assets", "library", "items.json")
    try:
        with open(p) as f:
            names = {s["name"] for s in json.load(f)["symbols"]}
    except (OSError, ValueError, KeyError) as e:
        sys.exit("make_rooms: cannot read %s (%s); run tools/art/make_items.py first" % (p, e))
    missing = [n for n in range(1, 128) if "item_ob_%d" % n not in names]
    if missing:
        sys.exit("make_rooms: %s lacks item_ob_%d and %d more" % (p, missing[0], len(missing) - 1))


def main():
    check_items_art()
    shared = shell.pickup_symbols() + shell.zoom_symbols() + [shell.top_buttons_symbol()]
    write(os.path.join(ROOT, "assets", "library", "rooms.json"), {"symbols": shared})
    for n, record in builder.records():
        write(os.path.join(ROOT, "assets", "levels", "s%d.json" % n), builder.build(n, record))
    with open(os.path.join(HERE, "rooms", "CATALOGUE.md"), "w") as f:
        f.write(catalogue.page())


if __name__ == "__main__":
    main()
