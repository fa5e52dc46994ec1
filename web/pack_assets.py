#!/usr/bin/env python3
"""Packs the game's assets for the browser build.

    pack_assets.py ASSETS OUT

OUT/start/   what the first screen needs, packed into game.data: the document,
             the settings, the document's start-up libraries, the game's
             tables (tables/*.json, read at start), the fonts cut down to the
             glyphs the game draws (without kerning or ligature tables, so
             text sets as cairo sets it; advances and vertical metrics are kept
             as they are), and an empty stand-in for each sound, so the
             game's check of its files passes before the sounds are in
OUT/site/    what the page fetches later, by relative URL:
  library.json            every other library, {path: text}, fetched after
                          the first frame; big libraries are cut into pieces
                          of a few dozen kilobytes, so the page can read one
                          between two frames without a hitch
  levels/band-N.json      the level files of rooms 10N-9 to 10N, {path: text},
                          fetched when the level select or a room first needs
                          them; level files not named sNUMBER.json go with
                          the libraries
  levels/sN.json          each level file on its own, for a room that is
                          entered before its band is in
  sounds/...              the sounds, fetched after the first frame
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


def split_library(rel, text):
    """library/items.json -> library/items~1.json, ~2, ...: its symbols in
    order, a piece at most PIECE_BYTES (or one symbol) each."""
    data = json.loads(strip_comments(text))
    symbols = data.get("symbols")
    whole = json.dumps(data, separators=(",", ":"), ensure_ascii=False)
    if not isinstance(symbols, list) or len(whole) <= PIECE_BYTES:
        return {rel: whole}
    pieces, current, size = [], [], 0
    for sym in symbols:
        n = len(json.dumps(sym, separators=(",", ":"), ensure_ascii=False))
        if current and size + n > PIECE_BYTES:
            pieces.append(current)
            current, size = [], 0
        current.append(sym)
        size += n
    if current:
        pieces.append(current)
    stem = rel[: -len(".json")]
    out = {}
    for i, piece in enumerate(pieces, 1):
        part = dict(data) if i == 1 else {}
        part["symbols"] = piece
        out[f"{stem}~{i}.json"] = json.dumps(part, separators=(",", ":"), ensure_ascii=False)
    return out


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

    later = {}
    for p in sorted((assets / "library").glob("*.json")):
        rel = p.relative_to(assets).as_posix()
        if rel not in first:
            later.update(split_library(rel, p.read_text()))
    bands = {}
    for p in sorted((assets / "levels").glob("*.json")):
        rel = p.relative_to(assets).as_posix()
        text = compact(p.read_text())
        band = band_of(p.name)
        if band is None:
            later[rel] = text
            continue
        bands.setdefault(band, {})[rel] = text
        (site / rel).parent.mkdir(parents=True, exist_ok=True)
        (site / rel).write_text(text)
    write_json(site / "library.json", later)
    for band, files in bands.items():
        write_json(site / "levels" / f"band-{band}.json", files)

    # Every glyph any drawing names, and printable ASCII for the texts the
    # game writes itself (level numbers, counters).
    chars = set(chr(c) for c in range(0x20, 0x7F))
    for p in list((assets / "library").glob("*.json")) + list((assets / "levels").glob("*.json")):
        texts_in(json.loads(strip_comments(p.read_text())), chars)
    chars.discard("\n")
    text_file = out / "glyphs.txt"
    text_file.write_text("".join(sorted(chars)))
    for rel in doc.get("fonts", []):
        dst = start / rel
        dst.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run([sys.executable, "-m", "fontTools.subset", str(assets / rel), "--text-file=" + str(text_file),
                        "--output-file=" + str(dst), "--layout-features=", "--no-hinting",
                        "--drop-tables+=kern,GPOS,GSUB,GDEF", "--notdef-outline", "--name-IDs=*"],
                       check=True)
        check_metrics(assets / rel, dst, chars)
    for lic in sorted((assets / "fonts").glob("LICENSE*")):
        (site / "fonts").mkdir(parents=True, exist_ok=True)
        shutil.copyfile(lic, site / "fonts" / lic.name)

    pages = assets / "walkthrough"
    if (pages / "index.html").exists():
        shutil.copytree(pages, site / "walkthrough")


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
