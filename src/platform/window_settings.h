// The window's size between runs: a small JSON file in the player's data
// folder, beside the progress store ({"width": 388, "height": 648}, in window
// points). The windowed platform reads it when it opens the window (through
// the game's one reader: small regular files only, never a pipe) and writes
// it when the window closes (whole or not at all, through a symlink to its
// target); a file that cannot be used is one warning and the default size.
// Whatever was saved, the window opens no larger than the screen's usable
// area and no side smaller than kMinWindowSide.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "runtime/stage.h"

namespace lk {

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

constexpr const char* kWindowSizeFile = "window.json";
// A saved size smaller than this is not a window a player can play in.
constexpr int kMinWindowSide = 120;
// No screen is larger; a bigger number is a damaged file.
constexpr int kMaxWindowSide = 100'000;
// The file holds two numbers; anything near this size is not one of ours.
constexpr size_t kMaxWindowFileBytes = 64 * 1024;

// The size in `file`; nullopt when there is none (quietly) or it cannot be
// used (with one warning naming the file and the fault).
std::optional<WindowSize> readWindowSize(const std::filesystem::path& file, const WarningSink& warn);
// Writes `size`, each side kept within kMinWindowSide..kMaxWindowSide, to
// `file` whole or not at all (a temporary file of its own renamed over it,
// or over the target of a symlink). Returns "" or what went wrong.
std::string writeWindowSize(const std::filesystem::path& file, WindowSize size);

// `wanted` shrunk, keeping its shape, until it fits `usable` (a screen's
// usable area; empty means unknown): at most the usable width, and at most
// nine tenths of the usable height, so the title bar and the stage's bottom
// stay on the screen. A side the shrinking took below kMinWindowSide is
// raised to it again (within the usable area), so no sliver of a window
// opens.
WindowSize fitToScreen(WindowSize wanted, WindowSize usable);

}  // namespace lk
