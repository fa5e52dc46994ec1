#!/usr/bin/env python3
"""Writes the art of the arrangement puzzles, assets/library/arrangements.json:
the tile-swap pictures and the sum grid, the token rings, square, line, tour
and light path, the three sliding boards, the dials, the pointer and the
turntables.

    python3 tools/art/make_arrangements.py

Every puzzle is built from shared parts (a token disc, a socket, a dial face,
a lamp) placed with instance tints, so a room can define its own symbol for
the same class and re-tint or re-number it. Tokens carry a large dark number
on a pale face that the tint multiplies, so the ink stays dark whatever the
colour; colour is never the only mark (numbers, shapes and ticks are).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import write  # noqa: E402
from arrangements.graphs import line_puzzle, ring_puzzle, square_puzzle, tour_puzzle  # noqa: E402
from arrangements.light_path import light_path  # noqa: E402
from arrangements.parts import SYMBOLS, fix, parts  # noqa: E402
from arrangements.pictures import house_picture, sunset_picture  # noqa: E402
from arrangements.rotation import key_dial, pointer, step_dials, three_dials, turntables  # noqa: E402
from arrangements.sliding import sliding  # noqa: E402
from arrangements.tiles import home_marker, picture_puzzle, sum_puzzle  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "library", "arrangements.json")


def main():
    # The order here is the order of the symbols in the file: parts first, so
    # every puzzle after them can place them.
    parts()
    home_marker()
    picture_puzzle("Symbol134copy_1387", sunset_picture, "#6a4a7a")
    picture_puzzle("Symbol29_2027", house_picture, "#3a5a4a")
    sum_puzzle()
    ring_puzzle()
    square_puzzle()
    line_puzzle()
    tour_puzzle()
    light_path()
    sliding()
    key_dial()
    step_dials()
    three_dials()
    pointer()
    turntables()
    write(OUT, {"symbols": [fix(s) for s in SYMBOLS]})
    print("wrote", OUT, len(SYMBOLS), "symbols")


if __name__ == "__main__":
    main()
