// Text the executables show on a line of their own or write into a script:
// whether bytes are UTF-8, and any outside text (a file name, a word of a
// script, an argument) made safe to show. A player's or a file's text can
// then neither flood a message (a 50 MB word), cut it short (a NUL), nor
// break a script line (a line break, bytes that are not UTF-8). Used by the
// recorder, the command lines and the scenario runner.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lk {

// How much of an outside text a message shows: a few hundred bytes.
constexpr std::size_t kMostShown = 400;

bool validUtf8(std::string_view text);

// `text` as it may be shown: control characters (NUL and line breaks
// included, unless `keepLineBreaks`) and bytes that are not UTF-8 as \xNN,
// and past `most` bytes cut, at a whole character, with "... (N more bytes)".
std::string shownText(std::string_view text, std::size_t most = kMostShown, bool keepLineBreaks = false);

}  // namespace lk
