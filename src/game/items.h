// The 127 collectable items. Each item number has one pick-up class, placed
// once in a room, and belongs to one level, whose item-use rule consumes it.
// PickUp is the one behaviour of all 127 classes: on frame 1 it hands its
// child `ob` to the game clip (GameMc::objtake) with its item number.
// registerItemClasses binds the pick-up classes of the items table to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/classes.h"
#include "runtime/clip.h"

namespace lk {

struct GameTables;

struct ItemRow {
    int item = 0;           // 1..127: the inventory frame that shows it
    std::string id;         // the readable id records, rules and walkthroughs use ("gear")
    std::string className;  // the pick-up class placed in the room
    int level = 0;          // the level whose item-use rule uses the item
};

constexpr int kItemCount = 127;

// The items as the tables list them, in item order; a bad row is left out.
class ItemTable {
public:
    ItemTable() = default;
    explicit ItemTable(std::vector<ItemRow> rows);
    const std::vector<ItemRow>& rows() const { return rows_; }
    int itemOfClass(std::string_view className) const;  // 0 when it is not a pick-up class
    int itemOfId(std::string_view id) const;            // 0 when no item has that id
    const ItemRow* row(int item) const;                 // null for an item with no row

private:
    std::vector<ItemRow> rows_;
};

// The rows of items.json's "items"; faults go to `problems`, naming file and row.
ItemTable readItemTable(const GameTables& tables, std::vector<std::string>& problems);

class PickUp : public Behaviour {
public:
    explicit PickUp(int item) : item_(item) {}
    void attach(Clip& self) override;

private:
    int item_;
};

// The pick-up classes of the table, each with its item number (the close
// control of a zoomed board is bound by registerZoomClasses).
void registerItemClasses(ClassRegistry& registry, const ItemTable& items);

}  // namespace lk
