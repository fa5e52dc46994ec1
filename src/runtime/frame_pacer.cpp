#include "runtime/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace lk {

// ---- DrawnFrame ----------------------------------------------------------------

namespace {
bool sameMatrix(const Matrix& a, const Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
bool sameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
}  // namespace

bool DrawnFrame::differs(const DisplayList& list) const {
    if (!valid_) return true;
    const DisplayList& old = list_;
    if (old.stageWidth != list.stageWidth || old.stageHeight != list.stageHeight ||
        !sameColor(old.background, list.background) || old.items.size() != list.items.size() ||
        old.filters != list.filters)
        return true;
    size_t text = 0;
    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& a = old.items[i];
        const DrawItem& b = list.items[i];
        if (a.kind != b.kind || a.shape != b.shape || a.alpha != b.alpha || !(a.tint == b.tint) ||
            !sameMatrix(a.world, b.world) || a.filterFirst != b.filterFirst || a.filterCount != b.filterCount)
            return true;
        if ((a.textOverride != nullptr) != (b.textOverride != nullptr)) return true;
        if (b.textOverride && texts_[text++] != *b.textOverride) return true;
    }
    return false;
}

void DrawnFrame::remember(const DisplayList& list) {
    list_ = list;
    texts_.clear();
    for (DrawItem& item : list_.items) {
        if (!item.textOverride) continue;
        texts_.push_back(*item.textOverride);  // the kept pointer is only tested for null, never followed
    }
    valid_ = true;
}

// ---- FramePacer -----------------------------------------------------------------

int64_t FramePacer::sleepUs() const {
    const int64_t next = stage_.nextChangeUs();
    if (next == INT64_MAX) return kMaxSleepUs;
    const int64_t untilChange = std::max<int64_t>(0, next - stage_.nowUs());
    if (wholeFrames_) {
        // The change comes with the first whole frame tick at or past it.
        const double frame = 1e6 / stage_.frameRate();
        const double ticks = std::max(1.0, std::ceil(double(untilChange) / frame));
        return std::clamp<int64_t>(std::llround(ticks * frame - pendingUs_), 0, kMaxSleepUs);
    }
    // A tween moves on every frame: the next comes one frame after the last.
    if (untilChange == 0) return frameUs_;
    return std::min(untilChange, kMaxSleepUs);
}

bool FramePacer::pass(PacerHost& host, int64_t extraWakeUs) {
    // Nothing on screen yet (or the window lost it): draw before any sleep.
    const int64_t asked = drawn_.empty() && host.visible() ? 0 : std::min(sleepUs(), std::max<int64_t>(0, extraWakeUs));
    const int64_t slept = std::max<int64_t>(0, host.waitForInput(asked));
    // The clock first, then input: a tap after a long still stretch lands at
    // its own moment, and what it starts is not advanced by the stretch.
    const int64_t step = std::min(slept, asked + kMaxStallUs);
    if (wholeFrames_) {
        pendingUs_ += double(step);
        const double frame = 1e6 / stage_.frameRate();
        const int n = static_cast<int>(pendingUs_ / frame);
        pendingUs_ -= n * frame;
        stage_.advanceFrames(n);
    } else {
        stage_.advance(step);
    }
    host.deliverInput();
    if (!host.visible()) return false;
    stage_.buildDisplayList(list_);
    if (!drawn_.differs(list_)) return false;
    host.draw(list_);
    drawn_.remember(list_);
    ++framesDrawn_;
    return true;
}

}  // namespace lk
