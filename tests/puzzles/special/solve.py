#!/usr/bin/env python3
"""Finds short solutions of the special puzzles by search and prints them as
scenario lines, ready to paste into the scripts beside this file.

    python3 tests/puzzles/special/solve.py balltrack   # the fewest moves (30)
    python3 tests/puzzles/special/solve.py triangle    # the triangle ring's presses
    python3 tests/puzzles/special/solve.py squares     # the paired squares' presses
    python3 tests/puzzles/special/solve.py rings       # the ring sorting from its drawn start
    python3 tests/puzzles/special/solve.py shift       # a solution of the row and column shift

The tables are the game's own (moves, cycles, colours), read from its table
dump (tools/art/tables.py); the start positions of the ring sorting and the
zones of the triangle ring are those the art draws (tools/art/make_special.py).
"""

import os
import sys
from collections import deque

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
import make_special as art  # noqa: E402  (tables of the drawn layout only; writes nothing on import)
import tables  # noqa: E402


def bidirectional(start, goal, forward, backward):
    """States of a shortest path from start to goal; forward(s) and backward(s)
    yield the states one move away (backward: the states that reach s)."""
    fwd, bwd = {start: None}, {goal: None}
    fq, bq = [start], [goal]
    meet = start if start == goal else None
    while meet is None and fq and bq:
        grow_fwd = len(fq) <= len(bq)
        q, seen, other, step = (fq, fwd, bwd, forward) if grow_fwd else (bq, bwd, fwd, backward)
        nxt = []
        for s in q:
            for n in step(s):
                if n in seen:
                    continue
                seen[n] = s
                if n in other:
                    meet = n
                    break
                nxt.append(n)
            if meet is not None:
                break
        if grow_fwd:
            fq = nxt
        else:
            bq = nxt
    if meet is None:
        return None
    path, s = [], meet
    while s is not None:
        path.append(s)
        s = fwd[s]
    path.reverse()
    s = bwd[meet]
    while s is not None:
        path.append(s)
        s = bwd[s]
    return path


# ---- Ball track ------------------------------------------------------------------

_BT = tables.special("ballTrack")
BT_MOVES = {s: moves for s, moves in enumerate(_BT["moves"], 1)}
BT_HOME = {ball: stop for stop, ball in enumerate(_BT["carried"], 1) if ball}   # ball -> the stop carrying it


def balltrack():
    """The fewest moves, as (ball, stop) pairs."""
    start = tuple(range(1, 8))
    goal = tuple(BT_HOME[b] for b in range(1, 8))
    back = {s: [f for f in BT_MOVES if s in BT_MOVES[f]] for s in BT_MOVES}

    def step(s, table):
        taken = set(s)
        for i, at in enumerate(s):
            for to in table[at]:
                if to not in taken:
                    yield s[:i] + (to,) + s[i + 1:]

    states = bidirectional(start, goal, lambda s: step(s, BT_MOVES), lambda s: step(s, back))
    moves = []
    for cur, nxt in zip(states, states[1:]):
        ball = next(i for i in range(7) if cur[i] != nxt[i])
        assert nxt[ball] in BT_MOVES[cur[ball]] and nxt[ball] not in cur
        moves.append((ball + 1, nxt[ball]))
    return moves


# ---- Triangle ring -------------------------------------------------------------

TRI_CYCLES = tables.cycles("Symbol19copy21_2306")


def tri_press(state, b):
    s = list(state)
    c = TRI_CYCLES[b - 1]
    for i, p in enumerate(c):
        s[c[(i + 1) % len(c)] - 1] = state[p - 1]
    return tuple(s)


def triangle():
    start = tuple(range(1, 13))
    q, seen = deque([start]), {start: ()}
    while q:
        s = q.popleft()
        if all({s[a - 1], s[b - 1]} == {2 * k - 1, 2 * k} for k, (a, b) in art.TRI_ZONES.items()):
            return list(seen[s])
        for b in range(1, 7):
            n = tri_press(s, b)
            if n not in seen:
                seen[n] = seen[s] + (b,)
                q.append(n)


# ---- Paired squares --------------------------------------------------------------

SQ_CYCLES = tables.cycles("Tween23_2134")


def squares():
    start = tuple(1 if i <= 6 else 2 for i in range(1, 13))  # by position: the colour standing there
    goal = tuple(2 if i <= 6 else 1 for i in range(1, 13))
    def step(s):
        for b, c in enumerate(SQ_CYCLES, 1):
            n = list(s)
            for i, p in enumerate(c):
                n[c[(i + 1) % len(c)] - 1] = s[p - 1]
            yield b, tuple(n)
    q, seen = deque([start]), {start: ()}
    while q:
        s = q.popleft()
        if s == goal:
            return list(seen[s])
        for b, n in step(s):
            if n not in seen:
                seen[n] = seen[s] + (b,)
                q.append(n)


