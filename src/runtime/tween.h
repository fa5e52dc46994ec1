// Tweens of a clip's x, y, width, height and rotation (and scale and alpha),
// with an easing table and a completion callback. A new tween of a property
// that a running tween already drives takes that property over; a tween left
// with no property is dropped without calling back, as an overwritten tween
// never finishes. Tweens are evaluated at every displayed frame, not only on
// frame ticks, so moves stay smooth on 60 and 120 Hz screens.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace lk {

class Clip;

enum class TweenProp : uint8_t { X, Y, Width, Height, Rotation, ScaleX, ScaleY, Alpha };

enum class Easing : uint8_t { Linear, QuadIn, QuadOut, QuadInOut, CubicOut, BackOut };
constexpr Easing kDefaultEasing = Easing::QuadOut;  // the facility's default
double ease(Easing e, double t);                      // t in [0, 1] -> progress

struct TweenTo {
    TweenProp prop;
    double value;
};

class TweenEngine {
public:
    // Starts tweening `clip` over `seconds`; onComplete runs once at the end.
    // A duration of zero or less sets the end values at the next update.
    int to(Clip& clip, std::vector<TweenTo> targets, double seconds, std::function<void()> onComplete = {},
           Easing easing = kDefaultEasing);
    void killTweensOf(const Clip& clip);
    bool isTweening(const Clip& clip) const;
    bool empty() const { return tweens_.empty(); }
    int64_t nextEndUs() const;   // earliest end time of a running tween, or INT64_MAX
    void update(int64_t nowUs);  // sets every driven property; completes finished tweens in start order

private:
    struct Channel {
        TweenProp prop;
        double from, to;
        bool live = true;
    };
    struct Tween {
        int id;
        std::weak_ptr<Clip> clip;
        const Clip* key;
        std::vector<Channel> channels;
        int64_t startUs, durationUs;
        Easing easing;
        std::function<void()> onComplete;
        bool dead = false;
    };
    std::vector<std::shared_ptr<Tween>> tweens_;
    int nextId_ = 1;
    int64_t nowUs_ = 0;
    friend class Stage;
};

double readProp(const Clip& c, TweenProp p);
void writeProp(Clip& c, TweenProp p, double v);

}  // namespace lk
