#!/usr/bin/env python3
"""Packs the game's assets for the browser build.

    pack_assets.py ASSETS OUT

OUT/start/   what the first screen needs, packed into game.data: the document,
             the settings, the document's start-up libraries, the game's
             tables (tables/*.json, read at start), the fonts cut down to the
             glyphs the game draws (without kerning or ligature tables, so
             text sets as cairo sets it; advances and vertical metrics are kept
             as they are); an empty stand-in for each sound, so the
             game's check of its files passes before the sounds are in,
             and for each font that texts name by family (only rooms use
             them) the font with only its space, its name and metrics kept
OUT/start/library-pieces.json
             which library pieces each band of rooms needs (see below)
OUT/site/    what the page fetches later, by relative URL:
  library/band-N.json     the library symbols first drawn by a room of band N
                          (rooms 10N-9 to 10N), on any frame, followed
                          through the symbols they place, with the pictures
                          of the items those rooms hold; a band lists its
                          own piece and the earlier bands' it draws from.
                          Big pieces are cut in ~1, ~2, ... of a few dozen
                          kilobytes, so the page can hand the game one
                          between two frames without a hitch
  library/spare~K.json    the symbols no room draws (parts no room places
                          yet, the native showcase), fetched only if the
                          game ever asks for a symbol it has not got
  levels/band-N.json      the level files of rooms 10N-9 to 10N, {path: text},
                          fetched with their band's library pieces when the
                          level select or a room first needs them
  levels/*.json           each level file on its own, for a room that is
                          entered before its band is in
  sounds/...              the sounds, fetched after the first frame
  fonts/...               the fonts that texts name by family, cut down as
                          the start-up ones, fetched after the first frame
  fonts/LICENSE-*         the fonts' licences, shipped beside them
  walkthrough/            the walkthrough pages, when the native build has
                          made them

Every JSON file is written without its comments and spaces (the same data).
Files are found by folder and pattern, never by a fixed list, so what the
art kit adds to assets/ is packed without a change here.
"""
import json
import pathlib
import re
import shutil
import subprocess
import sys


def texts_in(node, out):
    if isinstance(node, dict):
        for k, v in node.items():
            if k == "text" and isinstance(v, str):
                out.update(v)
            else:
                texts_in(v, out)
    elif isinstance(node, list):
        for v in node:
            texts_in(v, out)


def strip_comments(text):
    # The asset files allow // comments outside strings, as the loader does.
    out, i, n, in_str = [], 0, len(text), False
    while i < n:
        c = text[i]
        if in_str:
            out.append(c)
            if c == "\\" and i + 1 < n:
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_str = False
        elif c == '"':
            in_str = True
            out.append(c)
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def compact(text):
    return json.dumps(json.loads(strip_comments(text)), separators=(",", ":"), ensure_ascii=False)


PIECE_BYTES = 96 * 1024


def dumps(data):
    return json.dumps(data, separators=(",", ":"), ensure_ascii=False)


def symbols_named(node, out):
    """Every symbol an element names ("symbol": NAME), anywhere in `node`."""
    if isinstance(node, dict):
        name = node.get("symbol")
        if isinstance(name, str):
            out.add(name)
        for v in node.values():
            symbols_named(v, out)
    elif isinstance(node, list):
        for v in node:
            symbols_named(v, out)


ITEM_PICTURE = "item_{}"


def item_framed(sym):
    """Whether frame N of `sym` shows item N's picture and nothing else (the
    inventory slot, the dragged item): what such a symbol draws in a room is
    the pictures of that room's items, not every item it could show."""
    keyframes = [k for layer in sym.get("layers", []) for k in layer.get("keyframes", [])]
    shown = 0
    for k in keyframes:
        named = set()
        symbols_named(k.get("elements", []), named)
        if named and named != {ITEM_PICTURE.format(k.get("frame"))}:
            return False
        shown += bool(named)
    return shown > 1


class Library:
    """The symbols of the library files the game reads later, what each
    names, and which draw an item by its frame."""

    def __init__(self, files):
        self.symbols, self.order, self.named, self.by_item = {}, [], {}, set()
        for rel, text in files:
            for sym in json.loads(strip_comments(text)).get("symbols", []):
                name = sym.get("name")
                if not isinstance(name, str) or name in self.symbols:
                    continue  # the loader keeps the first definition; so does this
                self.symbols[name] = sym
                self.order.append(name)
                named = set()
                symbols_named(sym, named)
                self.named[name] = named
                if item_framed(sym):
                    self.by_item.add(name)

    def reach(self, roots, items_of):
        """Every symbol of this library `roots` draw, through the symbols
        they place; an item-framed symbol brings the pictures of the items
        `items_of(reached)` says the room can hold."""
        seen, todo = set(), list(roots)
        while todo:
            name = todo.pop()
            if name in seen or name not in self.symbols:
                continue
            seen.add(name)
            if name not in self.by_item:
                todo.extend(self.named[name])
        if seen & self.by_item:
            # A room with an inventory also drags its items: the game shows
            # the dragged item with the other item-framed symbol (tweenMc),
            # by name, so it comes with every room that holds items.
            seen |= self.by_item
            more = {ITEM_PICTURE.format(n) for n in items_of(seen)} - seen
            if more:
                seen |= self.reach(more, lambda _: ())
        return seen


