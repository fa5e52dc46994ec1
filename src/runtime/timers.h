// One-shot and repeating timers in milliseconds on the stage's clock. Due
// timers fire in order of due time, then of creation. A repeating timer that
// falls behind fires once per period it missed, as a device's timer would.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace lk {

class TimerQueue {
public:
    int after(double ms, std::function<void()> fn);  // fires once, ms from now
    int every(double ms, std::function<void()> fn);  // fires every ms from now until cancelled
    void cancel(int id);
    bool active(int id) const;
    int64_t nextDueUs() const;            // INT64_MAX when none
    // Fires every timer due at or before nowUs; a timer added by a callback
    // fires in the same call only when it is itself already due.
    void fireDue(int64_t nowUs);
    void setNow(int64_t nowUs) { nowUs_ = nowUs; }
    size_t size() const { return timers_.size(); }

private:
    struct Timer {
        int id;
        int64_t dueUs;
        int64_t periodUs;  // 0 = one-shot
        uint64_t order;
        std::function<void()> fn;
    };
    std::vector<Timer> timers_;
    int nextId_ = 1;
    uint64_t nextOrder_ = 0;
    int64_t nowUs_ = 0;
};

}  // namespace lk
