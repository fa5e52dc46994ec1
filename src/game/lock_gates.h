// The gate a tap on a room's lock or keypad must pass before it counts: a clue
// flag of the room, or boards the player has zoomed. Gates read Data and the
// `clk` marks the board zoom puts on gameMc's boards; a lock class names its
// gate in its contract (ClassContract::gate), where the room checks find it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/tables.h"

namespace lk {

namespace placed {
// The flags a placed class raises, by their Data names, as its contract
// lists them (ClassContract::sets) for the room checks.
inline constexpr const char* kSeenC1 = "seen_c1";
inline constexpr const char* kSeenC2 = "seen_c2";
inline constexpr const char* kCodeC1 = "code_c1";
}  // namespace placed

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

// The gates as the tables spell them, both ways.
inline constexpr EnumName<Gate> kGateNames[] = {
    {Gate::none, "none"},     {Gate::seen_c1, "seen_c1"},         {Gate::seen_c2, "seen_c2"},
    {Gate::board1, "board1"}, {Gate::board2, "board2"},           {Gate::board3, "board3"},
    {Gate::board4, "board4"}, {Gate::boards1and2, "boards1and2"},
};

// Whether a tap counts now. A board the level does not have never holds.
bool gateHolds(Stage& stage, Gate gate);

// The gate as the tables spell it: "none", "seen_c1", "board1", "boards1and2", ...
const char* gateName(Gate gate);
// The gate of that name; nullopt for a name no gate has.
std::optional<Gate> gateNamed(std::string_view name);

// What a gate needs its room to hold: a placed class that raises `flag` (a
// Data name, as ClassContract::sets gives it; null when none), and these boards.
struct GateNeeds {
    const char* flag = nullptr;
    std::vector<int> boards;
};
GateNeeds gateNeeds(Gate gate);

}  // namespace lk