def load_items(assets):
    """Item number -> (its pick-up class, the level whose rule uses it)."""
    path = assets / "tables" / "items.json"
    if not path.exists():
        return {}
    rows = json.loads(strip_comments(path.read_text())).get("items", [])
    return {r["item"]: (r.get("class"), r.get("level")) for r in rows
            if isinstance(r, dict) and isinstance(r.get("item"), int)}


def split_symbols(stem, names, lib):
    """library/band-1 -> library/band-1.json, or ~1, ~2, ... of about equal
    size when the symbols come to more than PIECE_BYTES: so the page can hand
    the game one piece between two frames without a hitch."""
    sizes = [len(dumps(lib.symbols[n])) for n in names]
    count = -(-sum(sizes) // PIECE_BYTES)
    if count <= 1:
        return {f"{stem}.json": dumps({"symbols": [lib.symbols[n] for n in names]})}
    target = sum(sizes) / count
    pieces, current, size = [], [], 0
    for name, n in zip(names, sizes):
        if current and size + n / 2 > target and len(pieces) < count - 1:
            pieces.append(current)
            current, size = [], 0
        current.append(name)
        size += n
    pieces.append(current)
    return {f"{stem}~{i}.json": dumps({"symbols": [lib.symbols[n] for n in piece]})
            for i, piece in enumerate(pieces, 1)}


def library_by_band(lib, band_levels, items):
    """Cuts the library into pieces by band of rooms.

    band_levels: band -> the level files of its rooms (parsed). A symbol
    goes in the piece of the first band whose rooms draw it; each band lists
    the pieces it needs, its own and earlier bands'. Symbols no room draws
    (art kit parts no room places yet, the showcase) go in a spare piece no
    band lists, which the page fetches only if the game ever asks for a
    symbol it has not got.

    Returns ({piece path: text}, {"bands": {band: [pieces]}, "spare": [...]})."""
    needs = {}
    for band, levels in sorted(band_levels.items()):
        roots = set()
        for level in levels:
            named = set()
            symbols_named(level, named)
            roots |= named - {s.get("name") for s in level.get("symbols", []) if isinstance(s, dict)}

        def items_of(reached, band=band):
            return [n for n, (cls, level) in items.items()
                    if cls in reached or (isinstance(level, int) and band_of(f"s{level}.json") == band)]
        needs[band] = lib.reach(roots, items_of)

    home = {}
    for band in sorted(needs):
        for name in needs[band]:
            home.setdefault(name, band)
    files, manifest = {}, {"bands": {}, "spare": []}
    piece_of = {}
    for band in sorted(needs):
        names = [n for n in lib.order if home.get(n) == band]
        if names:
            made = split_symbols(f"library/band-{band}", names, lib)
            files.update(made)
            piece_of[band] = sorted(made, key=piece_order)
    for band in sorted(needs):
        wanted = sorted({home[n] for n in needs[band]})
        manifest["bands"][str(band)] = [p for b in wanted for p in piece_of[b]]
    spare = [n for n in lib.order if n not in home]
    if spare:
        made = split_symbols("library/spare", spare, lib)
        files.update(made)
        manifest["spare"] = sorted(made, key=piece_order)
    return files, manifest


def piece_order(path):
    m = re.search(r"~(\d+)\.json$", path)
    return (path.split("~")[0], int(m.group(1)) if m else 0)


PIECES = "library-pieces.json"
ROOM_FILE = re.compile(r"s([1-9][0-9]*)\.json")
BAND_ROOMS = 10


def band_of(name):
    """The band of a level file (s1..s10 -> 1), or None for any other file."""
    m = ROOM_FILE.fullmatch(name)
    return (int(m.group(1)) - 1) // BAND_ROOMS + 1 if m else None


def write_json(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, separators=(",", ":"), ensure_ascii=False))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    assets, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    doc = json.loads(strip_comments((assets / "document.json").read_text()))
    start, site = out / "start", out / "site"
    for d in (start, site):
        if d.exists():
            shutil.rmtree(d)
        d.mkdir(parents=True)

    first = ["document.json", "settings.json"] + list(doc.get("libraries", []))
    first += sorted(p.relative_to(assets).as_posix() for p in (assets / "tables").glob("*.json"))
    for rel in first:
        dst = start / rel
        dst.parent.mkdir(parents=True, exist_ok=True)
        dst.write_text(compact((assets / rel).read_text()))
    for rel in doc.get("sounds", {}).values():
        (start / rel).parent.mkdir(parents=True, exist_ok=True)
        (start / rel).write_bytes(b"")
        (site / rel).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(assets / rel, site / rel)

    later = sorted(p for p in (assets / "library").glob("*.json") if p.relative_to(assets).as_posix() not in first)
    lib = Library((p.relative_to(assets).as_posix(), p.read_text()) for p in later)
    bands, band_levels = {}, {}
    for p in sorted((assets / "levels").glob("*.json")):
        rel = p.relative_to(assets).as_posix()
        text = compact(p.read_text())
        (site / rel).parent.mkdir(parents=True, exist_ok=True)
        (site / rel).write_text(text)
        band = band_of(p.name)
        if band is not None:
            bands.setdefault(band, {})[rel] = text
            band_levels.setdefault(band, []).append(json.loads(text))
    for band, files in bands.items():
        write_json(site / "levels" / f"band-{band}.json", files)
    pieces, manifest = library_by_band(lib, band_levels, load_items(assets))
    for rel, text in pieces.items():
        (site / rel).parent.mkdir(parents=True, exist_ok=True)
        (site / rel).write_text(text)
    write_json(start / PIECES, manifest)

    # Every glyph any drawing names, and printable ASCII for the texts the
    # game writes itself (level numbers, counters).
    chars = set(chr(c) for c in range(0x20, 0x7F))
    for p in list((assets / "library").glob("*.json")) + list((assets / "levels").glob("*.json")):
        texts_in(json.loads(strip_comments(p.read_text())), chars)
    chars.discard("\n")
    text_file = out / "glyphs.txt"
    text_file.write_text("".join(sorted(chars)))
    # The regular and bold faces (the document's first two fonts) set the
    # first screen's texts; the faces that texts name by family (the rest)
    # only rooms use, so they are fetched after the first frame, and the
    # game starts with a stand-in for each: the face with only its space,
    # its name and vertical metrics kept, which is all the game reads of it
    # before a room.
    for i, rel in enumerate(doc.get("fonts", [])):
        later = i >= 2
        dst = (site if later else start) / rel
        subset_font(assets / rel, dst, "--text-file=" + str(text_file))
        check_metrics(assets / rel, dst, chars)
        if later:
            subset_font(assets / rel, start / rel, "--unicodes=U+0020")  # a browser takes no font without a glyph
            check_metrics(assets / rel, start / rel, {" "})
    for lic in sorted((assets / "fonts").glob("LICENSE*")):
        (site / "fonts").mkdir(parents=True, exist_ok=True)
        shutil.copyfile(lic, site / "fonts" / lic.name)

    pages = assets / "walkthrough"
    if (pages / "index.html").exists():
        shutil.copytree(pages, site / "walkthrough")


