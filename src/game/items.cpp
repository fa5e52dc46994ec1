// The items table as read from items.json, and the pick-up behaviour every
// pick-up class shares.
#include "game/items.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "game/game_mc.h"
#include "game/tables.h"
#include "runtime/stage.h"

namespace lk {

ItemTable::ItemTable(std::vector<ItemRow> rows) : rows_(std::move(rows)) {
    std::sort(rows_.begin(), rows_.end(), [](const ItemRow& a, const ItemRow& b) { return a.item < b.item; });
}

int ItemTable::itemOfClass(std::string_view className) const {
    auto it = std::find_if(rows_.begin(), rows_.end(), [&](const ItemRow& r) { return className == r.className; });
    return it == rows_.end() ? 0 : it->item;
}

int ItemTable::itemOfId(std::string_view id) const {
    auto it = std::find_if(rows_.begin(), rows_.end(), [&](const ItemRow& r) { return id == r.id; });
    return it == rows_.end() ? 0 : it->item;
}

const ItemRow* ItemTable::row(int item) const {
    auto it = std::lower_bound(rows_.begin(), rows_.end(), item, [](const ItemRow& r, int n) { return r.item < n; });
    return it != rows_.end() && it->item == item ? &*it : nullptr;
}

ItemTable readItemTable(const GameTables& tables, std::vector<std::string>& problems) {
    std::vector<ItemRow> rows;
    std::map<int, std::string> numberAt;
    forEachRow(tables, "items", "items", problems, [&](RowReader& r) {
        ItemRow row;
        row.item = r.integer("item", 1, kItemCount);
        row.id = r.text("id");
        row.className = r.text("class");
        row.level = r.integer("level", 1, GameMc::kLevels);
        if (!r.ok()) return;
        // The item number is the inventory frame: two rows cannot share one.
        if (auto [at, fresh] = numberAt.emplace(row.item, r.where()); !fresh) {
            r.fault("item " + std::to_string(row.item) + " is already the item of " + at->second);
            return;
        }
        rows.push_back(std::move(row));
    });
    return ItemTable(std::move(rows));
}

// Frame 1 registers the object the player taps. It runs again whenever the
// pick-up is created anew (a board coming back to the frame that holds it),
// and objtake then finds the item already taken and keeps the object hidden.
void PickUp::attach(Clip& self) {
    // The frame action outlives this call, so it holds the clip's address and a copy of the
    // number, not references to locals or to this PickUp. The clip must stay at that address as
    // long as its action can run.
    Clip* me = &self;
    const int item = item_;
    // Nothing is handed over during attach itself; that happens when the clip runs its frame 1.
    self.setFrameAction(1, [me, item] {
        // The child is looked up inside the action, so a repeat of frame 1 hands over the ob that
        // exists then, not one remembered from attach.
        Clip* ob = me->child("ob");
        if (!ob) {
            // Without ob there is nothing to tap, and the item cannot be collected from this clip.
            // The warning gives class and item so that the artwork can be traced.
            me->stage().warn("pick-up " + me->className() + " (item " + std::to_string(item) +
                             ") has no child 'ob' to tap");
            return;
        }
        // When the stage yields no GameMc, the object is simply not registered. objtake receives
        // the child, not the pick-up clip around it, so ob is what it works on.
        if (GameMc* game = GameMc::of(me->stage())) game->objtake(*ob, item);
    });
}

void registerItemClasses(ClassRegistry& registry, const ItemTable& items) {
    for (const ItemRow& row : items.rows()) {
        const int item = row.item;
        registry.add(row.className, {{{"ob", ChildRequirement::Kind::Clip, {}}}, 1, {}},
                     [item] { return std::make_unique<PickUp>(item); });
    }
}

}  // namespace lk
