"""When a part moves: its movements tied to the class it shows.

A part never types the frames of a class's contract. It asks the class's
timeline for a movement by name and places its keyframes at fractions of it:

    tl = timing.of(entry["class"])          # from the class's row in the tables
    lid = tl.move("stage1")                 # {from .. stop} of its first stage
    key(lid.at(0), ...), key(lid.at(0.5), ...), key(lid.end, ...)

Movements are the class's stages where its row has them (animations and the
tap clips that run in stages, named "stage1", "stage2", ... as in the
tables); for a clip that rests on stop frames, each run from one rest to the
next is a movement, named the same way. `labels()` names every rest but the
last "s1", "s2", ...: the labels the rooms' item rules wait on. A clip the
game plays from frame 2 with no class (an art lid a rule or a lock opens) is
`timing.art(frames)`.
"""

import tables


class Span:
    """One movement: from frame `start` to frame `end`, both included."""

    def __init__(self, name, start, end):
        if end < start:
            raise SystemExit("make_rooms: movement %s ends (%d) before it starts (%d)" % (name, end, start))
        self.name, self.start, self.end = name, start, end

    @property
    def length(self):
        return self.end - self.start

    def at(self, t):
        """The frame a fraction t (0 the start, 1 the end) of the way through."""
        return self.start + int(round(self.length * min(max(t, 0.0), 1.0)))

    def steps(self, every):
        """Frames from the start, `every` frames apart, ending on the end."""
        out = list(range(self.start, self.end, max(1, every)))
        return out + [self.end]


class Timeline:
    def __init__(self, frames, moves, cls=None):
        self.frames, self.moves, self.cls = frames, moves, cls

    def move(self, name="stage1"):
        for m in self.moves:
            if m.name == name:
                return m
        names = ", ".join(m.name for m in self.moves) or "none"
        raise SystemExit("make_rooms: %s has no movement %r (it has: %s)" % (self.what(), name, names))

    def what(self):
        return "class %s" % tables.id_of(self.cls) if self.cls else "the art clip"

    def rests(self):
        return [1] + [m.end for m in self.moves]

    def labels(self):
        """{rest frame: "sK"} for the rest after each movement but the last."""
        return {m.end: "s%d" % k for k, m in enumerate(self.moves[:-1], 1)}


def of(cls, frames=None):
    """The timeline of class `cls` (its symbol name, as records resolve it).
    `frames` is the clip's length where the class's row does not fix it (a
    looping clip with no rests)."""
    section, row = tables.class_row(tables.id_of(cls))
    stages = row.get("stages") or []
    if stages:
        moves = [Span(s["name"], s["from"], s["stop"]) for s in stages]
    else:
        rests = sorted(set(row.get("stops", [])) | {1})
        moves = [Span("stage%d" % k, a + 1, b) for k, (a, b) in enumerate(zip(rests, rests[1:]), 1)]
    last = max([m.end for m in moves] + [1])
    if frames is None:
        if not moves:
            raise SystemExit("make_rooms: class %s rests nowhere; its part must say how many frames it loops"
                             % tables.id_of(cls))
        frames = last
    elif frames < last:
        raise SystemExit("make_rooms: class %s runs to frame %d, more than the %d frames asked"
                         % (tables.id_of(cls), last, frames))
    return Timeline(frames, moves, cls)


def art(frames):
    """An art clip the game plays from frame 2 (a rule's PlayFrom2, a solved lock): one movement."""
    return Timeline(frames, [Span("stage1", 2, frames)])
