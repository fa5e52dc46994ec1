/*
 * Decides whether a tap on a gated lock counts, and tells what a room must hold for that gate to
 * open. gateHolds reads the live state, while gateNeeds gives the same conditions as data, which
 * checkGates in room_check.cpp holds against a room. A new gate needs a case in both switches and
 * a spelling in kGateNames.
 */
#include "game/lock_gates.h"

#include <string>

#include "core/data.h"
#include "game/game_mc.h"
#include "runtime/stage.h"

namespace lk {

namespace {

// The mark stays from the board's first zoom on, zoomed now or not.
bool boardZoomed(Stage& stage, int n) {
    // Without a game clip or the board, the answer is false.
    GameMc* game = GameMc::of(stage);
    Clip* board = game ? game->clip().child("board" + std::to_string(n)) : nullptr;
    return board && board->number("clk") == 1;
}

}  // namespace

bool gateHolds(Stage& stage, Gate gate) {
    switch (gate) {
    case Gate::none: return true;
    case Gate::seen_c1: return Data::seen_c[1];
    case Gate::seen_c2: return Data::seen_c[2];
    case Gate::board1: return boardZoomed(stage, 1);
    case Gate::board2: return boardZoomed(stage, 2);
    case Gate::board3: return boardZoomed(stage, 3);
    case Gate::board4: return boardZoomed(stage, 4);
    case Gate::boards1and2: return boardZoomed(stage, 1) && boardZoomed(stage, 2);
    }
    return false;
}

// The pointer stays valid because the names in kGateNames are string literals.
const char* gateName(Gate gate) { return nameOf(kGateNames, gate).data(); }

GateNeeds gateNeeds(Gate gate) {
    switch (gate) {
    case Gate::none: return {};
    case Gate::seen_c1: return {placed::kSeenC1, {}};
    case Gate::seen_c2: return {placed::kSeenC2, {}};
    case Gate::board1: return {nullptr, {1}};
    case Gate::board2: return {nullptr, {2}};
    case Gate::board3: return {nullptr, {3}};
    case Gate::board4: return {nullptr, {4}};
    case Gate::boards1and2: return {nullptr, {1, 2}};
    }
    return {};
}

std::optional<Gate> gateNamed(std::string_view name) {
    for (const EnumName<Gate>& g : kGateNames)
        if (g.name == name) return g.value;
    return std::nullopt;
}

}  // namespace lk
