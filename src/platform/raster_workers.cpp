/*
 * Runs the numbered jobs of one batch on helper threads and the calling thread together. Each
 * thread takes work through runNext, which hands out indices in order under mutex_ and releases
 * the lock while the job runs. begin and the destructor call finish first, so job_ is not replaced
 * while a job is using it. wake_ tells helpers of a new batch or of the end; done_ tells the
 * caller that a job has returned.
 */
#include "platform/raster_workers.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace lk {

RasterWorkers::RasterWorkers(unsigned helpers) : helpers_(helpers) {}

RasterWorkers::~RasterWorkers() {
    finish();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

unsigned RasterWorkers::defaultHelpers() {
    if (const char* set = std::getenv("LATCHKEY_RASTER_HELPERS"); set && *set) {
        char* end = nullptr;
        const long n = std::strtol(set, &end, 10);
        // The whole string must be a number in range, so both "3x" and "17" fall through.
        if (*end == '\0' && n >= 0 && n <= long(kMostHelpers)) return static_cast<unsigned>(n);
        // Anything else is not a count: the machine's own figure stands.
    }
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 for unknown, which counts as a single core. Two cores give
    // 1 helper, four or more give 3.
    return cores <= 1 ? 0 : std::min(3u, cores - 1);
}

void RasterWorkers::start() {
    threads_.reserve(helpers_);
    try {
        for (unsigned i = 0; i < helpers_; ++i) threads_.emplace_back([this] { helperLoop(); });
    } catch (const std::system_error&) {
        // No more threads to be had: those that started share the work, and
        // with none the caller does it all.
    }
    // With no thread started this becomes 0, which also keeps begin from trying again.
    helpers_ = static_cast<unsigned>(threads_.size());
}

void RasterWorkers::begin(size_t count, std::function<void(size_t)> job) {
    finish();
    if (helpers_ > 0 && threads_.empty()) start();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = std::move(job);
        count_ = count;
        next_ = 0;
        finished_ = 0;
        finishedJob_.assign(count, 0);
        // Helpers compare this with the last batch they saw, so one that was not yet waiting at
        // the notify still notices the new batch.
        ++batch_;
    }
    if (!threads_.empty() && count > 0) wake_.notify_all();
}

bool RasterWorkers::runNext(std::unique_lock<std::mutex>& lock) {
    if (next_ >= count_) return false;
    const size_t i = next_++;
    lock.unlock();
    job_(i);  // job_ stays as it is until every job of the batch has finished
    lock.lock();
    finishedJob_[i] = 1;
    ++finished_;
    done_.notify_all();
    return true;
}

// With next_ at 2, waitFor(4) takes jobs 2, 3 and 4 itself, less those helpers take meanwhile.
void RasterWorkers::waitFor(size_t i) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (i >= count_) return;
    while (next_ <= i) runNext(lock);
    done_.wait(lock, [&] { return finishedJob_[i] != 0; });
}

void RasterWorkers::finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (runNext(lock)) {}
    done_.wait(lock, [&] { return finished_ == count_; });
    job_ = nullptr;
    count_ = next_ = finished_ = 0;
    finishedJob_.clear();
}

void RasterWorkers::helperLoop() {
    unsigned long seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || batch_ != seen; });
        if (stopping_) return;
        seen = batch_;
        while (runNext(lock)) {}
    }
}

}  // namespace lk
