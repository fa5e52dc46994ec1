// The room report (latchkey-run --rooms): one line per room 1..100 with the
// placed classes standing in it, its pick-ups, the item-use rules that find
// their clips there and whether its walkthrough exists, then the placed
// classes that stand in no room; classes and items by their readable ids.
// Read from the level files, as the game shows them.
#pragma once

#include <filesystem>
#include <string>

namespace lk {

// Prints the report for the assets in `assetsDir`; walkthroughs are looked up
// as `testsDir`/walkthroughs/sNNN.scn. Returns 0, or 1 when the assets or tables had faults
// (printed on stderr; the report then shows what could be read).
int printRoomReport(const std::string& assetsDir, const std::filesystem::path& testsDir);

}  // namespace lk
