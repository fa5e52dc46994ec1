// Scenario scripts as text: lines of words, and the values words stand for.
// A word in double quotes is text and may hold spaces (\" and \\ escape);
// a line whose first word starts with '#' is a comment, and so is the rest of
// a line from a lone '#' on (a '#' inside a word, as in `gameMc.#Door.m1`,
// is part of the word). Used by the scenario runner only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace lk {

struct Word {
    std::string text;
    bool quoted = false;
};

struct ScriptLine {
    int number = 0;  // 1-based line in the file
    std::vector<Word> words;
};

// Splits the whole script; an unterminated quote is reported as "LINE: why"
// in `error` and stops the split.
std::vector<ScriptLine> splitScript(const std::string& source, std::string& error);

// What a script reads or compares: a value, shown as on/off when it is a switch.
struct Reading {
    Value value;
    bool onOff = false;
};

// A value word: a number, true/false, on/off or "text". Null for anything else.
std::optional<Reading> parseValue(const Word& w);
// As a script would write it: numbers plain, text in quotes, switches on/off.
std::string formatReading(const Reading& r);
const char* kindName(const Value& v);  // "a number", "text", "true/false", "nothing"

}  // namespace lk
