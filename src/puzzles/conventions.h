// What every clip placed in a room shares: how it reports its end to the clip
// that holds it, the room's solved-puzzle flag, and the input lock while it
// animates. Locks, keypads, animations and puzzles all go through these, so
// the rules live in one place.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data.h"
#include "game/lock_gates.h"
#include "game/tables.h"
#include "runtime/classes.h"
#include "runtime/clip.h"

namespace lk {

// {{v, n}, ...}: n entries of value v in a row, in order; the lock and keypad
// tables spell runs of equal entries with it.
inline std::vector<int> runs(std::initializer_list<std::pair<int, int>> valueTimesCount) {
    std::vector<int> out;
    for (auto [v, n] : valueTimesCount) out.insert(out.end(), static_cast<size_t>(n), v);
    return out;
}

}  // namespace lk

namespace lk::placed {

// The flags a placed class raises (kSeenC1, kSeenC2, kCodeC1) are named
// with the gates that wait for them, in game/lock_gates.h.

// Registers the class of the row `r` reads as a `Puzzle` bound to `row`
// (which the class's factory keeps), expecting of its symbol what
// `contractOf(row)` says. A bad row is left out, as addRowClass says.
template <class Puzzle, class Row, class ContractOf>
void addRowClass(ClassRegistry& registry, RowReader& r, Row row, ContractOf contractOf) {
    if (!r.ok()) return;
    row.name = r.className();
    auto shared = std::make_shared<const Row>(std::move(row));
    lk::addRowClass(registry, r, contractOf(*shared), [shared] { return std::make_unique<Puzzle>(shared); });
}

// Open the parent: the clip holding `self` plays from its frame 2.
inline void openParent(Clip& self) {
    if (Clip* p = self.parent()) p->gotoAndPlay(2);
}

// A solved puzzle shows it on its own frame 2 where its art has one for
// that, and otherwise opens its parent.
inline void showSolved(Clip& self, bool ownFrame2) {
    if (ownFrame2) self.gotoAndStop(2);
    else openParent(self);
}

// Switch the parent: the clip holding `self` goes to its frame 2 and stops.
inline void switchParent(Clip& self) {
    if (Clip* p = self.parent()) p->gotoAndStop(2);
}

// Open an ancestor further up: the clip `levels` steps above `self` plays from
// its frame 2 (levels 1 is openParent). Nothing happens when the chain is shorter.
inline void openAncestor(Clip& self, int levels) {
    Clip* c = &self;
    for (int i = 0; i < levels && c; ++i) c = c->parent();
    if (c) c->gotoAndPlay(2);
}

// The arrangement puzzle of the current room is solved (cleared on every level entry).
inline bool puzzleSolved() { return Data::puzzle_solve[1]; }
inline void markPuzzleSolved() { Data::puzzle_solve[1] = true; }

// Input lock on / off for the clip the lock covers (the game clip, as a rule).
inline void lockInput() { Data::enablefalse(); }
inline void unlockInput() { Data::enabletrue(); }

// A numbered child of a placed clip: numbered(self, "b", 3) is its `b3`, or null.
inline Clip* numbered(const Clip& self, std::string_view prefix, int n) {
    return self.child(std::string(prefix) + std::to_string(n));
}

// Adds the numbered children prefix1..prefixN (clips) to what a contract asks
// of its symbol: addNumbered(c, "b", 3) asks for b1, b2 and b3.
inline void addNumbered(ClassContract& contract, std::string_view prefix, int n) {
    for (int k = 1; k <= n; ++k)
        contract.children.push_back({std::string(prefix) + std::to_string(k), ChildRequirement::Kind::Clip, {}});
}

}  // namespace lk::placed
