#!/usr/bin/env python3
"""Finishes the browser build's folder once every file is in it.

    finish_build.py SITE

- names the build by a hash of every file's bytes, so two builds of the same
  files have the same name and any change makes a new one;
- writes that name, the start-up files' sizes (for the loading screen's
  progress bar) and the bands of rooms into index.html, and the name and the
  whole file list into sw.js, so the service worker keeps exactly this build
  for offline play and a new build replaces it whole;
- writes a .br and a .gz copy beside every file that compresses, for a host
  (tools/web.sh's among them) to send with Content-Encoding;
- before all that, drops the comment lines and indentation of the page's own
  scripts (a quarter of their compressed bytes; their sources are in web/).

SITE/index.html and SITE/sw.js are the templates copied from web/; they are
filled in place, so the script runs once per build.
"""
import gzip
import hashlib
import json
import pathlib
import re
import sys

import brotli

# What the page fetches before the game's first frame; the loading screen's
# progress bar counts their bytes.
START = ["game.js", "game.wasm", "game.data", "renderer.js", "store.js", "page.js"]
# The page's own scripts, sent without their comment lines and indentation.
LEAN = ["renderer.js", "store.js", "page.js", "sw.js"]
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


def lean(path):
    """Drops the lines that are only a // comment, blank lines and each line's
    indentation; no line is joined to another, so the script means the same
    (none of these scripts has a multi-line string)."""
    lines = (line.strip() for line in path.read_text().split("\n"))
    path.write_text("\n".join(line for line in lines if line and not line.startswith("//")) + "\n")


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
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    site = pathlib.Path(sys.argv[1])
    for stale in list(site.rglob("*.br")) + list(site.rglob("*.gz")):
        if not any(part.startswith(".") for part in stale.relative_to(site).parts):
            stale.unlink()
    index, worker = site / "index.html", site / "sw.js"
    for name in LEAN:
        lean(site / name)
    files = site_files(site)
    digest = hashlib.sha256()
    for rel in files:
        if rel != "index.html":
            digest.update(rel.encode() + b"\0" + hashlib.sha256((site / rel).read_bytes()).digest())
    digest.update(index.read_bytes())
    digest.update(worker.read_bytes())
    version = digest.hexdigest()[:16]

    bands = sorted(int(m.group(1)) for rel in files if (m := re.fullmatch(r"levels/band-(\d+)\.json", rel)))
    build = {"version": version, "start": {f: (site / f).stat().st_size for f in START}, "bands": bands,
             "bandRooms": 10}
    text = index.read_text()
    if "/*BUILD*/" not in text:
        sys.exit(f"{index}: no /*BUILD*/ mark to fill (was the build finished twice?)")
    index.write_text(text.replace("/*BUILD*/", "LK_BUILD = " + json.dumps(build, separators=(",", ":")) + ";"))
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
