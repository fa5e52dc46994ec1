"""The game's own tables, read from the data files the game itself reads at
start (assets/tables/*.json): the generators, the room kit and the puzzle
solver take their rows here instead of restating them.

    import tables
    tables.pickup_class(12)                 # "Symbol173copy6_586"
    tables.item("gear")["item"]             # 11
    tables.class_of("puppet_theatre")       # the symbol name the library draws
    tables.dial_lock("Tween28_1032")["targets"]   # [3, 4, 5, 1]

Every row that names a class also carries its readable `id`; items have ids of
their own. Enum values keep the game's spellings, so a row reads as the table
it came from:
  gate      none, seen_c1, seen_c2, board1, board2, board3, board4, boards1and2
  outcome   openParent, solvedFrame, solvedFrameClue1, clueBehindTap, ownOpening
  look      glow, progressMarks, ownAnimation, frame2WithM1, frame2, stepForward
  wrong     cannotOccur, clearGlow, keysToFrame1, keysAndM1ToFrame1, passBack
  success   solvedFrame, playToFrame36, openParent, lightsOnly
  action    PlayFrom2, Switch2, PlayOn (item-use rule effects)
  effect    None, SeenC1, SeenC2, SwitchParent, Unlock, StartAncestor3, Rewind,
            BackToFrame2, TapTransparent, Listen (frame scripts)
Stages of animations and tap clips are {"name", "from", "unlock", "stop"}.
Lists are 1-based in the game; here entry k - 1 belongs to number k.
"""

import difflib
import json
import os

DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "tables"))
FILES = ("items", "rules", "locks", "scenes", "puzzles", "classes")

_tables = None
_ids = None      # class id -> (section, row)
_by_sym = None   # class symbol -> id


def _t():
    global _tables
    if _tables is None:
        merged = {}
        for name in FILES:
            path = os.path.join(DIR, name + ".json")
            try:
                with open(path) as f:
                    data = json.load(f)
            except (OSError, ValueError) as e:
                raise SystemExit("tables: cannot read %s: %s" % (path, e))
            for key, value in data.items():
                if key == "about":
                    continue
                if key in merged:
                    raise SystemExit("tables: section %r stands in two files (%s)" % (key, path))
                merged[key] = value
        _tables = merged
    return _tables


def _class_rows():
    """Every row that names a class with a readable id, as (section, row)."""
    for section, value in _t().items():
        if section == "items":
            continue
        if isinstance(value, list):
            for row in value:
                if isinstance(row, dict) and "id" in row and "class" in row:
                    yield section, row
        elif isinstance(value, dict):
            if "id" in value and "class" in value:
                yield section, value
            else:
                for sub in value.values():
                    if isinstance(sub, dict) and "id" in sub and "class" in sub:
                        yield section, sub


def _index():
    global _ids, _by_sym
    if _ids is None:
        ids, by_sym = {}, {}
        for section, row in _class_rows():
            if row["id"] in ids:
                raise SystemExit("tables: class id %r stands in %s and %s" % (row["id"], ids[row["id"]][0], section))
            ids[row["id"]] = (section, row)
            by_sym[row["class"]] = row["id"]
        for row in _t()["items"]:
            by_sym.setdefault(row["class"], row["id"])
        _ids, _by_sym = ids, by_sym
    return _ids, _by_sym


def nearest(word, candidates, n=3):
    """The few candidates closest to `word`, for an error message."""
    return difflib.get_close_matches(word, list(candidates), n=n, cutoff=0.4)


def _unknown(kind, word, candidates):
    near = nearest(word, candidates)
    hint = "; nearest: %s" % ", ".join(near) if near else ""
    return KeyError("no %s %r in assets/tables%s" % (kind, word, hint))


def _by_class(section, cls):
    for row in _t()[section]:
        if row["class"] == cls:
            return dict(row)
    raise KeyError("%s: no row for class %r in %s" % (section, cls, DIR))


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


def item_ids():
    return [row["id"] for row in _t()["items"]]


def item(item_id):
    """The item row of a readable id: {"item" (its number), "id", "class", "level"}."""
    for row in _t()["items"]:
        if row["id"] == item_id:
            return dict(row)
    raise _unknown("item", item_id, item_ids())


def item_id(n):
    """The readable id of item n."""
    if not 1 <= n <= len(_t()["items"]):
        raise KeyError("no item %r: items are 1..%d" % (n, len(_t()["items"])))
    return _t()["items"][n - 1]["id"]


