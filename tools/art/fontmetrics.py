"""How wide a line of text is set in one of the game's own faces (assets/fonts).

The generators size plates and notes to their words with this: it reads each
face's advance widths straight from the font file (its cmap and hmtx tables),
so it needs nothing beyond Python. Kerning is left out; callers keep a few
pixels of margin.

    width("wrong one? restart", 14, bold=True)      # the interface's bold face
    width("0 1 2 3", 22, font="Humor Sans")         # a face a text names by family
"""

import os
import struct

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
FONTS = os.path.join(ROOT, "assets", "fonts")

# family (as a text's `font` names it) -> file; None is the interface's face.
FACES = {
    (None, False): "DejaVuSans.ttf",
    (None, True): "DejaVuSans-Bold.ttf",
    ("Humor Sans", False): "Humor-Sans.ttf",
    ("Quattrocento", False): "Quattrocento-Regular.otf",
}
_cache = {}


class Face:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        n = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(n):
            tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag.decode("latin-1")] = (off, length)
        self.upem = struct.unpack(">H", data[tables["head"][0] + 18:tables["head"][0] + 20])[0]
        hhea = tables["hhea"][0]
        metrics = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        hmtx = tables["hmtx"][0]
        self.advances = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0] for i in range(metrics)]
        self.glyphs = self._cmap(data, tables["cmap"][0])

    @staticmethod
    def _cmap(data, base):
        """Code point -> glyph, from the table's Unicode format 4 subtable."""
        count = struct.unpack(">H", data[base + 2:base + 4])[0]
        for i in range(count):
            platform, encoding, off = struct.unpack(">HHI", data[base + 4 + 8 * i:base + 12 + 8 * i])
            sub = base + off
            if struct.unpack(">H", data[sub:sub + 2])[0] != 4 or (platform, encoding) not in ((3, 1), (0, 3), (0, 4)):
                continue
            segs = struct.unpack(">H", data[sub + 6:sub + 8])[0] // 2
            ends = struct.unpack(">%dH" % segs, data[sub + 14:sub + 14 + 2 * segs])
            p = sub + 16 + 2 * segs
            starts = struct.unpack(">%dH" % segs, data[p:p + 2 * segs])
            deltas = struct.unpack(">%dh" % segs, data[p + 2 * segs:p + 4 * segs])
            ro_at = p + 4 * segs
            offsets = struct.unpack(">%dH" % segs, data[ro_at:ro_at + 2 * segs])
            out = {}
            for s in range(segs):
                for c in range(starts[s], ends[s] + 1):
                    if c == 0xFFFF:
                        continue
                    if offsets[s] == 0:
                        g = (c + deltas[s]) & 0xFFFF
                    else:
                        at = ro_at + 2 * s + offsets[s] + 2 * (c - starts[s])
                        g = struct.unpack(">H", data[at:at + 2])[0]
                        g = (g + deltas[s]) & 0xFFFF if g else 0
                    out[c] = g
            return out
        raise SystemExit("fontmetrics: no Unicode character map in a font of assets/fonts")

    def advance(self, ch):
        g = self.glyphs.get(ord(ch), 0)
        return self.advances[min(g, len(self.advances) - 1)]


def face(font=None, bold=False):
    k = (font, bold and font is None)
    if k not in FACES:
        raise SystemExit("fontmetrics: no face %r%s among the game's fonts (%s)"
                         % (font, " bold" if bold else "", ", ".join(sorted(str(f) for f, _ in FACES if f))))
    if k not in _cache:
        _cache[k] = Face(os.path.join(FONTS, FACES[k]))
    return _cache[k]


def width(s, size, bold=False, font=None):
    """The width in px of `s` set at `size` px, on one line."""
    f = face(font, bold)
    return sum(f.advance(c) for c in s) * size / f.upem
