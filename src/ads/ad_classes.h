// The classes of ads, hints and overlays, with what each expects of its
// symbol: the pause panel, the wait prompt, the sound toggle, the hint
// button, the reward offer and the six store buttons. Called by
// registerGameClasses.
#pragma once

#include "runtime/classes.h"

namespace lk {

void registerAdClasses(ClassRegistry& registry);

}  // namespace lk
