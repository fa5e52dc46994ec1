// Data: the game state that outlives a single clip — progress, the flags of
// the room being played, the zoom flag, the game timer's count, the hint flag
// and the clip the input lock acts on. Every clip reads and writes it
// directly; only the progress store (ProgressStore) keeps anything past a run.
// Fields carry the names the game's art and puzzles use (`t7`, `seen_c1`), and
// `get`/`set` reach them by those names for scenario scripts.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "runtime/clip.h"

namespace lk {

struct Data {
    // The clip the input lock acts on; the game clip for most of the run.
    static std::weak_ptr<Clip> stageIns;
    static double game_level;   // highest open level, 1..101
    static double bullcount;    // level whose finish raises progress
    static std::string currentlabel;
    static int timeCount;       // game-timer seconds counted while not paused
    static double kull;         // 1 while a board is zoomed or zooming
    static bool hint;           // the level's walkthrough is unlocked
    static std::array<bool, 201> t;  // taken flags t1..t200 (index 0 unused)
    static std::array<bool, 21> seen_c;
    static std::array<bool, 21> code_c;
    static std::array<bool, 11> puzzle_solve;

    // Input lock on / off: one switch, not a count, on stageIns and all inside it.
    static void enablefalse();
    static void enabletrue();
    // Every per-visit field back to its default; stageIns, game_level and bullcount stay.
    static void resets();
    // Everything back to how a new run starts (for a fresh start in one process).
    static void startOfRun();

    // Taken flag by composed key, "t" + item number.
    static bool taken(int item) { return item >= 1 && item <= 200 && t[item]; }

    // By field name, for scenario scripts: "game_level", "t12", "seen_c1",
    // "stageIns" (its instance name). Unknown names give nullopt / false.
    static std::optional<Value> get(const std::string& name);
    static bool set(const std::string& name, const Value& v);
};

}  // namespace lk
