"""Library fittings of the second set: the brass slot of a returns box, the
book stacks a keypad's presses are read from, the reading-room ledger of
tally strokes a dial lock is read from, and a desk whose dial lock opens a
hidden compartment on a jewel that, tapped, gives up the prize.""" 

from artkit import draw, ellipse, inst, key, layer, line, rect, shade, symbol, vgrad
import builder
from builder import clue
import clues
import timing
import fixtures
import locks
from parts import REQUIRED, part, placed

INK = clues.INK
BRASS = "#c9a24a"


@clue("returns_slot")
def returns_slot(entry, x, y):
    """A brass plate with a letter slot and a word engraved under it, as on a
    library's returns box: what the slot takes is posted through it."""
    word = entry.get("text", "RETURNS")
    size = max(14, entry.get("size", 16))
    w = max(96, clues.hand_width(word, size) + 30)
    h = size * 2.9
    x0, y0 = x - w / 2, y - h / 2
    out = [rect(x0 + 2, y0 + 3, w, h, "#00000040", r=5),
           rect(x0, y0, w, h, vgrad(shade(BRASS, 1.2), shade(BRASS, 0.8), y0, y0 + h), r=5,
                line=shade(BRASS, 0.45), lw=1.5)]
    sw, sh = w - 30, size * 0.7
    out += [rect(x - sw / 2, y0 + 8, sw, sh, "#1a120c", r=sh / 2, line=shade(BRASS, 0.4), lw=1.5),
            line([(x - sw / 2 + 4, y0 + 8 + sh - 1), (x + sw / 2 - 4, y0 + 8 + sh - 1)], shade(BRASS, 1.35), 1.2)]
    for sx in (x0 + 7, x0 + w - 7):
        out.append(ellipse(sx, y0 + h / 2, 2.6, 2.6, shade(BRASS, 0.6)))
    out.append(clues.engraved(word, x0, y0 + 8 + sh + 2, w, h - sh - 12, size, "#3a2a10"))
    return out


def _scaled(prims, k, x, y):
    """Primitives drawn about (x, y) at scale 1, brought to scale `k` about that point."""
    if k == 1:
        return prims
    out = []
    for p in prims:
        p = dict(p)
        t = p["type"]
        if t in ("rect", "text"):
            p["x"], p["y"] = x + (p["x"] - x) * k, y + (p["y"] - y) * k
            p["w"], p["h"] = p["w"] * k, p["h"] * k
            if "r" in p:
                p["r"] = p["r"] * k
            if t == "text":
                p["size"] = p["size"] * k
        elif t == "ellipse":
            p["cx"], p["cy"] = x + (p["cx"] - x) * k, y + (p["cy"] - y) * k
            p["rx"], p["ry"] = p["rx"] * k, p["ry"] * k
        elif t in ("line", "polygon"):
            pts = p["points"]
            p["points"] = [x + (v - x) * k if i % 2 == 0 else y + (v - y) * k for i, v in enumerate(pts)]
        else:
            raise SystemExit("make_rooms: a library clue cannot scale a %s" % t)
        if isinstance(p.get("stroke"), dict) and "width" in p["stroke"]:
            p["stroke"] = dict(p["stroke"], width=p["stroke"]["width"] * k)
        if isinstance(p.get("fill"), dict) and "linear" in p["fill"]:
            x0, y0, x1, y1 = p["fill"]["linear"]
            p["fill"] = dict(p["fill"], linear=[x + (x0 - x) * k, y + (y0 - y) * k, x + (x1 - x) * k, y + (y1 - y) * k])
        out.append(p)
    return out


def _stack_runs(seq):
    """The keys of a keypad's sequence as runs: [(key, presses), ...] in order."""
    runs = []
    for k in seq:
        if runs and runs[-1][0] == k:
            runs[-1][1] += 1
        else:
            runs.append([k, 1])
    return [tuple(r) for r in runs]


SPINES = ["#7a2a2a", "#2a4a6a", "#3a6a3a", "#8a6a2a", "#5a3a6a", "#6a4a2a", "#2a5a5a", "#8a3a4a"]


