// Reading one JSON file the player or the art can hand us, safely: the asset
// files, the level files, the progress store and the settings all come
// through here. A file over the size bound is refused unread, nesting deeper
// than any of our formats uses stops the parse before anything recurses on
// it, and every failure of the parser (bad syntax, a number too big for a
// double, ...) comes back as one short message instead of an exception.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lk {

// No asset, level, settings or store file of the game comes near these.
inline constexpr std::size_t kMaxJsonFileBytes = 16u << 20;  // 16 MB
inline constexpr int kMaxJsonDepth = 64;                     // arrays and objects inside each other
// Text quoted from a file into a message is cut to this many characters.
inline constexpr std::size_t kMaxQuotedChars = 200;

enum class JsonFileStatus { Ok, Missing, Unreadable, TooBig, Malformed };

// Reads and parses `path` into `out` (comments allowed). On anything but Ok,
// `fault` says what is wrong without the file's name, for example
// "line 3, column 31: syntax error while parsing object key" or
// "number overflow parsing '1e400'" or "nested too deep (more than 64 levels)".
JsonFileStatus readJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& fault,
                            std::size_t maxBytes = kMaxJsonFileBytes);

// The same for text already in memory; returns false with `fault` set.
bool parseJsonText(std::string_view text, nlohmann::json& out, std::string& fault);

// `text` cut to kMaxQuotedChars (a cut ends in "..."), control characters
// shown as spaces, so a message stays one short line whatever a file holds.
std::string clipQuoted(std::string_view text);

}  // namespace lk
