// What the locks and keypads of a room share: the gate a tap must pass before
// it counts (a clue flag of the room, or boards the player has zoomed), and
// the v x n notation their tables use for runs of equal entries. Gates read
// Data and the `clk` marks the board zoom puts on gameMc's boards.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace lk {

class Stage;

enum class Gate {
    none,
    seen_c1,      // the room's clue flag 1
    seen_c2,      // the room's clue flag 2
    board1,       // gameMc.board1 has been zoomed (clk == 1)
    board2,
    board3,
    board4,
    boards1and2,  // both board1 and board2 have been zoomed
};

// Whether a tap counts now. A board the level does not have never holds.
bool gateHolds(Stage& stage, Gate gate);

// The gate as the tables spell it: "none", "seen_c1", "board1", "boards1and2", ...
const char* gateName(Gate gate);

// What a gate needs its room to hold: a placed class that raises `flag` (a
// Data name, as ClassContract::sets gives it; null when none), and these boards.
struct GateNeeds {
    const char* flag = nullptr;
    std::vector<int> boards;
};
GateNeeds gateNeeds(Gate gate);

// The gate of a placed lock class (a dial lock, the counting dial, a keypad);
// Gate::none for every other class. Defined with the lock registration.
Gate lockGate(std::string_view className);

// {{v, n}, ...}: n entries of value v in a row, in order.
std::vector<int> runs(std::initializer_list<std::pair<int, int>> valueTimesCount);

}  // namespace lk