@clue("book_stacks")
def book_stacks(entry, x, y):
    """Piles of books on a shelf, one a key of the keypad in the order its
    keys are pressed: each pile's number is on a tag at its foot, and it is as
    many books high as that key is pressed."""
    runs = _stack_runs(clues.keypad_code(entry["lock"]))
    book = entry.get("book", 11)
    step = entry.get("step", 46)
    size = max(14, entry.get("size", 16))
    tallest = max(n for _, n in runs)
    w = step * len(runs) + 16
    x0 = x - w / 2
    base = y + tallest * book / 2
    out = [rect(x0, base, w, 8, vgrad("#7a5232", "#4a2e1a", base, base + 8), r=2, line="#2e1c10", lw=1)]
    for i, (k, n) in enumerate(runs):
        cx = x0 + 8 + step * (i + 0.5)
        for b in range(n):
            bw = step - 12 - (b * 7 % 5)
            by = base - (b + 1) * book
            col = SPINES[(k + b) % len(SPINES)]
            out.append(rect(cx - bw / 2 + (b * 3 % 4) - 1.5, by, bw, book - 1,
                            vgrad(shade(col, 1.2), shade(col, 0.8), by, by + book), r=1.5, line=shade(col, 0.5), lw=1))
            out.append(line([(cx - bw / 2 + 5, by + book / 2), (cx + bw / 2 - 5, by + book / 2)], "#e8c07088", 1))
        ty = base + 10
        out += [rect(cx - 15, ty, 30, size + 8, "#f4ecd8", r=3, line="#6a5a40", lw=1),
                clues.engraved(str(k), cx - 15, ty, 30, size + 8, size, INK)]
    return _scaled(out, entry.get("scale", 1), x, y)


@clue("tally_ledger")
def tally_ledger(entry, x, y):
    """A ruled ledger page with a box for each dial of a dial lock, in rows
    of `per_row` as the dials stand, the dial's number on top and its digit
    in tally strokes under it; a dial that stays at 0 has a slashed 0 written
    in its box instead, and a line at the foot says to leave those be."""
    form, values = clues.lock_code(entry["lock"])
    if form != "digits":
        raise SystemExit("make_rooms: tally_ledger needs a lock of digit dials, not %s" % entry["lock"])
    size = max(14, entry.get("size", 16))
    per = entry.get("per_row", len(values))
    rows = (len(values) + per - 1) // per
    col = entry.get("step", 40)
    cell = size * 3.6
    w = col * per + 24
    h = rows * cell + size * 1.6 + 18
    x0, y0 = x - w / 2, y - h / 2
    paper = entry.get("paper", "#f6efd8")
    out = [rect(x0 + 3, y0 + 4, w, h, "#00000040", r=3),
           rect(x0, y0, w, h, vgrad(paper, shade(paper, 0.9), y0, y0 + h), r=3, line=shade(paper, 0.5), lw=1.5)]
    for i, v in enumerate(values):
        r, c = divmod(i, per)
        cx = x0 + 12 + col * (c + 0.5)
        top = y0 + 8 + r * cell
        out.append(rect(cx - col / 2 + 2, top, col - 4, cell - 6, None, r=2, line="#8aa0c0", lw=1))
        out.append(line([(cx - col / 2 + 5, top + size + 6), (cx + col / 2 - 5, top + size + 6)], "#b04a4a", 1.2))
        out.append(clues.engraved(str(i + 1), cx - col / 2, top + 2, col, size + 4, size, "#5a4a3a"))
        mid = top + size + 8 + (cell - size - 14) / 2
        if v == 0:
            out += _slashed_zero(cx, mid, size + 4)
            continue
        gap = 7
        for k in range(v):
            sx = cx + (k - (v - 1) / 2) * gap
            out.append(line([(sx, mid - size * 0.6), (sx, mid + size * 0.6)], INK, 2.6))
    out.append(clues.hand(entry.get("foot", "0: leave it be"), x0, y0 + 8 + rows * cell, w, size * 1.5, size, INK))
    return _scaled(out, entry.get("scale", 1), x, y)


def _slashed_zero(cx, cy, size):
    """A written nought, slashed so that it reads as none at all."""
    rx, ry = size * 0.32, size * 0.5
    return [ellipse(cx, cy, rx, ry, None, line=INK, lw=2.4),
            line([(cx - rx - 2, cy + ry - 1), (cx + rx + 2, cy - ry + 1)], INK, 2.2)]


@part("jewel_desk", lock=REQUIRED, prize=REQUIRED, size=[140, 110], tint=None, body="drawers", lock_style=None,
      lock_tint=None, lock_scale=None, prize_scale=0.9, drop=0, scale=1, drum_marks=True)
