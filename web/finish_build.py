#!/usr/bin/env python3
"""Finishes the browser build's folder once every file is in it.

    finish_build.py SITE START

START holds what the first frame needs: game.js, game.wasm, game.data and
the page's scripts (renderer.js, store.js, page.js), as built.

- names the build by a hash of every file's bytes, so two builds of the same
  files have the same name and any change makes a new one;
- writes the start-up files (START) into index.html itself, so they are no
  files of the site: on a slow line each request after the page's waits a
  round trip more, while the page streams in behind its loading screen (see
  inline_start);
- writes that name, the start-up files' sizes (for the loading screen's
  progress bar) and the bands of rooms into index.html, and the name and the
  whole file list into sw.js, so the service worker keeps exactly this build
  for offline play and a new build replaces it whole;
- writes a .br and a .gz copy beside every file that compresses, for a host
  (tools/web.sh's among them) to send with Content-Encoding;
- minifies the start-up scripts (esbuild) and drops the comment lines and
  indentation of sw.js (their sources are in web/).

SITE/index.html and SITE/sw.js are the templates copied from web/; they are
filled in place, so the script runs once per build.
"""
import gzip
import hashlib
import json
import pathlib
import re
import subprocess
import sys

import brotli

# What the game's first frame needs, written into index.html in this order;
# the loading screen's progress bar counts their bytes.
START_SCRIPTS = ["renderer.js", "store.js", "page.js"]
START_BYTES = ["game.wasm", "game.data"]
START = START_SCRIPTS + START_BYTES + ["game.js"]
# Bytes an HTML parser would not hand on as they are inside a <script>
# element: NUL and CR (it changes them) and '<' (it could end the element).
UNSAFE = (0x00, 0x0D, 0x3C)
PIECE_CHARS = 32 * 1024
# Already compressed, or too small to gain from it.
PLAIN = {".png", ".jpg", ".jpeg", ".webp", ".woff2", ".br", ".gz"}
MIN_BYTES = 256


def site_files(site):
    """Every file the page may load, as URLs relative to the site, sorted."""
    out = []
    for p in sorted(site.rglob("*")):
        rel = p.relative_to(site).as_posix()
        hidden = any(part.startswith(".") for part in p.relative_to(site).parts)  # the build's own files
        if p.is_file() and not hidden and p.suffix not in (".br", ".gz") and rel != "sw.js":
            out.append(rel)
    return out


def lean(text):
    """Drops the lines that are only a // comment, blank lines and each line's
    indentation; no line is joined to another, so the script means the same
    (none of these scripts has a multi-line string)."""
    lines = (line.strip() for line in text.split("\n"))
    return "\n".join(line for line in lines if line and not line.startswith("//")) + "\n"


def minify(path):
    """A start-up script as esbuild minifies it (names inside functions
    shortened, spaces and comments gone; the scripts' global names, which
    they share, are kept): about a sixth less compressed than lean()."""
    try:
        run = subprocess.run(["esbuild", "--minify", "--loader=js", "--log-level=error"],
                             input=path.read_text(encoding="utf-8"), capture_output=True, text=True)
    except FileNotFoundError:
        sys.exit("esbuild is missing: tools/web.sh installs it (Debian's esbuild)")
    if run.returncode != 0:
        sys.exit(f"{path}: esbuild could not minify it:\n{run.stderr}")
    return run.stdout


def script_text(path):
    """A script as the text of an inline <script> element."""
    text = minify(path)
    if re.search(r"</script|<!--", text, re.IGNORECASE):
        sys.exit(f"{path}: holds '</script' or '<!--', which would end or hide its inline <script> element")
    return text


def as_text(data):
    """Binary bytes as text an HTML parser hands on unchanged, each byte one
    character (U+0000-U+00FF, so 1 or 2 bytes of UTF-8), for the page to turn
    back (LK_START in the page): every byte XOR a key, chosen so that few
    bytes come out as one of UNSAFE, which are then written as the escape
    character and a digit ('0'-'2' for UNSAFE, '3' for the escape character
    itself). A host's brotli packs the text nearly as tight as the bytes (a
    base64 text would cost a third more)."""
    counts = [0] * 256
    for b in data:
        counts[b] += 1
    # Keys below 0x80 keep the common small bytes (wasm's zeros) one byte of UTF-8.
    key = min(range(0x80), key=lambda k: sum(counts[u ^ k] for u in UNSAFE))
    out = data.translate(bytes(b ^ key for b in range(256)))
    after = [0] * 256
    for b in out:
        after[b] += 1
    escape = min((c for c in range(0x01, 0x80) if c not in UNSAFE and not 0x30 <= c <= 0x33), key=lambda c: after[c])
    out = out.replace(bytes([escape]), bytes([escape, 0x33]))
    for digit, u in enumerate(UNSAFE):
        out = out.replace(bytes([u]), bytes([escape, 0x30 + digit]))
    return out.decode("latin-1"), {"key": key, "escape": escape, "unsafe": list(UNSAFE)}


