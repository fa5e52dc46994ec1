"""The game's own tables, as `latchkey-run --dump-tables` writes them into
tools/art/tables.json: the generators and the puzzle solver read their rows
here instead of restating them, and tools/check_generated.sh fails when the
committed file differs from a fresh dump of the C++ tables.

    import tables
    tables.pickup_class(12)        # "Symbol173copy6_586"
    tables.dial_lock("Tween28_1032")["targets"]   # [3, 4, 5, 1]

Enum values keep their C++ spellings, so a row reads as the table it came from:
  gate      none, seen_c1, seen_c2, board1, board2, board3, board4, boards1and2
  outcome   openParent, solvedFrame, solvedFrameClue1, clueBehindTap, ownOpening
  look      glow, progressMarks, ownAnimation, frame2WithM1, frame2, stepForward
  wrong     cannotOccur, clearGlow, keysToFrame1, keysAndM1ToFrame1, passBack
  success   solvedFrame, playToFrame36, openParent, lightsOnly
  action    PlayFrom2, Switch2, PlayOn (item-use rule effects)
  effect    None, SeenC1, SeenC2, SwitchParent, Unlock, StartAncestor3, Rewind,
            BackToFrame2, TapTransparent, Listen (frame scripts)
Lists are 1-based in the game; here entry k - 1 belongs to number k.
"""

import json
import os

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tables.json")

_tables = None


def _t():
    global _tables
    if _tables is None:
        with open(PATH) as f:
            _tables = json.load(f)
    return _tables


def _by_class(section, cls):
    for row in _t()[section]:
        if row["class"] == cls:
            return dict(row)
    raise KeyError("%s: no row for class %r in %s" % (section, cls, PATH))


# ---- Items and rules ---------------------------------------------------------------

def pickup_classes():
    """The 127 pick-up class names, in item order (item n at index n - 1)."""
    return [row["class"] for row in _t()["items"]]


def pickup_class(n):
    """The pick-up class of item n (1..127)."""
    if not 1 <= n <= len(_t()["items"]):
        raise KeyError("no item %r: items are 1..%d" % (n, len(_t()["items"])))
    return _t()["items"][n - 1]["class"]


def item_level(n):
    """The level whose rule uses item n."""
    return _t()["items"][n - 1]["level"]


def rules(room):
    """The item-use rules of room `room`, in the order they are tried: dicts of
    "items" (any of them fires it), "target" (the drop target's path from the
    game clip, "" for anywhere), "when" (None, or {"clip", "frame" | "label"}),
    "effects" ([{"clip", "action"}]) and, for convenience, "item" (the first of
    "items"), "effect" (the first of "effects") and "precondition" (the same as "when")."""
    out = []
    for row in _t()["rules"]:
        if row["level"] == room:
            r = dict(row)
            r["item"] = row["items"][0]
            r["effect"] = row["effects"][0]
            r["precondition"] = row["when"]
            out.append(r)
    return out


# ---- Contracts -----------------------------------------------------------------------

def contract(cls):
    """What class `cls` expects of its symbol: "children" ([{"name", "kind"}]),
    "minFrames", "labels", and "sets" (the flags it raises, e.g. "seen_c1")."""
    return dict(_t()["contracts"][cls])


def classes():
    """Every class the game binds, by name."""
    return sorted(_t()["contracts"])


# ---- Locks ---------------------------------------------------------------------------

def dial_locks():
    """Every dial-lock row: {"class", "targets" (one per dial b1..bN), "gate", "outcome"}."""
    return [dict(r) for r in _t()["dialLocks"]]


def dial_lock(cls):
    return _by_class("dialLocks", cls)


def counting_dial():
    """{"class", "dial", "target", "gate"} of the counting dial."""
    return dict(_t()["countingDial"])


def pad_locks():
    """[{"class", "cluePads"}]: the pad lock opens its parent, the clue pads set seen_c1."""
    return [dict(r) for r in _t()["padLocks"]]


def keypads():
    """Every keypad row: {"class", "keys", "sequence", "gate", "look", "wrong", "success", "flag"}."""
    return [dict(r) for r in _t()["keypads"]]


def keypad(cls):
    return _by_class("keypads", cls)


# ---- Scene clips ---------------------------------------------------------------------

def animations():
    """Staged animations: {"class", "stages" ([from, unlock, stop] each), "atEnd", "waits"}."""
    return [dict(r) for r in _t()["animations"]]


def nested_animations():
    """{"class", "last", "besides"}: they play from frame 1 when shown and stop at "last"."""
    return [dict(r) for r in _t()["nestedAnimations"]]


def plain_clips():
    """{"class", "stops", "effects" ([frame, effect] each)}."""
    return [dict(r) for r in _t()["plainClips"]]


def tap_clips():
    """{"class", "on" (Self, M1, EachB), "does", "stops", "stages", "effects", "listenAt"}."""
    return [dict(r) for r in _t()["tapClips"]]


def tap_clip(cls):
    return _by_class("tapClips", cls)


def direction_path():
    """{"class", "next"}: next[spot - 1][button - 1] is the spot a button leads to (0: blocked)."""
    return dict(_t()["directionPath"])


# ---- Puzzles -------------------------------------------------------------------------

def tile_swaps():
    return [dict(r) for r in _t()["tileSwaps"]]


def token_graphs():
    """{"class", "kind", "tokens", "neighbours" (of slot s at s - 1), "goals", "success", "stopFrame"}."""
    return [dict(r) for r in _t()["tokenGraphs"]]


def slidings():
    return [dict(r) for r in _t()["slidings"]]


def rotations():
    return [dict(r) for r in _t()["rotations"]]


def cyclic_shift(cls):
    """{"class", "kind", "piece", "button", "zone", "pieces", "buttons", "zones", "cycles" (per
    button, closed: p1 ... pk, p1), "limit", "seconds", "turn", "shapeOverlap", "goals" ([piece, zone])}."""
    return _by_class("cyclicShifts", cls)


def cycles(cls):
    """The open cycles of a cyclic-shift puzzle, one per button: p1 ... pk (the closing p1 dropped)."""
    return [c[:-1] for c in cyclic_shift(cls)["cycles"]]


def special(name):
    """The layout of one special puzzle: "ballTrack" ({"class", "moves", "carried"}),
    "ringSort" ({"spokes", "turns"}), "linkedSliders" ({"links"}), "tileBoard"
    ({"targets"}), "pairSwap" ({"values", "halves"})."""
    return dict(_t()["special"][name])
