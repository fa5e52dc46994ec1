// What a room holds, read from its level frame of the game clip: every bound
// class placed in it (through the symbols it places, and theirs, to any
// depth), its pick-ups, and which of its item-use rules find their clips.
// The room checks of the validator and the room report (latchkey-run
// --rooms) both read it. Call it once the level files are read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/classes.h"
#include "runtime/library.h"

namespace lk {

struct GameTables;
struct ItemRule;

struct PlacedClass {
    std::string className;
    std::string
        path;  // where it is first placed: instance names from the game clip ("board1.m1"), '#symbol' where unnamed
};

struct RoomContents {
    int level = 0;
    std::vector<PlacedClass> placed;        // classes of `classes` placed in the room, each once, depth first
    std::vector<int> items;                 // the pick-ups placed, by item number
    std::vector<std::string> names;         // the level frame's named clips (door, board1, ...), sorted
    std::vector<const ItemRule*> rules;     // the level's rules whose target and clips the room has
    std::vector<const ItemRule*> unfirable; // the level's rules naming a clip the room lacks

    bool has(std::string_view name) const;  // a named clip of the level frame
};

// The contents of `level` (1..100) of the game clip `game`; only classes
// registered in `classes` are collected in `placed` (the pick-ups of
// `tables` always count as items, and its rules are the ones held up).
RoomContents roomContents(const Library& lib, const Symbol& game, int level, const ClassRegistry& classes,
                          const GameTables& tables);

}  // namespace lk
