#!/usr/bin/env python3
"""Packs the game's assets for the browser build.

    pack_assets.py ASSETS OUT

OUT/start/      what the first screens need, packed into game.data: the
                document, the settings, the document's start-up libraries, the
                sounds and the fonts cut down to the glyphs the game draws
                (without kerning or ligature tables, so text sets as cairo
                sets it; advances and vertical metrics are kept as they are)
OUT/rest.json   every other library and level file, {path: text}, fetched by
                the page after the first frame; big libraries are cut into
                files of a few hundred kilobytes at most, so the page can read
                one between two frames without a hitch

Every JSON file is written without its comments and spaces (the same data).
OUT/walkthrough the walkthrough pages, when the native build has made them
"""
import json
import pathlib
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


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    assets, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    doc = json.loads(strip_comments((assets / "document.json").read_text()))
    start = out / "start"
    if start.exists():
        shutil.rmtree(start)
    start.mkdir(parents=True)

    first = ["document.json", "settings.json"] + list(doc.get("libraries", []))
    first += list(doc.get("sounds", {}).values())
    for rel in first:
        dst = start / rel
        dst.parent.mkdir(parents=True, exist_ok=True)
        if rel.endswith(".json"):
            dst.write_text(compact((assets / rel).read_text()))
        else:
            shutil.copyfile(assets / rel, dst)

    rest = {}
    for p in sorted((assets / "library").glob("*.json")):
        rel = p.relative_to(assets).as_posix()
        if rel not in first:
            rest.update(split_library(rel, p.read_text()))
    for p in sorted((assets / "levels").glob("*.json")):
        rest[p.relative_to(assets).as_posix()] = compact(p.read_text())
    (out / "rest.json").write_text(json.dumps(rest, separators=(",", ":")))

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
    lic = assets / "fonts" / "LICENSE-DejaVu.txt"
    if lic.exists():
        shutil.copyfile(lic, start / "fonts" / lic.name)

    pages = assets / "walkthrough"
    if (out / "walkthrough").exists():
        shutil.rmtree(out / "walkthrough")
    if (pages / "index.html").exists():
        shutil.copytree(pages, out / "walkthrough")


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
