"""The catalogue: every item's drawing and turn, and the shared parts the drawings tint."""

from .cards import card_part, coin, gem, gem_part, key_card
from .door import door_knob, key_ring_pair, lever_handle, wind_up_key
from .hand_tools import crank, gear, hammer, handwheel, oil_can, pliers, remote, screwdriver, wrench
from .keys import cap_part, kKeyTurn, modern_key, skeleton_key, tassel_part, with_ring, with_tag, with_tassel
from .observatory import compass, magnifier, planet, spyglass, star_chart
from .paper import book, book_part, envelope, inkwell, note, photo, scroll
from .picture import BRASS, BRONZE, COPPER, GOLD, IRON, SILVER, fitted
from .power import battery_9v, battery_aa, blade_fuse, bulb, bulb_part, button_cell, glass_fuse, plug
from .toys_garden import (
    apple, beach_ball, candle, carrot, flower_pot, pocket_watch, rubber_duck, seed_packet, teddy, toy_block, trowel,
    tulip, tulip_part, watering_can)


def make_parts():
    parts = {"tassel": tassel_part(), "card": card_part(), "bulb": bulb_part(), "tulip": tulip_part(), "book": book_part()}
    for kind in ("round", "square", "hex", "drop"):
        parts["cap_" + kind] = cap_part(kind)
    for cut in ("brilliant", "step", "round", "crystal"):
        parts[cut] = gem_part(cut)
    return parts


def ringed(base, bow, bit, tag=None):
    k = with_ring(skeleton_key(base, bow, bit=bit))
    return with_tag(k, "#f3e6cc", tag) if tag else k


