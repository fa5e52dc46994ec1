// Registers the single-room special puzzles: one row per class, naming the
// children each reaches by name and the frames it goes to. The three
// cyclic-shift clips come from their own table, so their contracts follow
// the prefixes and counts the mechanism uses.
#include <memory>
#include <string>

#include "puzzles/puzzle_classes.h"
#include "puzzles/special/special_puzzles.h"

namespace lk {

namespace {

using special::CyclicShift;

struct Numbered {
    const char* prefix;
    int count;
};

ClassContract contract(std::initializer_list<Numbered> groups, int minFrames = 1) {
    ClassContract c;
    c.minFrames = minFrames;
    for (const Numbered& g : groups) placed::addNumbered(c, g.prefix, g.count);
    return c;
}

template <class T>
BehaviourFactory make() {
    return [] { return std::make_unique<T>(); };
}

}  // namespace

void registerSpecialClasses(ClassRegistry& r) {
    for (const auto& row : CyclicShift::table()) {
        // The triangle ring switches its parent and stops on frame 1; the others are one frame.
        ClassContract c = contract(
            {{row.piece.c_str(), row.pieces}, {row.button.c_str(), row.buttons}, {row.zone.c_str(), row.zones}});
        const special::CyclicShiftRow* shift = &row;
        r.add(row.className, std::move(c), [shift] { return std::make_unique<CyclicShift>(*shift); });
    }
    //     class                 children                                    frames  behaviour
    r.add(special::BallTrack::kClass, contract({{"a", 17}, {"b", 7}}, 2), make<special::BallTrack>());
    r.add(special::RingSort::kClass, contract({{"h", 25}, {"b", 24}, {"btn", 3}}), make<special::RingSort>());
    r.add(special::LinkedSliders::kClass, contract({{"b", 5}, {"a", 5}}), make<special::LinkedSliders>());
    r.add(special::TileBoard::kClass, contract({{"b", 18}, {"m", 1}}), make<special::TileBoard>());
    r.add(special::SlotFitting::kClass, contract({{"b", 8}, {"h", 8}}), make<special::SlotFitting>());
    r.add(special::PairSwap::kClass, contract({{"b", 18}}), make<special::PairSwap>());
}

}  // namespace lk
