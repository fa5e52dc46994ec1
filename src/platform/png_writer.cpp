/*
 * Encodes 32-bit ARGB pixels as an 8-bit RGBA PNG through libpng. The surface version of writePng
 * owns the file and the libpng structs, while encode makes the calls that write. On an error
 * onPngError stores the message in the job and jumps back into encode, which returns false, so
 * once the file is open the same cleanup runs for success and failure. The Image version wraps its
 * pixels in a surface and joins that path.
 */
#include "platform/png_writer.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <SDL.h>
#include <png.h>
#include <zlib.h>

namespace lk {

namespace {

// libpng requires that an error handler does not return. The message is copied into the job before
// the jump abandons the libpng calls under way.
void onPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message;
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Plain data kept apart from the setjmp frame, so nothing with a destructor
// is live across the longjmp.
struct PngJob {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string error;
};

// Needs both libpng structs made, an ARGB8888 surface already locked if it must be, and a row of
// at least 4 * s->w bytes. The caller owns row, so its memory is still released after a jump.
bool encode(PngJob& job, const SDL_Surface* s, std::vector<uint8_t>& row) {
    if (setjmp(png_jmpbuf(job.png))) return false;
    png_init_io(job.png, job.file);
    png_set_compression_level(job.png, Z_BEST_SPEED);
    png_set_filter(job.png, 0, PNG_FILTER_SUB);
    png_set_IHDR(job.png, job.info, static_cast<png_uint_32>(s->w), static_cast<png_uint_32>(s->h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(job.png, job.info);
    for (int y = 0; y < s->h; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const uint32_t px = src[x];  // ARGB8888
            // Shifting the value gives PNG's R, G, B, A byte order on any machine: 0x80FF2010 is
            // stored as FF 20 10 80.
            row[4 * x + 0] = static_cast<uint8_t>(px >> 16);
            row[4 * x + 1] = static_cast<uint8_t>(px >> 8);
            row[4 * x + 2] = static_cast<uint8_t>(px);
            row[4 * x + 3] = static_cast<uint8_t>(px >> 24);
        }
        png_write_row(job.png, row.data());
    }
    png_write_end(job.png, nullptr);
    return true;
}

}  // namespace

std::string writePng(SDL_Surface* surface, const std::string& path) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return path + ": cannot write screenshot: the frame is not in 32-bit ARGB";
    PngJob job;
    job.file = std::fopen(path.c_str(), "wb");
    if (!job.file) return path + ": cannot write screenshot: " + std::strerror(errno);
    job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job.error, onPngError, onPngWarning);
    if (job.png) job.info = png_create_info_struct(job.png);
    bool ok = false;
    if (job.png && job.info) {
        std::vector<uint8_t> row(static_cast<size_t>(surface->w) * 4);
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        ok = encode(job, surface, row);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    } else {
        job.error = "out of memory";
    }
    png_destroy_write_struct(&job.png, &job.info);
    // Buffered bytes may reach the disk only here, so a full disk can show up after encode has
    // succeeded. If encode failed, its own message is kept.
    const bool closed = std::fclose(job.file) == 0;
    if (ok && !closed) {
        ok = false;
        job.error = std::strerror(errno);
    }
    if (!ok) {
        std::remove(path.c_str());
        return path + ": cannot write screenshot: " + job.error;
    }
    return {};
}

std::string writePng(const Image& image, const std::string& path) {
    if (image.empty()) return path + ": cannot write an empty picture";
    // Opaque pixels read the same premultiplied or straight.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return path + ": cannot write picture: " + SDL_GetError();
    std::string error = writePng(s, path);
    // Frees the surface alone; the pixels still belong to image.
    SDL_FreeSurface(s);
    return error;
}

}  // namespace lk
