// The game's tables as the game reads them: every row's readable id names
// the class its row registers, and a bad row is reported with its file and
// row and left out while the rest of the game registers as before.
#include <gtest/gtest.h>

#include "app/assembly/game_classes.h"

namespace lk {
namespace {

TEST(GameTables, EveryRowsIdNamesTheClassItRegisters) {
    const GameTables tables = projectTables();
    EXPECT_EQ(tables.problems, std::vector<std::string>{});
    ClassRegistry registry;
    registerGameClasses(registry, tables);
    ASSERT_FALSE(tables.ids.empty());
    for (const ClassIdRow& row : tables.ids) {
        const ClassRegistry::Entry* e = registry.findById(row.id);
        ASSERT_NE(e, nullptr) << row.where << ": class " << row.className << " is not registered";
        EXPECT_EQ(e->name, row.className) << row.where;
    }
    // One of each kind: a lock, an item's pick-up, a class of the game's own.
    const struct {
        const char* id;
        const char* className;
    } kCases[] = {{"safe_three_dials", "Symbol37_435"}, {"gear", "Symbol191_572"}, {"door", "Symbol180_984"}};
    for (const auto& c : kCases) {
        const ClassRegistry::Entry* e = registry.findById(c.id);
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_EQ(e->name, c.className);
        EXPECT_EQ(registry.idOf(c.className), c.id);
    }
}

}  // namespace
}  // namespace lk
