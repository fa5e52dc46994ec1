"""The catalogue as a page: every part a record can place, every clue drawing
and every piece of furniture, with its parameters and the first sentence of
its own description, written to tools/art/rooms/CATALOGUE.md by make_rooms.py.

It is made from the registries themselves (parts.CATALOGUE, builder.CLUES,
furniture.FURNITURE, fixtures.KINDS), so a part added to the kit is on the
page at the next build, and tools/check_generated.sh fails on a page left
behind.
"""

import inspect

import builder
import fixtures
import furniture
import parts


def _first_sentence(fn):
    doc = " ".join((inspect.getdoc(fn) or "").split())
    end = doc.find(". ")
    return (doc if end < 0 else doc[: end + 1]).replace("|", "\\|")


def _value(v):
    return "required" if v is parts.REQUIRED else repr(v).replace("|", "\\|")


def _params(params):
    return ", ".join("`%s` (%s)" % (k, _value(v)) for k, v in params.items()) or "—"


def _keywords(fn, skip):
    sig = inspect.signature(fn)
    out = []
    for name, p in list(sig.parameters.items())[skip:]:
        if p.kind in (p.VAR_POSITIONAL, p.VAR_KEYWORD):
            continue
        out.append("`%s`" % name if p.default is p.empty else "`%s` (%s)" % (name, _value(p.default)))
    return ", ".join(out) or "—"


def page():
    lines = [
        "# The room kit's catalogue",
        "",
        "Written by `python3 tools/art/make_rooms.py` from the kit's own registries;",
        "do not edit it by hand. How to use these in a record: `records/README.md`.",
        "",
        "## Parts (`[[part]]`, by `kind`)",
        "",
        "Every part also takes `name`, `kind` and `at`.",
        "",
        "| kind | module | what it is | parameters (default) |",
        "|---|---|---|---|",
    ]
    for kind in sorted(parts.CATALOGUE):
        fn, params = parts.CATALOGUE[kind]
        lines.append("| `%s` | %s | %s | %s |" % (kind, fn.__module__.split(".")[-1], _first_sentence(fn),
                                                   _params(params)))
    lines += ["", "## Clue drawings (`[[clue]]`, by `kind`)", "",
              "| kind | module | what it is |", "|---|---|---|"]
    for kind in sorted(builder.CLUES):
        fn = builder.CLUES[kind]
        lines.append("| `%s` | %s | %s |" % (kind, fn.__module__.split(".")[-1], _first_sentence(fn)))
    lines += ["", "## Furniture (`[[furniture]]` and `[[prop]]`, by `kind`)", "",
              "| kind | what it is | parameters (default) |", "|---|---|---|"]
    for kind in sorted(furniture.FURNITURE):
        fn = furniture.FURNITURE[kind]
        lines.append("| `%s` | %s | %s |" % (kind, _first_sentence(fn), _keywords(fn, 0)))
    lines += ["", "## Opening kinds (a part's `body` or `box`)", "",
              "| kind | what it is |", "|---|---|"]
    for kind in sorted(fixtures.KINDS):
        lines.append("| `%s` | %s |" % (kind, _first_sentence(fixtures.KINDS[kind])))
    return "\n".join(lines) + "\n"