def subset_font(src, dst, glyphs):
    """The font cut down to `glyphs` (a fontTools.subset option), without
    kerning or ligature tables, so text sets as cairo sets it."""
    dst.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run([sys.executable, "-m", "fontTools.subset", str(src), glyphs, "--output-file=" + str(dst),
                    "--layout-features=", "--no-hinting", "--drop-tables+=kern,GPOS,GSUB,GDEF", "--notdef-outline",
                    "--name-IDs=*"], check=True)


def check_metrics(original, subset, chars):
    """The cut-down font must set text exactly as the whole one."""
    from fontTools.ttLib import TTFont
    a, b = TTFont(str(original)), TTFont(str(subset))
    for table, fields in (("head", ["unitsPerEm"]), ("hhea", ["ascent", "descent", "lineGap"])):
        for f in fields:
            if getattr(a[table], f) != getattr(b[table], f):
                sys.exit(f"{subset}: {table}.{f} changed in the subset")
    ca, cb = a.getBestCmap(), b.getBestCmap()
    for ch in chars:
        g = ca.get(ord(ch))
        if g is None:
            continue
        if cb.get(ord(ch)) is None or a["hmtx"][g][0] != b["hmtx"][cb[ord(ch)]][0]:
            sys.exit(f"{subset}: the advance of {ch!r} changed in the subset")


if __name__ == "__main__":
    main()
