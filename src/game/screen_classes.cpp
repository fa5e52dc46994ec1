/*
 * Ties class names of symbols to their C++ behaviours, pairing each with a contract (least frames,
 * labels, named children) and a factory that makes a new behaviour on each call.
 */
#include "game/screen_classes.h"

#include <memory>
#include <string>

#include "core/game_root.h"
#include "game/game_mc.h"
#include "game/items.h"
#include "game/tables.h"
#include "game/zoom.h"
#include "game/door_and_top_bar.h"
#include "game/inert_prop.h"

namespace lk {

namespace {

ChildRequirement clip(std::string name) { return {std::move(name), ChildRequirement::Kind::Clip, {}}; }

ClassContract gameMcContract() {
    ClassContract c;
    c.minFrames = 106;
    c.labels = {"menu", "moregame", "inst", "reset", "reset2"};
    for (int n = 1; n <= GameMc::kLevels; ++n) c.labels.push_back("s" + std::to_string(n));
    c.children = {clip("play_btn"), clip("start_btn"), clip("level_mc"), clip("btn1"), clip("btn2")};
    return c;
}

}  // namespace

void registerScreenClasses(ClassRegistry& r, const GameTables& tables) {
    r.add("GameRoot", {{clip("gameMc"), clip("pauseMclip"), clip("sound_mc"), clip("waitMc")}, 1, {}},
          [] { return std::make_unique<GameRoot>(); });
    // The lambda copies the shared pointer, so the rules stay alive as long as the registry keeps
    // this factory, even once `tables` is gone.
    r.add("Symbol330_1", gameMcContract(), [rules = tables.rules] { return std::make_unique<GameMc>(rules); });
    r.add("Symbol180_984", {{}, 2, {}}, [] { return std::make_unique<Door>(); });
    r.add("Symbol169_288", {{clip("m1")}, 1, {}}, [] { return std::make_unique<GameJumpButton>("reset"); });
    r.add("Symbol76copy_291", {{clip("m1")}, 1, {}}, [] { return std::make_unique<GameJumpButton>("inst"); });
    // Null in a GameTables that readGameTables did not fill; the item classes are then skipped and
    // the rest still registers.
    if (tables.items) registerItemClasses(r, *tables.items);
    registerZoomClasses(r);
    registerInertProp(r);
}

}  // namespace lk
