// How scenario scripts name things and read or set them: clip paths from the
// root (`gameMc.board1.b3`, `#ID` or `#CLASS` segments that find the first
// clip of a class by its readable id or its class name, `root` for the root itself),
// a clip's properties and game fields (`gameMc.door.frame`, `a12.lvl`), and
// the readings beyond clips: Data.FIELD, store.KEY, input, sound.*, link.*
// and ads.*. Every miss is a message that says what is there instead.
#pragma once

#include <optional>
#include <string>

#include "app/run/script.h"
#include "core/game_bridge.h"
#include "platform/headless_platform.h"
#include "runtime/stage.h"

namespace lk {

struct QueryResult {
    std::optional<Reading> reading;
    std::string error;  // set when there is no reading
};

class ClipQuery {
public:
    // `stage` is null before the script's first start.
    ClipQuery(Stage* stage, GameBridge& bridge, const HeadlessPlatform& platform)
        : stage_(stage), bridge_(bridge), platform_(platform) {}

    // The clip a PATH names, or null with the reason in `error`.
    Clip* findClip(const std::string& path, std::string& error) const;
    // Whatever `expect` and `print` can read.
    QueryResult read(const std::string& lhs) const;
    // `set LHS VALUE`; returns "" or what went wrong.
    std::string set(const std::string& lhs, const Reading& value) const;

private:
    // The first clip below `in` of the class that `name` names, by readable id
    // or by class name; null with the reason in `error` (the nearest ids for
    // a name that is neither).
    Clip* findClass(Clip& in, const std::string& name, const std::string& walked, std::string& error) const;
    QueryResult readClip(const std::string& path, const std::string& prop) const;

    Stage* stage_;
    GameBridge& bridge_;
    const HeadlessPlatform& platform_;
};

// "X Y W H" of the clip's box on the stage, rounded to whole pixels.
std::string boundsText(const Clip& clip);
// "no class or item 'NAME'; nearest: a, b, c": NAME is neither an id nor a
// class name of `classes`.
std::string noSuchClass(const ClassRegistry& classes, const std::string& name);

}  // namespace lk
