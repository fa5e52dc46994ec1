// Behaviours of the door and the top-bar buttons placed in every level frame.
#pragma once

#include <string>

#include "runtime/clip.h"

namespace lk {

class Door : public Behaviour {
public:
    void attach(Clip& self) override;
};

class GameJumpButton : public Behaviour {
public:
    explicit GameJumpButton(std::string target) : target_(std::move(target)) {}
    void attach(Clip& self) override;

private:
    std::string target_;  // frame label of the game clip
};

}  // namespace lk
