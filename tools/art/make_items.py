#!/usr/bin/env python3
"""Writes the 127 item pictures and everything that shows them.

    python3 tools/art/make_items.py     # rewrites assets/library/items.json

Symbols written (assets/library/items.json):
  item_N       (N = 1..127) the picture of item N, centred on its origin and
               about 64 x 64 with its soft shadow; one frame, stopped.
  item_ob_N    the object a pick-up clip shows in its room: a room's pick-up
               clip for item N (Symbol8_246 for item 1, ...) places it as its
               child `ob`. Item N turned a little as if put down, over an
               unpainted 60 x 60 pad so the tap target stays above 44 px
               (a room may scale it down to 0.75 and keep that).
  inv_slot     the inventory slot: frames 1..127 show item N (instance "pic"
               on layer "item"), frame 128, labelled "end", is the empty face.
  tweenMc      the drag proxy: frame N shows item N enlarged, lifted by a
               wider shadow, as it follows the finger.
  items_sheet  all 127 pictures on a grid with their numbers (instances i1..i127),
               480 x 800, for the contact sheet docs/items.png.
  item_art_N, item_part_*   pieces of the above (the drawing without its shadow,
               greyscale parts that the pictures tint); not for rooms.

A picture is built in its own units from a few drawing families (keys, modern
keys, key cards, coins, gems, batteries, tools...), then turned and scaled so
its larger side is kFit px; outlines stay 2 px whatever the scale. Items of one
family differ by tint, size and small parts (bows, bits, tags, marks).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artkit import write  # noqa: E402
from items.catalogue import make_parts, make_pictures  # noqa: E402
from items.picture import PARTS, union_extent  # noqa: E402
from items.symbols import drag_symbol, item_symbols, sheet_symbol, slot_symbol  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def main():
    PARTS.update(make_parts())
    pictures = make_pictures()
    assert sorted(pictures) == list(range(1, 128)), "every item from 1 to 127 needs a picture"
    for n, pic in pictures.items():
        x0, y0, x1, y1 = union_extent(pic.items)
        assert max(x1 - x0, y1 - y0) <= 64.5 and max(abs(x0), abs(x1), abs(y0), abs(y1)) <= 33, \
            "item %d is %.1f x %.1f: it must sit within the slot's 64 x 64 well" % (n, x1 - x0, y1 - y0)
    symbols = item_symbols(pictures) + [slot_symbol(), drag_symbol(), sheet_symbol()]
    write(os.path.join(ROOT, "assets", "library", "items.json"), {"symbols": symbols})


if __name__ == "__main__":
    main()
