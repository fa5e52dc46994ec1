// Scenario scripts as text: lines of words, and the values words stand for.
// A word in double quotes is text and may hold spaces (\" and \\ escape);
// a line whose first word starts with '#' is a comment, and so is the rest of
// a line from a lone '#' on (a '#' inside a word, as in `gameMc.#Door.m1`,
// is part of the word). The whole text must be UTF-8. Every number a script
// may hold has a range, checked here once for the runner and the tests alike.
// Used by the scenario runner and the walkthrough pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared/command_line.h"
#include "app/shared/message_text.h"
#include "runtime/clip.h"

namespace lk {

struct Word {
    std::string text;
    bool quoted = false;
};

struct ScriptLine {
    int number = 0;  // 1-based line in the file
    int repeat = 1;  // `repeat N COMMAND...`: the command runs N times
    std::vector<Word> words;  // the command and its arguments, without `repeat N`
};

// Splits the whole script into lines of words (comments and blank lines
// dropped); `repeat` is not looked at here. A UTF-8 byte order mark before
// the first line is skipped. A line that is not UTF-8 or a quote left open
// is reported as "LINE: why" in `error` and stops the split.
std::vector<ScriptLine> splitScript(const std::string& source, std::string& error);

// The most a script file may hold: hours of recorded play fit many times.
constexpr std::size_t kMaxScriptBytes = std::size_t(64) << 20;
// Reads a script file into `text`; "" or "FILE: why not" (missing, a
// folder or a device, unreadable and why, larger than kMaxScriptBytes).
std::string readScript(const std::filesystem::path& file, std::string& text);
// A recording (a script opening with the recorder's first line) that was
// cut off while it was written ends in part of a line: that part is
// dropped, and the warning returned ("LINE: ...") names its line. "" for a
// whole recording and for any other script.
std::string dropCutOffLine(std::string& source);

// How much of a failure the runner says (a few hundred characters).
constexpr std::size_t kMostSaid = 600;

// ---- Numbers and their ranges ------------------------------------------------

// A number is written in decimals (12, -3.5, 2e3) and is at most a thousand
// million either way: far beyond any stage point, frame or field the game
// has, and still a whole int wherever the game takes one.
constexpr double kMaxNumber = 1e9;
constexpr int kMaxRepeat = 10000;
// No line waits more than ten minutes of game time, repeats included.
constexpr int64_t kMaxWaitUs = 600'000'000;
constexpr int64_t kMaxWaitFrames = 18000;  // ten minutes at the game's 30 frames a second

// A decimal number word, or null (hex, inf, nan and stray letters are not numbers).
std::optional<double> parseDecimal(std::string_view text);

// What a value word is wrong by ("" when it is a value): used to refuse a
// line before it runs.
std::string valueError(const Word& w);

// `wait` amounts: microseconds of game time or whole frames.
struct WaitTime {
    bool frames = false;
    int64_t amount = 0;
};
// "300ms", "2.5s", "10f" -> the time; "" or what is wrong with it, over
// `repeat` runs of the line.
std::string parseWait(const std::string& word, int repeat, WaitTime& out);

// parseWhole (app/shared/command_line.h) reads the seeds the generator
// takes, and the counts and line numbers a script writes.

// What a script reads or compares: a value, shown as on/off when it is a switch.
struct Reading {
    Value value;
    bool onOff = false;
};

// A value word: a number, true/false, on/off or "text". Null for anything
// else, a number out of range included.
std::optional<Reading> parseValue(const Word& w);
// As a script would write it: numbers plain, text in quotes, switches on/off.
std::string formatReading(const Reading& r);
const char* kindName(const Value& v);  // "a number", "text", "true/false", "nothing"

}  // namespace lk
