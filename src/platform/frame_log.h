// A record of the window's frames for the benchmarks: with LATCHKEY_FRAME_LOG
// naming a file, every presented frame appends one line "PRESENT_US PASS_US":
// the steady clock at the present (the same clock a launcher reads before it
// starts the game) and how long the pass that drew it took, from waking to
// the end of the pass's own work. Without the variable it does nothing.
#pragma once

#include <cstdint>
#include <cstdio>

namespace lk {

class FrameLog {
public:
    FrameLog();  // opens the file the environment names, if any
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    bool on() const { return file_ != nullptr; }
    static int64_t nowUs();  // the steady clock, in µs
    void frame(int64_t presentUs, int64_t passUs);

private:
    std::FILE* file_ = nullptr;
};

}  // namespace lk
