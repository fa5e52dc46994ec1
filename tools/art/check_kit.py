#!/usr/bin/env python3
"""Checks the room kit keeps every room fact in the data files.

    python3 tools/art/check_kit.py      # exit 0 clean, 1 with each finding listed

1. The kit's Python (tools/art/rooms/ and make_rooms.py) names no class by
   its symbol name (Symbol..., Tween...) and no item by number: those come
   from the records and the game's tables (assets/tables/*.json), by id.
2. Every room record loads: each item and class id it names is in the tables.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "rooms"))

# A class's symbol name, an item's art or pick-up by number, a table lookup of a literal item number.
PATTERNS = [
    (re.compile(r"\b(?:Symbol|Tween)\d"), "a class named by its symbol name; name it by id through tables.py"),
    (re.compile(r"\b(?:item|item_ob|pickup_ob)_\d"), "an item's art by number; take the number from the record"),
    (re.compile(r"\b(?:pickup_class|item_id|item_level)\(\s*\d"), "an item looked up by a literal number"),
    (re.compile(r"""\b(?:item|prize|pickup)["']?\s*[:=]\s*\d"""), "an item given by a literal number"),
]


def kit_sources():
    out = [os.path.join(HERE, "make_rooms.py")]
    for root, dirs, files in os.walk(os.path.join(HERE, "rooms")):
        dirs[:] = sorted(d for d in dirs if d != "__pycache__")
        out += [os.path.join(root, f) for f in sorted(files) if f.endswith(".py")]
    return out


def scan(paths):
    findings = []
    for p in paths:
        with open(p, encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                for pat, why in PATTERNS:
                    if pat.search(line):
                        findings.append("%s:%d: %s: %s" % (os.path.relpath(p, os.path.join(HERE, "..", "..")), n, why,
                                                           line.strip()))
    return findings


def check_records():
    import records
    try:
        records.all_records()
    except SystemExit as e:
        return [str(e.code)]
    return []


def main():
    findings = scan(kit_sources()) + check_records()
    for f in findings:
        print("check_kit: " + f, file=sys.stderr)
    if findings:
        return 1
    print("check_kit: the kit's Python names no class or item by hand; every record's ids are in the tables")
    return 0


if __name__ == "__main__":
    sys.exit(main())
