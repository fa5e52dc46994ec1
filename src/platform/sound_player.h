// The game's sounds through SDL2_mixer. The player knows the library's sounds
// from the start, but loads the mixer, opens the audio device and loads the
// sounds only when asked to, on a thread of its own, so neither the start,
// the first frame nor any later one waits for them. Sounds asked for before
// it is open are not played. With no audio device, or a file that will not
// load, there is one warning line and the game plays on without that sound.
// Owned by the windowed platform; every call but the opening thread's is on
// the game's.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "runtime/library.h"
#include "runtime/stage.h"

struct Mix_Chunk;

namespace lk {

class SoundPlayer {
public:
    SoundPlayer(const Library& library, WarningSink warn);  // reads the sounds' names and files; opens nothing
    ~SoundPlayer();  // waits for an opening under way, then closes the device
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Opens the device and loads the sounds on a thread of its own; the first
    // call only. `done` runs on that thread once the result is ready for
    // finishOpening() (to wake the game's loop).
    void startOpening(std::function<void()> done = {});
    // Takes over what the opening thread made, once it has finished (`wait`:
    // blocks until then) and reports its warnings. True the one time it takes
    // it over; false before the opening finished, or when none was started.
    bool finishOpening(bool wait);
    bool opening() const { return result_.valid(); }  // started and not yet taken over
    bool settled() const { return settled_; }        // the opening was taken over
    bool audible() const { return device_.open; }   // settled with a device

    void play(const std::string& name);  // an unknown name is reported once; nothing plays before audible()
    void stopAll();

private:
    // Each sound as loaded, and a view of it that starts 1 ms in, which is how
    // the game plays its sounds. Null: not loadable (already reported).
    struct Sound {
        Mix_Chunk* whole = nullptr;
        Mix_Chunk* from1ms = nullptr;
    };
    // What the opening thread makes, from the files alone.
    struct Device {
        bool subsystem = false, open = false;
        std::map<std::string, Sound> sounds;
        std::vector<std::string> problems;  // for the game's thread to report
    };
    static Device open(const std::map<std::string, std::string>& files);
    static void close(Device& device);

    WarningSink warn_;
    std::map<std::string, std::string> files_;  // sound name -> its file's path
    std::thread thread_;
    std::future<Device> result_;
    Device device_;
    bool settled_ = false;
    std::set<std::string> unknown_;
};

}  // namespace lk
