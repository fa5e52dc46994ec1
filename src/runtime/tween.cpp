/*
 * Moves clip properties from their present values to targets as time passes. A call to
 * TweenEngine::to records the starting values and the time of the last update; each update then
 * writes the eased value of every channel still live. Tweens that are finished, killed or
 * overtaken are only flagged dead, and update sweeps them out at its end.
 */
#include "runtime/tween.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "runtime/clip.h"

namespace lk {

// Easing table: progress at time fraction t. QuadOut is the default: moves
// start briskly and settle, which reads well for pages and boards.
double ease(Easing e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
    case Easing::Linear: return t;
    case Easing::QuadIn: return t * t;
    case Easing::QuadOut: return t * (2 - t);
    // The two halves meet at 0.5 when t is 0.5.
    case Easing::QuadInOut: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Easing::CubicOut: {
        const double u = t - 1;
        return u * u * u + 1;
    }
    case Easing::BackOut: {
        const double s = 1.70158, u = t - 1;
        // Passes 1 before settling, for instance about 1.088 at t = 0.5, so a property briefly
        // goes beyond its target.
        return u * u * ((s + 1) * u + s) + 1;
    }
    }
    return t;
}

double readProp(const Clip& c, TweenProp p) {
    switch (p) {
    case TweenProp::X: return c.x();
    case TweenProp::Y: return c.y();
    case TweenProp::Width: return c.width();
    case TweenProp::Height: return c.height();
    case TweenProp::Rotation: return c.rotation();
    case TweenProp::ScaleX: return c.scaleX();
    case TweenProp::ScaleY: return c.scaleY();
    case TweenProp::Alpha: return c.alpha();
    }
    return 0;
}

void writeProp(Clip& c, TweenProp p, double v) {
    switch (p) {
    case TweenProp::X: c.setX(v); break;
    case TweenProp::Y: c.setY(v); break;
    case TweenProp::Width: c.setWidth(v); break;
    case TweenProp::Height: c.setHeight(v); break;
    case TweenProp::Rotation: c.setRotation(v); break;
    case TweenProp::ScaleX: c.setScaleX(v); break;
    case TweenProp::ScaleY: c.setScaleY(v); break;
    case TweenProp::Alpha: c.setAlpha(v); break;
    }
}

int TweenEngine::to(Clip& clip, std::vector<TweenTo> targets, double seconds, std::function<void()> onComplete,
                    Easing easing) {
    // Take over the properties from any running tween of this clip.
    for (auto& t : tweens_) {
        if (t->dead || t->key != &clip) continue;
        for (auto& ch : t->channels)
            for (const auto& tg : targets)
                if (ch.prop == tg.prop) ch.live = false;
        if (std::none_of(t->channels.begin(), t->channels.end(), [](const Channel& c) { return c.live; }))
            t->dead = true;
    }
    auto tw = std::make_shared<Tween>();
    tw->id = nextId_++;
    tw->clip = clip.weak();
    tw->key = &clip;
    // Starts from the clip's value at this moment, so a tween that takes over another continues
    // without a jump.
    for (const auto& tg : targets) tw->channels.push_back({tg.prop, readProp(clip, tg.prop), tg.value});
    tw->startUs = nowUs_;
    tw->durationUs = seconds > 0 ? static_cast<int64_t>(seconds * 1e6 + 0.5) : 0;
    tw->easing = easing;
    tw->onComplete = std::move(onComplete);
    tweens_.push_back(tw);
    return tw->id;
}

// Killed tweens never call back. The flag also stops one that is still waiting its turn in a
// running update.
void TweenEngine::killTweensOf(const Clip& clip) {
    for (auto& t : tweens_)
        if (t->key == &clip) t->dead = true;
}

bool TweenEngine::isTweening(const Clip& clip) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) { return !t->dead && t->key == &clip; });
}

int64_t TweenEngine::nextEndUs() const {
    int64_t best = INT64_MAX;
    for (const auto& t : tweens_)
        if (!t->dead) best = std::min(best, t->startUs + t->durationUs);
    return best;
}

void TweenEngine::update(int64_t nowUs) {
    // Set even when nothing is running, because the next call to to() takes its start time from
    // here.
    nowUs_ = nowUs;
    if (tweens_.empty()) return;
    // Work on a snapshot: completion callbacks often start the next tween.
    std::vector<std::shared_ptr<Tween>> running = tweens_;
    for (auto& t : running) {
        // A callback earlier in this same loop may have killed or overtaken this tween.
        if (t->dead) continue;
        // The lock keeps the clip alive through the writes and the callback. If the clip is
        // already gone, the tween is dropped without calling back.
        auto clip = t->clip.lock();
        if (!clip) {
            t->dead = true;
            continue;
        }
        const bool done = nowUs >= t->startUs + t->durationUs;
        // Testing done first avoids dividing by a zero duration. Halfway from 100 to 200, QuadOut
        // gives k = 0.75 and so 175.
        const double k = done ? 1.0 : ease(t->easing, double(nowUs - t->startUs) / double(t->durationUs));
        for (const auto& ch : t->channels)
            if (ch.live) writeProp(*clip, ch.prop, done ? ch.to : ch.from + (ch.to - ch.from) * k);
        if (done) {
            // Flagged before the callback, so that inside it isTweening no longer counts this
            // tween and a new one has nothing to take over from it.
            t->dead = true;
            if (t->onComplete) {
                auto cb = std::move(t->onComplete);
                cb();
            }
        }
    }
    // Tweens started by callbacks are in tweens_ but not in the snapshot, so they survive this
    // sweep and get their first values at the next update.
    std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

}  // namespace lk
