"""Reading room records: records/sNNN/room.toml, one folder per built room.

A record names items and classes by their readable ids only (`item = "gear"`,
`class = "puppet_theatre"`, `lock = "hatch_switches"`), as the game's tables
(assets/tables/*.json) give them. Loading a record resolves every id to what
the kit builds with: an item id to its item number, a class id to the symbol
name the library draws it under. An unknown id, a bare item number or a
symbol name stops the build with the record, its line and section, and the
nearest ids.
"""

import os
import re
import tomllib

import tables

RECORDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "records")
FILE = "room.toml"

# Keys whose values are item ids (a single id or a list of them), and keys
# whose values are class ids, wherever they stand in a record.
ITEM_KEYS = ("item", "prize", "pickup", "gear", "candle", "coin", "gems", "key")
CLASS_KEYS = ("class", "lock", "shows", "code_of")


class RecordError(SystemExit):
    pass


def _line_of(text, key, value):
    """The first line of the record that sets `key` to `value`, for the message."""
    pat = re.compile(r"\b%s\s*=\s*\[?[^\n]*%s" % (re.escape(key), re.escape(value if isinstance(value, str)
                                                                         else str(value))))
    for i, ln in enumerate(text.splitlines(), 1):
        if pat.search(ln):
            return i
    return None


def _fail(rel, text, where, key, value, message):
    ln = _line_of(text, key, json_value(value))
    at = "%s:%d" % (rel, ln) if ln else rel
    raise RecordError("make_rooms: %s: %s: %s = %r: %s" % (at, where, key, value, message))


def json_value(v):
    return v if isinstance(v, str) else str(v)


def _resolve_item(value):
    if isinstance(value, bool) or not isinstance(value, str):
        raise KeyError("items are named by their readable id (e.g. \"%s\"), not by number"
                       % (tables.item_id(value) if isinstance(value, int) and 1 <= value <= 127 else "gear"))
    return tables.item(value)["item"]


def _resolve_class(value):
    if not isinstance(value, str):
        raise KeyError("a class is named by its readable id")
    if re.match(r"^(Symbol|Tween)\d", value):
        try:
            hint = tables.id_of(value)
        except KeyError:
            hint = None
        raise KeyError("classes are named by their readable id%s, not by symbol name"
                       % (" (\"%s\")" % hint if hint else ""))
    return tables.class_of(value)


def _section_name(section, i, entry):
    label = "[[%s]] %d" % (section, i) if i is not None else "[%s]" % section
    if isinstance(entry, dict):
        tag = entry.get("name") or entry.get("kind") or entry.get("clue")
        if isinstance(tag, str):
            label += " (%s)" % tag
    return label


def _is_scalar_or_list(v):
    if isinstance(v, list):
        return all(not isinstance(x, (dict, list)) for x in v)
    return not isinstance(v, dict)


def resolve(record, rel, text):
    """The record with every item and class id resolved (a new dict)."""
    def walk(node, where):
        if isinstance(node, dict):
            out = {}
            for k, v in node.items():
                sub = "%s > %s" % (where, k)
                if k in ITEM_KEYS and _is_scalar_or_list(v):
                    resolved = []
                    for x in (v if isinstance(v, list) else [v]):
                        try:
                            resolved.append(_resolve_item(x))
                        except KeyError as e:
                            _fail(rel, text, where, k, x, e.args[0])
                    out[k] = resolved if isinstance(v, list) else resolved[0]
                elif k in CLASS_KEYS and isinstance(v, (str, int)):
                    try:
                        out[k] = _resolve_class(v)
                    except KeyError as e:
                        _fail(rel, text, where, k, v, e.args[0])
                else:
                    out[k] = walk(v, sub)
            return out
        if isinstance(node, list):
            return [walk(x, "%s %d" % (where, i)) for i, x in enumerate(node, 1)]
        return node

    out = {}
    for section, value in record.items():
        if isinstance(value, list):
            out[section] = [walk(e, _section_name(section, i, e)) for i, e in enumerate(value, 1)]
        else:
            out[section] = walk(value, _section_name(section, None, value))
    return out


def load(n, folder=RECORDS):
    """The resolved record of room n, or None when the room has none."""
    path = os.path.join(folder, "s%03d" % n, FILE)
    if not os.path.exists(path):
        return None
    return _load(path, "records/s%03d/%s" % (n, FILE))


def _load(path, rel):
    with open(path, "rb") as fh:
        raw = fh.read()
    try:
        record = tomllib.loads(raw.decode("utf-8"))
    except (tomllib.TOMLDecodeError, UnicodeDecodeError) as e:
        raise RecordError("make_rooms: %s: %s" % (rel, e))
    return resolve(record, rel, raw.decode("utf-8"))


def all_records(folder=RECORDS):
    """(room number, resolved record) for every room folder, in room order."""
    out = []
    for d in sorted(os.listdir(folder)):
        if re.fullmatch(r"s\d{3}", d) and os.path.isdir(os.path.join(folder, d)):
            path = os.path.join(folder, d, FILE)
            if not os.path.exists(path):
                raise RecordError("make_rooms: records/%s/ has no %s" % (d, FILE))
            out.append((int(d[1:]), _load(path, "records/%s/%s" % (d, FILE))))
        elif d.endswith(".toml"):
            raise RecordError("make_rooms: records/%s: a record lives in its room's folder, records/sNNN/%s" % (d, FILE))
    return out
