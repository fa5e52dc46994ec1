// Behaviours of the door and the top-bar buttons placed in every level frame.
#pragma once

#include <string>

#include "game/shake.h"
#include "runtime/clip.h"

namespace lk {

// The level's door: frame 1 closed, frame 2 open (which finishes the level).
// A tap on the closed door rattles it with the sound `door_rattle`; only an
// item dropped on it, through its rule, opens it.
class Door : public Behaviour {
public:
    static constexpr const char* kRattleSound = "door_rattle";
    void attach(Clip& self) override;

private:
    Shake rattle_;
};

class GameJumpButton : public Behaviour {
public:
    explicit GameJumpButton(std::string target) : target_(std::move(target)) {}
    void attach(Clip& self) override;

private:
    std::string target_;  // frame label of the game clip
};

}  // namespace lk
