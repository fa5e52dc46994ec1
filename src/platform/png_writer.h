// Writes an SDL surface as a PNG file with libpng, tuned for screenshots:
// the fastest deflate level and one fixed row filter, so a full 480 x 800
// frame is written in a few milliseconds and the same pixels always give the
// same bytes. Returns "" or what went wrong (the path and the reason).
#pragma once

#include <string>

#include "platform/image.h"

struct SDL_Surface;

namespace lk {

std::string writePng(SDL_Surface* surface, const std::string& path);
// The same for an opaque Image (a contact sheet composed by a tool).
std::string writePng(const Image& image, const std::string& path);

}  // namespace lk