def pieces(text, escape):
    """The text in pieces of about PIECE_CHARS, never between an escape
    character and its digit."""
    at, esc = 0, chr(escape)
    while at < len(text):
        end = min(at + PIECE_CHARS, len(text))
        if text[end - 1] == esc:
            end += 1
        yield text[at:end]
        at = end


def inline_start(start):
    """The start-up files as the page's own elements, in place of <!--START-->;
    returns them, how each binary file is written (for LK_START) and the
    files' sizes (for the bar)."""
    parts, coding, sizes = [], {}, {}
    for name in START_SCRIPTS:
        parts.append(f"<script>\n{script_text(start / name)}</script>")
    for name in START_BYTES:
        data = (start / name).read_bytes()
        text, coding[name] = as_text(data)
        for piece in pieces(text, coding[name]["escape"]):
            parts.append(f'<script type="application/octet-stream">{piece}</script>'
                         f'<script>LK_START.piece("{name}")</script>')
    parts.append(f"<script>\n{script_text(start / 'game.js')}</script>")
    for name in START:
        sizes[name] = (start / name).stat().st_size
    return "\n".join(parts), coding, sizes


def compress(path):
    data = path.read_bytes()
    if path.suffix in PLAIN or len(data) < MIN_BYTES:
        return
    br = brotli.compress(data, quality=11)
    gz = gzip.compress(data, compresslevel=9, mtime=0)
    # A copy no smaller than the file is of no use to a host.
    if len(br) < len(data):
        path.with_name(path.name + ".br").write_bytes(br)
    if len(gz) < len(data):
        path.with_name(path.name + ".gz").write_bytes(gz)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, start_dir = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    missing = [name for name in START if not (start_dir / name).is_file()]
    if missing:
        sys.exit(f"{start_dir}: {', '.join(missing)} missing (tools/web.sh builds them)")
    for stale in list(site.rglob("*.br")) + list(site.rglob("*.gz")):
        if not any(part.startswith(".") for part in stale.relative_to(site).parts):
            stale.unlink()
    index, worker = site / "index.html", site / "sw.js"
    worker.write_text(lean(worker.read_text()))
    text = index.read_text(encoding="utf-8")
    if "<!--START-->" not in text:
        sys.exit(f"{index}: no <!--START--> mark to fill (was the build finished twice?)")
    start, coding, sizes = inline_start(start_dir)
    index.write_text(text.replace("<!--START-->", start, 1), encoding="utf-8")
    files = site_files(site)
    digest = hashlib.sha256()
    for rel in files:
        if rel != "index.html":
            digest.update(rel.encode() + b"\0" + hashlib.sha256((site / rel).read_bytes()).digest())
    digest.update(index.read_bytes())
    digest.update(worker.read_bytes())
    version = digest.hexdigest()[:16]

    bands = sorted(int(m.group(1)) for rel in files if (m := re.fullmatch(r"levels/band-(\d+)\.json", rel)))
    # The fonts the page fetches after the first frame (web/pack_assets.py).
    fonts_later = [rel for rel in files if re.fullmatch(r"fonts/[^/]+\.(ttf|otf)", rel)]
    build = {"version": version, "start": sizes, "inline": coding, "bands": bands, "bandRooms": 10,
             "fontsLater": fonts_later}
    text = index.read_text(encoding="utf-8")
    if "/*BUILD*/" not in text:
        sys.exit(f"{index}: no /*BUILD*/ mark to fill (was the build finished twice?)")
    index.write_text(text.replace("/*BUILD*/", "LK_BUILD = " + json.dumps(build, separators=(",", ":")) + ";", 1),
                     encoding="utf-8")
    text = worker.read_text()
    if "/*BUILD*/" not in text:
        sys.exit(f"{worker}: no /*BUILD*/ mark to fill (was the build finished twice?)")
    worker.write_text(text.replace("/*BUILD*/", "const BUILD = " + json.dumps(
        {"version": version, "files": ["./"] + files}, separators=(",", ":")) + ";"))

    for rel in files + ["sw.js"]:
        compress(site / rel)
    print(f"web: build {version}: {len(files) + 1} files, with .br and .gz copies")


if __name__ == "__main__":
    main()
