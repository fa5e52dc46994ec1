// What every clip placed in a room shares: how it reports its end to the clip
// that holds it, the room's solved-puzzle flag, and the input lock while it
// animates. Locks, keypads, animations and puzzles all go through these, so
// the rules live in one place.
#pragma once

#include "core/data.h"
#include "runtime/clip.h"

namespace lk::placed {

// Open the parent: the clip holding `self` plays from its frame 2.
inline void openParent(Clip& self) {
    if (Clip* p = self.parent()) p->gotoAndPlay(2);
}

// Switch the parent: the clip holding `self` goes to its frame 2 and stops.
inline void switchParent(Clip& self) {
    if (Clip* p = self.parent()) p->gotoAndStop(2);
}

// The arrangement puzzle of the current room is solved (cleared on every level entry).
inline bool puzzleSolved() { return Data::puzzle_solve[1]; }
inline void markPuzzleSolved() { Data::puzzle_solve[1] = true; }

// Input lock on / off for the clip the lock covers (the game clip, as a rule).
inline void lockInput() { Data::enablefalse(); }
inline void unlockInput() { Data::enabletrue(); }

}  // namespace lk::placed
