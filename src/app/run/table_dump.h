// The game's tables as JSON (latchkey-run --dump-tables FILE): the items and
// item-use rules, every class's contract, the lock, keypad and scene rows and
// the puzzles' layouts, read straight from the C++ tables. The art generators
// read the committed dump (tools/art/tables.json) instead of restating a row,
// and tools/check_generated.sh compares it with a fresh one.
#pragma once

#include <string>

namespace lk {

// The tables as pretty-printed JSON: one key per line, short rows on one line,
// in table order (contracts by class name), so the file diffs well.
std::string tablesJson();

// Writes tablesJson() to `file`; returns 0, or prints why it could not and returns 1.
int dumpTables(const std::string& file);

}  // namespace lk
