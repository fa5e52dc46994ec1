"""The game's tables as the rooms need them (tools/art/tables.py when present)."""

try:
    from tables import dial_lock, keypad, pickup_class  # noqa: F401
except ImportError:  # until the dumped tables are in the tree
    import make_locks
    from shell import PICKUP_CLASSES

    _dials, _pads = make_locks.read_tables()

    def dial_lock(cls):
        for n, t, g, o in _dials:
            if n == cls:
                return {"class": n, "targets": t, "gate": g, "outcome": o}
        raise KeyError(cls)

    def keypad(cls):
        for n, k, t, look, w, s, f in _pads:
            if n == cls:
                return {"class": n, "keys": k, "sequence": t, "look": look, "wrong": w, "success": s, "flag": f}
        raise KeyError(cls)

    def pickup_class(n):
        return PICKUP_CLASSES[n - 1]