def jewel_desk(room, e):
    """A piece of furniture (`body`, an opening kind standing shut) with a dial
    lock on its front whose own opening slides a shutter off a jewel in a
    compartment: tapped, the jewel gives way to the prize (the lock's "end").
    The lock's art up to the jewel is the class's; from "end" the prize lies
    where the jewel lay. `drop` draws it that far below its own point, where
    the board zooms about, so that grown it clears the close button.
    `drum_marks = false` leaves out the red pointers beside each digit drum:
    with the drums side by side, pointer met pointer and read as a link
    between two dials."""
    name = room.name(e["name"])
    w, h = e["size"]
    d = e["drop"]
    s, lock_sym = builder.styled_lock(e, e["body"], name + "_lock", w, h)
    extra = [] if e["drum_marks"] else _unmarked_drums(lock_sym, name)
    labels = {v: int(f) for f, v in lock_sym.get("labels", {}).items()}
    if "end" not in labels:
        raise SystemExit("make_rooms: s%d: jewel_desk needs a lock whose art ends on \"end\", not %s" % (room.n, e["lock"]))
    end = labels["end"]
    jewel = None
    for lay in lock_sym["layers"]:
        for k in lay["keyframes"]:
            if k["frame"] < end:
                for el in k["elements"]:
                    if el.get("name") == "m1":
                        jewel, inside = (el.get("x", 0), el.get("y", 0)), lay["name"]
    if jewel is None:
        raise SystemExit("make_rooms: s%d: jewel_desk: the lock %s shows no jewel (m1)" % (room.n, e["lock"]))
    keep = [lay["name"] for lay in lock_sym["layers"] if lay["name"] != inside]
    prize = room.pickup(e["prize"], jewel[0], jewel[1], round(e["prize_scale"], 3))
    derived = locks.derive(e["lock"], name + "_lock", end, [prize], base=lock_sym, keep=keep)
    body = fixtures.still_symbol(name + "_body", e["body"], w, h, e["tint"])
    board = symbol(name, 1, [layer("pad", key(1, [draw([rect(-w / 2, d - h / 2, w, h)])])),
                             layer("fixture", key(1, [inst(name + "_body", None, 0, d)])),
                             layer("lock", key(1, [inst(name + "_lock", None, 0, d, scaleX=s, scaleY=s)]))],
                   actions={1: "stop"})
    return body + extra + [derived, board], placed(name, e)


DRUM_MARK = "#e0464e"


def _unmarked_drums(lock_sym, name):
    """Copies of the lock's digit dial and of its drum without the drum's red
    pointers, and the lock `lock_sym` retargeted to them (in place): the
    dials, their digits and frames are the library's."""
    import copy
    lib = locks.library()
    dials = {el["symbol"] for lay in lock_sym["layers"] for k in lay["keyframes"] for el in k["elements"]
             if el.get("symbol") and el.get("name", "").startswith("b") and el["name"][1:].isdigit()}
    out, renamed = [], {}
    for dial in sorted(dials):
        dsym = copy.deepcopy(lib[dial])
        dsym["name"] = "%s_%s" % (name, dial)
        for lay in dsym["layers"]:
            for k in lay["keyframes"]:
                for el in k["elements"]:
                    face = el.get("symbol")
                    if face in lib and _drops_marks(lib[face]):
                        fsym = copy.deepcopy(lib[face])
                        fsym["name"] = "%s_%s" % (name, face)
                        for flay in fsym["layers"]:
                            for fk in flay["keyframes"]:
                                for fel in fk["elements"]:
                                    if "draw" in fel:
                                        fel["draw"] = [p for p in fel["draw"]
                                                       if not (p["type"] == "polygon" and p.get("fill") == DRUM_MARK)]
                        if not any(o["name"] == fsym["name"] for o in out):
                            out.append(fsym)
                        el["symbol"] = fsym["name"]
        out.append(dsym)
        renamed[dial] = dsym["name"]
    if not any(o["name"].endswith("lock_drum") for o in out):
        raise SystemExit("make_rooms: jewel_desk: drum_marks = false, but the lock's dials show no marked drum")
    for lay in lock_sym["layers"]:
        for k in lay["keyframes"]:
            for el in k["elements"]:
                if el.get("symbol") in renamed:
                    el["symbol"] = renamed[el["symbol"]]
    return out


def _drops_marks(sym):
    return any(p["type"] == "polygon" and p.get("fill") == DRUM_MARK
               for lay in sym["layers"] for k in lay["keyframes"] for el in k["elements"] for p in el.get("draw", []))


@part("tour_case", lock=REQUIRED, key=REQUIRED, prize=REQUIRED, size=[150, 130], tint=None, body="cabinet",
      puzzle_scale=None, ghost_at=[0, -8], ghost_scale=0.5, ghost_alpha=0.35, door_note=None, door_note_at=[0, 30],
      door_note_size=4, note=None, drop=0, scale=1, **{"class": REQUIRED})
