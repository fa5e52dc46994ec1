// Sliding puzzles: pieces on numbered slots with one blank; pressing a piece
// whose slot lists the blank's slot slides the two past each other (0.5 s).
// Links follow the pressed piece's list alone, so a link may run one way.
// Solved when every piece, the blank included, stands on its goal slot; the
// puzzle then records the room's solved flag 150 ms later and shows it.
// One behaviour serves every row of the table in sliding.cpp.
#pragma once

#include <memory>
#include <vector>

#include "runtime/classes.h"
#include "runtime/clip.h"

namespace lk {

enum class SlideSuccess { OwnFrame2, OpenParent };
enum class SlideOnSolved { SwitchParent, Nothing };

struct SlidingRow {
    const char* name;
    int pieces;                             // the highest-numbered piece is the blank
    std::vector<std::vector<int>> arrlist;  // neighbour list of slot s at arrlist[s - 1], in order
    std::vector<int> ans_arr;               // goal slot of piece k at ans_arr[k - 1]
    SlideSuccess success;
    SlideOnSolved onSolved;                 // what a clip created solved does
};

// The rows, one per class, in the order they are registered.
const std::vector<SlidingRow>& slidingTable();

class Sliding : public Behaviour {
public:
    explicit Sliding(const SlidingRow& row) : row_(row) {}
    void attach(Clip& self) override;

private:
    void setUp();
    void press(int k);
    void goalTest();
    Clip* piece(int k) const;

    const SlidingRow& row_;
    Clip* self_ = nullptr;
    std::vector<int> nos;  // 1-based: the piece standing on slot s
    bool boo = false;      // the clip takes presses
};

void registerSlidingClasses(ClassRegistry& registry);

}  // namespace lk
