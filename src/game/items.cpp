// The item table and the pick-up behaviour all 127 pick-up classes share.
#include "game/items.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "game/game_mc.h"
#include "runtime/stage.h"

namespace lk {

namespace {

// Item number, pick-up class, level that uses the item.
constexpr std::array<ItemRow, kItemCount> kItems{{
    {1, "Symbol8_246", 1},
    {2, "Symbol21_260", 1},
    {3, "Symbol28_440", 2},
    {4, "Symbol64_462", 3},
    {5, "Symbol94_471", 3},
    {6, "Symbol28copy2_494", 4},
    {7, "Symbol173_502", 5},
    {8, "Symbol164_539", 6},
    {9, "Symbol173copy_544", 6},
    {10, "Symbol173copy3_561", 7},
    {11, "Symbol191_572", 8},
    {12, "Symbol173copy6_586", 8},
    {13, "Symbol173copy10_595", 9},
    {14, "Symbol173copy11_616", 10},
    {15, "Symbol173copy12_632", 11},
    {16, "Symbol307_713", 13},
    {17, "Symbol326_729", 13},
    {18, "Symbol333_736", 13},
    {19, "Symbol173copy14_735", 13},
    {20, "Symbol173copy16_759", 14},
    {21, "Symbol173copy17_674", 15},
    {22, "Symbol353_787", 15},
    {23, "Symbol358_778", 15},
    {24, "Symbol362_813", 16},
    {25, "Symbol368_816", 16},
    {26, "Symbol368copy_871", 17},
    {27, "Symbol368copy2_880", 18},
    {28, "Symbol377_946", 19},
    {29, "Symbol381_950", 19},
    {30, "Symbol388_1005", 21},
    {31, "Symbol391_994", 21},
    {32, "Symbol402_972", 20},
    {33, "Symbol405_981", 20},
    {34, "Symbol409_1034", 22},
    {35, "Symbol412_1055", 22},
    {36, "Symbol415_1061", 23},
    {37, "Symbol419_1091", 24},
    {38, "Symbol423_1077", 24},
    {39, "Symbol423copy_1101", 25},
    {40, "Symbol423copy2_1106", 26},
    {41, "Symbol430_1133", 27},
    {42, "Symbol437_1137", 27},
    {43, "Symbol434_1126", 27},
    {44, "Symbol442_1119", 27},
    {45, "Symbol446_1156", 28},
    {46, "Symbol442copy_1162", 28},
    {47, "Symbol451_1179", 29},
    {48, "Symbol442copy2_1182", 29},
    {49, "Symbol442copy3_1188", 30},
    {50, "Symbol454_1226", 31},
    {51, "Symbol442copy4_1235", 31},
    {52, "Symbol442copy5_1266", 32},
    {53, "Symbol461_1298", 33},
    {54, "Symbol442copy10_1270", 33},
    {55, "Symbol468_1316", 34},
    {56, "Symbol442copy8_1313", 34},
    {57, "Symbol473_1332", 35},
    {58, "Symbol442copy9_1340", 35},
    {59, "Symbol477_1354", 36},
    {60, "Symbol442copy10_1369", 36},
    {61, "Symbol481_1480", 37},
    {62, "Symbol484_1375", 37},
    {63, "Symbol487_1384", 37},
    {64, "Symbol494_1510", 38},
    {65, "Symbol496_1562", 39},
    {66, "Symbol498_1567", 39},
    {67, "Symbol498copy_1601", 40},
    {68, "Symbol500_1616", 41},
    {69, "Symbol506_1613", 41},
    {70, "Symbol498copy3_1610", 41},
    {71, "Symbol509_669", 12},
    {72, "Symbol498copy4_676", 12},
    {73, "Symbol498copy5_1648", 42},
    {74, "Symbol539_1658", 43},
    {75, "Symbol498copy8_1695", 43},
    {76, "Symbol543_1715", 44},
    {77, "Symbol498copy9_1712", 44},
    {78, "Symbol554_1744", 45},
    {79, "Symbol498copy10_1725", 45},
    {80, "Symbol90_1789", 46},
    {81, "Symbol44_1793", 46},
    {82, "Symbol498copy2_1800", 46},
    {83, "Symbol121_1836", 47},
    {84, "Symbol140_1814", 47},
    {85, "Symbol287_1862", 48},
    {86, "Symbol179_1861", 48},
    {87, "Symbol295_1872", 48},
    {88, "Symbol313_1890", 49},
    {89, "Symbol363_1880", 49},
    {90, "Symbol363copy_1909", 50},
    {91, "Symbol4copy43_2", 51},
    {92, "Symbol31copy4_9", 51},
    {93, "Symbol28copy9_13", 52},
    {94, "Symbol34copy37_17", 52},
    {95, "Symbol36copy3_22", 53},
    {96, "Symbol43_20", 53},
    {97, "Symbol39_25", 54},
    {98, "Symbol48_33", 54},
    {99, "Symbol51_101", 55},
    {100, "Symbol54_40", 55},
    {101, "Symbol57copy_36", 55},
    {102, "Symbol57copy_2053", 56},
    {103, "Symbol62copy_49", 57},
    {104, "Symbol65copy7_54", 57},
    {105, "Symbol68copy4_59", 58},
    {106, "Symbol65copy8_56", 58},
    {107, "Symbol77copy3_64", 59},
    {108, "Symbol65copy2_68", 59},
    {109, "Symbol65copy3_71", 60},
    {110, "Symbol83copy_74", 61},
    {111, "Symbol65copy4_78", 61},
    {112, "Symbol65copy5_79", 62},
    {113, "Symbol88copy2_80", 63},
    {114, "Symbol65copy6_83", 63},
    {115, "Symbol91_84", 64},
    {116, "Symbol65copy9_87", 64},
    {117, "Symbol100copy2_88", 65},
    {118, "Symbol102copy2_93", 65},
    {119, "Symbol109copy2_108", 66},
    {120, "Symbol112copy2_107", 66},
    {121, "Symbol112copy_95", 67},
    {122, "Symbol112copy2_99", 68},
    {123, "Symbol133copy6_2293", 69},
    {124, "Symbol133copy2_2296", 69},
    {125, "Symbol133copy_2297", 69},
    {126, "Symbol112copy3_2304", 69},
    {127, "Symbol112copy4_100", 70},
}};

}  // namespace

// Item n is at index n - 1. The span looks into a static constant array, so callers may keep it.
std::span<const ItemRow> itemTable() { return kItems; }

// Searches the rows from the top and compares the full text of the name, suffix included:
// Symbol442copy10_1270 is item 54, while Symbol442copy10_1369 is item 60.
int itemOfClass(std::string_view className) {
    auto it = std::find_if(kItems.begin(), kItems.end(), [&](const ItemRow& r) { return className == r.className; });
    // Item numbers start at 1, which leaves 0 free to mean no match. ItemRule::takes rejects 0
    // too, so it can never fire a rule.
    return it == kItems.end() ? 0 : it->item;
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

// Ties each table row to the shared behaviour, so a new item needs a row and a larger kItemCount
// but no new C++ class. Class name and item number are all that differ between the registrations.
void registerItemClasses(ClassRegistry& registry) {
    for (const ItemRow& row : kItems) {
        // The factory may be called after the loop has ended, so it captures this copy rather than
        // the loop's row.
        const int item = row.item;
        // The contract asks for a clip child named ob, the same child attach looks up. Each call
        // of the factory makes a separate PickUp, owned through the unique_ptr it returns.
        registry.add(row.className, {{{"ob", ChildRequirement::Kind::Clip, {}}}, 1, {}},
                     [item] { return std::make_unique<PickUp>(item); });
    }
}

}  // namespace lk