def tour_case(room, e):
    """A case with a token tour on its glass (`lock`, a tour puzzle that
    switches its holder): solved, the case shows its second face, a drawer
    (`class`, an animation the item `key` starts, its m1) with the faint
    outline of that item on its front and the prize inside. `note` is a line
    in a hand on a card under the tour, saying what the tour asks. `drop`
    draws the case that far below its own point, where the board zooms about,
    so that grown it stands clear of the close button above it. `door_note`
    (lines) is a small tag in the hand on the shut drawer, at `door_note_at`,
    saying what its outline takes, so that the outline does not read as the
    thing itself."""
    name = room.name(e["name"])
    w, h = e["size"]
    tour = e["lock"]
    tw, th, tcx, tcy = locks.size_of(tour)
    s = e["puzzle_scale"] or round(min(w * 0.86 / tw, h * 0.8 / th), 3)
    shut = fixtures.still_symbol(name + "_shut", e["body"], w, h, e["tint"])
    d = e["drop"]
    tour_syms = _legible_copy(tour, name + "_tour", 19)
    face = [inst(name + "_shut", None, 0, d), inst(name + "_tour", "m1", -tcx * s, d - tcy * s, scaleX=s, scaleY=s)]
    extra = []
    if e["note"]:
        extra = [draw(clues.note(0, d + h / 2 - 10, e["note"], size=16))]
    cls = e["class"]
    tl = timing.of(cls)
    run = tl.move("stage1")
    gx, gy = e["ghost_at"]
    ghost = inst("item_ob_%d" % e["key"], None, gx, gy, scaleX=e["ghost_scale"], scaleY=e["ghost_scale"],
                 alpha=e["ghost_alpha"])
    on_door = [ghost]
    if e["door_note"]:
        nx, ny = e["door_note_at"]
        on_door.append(draw(builder.CLUES["tag"]({"lines": e["door_note"], "size": e["door_note_size"]}, nx, ny)))
    ix, iy = fixtures.inside_point(e["body"], w, h)
    drawer = fixtures.opening_symbol(name + "_drawer", e["body"], w, h, e["tint"], run.start, run.end, frames=tl.frames,
                                     contents=[room.pickup(e["prize"], ix, iy, 0.42, -12)], cls=cls,
                                     labels=tl.labels() or None, closed_extra=on_door)
    board = symbol(name, 2, [layer("pad", key(1, [draw([rect(-w / 2, d - h / 2, w, h)])])),
                             layer("face", key(1, face + extra), key(2, [inst(name + "_drawer", "m1", 0, d)]))],
                   actions={1: "stop", 2: "stop"})
    return shut + tour_syms + drawer + [board], placed(name, e)


def _legible_copy(sym_name, name, least):
    """A copy of a library symbol (and of the parts it places that carry
    words), named `name`, whose words are set at `least` px or more, their
    boxes widened about their centres to match: the same class, children and
    frames, for a case that shows it smaller than it was drawn."""
    import copy
    lib = locks.library()
    out = []

    def grow(src, new):
        s = copy.deepcopy(lib[src])
        s["name"] = new
        for lay in s["layers"]:
            for k in lay["keyframes"]:
                for el in k["elements"]:
                    if "draw" in el:
                        for p in el["draw"]:
                            if p["type"] == "text" and p["size"] < least and p["text"].isalpha():
                                f = least / p["size"]
                                cx, cy = p["x"] + p["w"] / 2, p["y"] + p["h"] / 2
                                p["w"], p["h"], p["size"] = p["w"] * f, p["h"] * f, least
                                p["x"], p["y"] = cx - p["w"] / 2, cy - p["h"] / 2
                    elif el.get("symbol") in lib and _has_small_words(lib[el["symbol"]], least):
                        el["symbol"] = grow(el["symbol"], new + "_" + el["symbol"])
                    elif el.get("symbol") in lib and _words_under_marks(lib[el["symbol"]]):
                        el["symbol"] = lifted(el["symbol"], new + "_" + el["symbol"])
        out.append(s)
        return new

    def lifted(src, new):
        # A piece whose marks (a visited tick) come over its words: the words
        # move to a layer of their own on top, so the marks lie under them.
        if any(o["name"] == new for o in out):
            return new
        s = copy.deepcopy(lib[src])
        s["name"] = new
        words = []
        for lay in s["layers"]:
            for k in lay["keyframes"]:
                for el in k["elements"]:
                    if "draw" in el:
                        texts = [p for p in el["draw"] if p["type"] == "text"]
                        if texts:
                            el["draw"] = [p for p in el["draw"] if p["type"] != "text"]
                            words.append((k["frame"], texts))
        s["layers"].append(layer("words", *[key(f, [draw(t)]) for f, t in words]))
        out.append(s)
        return new

    grow(sym_name, name)
    return out


def _words_under_marks(sym):
    """Whether a symbol's words lie in one layer, on one keyframe, with another
    layer drawn over them: the words can then go to a layer of their own on top."""
    holders = [(lay["name"], k["frame"]) for lay in sym["layers"] for k in lay["keyframes"]
               for el in k["elements"] if any(p["type"] == "text" for p in el.get("draw", []))]
    if len(holders) != 1:
        return False
    names = [lay["name"] for lay in sym["layers"]]
    return names.index(holders[0][0]) < len(names) - 1


def _has_small_words(sym, least):
    return any(p["type"] == "text" and p["size"] < least and p["text"].isalpha()
               for lay in sym["layers"] for k in lay["keyframes"] for el in k["elements"] for p in el.get("draw", []))
