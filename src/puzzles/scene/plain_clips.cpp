// The table of plain clips: stop frames and what a few frames do besides.
#include "puzzles/scene/plain_clips.h"

#include <vector>

#include "puzzles/scene/animations.h"

namespace lk {

namespace {

constexpr Effect kSeen1 = Effect::SeenC1;

}  // namespace

const std::vector<PlainRow>& plainTable() {
    static const std::vector<PlainRow> rows = {
        {"Symbol114_701", {1, 28, 66, 100}, {{100, kSeen1}}},
        {"Symbol126copy3_2259", {1, 10}, {{10, kSeen1}}},
        {"Symbol135_791", {1, 111}, {{111, kSeen1}}},
        {"Symbol142_1236", {1, 14}, {{14, kSeen1}}},
        {"Symbol14copy6_1846", {1, 20}, {{20, Effect::SwitchParent}}},
        {"Symbol22copy3_1884", {1, 35}, {{35, kSeen1}}},
        // Shows frames 2 to 4 once started, records the clue and waits on frame 1 again.
        {"Symbol31copy3_1336", {1}, {{4, kSeen1}, {4, Effect::Rewind}}},
        {"Symbol464_1320", {1, 57}, {{57, kSeen1}}},
        // Switching it to frame 2 records the clue at once, with no animation.
        {"Symbol492_1568", {1, 2}, {{2, kSeen1}}},
        {"Symbol49_473", {1, 120}, {{120, kSeen1}}},
        {"Symbol64copy2_546", {1, 206}, {{206, kSeen1}}},
        // An overlay that loops for ever; taps go through it to what lies beneath.
        {"Symbol18copy24_2244", {}, {{1, Effect::TapTransparent}}},
    };
    return rows;
}

void registerPlainClipClasses(ClassRegistry& registry) {
    for (const auto& row : plainTable()) addScriptedClass(registry, row.className, {row.stops, {}, row.effects});
}

}  // namespace lk
