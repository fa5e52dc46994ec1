/*
 * Keeps timers in an unsorted list and scans it for the next one due. fireDue first sets the
 * queue's time, which after and every count from, then removes or reschedules one due timer at a
 * time and calls it.
 */
#include "runtime/timers.h"

#include <algorithm>
#include <climits>

namespace lk {

namespace {
// The minimum of 1 keeps a repeating period from being 0, which means one-shot, and keeps a
// callback that re-adds itself with no delay from looping forever in fireDue.
int64_t toUs(double ms) { return std::max<int64_t>(1, static_cast<int64_t>(ms * 1000.0 + 0.5)); }
}  // namespace

int TimerQueue::after(double ms, std::function<void()> fn) {
    const int id = nextId_++;
    timers_.push_back({id, nowUs_ + toUs(ms), 0, nextOrder_++, std::move(fn)});
    return id;
}

int TimerQueue::every(double ms, std::function<void()> fn) {
    const int id = nextId_++;
    const int64_t period = toUs(ms);
    timers_.push_back({id, nowUs_ + period, period, nextOrder_++, std::move(fn)});
    return id;
}

void TimerQueue::cancel(int id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

bool TimerQueue::active(int id) const {
    return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

int64_t TimerQueue::nextDueUs() const {
    int64_t best = INT64_MAX;
    for (const auto& t : timers_) best = std::min(best, t.dueUs);
    return best;
}

void TimerQueue::fireDue(int64_t nowUs) {
    nowUs_ = nowUs;
    for (;;) {
        // The earliest due timer, ties broken by creation order.
        auto it = timers_.end();
        for (auto i = timers_.begin(); i != timers_.end(); ++i) {
            if (i->dueUs > nowUs) continue;
            if (it == timers_.end() || i->dueUs < it->dueUs || (i->dueUs == it->dueUs && i->order < it->order)) it = i;
        }
        if (it == timers_.end()) return;
        std::function<void()> fn;
        if (it->periodUs > 0) {
            // Counts from the due time, not from now: a 100 ms timer first checked at 350 ms fires
            // for 100, 200 and 300.
            it->dueUs += it->periodUs;
            it->order = nextOrder_++;
            fn = it->fn;  // the timer stays; keep its callable intact while it runs
        } else {
            fn = std::move(it->fn);
            timers_.erase(it);
        }
        // Runs last, because the callback may add or cancel timers and so invalidate the iterator;
        // the next pass searches afresh.
        fn();
    }
}

}  // namespace lk
