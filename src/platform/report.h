// One place where the platform reports what it could not do (a font, a sound,
// a texture, a link) without stopping play: to the app's warning sink when it
// gave one, else as one line on stderr.
#pragma once

#include <cstdio>
#include <string>

#include "runtime/stage.h"

namespace lk {

inline void report(const WarningSink& sink, const std::string& message) {
    if (sink) sink(message);
    else std::fprintf(stderr, "warning: %s\n", message.c_str());
}

}  // namespace lk
