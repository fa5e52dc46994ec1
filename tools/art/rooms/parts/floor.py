"""On the floor: a doormat whose corner lifts on what lies under it."""

from artkit import draw, ellipse, inst, key, layer, line, path, rect, shade, symbol, text, vgrad
import fixtures
from parts import REQUIRED, part, placed, still
import timing


def _mat_top(w, h, coir, border, word):
    """The mat's upper face, hinged on its back edge at (0, 0), lying towards +y."""
    d = "M %g 0 L %g 0 L %g %g L %g %g Z" % (-w / 2 + 12, w / 2 - 12, w / 2, h, -w / 2, h)
    face = path(d, vgrad(shade(coir, 1.1), shade(coir, 0.88), 0, h), line=shade(coir, 0.5), lw=2)
    trim = path("M %g 5 L %g 5 L %g %g L %g %g Z" % (-w / 2 + 20, w / 2 - 20, w / 2 - 9, h - 6, -w / 2 + 9, h - 6),
                None, line=border, lw=3)
    out = [face, trim]
    if word:
        word_text = text(word, -w / 2, 8, w, h - 14, 15, shade(border, 0.8), True)
        word_text["decor"] = True  # a mat's greeting, not a clue
        out.append(word_text)
    return out


def _mat_under(w, h, coir, border):
    """The mat's underside, seen once it folds back: the same coir, a shade
    darker and rougher, with the border's binding round its edge, so it
    still reads as the mat."""
    under = shade(coir, 0.88)
    d = "M %g 0 L %g 0 L %g %g L %g %g Z" % (-w / 2 + 12, w / 2 - 12, w / 2, h, -w / 2, h)
    face = path(d, vgrad(shade(under, 0.92), shade(under, 1.06), 0, h), line=shade(coir, 0.5), lw=2)
    # The binding's edge, then tufts of bristle in rows across the weave.
    binding = path(d, None, line=shade(border, 0.9), lw=5)
    tufts = []
    for row, fy in enumerate((0.3, 0.55, 0.8)):
        y = h * fy
        half = w / 2 - 12 + 12 * fy - 14
        x = -half + (row % 2) * 7
        while x < half:
            tufts.append("M %g %g L %g %g" % (x, y - 2, x + 3, y + 2))
            x += 14
    return [face, binding, path(" ".join(tufts), None, line=shade(under, 0.62), lw=1.6)]


@part("doormat", **{"class": REQUIRED, "prize": REQUIRED, "size": [210, 50], "key_at": None, "prize_scale": 0.8,
                    "coir": "#b8864a", "border": "#7a3a2a", "word": "WELCOME"})
def doormat(room, e):
    """A doormat worked at room size, the class's own clip (a tap on m1 plays
    it). At rest the mat lies flat, the bow of `prize` peeking out from under
    its front corner (at `key_at`); over the class's movement the front edge
    lifts and folds back against the skirting, and `prize` lies on the floor."""
    n = room.namer(e)
    w, h = e["size"]
    run = timing.of(e["class"]).move()
    top = still(n("top"), _mat_top(w, h, e["coir"], e["border"], e["word"]))
    under = still(n("under"), _mat_under(w, h, e["coir"], e["border"]))
    kx, ky = e["key_at"] or [w * 0.3, h + 4]
    peek = [ellipse(kx, ky, 10, 8, vgrad("#ffe680", "#c08a20", ky - 8, ky + 8), line="#6a4a10", lw=1.5),
            ellipse(kx, ky, 4, 3, "#6a4a2a"), rect(kx - 3, ky - 12, 6, 6, "#c08a20", line="#6a4a10", lw=1)]
    prize = room.pickup(e["prize"], kx - 24, h * 0.5, e["prize_scale"], -14)
    glints = draw([fixtures.sparkle(kx + 18, ky - 4, 8), fixtures.sparkle(kx - 16, ky + 4, 5)])
    # The peeking bow is part of what takes the tap: a tap on it lifts the mat too.
    hit = symbol(n("m1"), 1, [layer("art", key(1, [inst(n("top")), draw(peek), glints]))], actions={1: "stop"})
    shade_ = draw([ellipse(0, h * 0.55, w / 2 + 4, h * 0.5, "#00000020")])
    at = {"x": 0, "y": 0}
    # The front edge rises to upright over the first third, then folds back.
    upright, fold = run.at(1 / 3), run.at(0.5)
    sym = symbol(n("mat"), run.end, [
        layer("floor", key(1, [shade_]), key(fold, [])),
        layer("key", key(1, []), key(fold, [prize])),
        layer("mat", key(1, [inst(n("m1"), "m1", **at)]),
              key(run.start, [inst(n("top"), None, **at)], motion=True),
              key(upright, [inst(n("top"), None, scaleY=0.06, **at)]),
              key(fold, [inst(n("under"), None, scaleY=-0.06, **at)], motion=True),
              key(run.end, [inst(n("under"), None, scaleY=-0.5, **at)]))],
        cls=e["class"])
    return [top, under, hit, sym], placed(n("mat"), e)
