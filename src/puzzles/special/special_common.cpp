// What the special puzzles share: numbered children, the drawn-shape
// overlap test, the input switch of one clip, and delays and tweens that are
// dropped with their clip or with the set-up that started them.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "puzzles/special/special_puzzles.h"
#include "runtime/stage.h"

namespace lk::special {

namespace {
constexpr double kOverlapStepPx = 2;  // sample spacing of the shape overlap, on the stage
}

// Both clips must draw at one stage point. The grid runs over the overlap of
// their boxes only, so pieces far apart cost one box test.
bool shapesOverlap(const Clip& a, const Clip& b) {
    const Rect ra = a.stageBounds(), rb = b.stageBounds();
    if (!ra.overlaps(rb)) return false;
    const double l = std::max(ra.x, rb.x), t = std::max(ra.y, rb.y);
    const double r = std::min(ra.right(), rb.right()), btm = std::min(ra.bottom(), rb.bottom());
    for (double y = t; y <= btm; y += kOverlapStepPx)
        for (double x = l; x <= r; x += kOverlapStepPx)
            if (a.hitTestPoint({x, y}, true) && b.hitTestPoint({x, y}, true)) return true;
    return false;
}

void setInput(Clip& c, bool on) {
    c.setMouseEnabled(on);
    c.setMouseChildren(on);
}

void showNumber(Clip* piece, int n) {
    if (!piece) return;
    if (Clip* txt = piece->child("txt")) txt->setText(std::to_string(n));
}

void SpecialPuzzle::after(double ms, std::function<void()> fn) {
    std::weak_ptr<Clip> alive = self_->weak();
    const int setup = setup_;
    // The behaviour lives as long as its clip, so `this` is safe once the clip is.
    self_->stage().after(ms, [this, alive, setup, fn = std::move(fn)] {
        if (alive.expired() || setup != setup_) return;
        fn();
    });
}

void SpecialPuzzle::tween(Clip& piece, std::vector<TweenTo> to, double seconds, std::function<void()> onArrive) {
    std::weak_ptr<Clip> alive = self_->weak();
    const int setup = setup_;
    self_->stage().tween(piece, std::move(to), seconds, [this, alive, setup, fn = std::move(onArrive)] {
        if (alive.expired() || setup != setup_ || !fn) return;
        fn();
    });
}

int SpecialPuzzle::listenStage(EventType type, std::function<void()> fn) {
    std::weak_ptr<Clip> alive = self_->weak();
    Stage* stage = &self_->stage();
    auto id = std::make_shared<int>(0);
    *id = stage->on(type, [alive, stage, id, fn = std::move(fn)](Event&) {
        if (alive.expired()) return stage->off(*id);
        fn();
    });
    return *id;
}

void SpecialPuzzle::stopListening(int& id) {
    if (id) self_->stage().off(id);
    id = 0;
}

int SpecialPuzzle::every(double ms, std::function<void()> fn) {
    std::weak_ptr<Clip> alive = self_->weak();
    Stage* stage = &self_->stage();
    auto id = std::make_shared<int>(0);
    *id = stage->every(ms, [alive, stage, id, fn = std::move(fn)] {
        if (alive.expired()) return stage->timers().cancel(*id);
        fn();
    });
    return *id;
}

void SpecialPuzzle::stopTimer(int& id) {
    if (id) self_->stage().timers().cancel(id);
    id = 0;
}

}  // namespace lk::special