# Item number -> (drawing, turn in degrees). Door keys come in families, one per run
# of rooms, told apart by metal, bow, bit and small parts; the other items are what
# their fixture takes (a battery for the remote, a coin for the slot, a bulb...).
def catalogue():
    sk = skeleton_key
    c = {
        # The attic and the study: antique keys and what a desk or a clock takes.
        1: (screwdriver("#d84a3a"), 45),
        2: (sk(GOLD, "ring", r=17, shaft=50), kKeyTurn),
        3: (ringed(IRON, "ring", (1, 0.4, 1)), kKeyTurn),
        4: (coin("#e8b83a", "star"), 0),
        5: (sk(IRON, "square", shaft=52, bit=(1, 0.6, 0.3, 1)), kKeyTurn),
        6: (ringed(COPPER, "oval", (0.5, 1, 0.5)), kKeyTurn),
        7: (sk(BRASS, "trefoil", bit=(1, 0.4, 1)), kKeyTurn),
        8: (battery_9v(), 12),
        9: (sk("#e0b850", "oval", bit=(1, 1, 0.4)), kKeyTurn),
        10: (sk(BRONZE, "diamond", bit=(0.5, 1, 0.5)), kKeyTurn),
        11: (gear(BRASS, 10, 5), 0),
        12: (sk(BRASS, "quatrefoil", bit=(1, 0.5, 0.8, 1)), kKeyTurn),
        13: (sk("#b8864a", "cross", bit=(1, 0.3, 1)), kKeyTurn),
        14: (sk(GOLD, "scallop", bit=(0.6, 1, 0.6, 1)), kKeyTurn),
        15: (sk(BRASS, "square", bit=(1, 1, 0.5)), kKeyTurn),
        16: (gem("step", "#2fb060"), 0),
        17: (gem("round", "#4a82f4"), 0),
        18: (gem("brilliant", "#e03040"), 0),
        19: (sk(SILVER, "trefoil", bit=(0.4, 1, 1)), kKeyTurn),
        20: (sk(COPPER, "ring", bit=(1, 0.3, 0.7, 1)), kKeyTurn),
        21: (crank(), -20),
        22: (glass_fuse(), -35),
        23: (lever_handle(BRASS), 0),
        24: (bulb("#ffffff"), 0),
        25: (with_tassel(sk(GOLD, "scallop", shaft=44), "#d03a3a"), kKeyTurn),
        26: (with_tassel(sk(GOLD, "scallop", shaft=44, bit=(0.5, 1, 1)), "#2f9a5a"), kKeyTurn),
        27: (with_tassel(sk(GOLD, "scallop", shaft=44, bit=(1, 1, 0.4)), "#7a4ac0"), kKeyTurn),
        28: (battery_aa(), -35),
        29: (with_tag(sk(SILVER, "oval"), "#c07048", "A", "#ffffff"), kKeyTurn),
        32: (pocket_watch(), 0),
        33: (with_tag(sk(BRASS, "ring", bit=(1, 0.5, 0.5, 1)), "#f3e6cc", "B"), kKeyTurn),
        # The nursery: toys, heart keys, and the first house keys.
        30: (wind_up_key(GOLD), 20),
        31: (door_knob(BRASS, "#f4f0e8"), 0),
        34: (bulb("#f6d860", lit=True), 0),
        35: (with_ring(sk("#7ab8f0", "ring", r=18, shaft=28, thick=11, bit=(1, 0, 1), bit_h=14, collars=0),
                       "#f29ab0"), 35),
        36: (key_ring_pair(), 0),
        37: (rubber_duck(), 0),
        38: (sk("#f29ab0", "heart", r=16, shaft=40), kKeyTurn),
        39: (sk("#7fd4b8", "heart", r=16, shaft=40, bit=(0.5, 1, 0.5)), kKeyTurn),
        40: (sk("#b8a0e8", "heart", r=16, shaft=40, bit=(1, 1, 0.4)), kKeyTurn),
        41: (toy_block("#e0483a", "A"), 0),
        42: (coin(COPPER, None, "1"), 0),
        43: (coin(SILVER, None, "5"), 0),
        45: (teddy(), 0),
        47: (beach_ball(), 0),
        # The workshop: tools, fuses and a remote.
        50: (hammer(), -25),
        53: (wrench(), -40),
        55: (pliers(), 25),
        57: (blade_fuse("#3a7ad8", "15"), 10),
        59: (remote(), -18),
        61: (oil_can(), 0),
        62: (screwdriver("#f2c84a", "cross"), 45),
        63: (door_knob("#9aa6b2", "#d0d8e0"), 0),
        64: (with_tag(sk("#9aa8b6", "diamond"), "#f2c84a", "C"), kKeyTurn),
        65: (plug(), -15),
        # The greenhouse: leaf keys and garden things.
        68: (gear("#aab6c2", 8, 4), 0),
        69: (gear(COPPER, 12, 6), 0),
        71: (candle(), 0),
        74: (watering_can("#4fa06b"), 0),
        76: (seed_packet(), -8),
        78: (trowel(), -40),
        80: (tulip("#e0483a"), 0),
        81: (tulip("#f6d23a"), 0),
        83: (flower_pot(), 0),
        84: (sk(IRON, "ring", bit=(1, 0.5, 1, 0.5), rust=True), kKeyTurn),
        85: (apple(), 0),
        86: (carrot(), 35),
        87: (door_knob("#8a7a5a", "#4fa06b"), 0),
        88: (handwheel("#d04a3a"), 0),
        89: (sk(IRON, "oval", shaft=44, bit=(1, 0.5, 1), double_bit=True, bit_h=11), kKeyTurn),
        90: (sk(BRONZE, "oval", shaft=44, bit=(0.5, 1, 0.5), double_bit=True, bit_h=11), kKeyTurn),
        # The library: books, paper and ornate keys.
        91: (book("#c03040", "star"), 0),
        92: (sk("#c8a040", "scallop", shaft=54, collars=3, bit=(1, 0.3, 1, 0.5, 1)), kKeyTurn),
        93: (ringed("#5a5f6a", "ring", (1, 1, 0.4), "D"), kKeyTurn),
        94: (sk(BRONZE, "quatrefoil", shaft=54, collars=3, bit=(0.5, 1, 0.3, 1, 1)), kKeyTurn),
        95: (inkwell(), 0),
        96: (sk(SILVER, "cross", shaft=54, collars=3, bit=(1, 0.5, 1, 0.3, 1)), kKeyTurn),
        97: (book("#3a5ab0", "circle"), 0),
        98: (sk("#5a5f6a", "trefoil", shaft=54, collars=3, bit=(1, 1, 0.5, 1, 0.3)), kKeyTurn),
        99: (scroll(), -20),
        100: (envelope(), -8),
        101: (sk(BRASS, "disc", r=16, mark="I"), kKeyTurn),
        102: (sk(SILVER, "disc", r=16, mark="II", bit=(0.5, 1, 1)), kKeyTurn),
        103: (magnifier(), 0),
        105: (photo(), -8),
        107: (note(), 6),
        # The observatory: lenses, charts, star keys and crystals.
        110: (spyglass(), -30),
        113: (star_chart(), 0),
        115: (planet(), 0),
        117: (compass(), 0),
        118: (sk("#b8c8e0", "moon", r=16), kKeyTurn),
        119: (button_cell(), 0),
        123: (gem("crystal", "#f0a030"), 0),
        124: (gem("crystal", "#a060e0"), 0),
        125: (gem("crystal", "#40c8e0"), 0),
    }
    caps = ["round", "square", "hex", "drop"]
    colours = ["#d84a3a", "#f08a2a", "#f2c84a", "#4fb06b", "#2fa8a0", "#3d7fd9", "#8a5ad0", "#f07aa8", "#8a5a3a", "#3a3e4a"]
    marks = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"]
    teeth = [(0.2, 0.9, 0.4, 1, 0.7), (1, 0.3, 0.8, 0.2, 0.9), (0.5, 1, 0.2, 0.7, 1)]
    for i, n in enumerate((44, 46, 48, 49, 51, 52, 54, 56, 58, 60)):
        c[n] = (modern_key(caps[i % 4], colours[i], marks[i], "#3a2a10" if colours[i] == "#f2c84a" else "#ffffff",
                           BRASS if i % 3 == 2 else "#c9d1da", teeth[i % 3]), kKeyTurn)
    leaf = [("leaf", "#6fa58e"), ("flower", BRONZE), ("leaf", COPPER), ("quatrefoil", "#9ab04a"), ("flower", "#5aa8a0"),
            ("leaf", "#d8b040"), ("trefoil", "#6fa58e"), ("flower", COPPER), ("leaf", "#8a6a3a")]
    bits = [(1, 0.4, 1), (0.5, 1, 0.5), (1, 1, 0.4), (0.4, 1, 1), (1, 0.5, 1, 0.5)]
    for i, n in enumerate((66, 67, 70, 72, 73, 75, 77, 79, 82)):
        c[n] = (sk(leaf[i][1], leaf[i][0], bit=bits[i % 5]), kKeyTurn)
    cards = [("#3d7fd9", "A", None), ("#d84a3a", "B", "star"), ("#4fb06b", "C", None), ("#8a5ad0", "D", "diamond"),
             ("#f08a2a", "E", None), ("#2fa8a0", "F", "heart"), ("#3a3e4a", "G", None), ("#c8a040", "H", "triangle")]
    for i, n in enumerate((104, 106, 108, 109, 111, 112, 114, 116)):
        c[n] = (key_card(*cards[i]), 0)
    stars = [(SILVER, "#3a6ae0"), (GOLD, "#e03040"), ("#a8c0e0", "#2fb060"), ("#e8e0d0", "#a060e0"), ("#9aa8b6", "#40c8e0")]
    for i, n in enumerate((120, 121, 122, 126, 127)):
        c[n] = (sk(stars[i][0], "star", r=16, jewel=stars[i][1], bit=bits[i]), kKeyTurn)
    return c


def make_pictures():
    return {n: fitted(pic, rot) for n, (pic, rot) in sorted(catalogue().items())}
