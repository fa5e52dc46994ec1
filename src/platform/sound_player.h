// The game's sounds through SDL2_mixer: every library sound is loaded once
// when the player opens, and played on the first free channel. With no audio
// device, or a file that will not load, there is one warning line and the
// game plays on without that sound. Owned by the windowed platform.
#pragma once

#include <map>
#include <set>
#include <string>

#include "runtime/library.h"
#include "runtime/stage.h"

struct Mix_Chunk;

namespace lk {

class SoundPlayer {
public:
    SoundPlayer(const Library& library, WarningSink warn);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(const std::string& name);  // an unknown name is reported once
    void stopAll();
    bool audible() const { return open_; }

private:
    WarningSink warn_;
    bool subsystem_ = false, open_ = false;
    // Each sound as loaded, and a view of it that starts 1 ms in, which is how
    // the game plays its sounds. Null: listed but not loadable (already reported).
    struct Sound {
        Mix_Chunk* whole = nullptr;
        Mix_Chunk* from1ms = nullptr;
    };
    std::map<std::string, Sound> chunks_;
    std::set<std::string> unknown_;
};

}  // namespace lk