# ---- Ring sorting ------------------------------------------------------------------

_RINGS = tables.special("ringSort")


def ring_spoke(h):
    return _RINGS["spokes"][h - 1]


def ring_turn(holes, k):
    """holes: tuple by hole number - 1 of the ball there (0: free)."""
    n = list(holes)
    for src, dst in _RINGS["turns"][k - 1]:
        n[dst - 1] = holes[src - 1]
    return tuple(n)


def ring_moves(holes):
    free = holes.index(0) + 1
    for k in (1, 2, 3):
        yield ("btn%d" % k), ring_turn(holes, k)
    for h in range(1, 26):
        b = holes[h - 1]
        if b and free in ring_spoke(h):
            n = list(holes)
            n[free - 1], n[h - 1] = b, 0
            yield ("b%d" % b), tuple(n)


def colours(holes):
    return tuple(0 if b == 0 else (b - 1) // 8 + 1 for b in holes)


def rings():
    start = tuple(art.RING_START)
    goal = tuple([1] * 8 + [2] * 8 + [3] * 8 + [0])
    q, seen = deque([start]), {colours(start): ()}
    while q:
        s = q.popleft()
        if colours(s) == goal:
            return list(seen[colours(s)])
        for m, n in ring_moves(s):
            c = colours(n)
            if c not in seen:
                seen[c] = seen[colours(s)] + (m,)
                q.append(n)


# ---- Row and column shift ------------------------------------------------------

def shift_cycles():
    return tables.cycles("Tween22_1619")


# The colour a piece carries is the zone (hit1..hit3) it must stand on; the others carry none (4).
SHIFT_COLOUR = {piece: zone for piece, zone in tables.cyclic_shift("Tween22_1619")["goals"]}


def shift_apply(state, c):
    n = list(state)
    for i, p in enumerate(c):
        n[c[(i + 1) % len(c)] - 1] = state[p - 1]
    return tuple(n)


def shift_colour(piece):
    return SHIFT_COLOUR.get(piece, 4)


def shift_cost(state):
    """How far each row is from holding red, green, yellow and a plain piece
    in some turn of that order (row shifts are cheap), then from its exact turn."""
    total = 0
    for j in range(9):
        row = [shift_colour(state[4 * j + i]) for i in range(4)]
        best = max(sum(row[(i + r) % 4] == i + 1 for i in range(4)) for r in range(4))
        exact = sum(row[i] == i + 1 for i in range(4))
        total += (4 - best) * 3 + (4 - len(set(row))) * 2 + (4 - exact) * 0.3
    return total


def shift_solved(state):
    return all(shift_colour(p) in (4, (pos - 1) % 4 + 1) for pos, p in enumerate(state, 1))


def shift(width=1000):
    """A beam search: not the fewest presses, but a short solution."""
    cycles = shift_cycles()
    start = tuple(range(1, 37))
    beam, seen = [(shift_cost(start), start, ())], {start}
    for _ in range(300):
        cand = []
        for _, s, path in beam:
            for b, c in enumerate(cycles, 1):
                n = shift_apply(s, c)
                if n in seen:
                    continue
                seen.add(n)
                if shift_solved(n):
                    return list(path + (b,))
                cand.append((shift_cost(n), n, path + (b,)))
        cand.sort(key=lambda t: t[0])
        beam = cand[:width]
    return None


# What each puzzle is called in its script, and the wait after each press
# (longer than the puzzle's guard or movement).
SCRIPTS = {
    "balltrack": ("gameMc.bt", 320),
    "triangle": ("gameMc.p1.tr", 420),
    "squares": ("gameMc.p1.sq", 320),
    "rings": ("gameMc.p1.rs", 520),
    "shift": ("gameMc.p1.sh", 320),
}


def main():
    what = sys.argv[1] if len(sys.argv) > 1 else ""
    if what not in SCRIPTS:
        raise SystemExit(__doc__)
    clip, wait = SCRIPTS[what]
    clip = sys.argv[2] if len(sys.argv) > 2 else clip
    if what == "balltrack":
        moves = balltrack()
        presses = [["b%d" % ball, "a%d" % stop] for ball, stop in moves]
    else:
        found = {"triangle": triangle, "squares": squares, "rings": rings, "shift": shift}[what]()
        names = {"triangle": "btn%d", "squares": "btn%d", "shift": "r%d"}
        presses = [[names[what] % m] if what in names else [m] for m in found]
    print("# %d moves" % len(presses))
    for taps in presses:
        for t in taps:
            print("tap %s.%s" % (clip, t))
        print("wait %dms" % wait)


if __name__ == "__main__":
    main()
