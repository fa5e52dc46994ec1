// Sliding puzzles: pieces on numbered slots with one blank; pressing a piece
// whose slot lists the blank's slot slides the two past each other (0.5 s).
// Links follow the pressed piece's list alone, so a link may run one way.
// Solved when every piece, the blank included, stands on its goal slot; the
// puzzle then records the room's solved flag 150 ms later and shows it.
// One behaviour serves every row of the table in sliding.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/tables.h"
#include "runtime/classes.h"
#include "runtime/clip.h"

namespace lk {

enum class SlideSuccess { OwnFrame2, OpenParent };
enum class SlideOnSolved { SwitchParent, Nothing };

struct SlidingRow {
    std::string name;
    int pieces;                             // the highest-numbered piece is the blank
    std::vector<std::vector<int>> arrlist;  // neighbour list of slot s at arrlist[s - 1], in order
    std::vector<int> ans_arr;               // goal slot of piece k at ans_arr[k - 1]
    SlideSuccess success;
    SlideOnSolved onSolved;                 // what a clip created solved does
};

class Sliding : public Behaviour {
public:
    explicit Sliding(std::shared_ptr<const SlidingRow> row) : keep_(row), row_(*row) {}
    void attach(Clip& self) override;

private:
    void setUp();
    void press(int k);
    void goalTest();
    Clip* piece(int k) const;

    std::shared_ptr<const SlidingRow> keep_;
    const SlidingRow& row_;
    Clip* self_ = nullptr;
    std::vector<int> nos;  // 1-based: the piece standing on slot s
    bool boo = false;      // the clip takes presses
};

// The slidings rows of puzzles.json.
void registerSlidingClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems);

}  // namespace lk
