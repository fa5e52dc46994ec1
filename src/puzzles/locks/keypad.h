// Sequence keypads. Keypad is the one mechanism of the seven keypad classes:
// each press on a key b1..bN is compared with the target sequence at its own
// position, a wrong press empties the entry and resets the looks, and the
// press that completes the sequence runs the success action. The rows of
// keypads table (assets/tables/locks.json) hold each class's keys, target, gate, pressed look, reset
// after a wrong press, success action and whether it keeps Data.code_c1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/lock_gates.h"
#include "runtime/clip.h"

namespace lk {

enum class PressedLook {
    glow,            // the key gets glow1
    progressMarks,   // no look of its own; a finished run of presses marks a key (frame 2)
    ownAnimation,    // the key plays its animation; the lights show the correct presses
    frame2WithM1,    // the key and m1 go to frame 2
    frame2,          // the key goes to frame 2
    stepForward,     // the key goes one frame forward
};

enum class WrongPress {
    cannotOccur,     // a single key pressed again is never wrong
    clearGlow,       // every key loses its glow
    keysToFrame1,
    keysAndM1ToFrame1,
    passBack,        // the keypad passes through its frame 2 (no keys there) back to frame 1
};

enum class Success {
    solvedFrame,     // the keypad goes to its frame 2 and stops
    playToFrame36,   // the keypad plays from its frame 2 and stops at frame 36
    openParent,      // the parent plays from its frame 2
    lightsOnly,      // the lights stay full; nothing else moves
};

struct KeypadRow {
    std::string className;
    int keys;
    std::vector<int> ans_arr;
    Gate gate;
    PressedLook look;
    WrongPress wrong;
    Success success;
    bool flag;  // sets Data.code_c1 and comes back solved when built again in the level
};

class Keypad : public Behaviour {
public:
    explicit Keypad(std::shared_ptr<const KeypadRow> row) : keep_(row), row_(*row) {}
    ~Keypad() override;
    void attach(Clip& self) override;
    void clickFun7(int k);  // press on key k

private:
    void frame1();
    void armKey(Clip& key, int k);
    void resetLooks();
    void succeed();
    int count();  // matching positions of chk_arr, marking runs on the way
    Clip* key(int k) const;

    std::shared_ptr<const KeypadRow> keep_;
    const KeypadRow& row_;
    Clip* self_ = nullptr;
    std::vector<int> ans_arr, chk_arr;
    int leng = 0;
    // The keypad that makes itself the input lock's clip gives the lock back
    // to the game clip when it is thrown away.
    std::weak_ptr<Clip> me_, gameClip_;
};

}  // namespace lk
