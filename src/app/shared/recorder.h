// Recorder: writes a player's game as a scenario script while it is played
// (latchkey --record FILE.scn). The script opens with what the game started
// from (the ad panels, the shuffle seed, the progress store), then `start`,
// then every input the window gave the stage, in stage coordinates, with the
// frames between them as `wait Nf`; F12 adds a `screenshot` line, the back
// key a `key escape`, and audio that finds no device after the first frame a
// `sound none`. The game steps its clock in whole frames while it records, so
// `latchkey-run FILE.scn` plays the same game frame for frame.
// Each line is flushed as it is written: a game that dies still leaves its
// script up to that moment.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/game_bridge.h"
#include "platform/input_note.h"
#include "runtime/clip.h"
#include "runtime/stage.h"

namespace lk {

class Recorder {
public:
    struct Start {
        std::string ads;   // "house" or "unsupported"
        bool sound = true;  // false: the device was known to have no sound at start, and the toggle showed off
        uint64_t seed = 0;
        std::vector<std::pair<std::string, Value>> store;  // the progress store as the game read it
    };

    // Opens `file` for writing (its folder must exist). Returns "" or why not.
    std::string open(const std::filesystem::path& file);
    // Writes the opening lines and `start`; `stage` is the game just started,
    // its clock at 0. Call once, before any input.
    void begin(const Start& start, const Stage& stage);
    void note(const InputNote& input);  // as the window hands it over
    // Writes the frames since the last input and closes the file. Returns a
    // line for the player saying where the script is, or what went wrong.
    std::string finish();

    const std::filesystem::path& file() const { return file_; }

private:
    void line(const std::string& text);
    void waitSinceLast();

    std::filesystem::path file_;
    std::ofstream out_;
    const Stage* stage_ = nullptr;
    uint64_t lastTick_ = 0;
    int inputs_ = 0, screenshots_ = 0;
    bool failed_ = false;
};

// What a game just started with `bridge` started from: its ad panels
// ("house" or "unsupported"), seed and sound, and the progress store as the
// game read it. A store without progress is written as level 1, so the
// script plays from the same progress whatever its own data folder holds.
Recorder::Start describeStart(GameBridge& bridge, const std::string& ads, uint64_t seed, bool sound);

// A value as a script line takes it: numbers plain, text in double quotes.
std::string scriptValue(const Value& v);

}  // namespace lk
