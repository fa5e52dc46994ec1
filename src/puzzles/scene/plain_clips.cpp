// The plain clips, read from their rows: stop frames and what a few frames do besides.
#include "puzzles/scene/plain_clips.h"

#include <vector>

#include "puzzles/scene/animations.h"

namespace lk {

void registerPlainClipClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems) {
    forEachRow(tables, "scenes", "plainClips", problems, [&](RowReader& r) {
        FrameScript script;
        script.stops = r.integers("stops", 1, kMaxTableFrame, 64);
        script.effects = readFrameEffects(r);
        addScriptedClass(registry, r, std::move(script));
    });
}

}  // namespace lk
