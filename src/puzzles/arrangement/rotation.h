// Rotation puzzles: dials turned by a fixed step (the key dial, the step
// dials, the three dials), a pointer swung to the angle of the button
// tapped, and turntables that swap the tokens on their two holders.
// Angles are read in (-180, 180] and compared exactly, so every dial is
// drawn on a multiple of its step. One behaviour serves every row of the
// table in rotation.cpp; each row names which of the five ways it works.
#pragma once

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "game/tables.h"
#include "runtime/classes.h"
#include "runtime/clip.h"
#include "runtime/display_list.h"

namespace lk {

enum class RotationKind { KeyDial, StepDials, ThreeDials, Pointer, Turntables };

struct RotationRow {
    std::string name;
    RotationKind kind;
    std::vector<double> angleArr;                 // the step of each dial, or the pointer's button angles
    std::vector<double> AnsArr1;                  // the goal angle of each dial, or the key's wanted angles
    std::vector<std::pair<int, int>> movepos = {};  // turntable k swaps holders movepos[k - 1]
};

class RotationPuzzle : public Behaviour {
public:
    explicit RotationPuzzle(std::shared_ptr<const RotationRow> row) : keep_(row), row_(*row) {}
    void attach(Clip& self) override;

private:
    void setUpKeyDial();
    void setUpStepDials();
    void setUpThreeDials();
    void setUpPointer();
    void setUpTurntables();
    void tapKey();
    void pressStepDial(int k);
    void stepEnd();
    void tapThreeDial(int k);
    void pressTurntable(int k);
    void turntableTest();
    // Turns `dial` to `angle` over `seconds` the shorter way round, landing exactly on it.
    void turnTo(Clip& dial, double angle, double seconds);
    void travel(Clip& token, double viaX, double viaY, double toX, double toY);

    std::shared_ptr<const RotationRow> keep_;
    const RotationRow& row_;
    Clip* self_ = nullptr;
    GlowFilter glow_;
    int last_ = 0;          // step dials: the dial pressed last
    bool busy_ = false;
    bool solved_ = false;
    bool glowOn_ = false;
};

// The rotations rows of puzzles.json.
void registerRotationClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems);

}  // namespace lk
