// The one way the game reads a file it did not just write itself: the asset
// and level files, the settings, the progress store and window.json. Only a
// regular file is read, a symlink counting as its target; a named pipe, a
// device or a folder is refused at once, before anything could block on it,
// and a file over the caller's size bound is refused unread (or, when it
// grows while being read, as soon as it passes the bound). A refusal says
// why in a few words that name no file, so the caller can put its own name
// in front.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace lk {

enum class FileReadStatus { Ok, Missing, NotAFile, TooBig, Unreadable };

// The whole of `path` into `text`. On anything but Ok, `fault` says what is
// wrong, e.g. "is a named pipe, not a file", "is 314572800 bytes, more than
// the 64 KB such a file may be", "cannot be read (Permission denied)".
FileReadStatus readFileCapped(const std::filesystem::path& path, std::string& text, std::size_t maxBytes,
                              std::string& fault);

// "16 MB", "64 KB", "100 bytes": a size bound as messages show it.
std::string describeBytes(std::size_t bytes);

// Where a write to `path` must land so that a symlinked file stays a link:
// the path followed link by link (a link to a link, or to a file not made
// yet, ends at the last target); a loop is left as it stands, to fail there.
std::filesystem::path followLinks(const std::filesystem::path& path);

}  // namespace lk