def rules(room):
    """The item-use rules of room `room`, in the order they are tried: dicts of
    "items" (item numbers; any of them fires it), "item_ids" (the same by id),
    "target" (the drop target's path from the game clip, "" for anywhere),
    "when" (None, or {"clip", "frame" | "label"}), "effects" ([{"clip", "action"}])
    and, for convenience, "item" (the first of "items"), "effect" (the first of
    "effects") and "precondition" (the same as "when")."""
    out = []
    for row in _t()["rules"]:
        if row["level"] == room:
            r = dict(row)
            r["item_ids"] = list(row["items"])
            r["items"] = [item(i)["item"] for i in row["items"]]
            r["item"] = r["items"][0]
            r["effect"] = row["effects"][0]
            r["precondition"] = row["when"]
            out.append(r)
    return out


# ---- Classes by id -------------------------------------------------------------------

def class_ids():
    """Every readable class id the tables give (items not among them)."""
    return sorted(_index()[0])


def class_of(class_id):
    """The symbol name of the class with readable id `class_id`."""
    ids = _index()[0]
    if class_id not in ids:
        raise _unknown("class", class_id, ids)
    return ids[class_id][1]["class"]


def class_row(class_id):
    """(section, row) of the class with readable id `class_id`."""
    ids = _index()[0]
    if class_id not in ids:
        raise _unknown("class", class_id, ids)
    section, row = ids[class_id]
    return section, dict(row)


def id_of(cls):
    """The readable id of the class (or pick-up class) `cls`."""
    by_sym = _index()[1]
    if cls not in by_sym:
        raise _unknown("class symbol", cls, by_sym)
    return by_sym[cls]


def classes():
    """Every class the tables name, by symbol name."""
    return sorted(_index()[1])


def stages(cls):
    """The stages of an animation or tap clip (by symbol name or id), in order."""
    sym = class_of(cls) if cls in _index()[0] else cls
    for section in ("animations", "tapClips"):
        for row in _t()[section]:
            if row["class"] == sym:
                return [dict(s) for s in row["stages"]]
    raise KeyError("class %r has no stages (it is not an animation or a tap clip)" % cls)


def stage(cls, name):
    """One stage of a staged class by its name ("stage1", ...): {"name", "from", "unlock", "stop"}."""
    all_stages = stages(cls)
    for s in all_stages:
        if s["name"] == name:
            return s
    raise _unknown("stage of %s" % cls, name, [s["name"] for s in all_stages])


# ---- Locks ---------------------------------------------------------------------------

def dial_locks():
    """Every dial-lock row: {"id", "class", "targets" (one per dial b1..bN), "gate", "outcome"}."""
    return [dict(r) for r in _t()["dialLocks"]]


def dial_lock(cls):
    return _by_class("dialLocks", cls)


def counting_dial():
    """{"id", "class", "dial", "target", "gate"} of the counting dial."""
    return dict(_t()["countingDial"])


def pad_locks():
    """[{"id", "class", "cluePads"}]: the pad lock opens its parent, the clue pads set seen_c1."""
    return [dict(r) for r in _t()["padLocks"]]


def keypads():
    """Every keypad row: {"id", "class", "keys", "sequence", "gate", "look", "wrong", "success", "flag"}."""
    return [dict(r) for r in _t()["keypads"]]


def keypad(cls):
    return _by_class("keypads", cls)


# ---- Scene clips ---------------------------------------------------------------------

def animations():
    """Staged animations: {"id", "class", "stages" ([{name, from, unlock, stop}]), "atEnd", "waits"}."""
    return [dict(r) for r in _t()["animations"]]


def nested_animations():
    """{"id", "class", "last", "besides"}: they play from frame 1 when shown and stop at "last"."""
    return [dict(r) for r in _t()["nestedAnimations"]]


def plain_clips():
    """{"id", "class", "stops", "effects" ([frame, effect] each)}."""
    return [dict(r) for r in _t()["plainClips"]]


def tap_clips():
    """{"id", "class", "on" (Self, M1, EachB), "does", "stops", "stages", "effects", "listenAt"}."""
    return [dict(r) for r in _t()["tapClips"]]


def tap_clip(cls):
    return _by_class("tapClips", cls)


def direction_path():
    """{"id", "class", "next"}: next[spot - 1][button - 1] is the spot a button leads to (0: blocked)."""
    return dict(_t()["directionPath"])


# ---- Puzzles -------------------------------------------------------------------------

def tile_swaps():
    return [dict(r) for r in _t()["tileSwaps"]]


def token_graphs():
    """{"id", "class", "kind", "tokens", "neighbours" (of slot s at s - 1), "goals", "success", "stopFrame"}."""
    return [dict(r) for r in _t()["tokenGraphs"]]


def slidings():
    return [dict(r) for r in _t()["slidings"]]


def rotations():
    return [dict(r) for r in _t()["rotations"]]


def cyclic_shift(cls):
    """{"id", "class", "kind", "piece", "button", "zone", "pieces", "buttons", "zones", "cycles" (per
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
