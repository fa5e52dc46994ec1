"""The game's tables as the rooms need them: tools/art/tables.py, which reads
the game's own data files (assets/tables/*.json)."""

from tables import dial_lock, keypad, pickup_class, pickup_classes  # noqa: F401
