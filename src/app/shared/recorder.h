// Recorder: writes a player's game as a scenario script while it is played
// (latchkey --record FILE.scn). The script opens with what the game started
// from (the ad panels, the shuffle seed, the progress store), then `start`,
// then every input the window gave the stage, in stage coordinates, with the
// frames between them as `wait Nf`; F12 adds a `screenshot` line, the back
// key a `key escape`, and audio that finds no device after the first frame a
// `sound none`. The game steps its clock in whole frames while it records, so
// `latchkey-run FILE.scn` plays the same game frame for frame.
// The file is made only once the game is running (open()), so a game that
// never gets a window leaves an existing FILE as it was. Each line is
// written whole and at once: a game that dies still leaves its script up to
// that moment, and a write the disk refuses takes back its part of a line,
// stops the recording and is reported then.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_bridge.h"
#include "platform/input_note.h"
#include "runtime/clip.h"
#include "runtime/stage.h"

namespace lk {

// The first line of every recording; the runner knows a recording by it.
inline constexpr const char* kRecordingHeader = "# A game of Latchkey as it was played, recorded by latchkey --record.";
// The most frames one `wait` line of a recording holds (ten minutes at 30
// frames a second, as much as a script line may wait); a longer still
// stretch is written as several.
inline constexpr uint64_t kRecordedWaitFrames = 18000;

class Recorder {
public:
    struct Start {
        std::string ads;   // "house" or "unsupported"
        bool sound = true;  // false: the device was known to have no sound at start, and the toggle showed off
        uint64_t seed = 0;
        std::vector<std::pair<std::string, Value>> store;  // the progress store as the game read it
    };

    Recorder() = default;
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Where the script will go. Returns "" or why it cannot go there (no
    // such folder, a folder of that name, no leave to write); writes nothing.
    std::string prepare(const std::filesystem::path& file);
    // Makes the file and writes what was recorded so far; afterwards each
    // line goes straight to it. Call once the game is running. "" or why not.
    std::string open();
    std::string open(const std::filesystem::path& file);  // prepare() and open() at once

    // Called once, when the recording fails (the disk is full): why, for the player.
    std::function<void(const std::string&)> onFailure;

    // Writes the opening lines and `start`; `stage` is the game just started,
    // its clock at 0. Call once, before any input.
    void begin(const Start& start, const Stage& stage);
    void note(const InputNote& input);  // as the window hands it over
    // Writes the frames since the last input and closes the file. Returns a
    // line for the player saying where the script is, or what went wrong.
    std::string finish();
    bool failed() const { return !failure_.empty(); }

    const std::filesystem::path& file() const { return file_; }

private:
    void line(const std::string& text);
    void writeOut(const std::string& text);
    void fail(const std::string& why);
    void waitSinceLast();

    std::filesystem::path file_;
    int fd_ = -1;
    bool opened_ = false;      // open() was called (and the file made, unless it failed)
    std::string pending_;      // what was recorded before the file was made
    uint64_t written_ = 0;     // bytes of whole lines in the file
    uint64_t lines_ = 0;       // whole lines recorded
    std::string failure_;
    const Stage* stage_ = nullptr;
    uint64_t lastTick_ = 0;
    int inputs_ = 0, screenshots_ = 0;
};

// What a game just started with `bridge` started from: its ad panels
// ("house" or "unsupported"), seed and sound, and the progress store as the
// game read it. A store without progress is written as level 1, so the
// script plays from the same progress whatever its own data folder holds.
Recorder::Start describeStart(GameBridge& bridge, const std::string& ads, uint64_t seed, bool sound);

// A value as a script line takes it: numbers plain, text in double quotes.
std::string scriptValue(const Value& v);

// A file name as a shell takes it back, on one line of UTF-8 text whatever
// bytes it holds: plain, in '...', or in $'...' with \n and \xNN escapes.
std::string shellWord(const std::string& name);

}  // namespace lk
