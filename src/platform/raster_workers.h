// A few helper threads that share out the rasterising of a frame's new
// drawings. The compositor starts a batch of the drawings a room's first
// frame misses, each painted into its own image, and goes on drawing the
// frame in the display list's order, waiting only for the drawing it reaches
// next; the pixels and the cache do not depend on which thread drew what.
// With no helpers (a single-core device) each job runs on the caller when it
// is waited for. The helpers sleep between batches.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lk {

class RasterWorkers {
public:
    // `helpers` threads beside the caller, started with the first batch.
    explicit RasterWorkers(unsigned helpers);
    ~RasterWorkers();  // finishes the batch under way
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    // Starts job(0) ... job(count - 1), taken in that order by the helpers.
    // Finishes any batch before. job must not throw, and jobs must not share
    // anything they write.
    void begin(size_t count, std::function<void(size_t)> job);
    // Returns once job(i) of the batch has returned; runs it (and any job
    // before it not yet taken) on the caller rather than wait for a helper.
    void waitFor(size_t i);
    // Returns once every job of the batch has returned.
    void finish();

    // The threads that share a batch: the helpers and the caller.
    unsigned threads() const { return helpers_ + 1; }

    // Helpers worth having on this machine: up to three, leaving a core free.
    // LATCHKEY_RASTER_HELPERS=N (0 to kMostHelpers) sets the number instead;
    // 0 rasterises everything on the thread that draws the frame.
    static constexpr unsigned kMostHelpers = 16;
    static unsigned defaultHelpers();

private:
    void start();
    void helperLoop();
    // Runs the next job not yet taken; false when none is left. `lock` holds mutex_.
    bool runNext(std::unique_lock<std::mutex>& lock);

    unsigned helpers_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::function<void(size_t)> job_;
    size_t count_ = 0, next_ = 0, finished_ = 0;
    std::vector<char> finishedJob_;
    unsigned long batch_ = 0;  // counts batches, so a helper wakes once for each
    bool stopping_ = false;
};

}  // namespace lk
