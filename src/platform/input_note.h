// One input the windowed platform gave the stage, a key the player pressed
// that the game or the window acted on, or the device's late word that it has
// no sound, as a listener hears it (the game's recorder writes each as a line
// of a scenario script). Points are in stage coordinates, exactly as the
// stage received them.
#pragma once

#include <functional>

#include "runtime/geometry.h"

namespace lk {

struct InputNote {
    enum class Kind {
        Press,
        Move,
        Release,  // the pointer, at `at`
        Leave,                 // the pointer left the window
        Deactivate,
        Activate,  // the window lost or regained the player's attention
        Back,                  // the back key (Escape), before the game acts on it
        Screenshot,            // F12: the player wants this moment kept
        NoSound,               // the audio opened after the first frame found no device; the game is told next
    };
    Kind kind = Kind::Press;
    Point at;
};

using InputListener = std::function<void(const InputNote&)>;

}  // namespace lk
