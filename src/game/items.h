// The 127 collectable items. Each item number has one pick-up class, placed
// once in a room, and belongs to one level, whose item-use rule consumes it.
// PickUp is the one behaviour of all 127 classes: on frame 1 it hands its
// child `ob` to the game clip (GameMc::objtake) with its item number.
// registerItemClasses binds the 127 pick-up classes to it.
#pragma once

#include <span>
#include <string_view>

#include "runtime/classes.h"
#include "runtime/clip.h"

namespace lk {

struct ItemRow {
    int item;               // 1..127, the row's place in the table plus one
    const char* className;  // the pick-up class placed in the room
    int level;              // the level whose item-use rule uses the item
};

constexpr int kItemCount = 127;

std::span<const ItemRow> itemTable();        // in item order
int itemOfClass(std::string_view className);  // 0 when it is not a pick-up class

class PickUp : public Behaviour {
public:
    explicit PickUp(int item) : item_(item) {}
    void attach(Clip& self) override;

private:
    int item_;
};

// The 127 pick-up classes, each with its item number (the close control of a
// zoomed board is bound by registerZoomClasses).
void registerItemClasses(ClassRegistry& registry);

}  // namespace lk
