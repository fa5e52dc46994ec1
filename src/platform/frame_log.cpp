/*
 * Writes one line per frame to a file opened at construction; with no file open, frame() does
 * nothing.
 */
#include "platform/frame_log.h"

#include <chrono>
#include <cstdlib>

namespace lk {

FrameLog::FrameLog() {
    // An empty value counts as unset, and "w" empties an existing file.
    if (const char* path = std::getenv("LATCHKEY_FRAME_LOG"); path && *path) file_ = std::fopen(path, "w");
}

FrameLog::~FrameLog() {
    if (file_) std::fclose(file_);
}

int64_t FrameLog::nowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void FrameLog::frame(int64_t presentUs, int64_t passUs) {
    if (!file_) return;
    std::fprintf(file_, "%lld %lld\n", static_cast<long long>(presentUs), static_cast<long long>(passUs));
    std::fflush(file_);
}

}  // namespace lk
