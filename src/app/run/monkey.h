// The monkey: a seeded stream of random player actions (taps on what shows,
// taps anywhere, drags, swipes, waits, the pointer leaving, the app sent to
// the back and brought forward) sent to every screen and room of the game in
// turn, each from a fresh start. It fails on a crash, on input that stays off
// for more than 10 s of game time while the pause panel is not up, and on a
// room entry that does not turn input on. Every finding is printed with the
// actions before it, written as a scenario script that replays them.
#pragma once

#include <cstdint>

#include "app/run/scenario.h"

namespace lk {

// Sends `actionsPerScreen` actions to each screen and room; returns the
// number of findings (0: the game held up), after a summary line on stdout.
int runMonkey(const RunOptions& options, uint64_t seed, int actionsPerScreen);

}  // namespace lk
