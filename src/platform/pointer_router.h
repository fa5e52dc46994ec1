// Turns a device's mouse and touch events into the stage's one pointer. A
// touch arrives twice, as a finger and as a made-up mouse event; the finger
// counts. The first finger down is the pointer; a later one is ignored while
// it is down, unless its lift was lost (the device no longer lists it), when
// the new one takes over. Focus changes reach the stage once each. The
// windowed platform feeds it SDL's events mapped to stage points.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/input_note.h"
#include "runtime/stage.h"

namespace lk {

class PointerRouter {
public:
    struct FingerId {
        int64_t touch = 0, finger = 0;
        bool operator==(const FingerId&) const = default;
    };
    // Whether the device still lists a finger as down.
    using FingerQuery = std::function<bool(const FingerId&)>;

    PointerRouter(Stage& stage, FingerQuery stillDown) : stage_(stage), stillDown_(std::move(stillDown)) {}

    // Mouse events; `fromTouch` marks those the device made up from a finger.
    void mouseDown(Point p, bool fromTouch);
    void mouseMove(Point p, bool fromTouch);
    void mouseUp(Point p, bool fromTouch);

    void fingerDown(const FingerId& id, Point p);
    void fingerMove(const FingerId& id, Point p);
    void fingerUp(const FingerId& id, Point p);

    void leave();
    void setActive(bool active);  // repeated focus events change nothing

    // Hears every input given to the stage, just before the stage gets it.
    void setListener(InputListener listener) { listener_ = std::move(listener); }

private:
    void tell(InputNote::Kind kind, Point at = {}) {
        if (listener_) listener_({kind, at});
    }
    // Points go on in hundredths of a stage pixel, finer than any device
    // points: written out as a script, they read back as the same numbers.
    static Point hundredths(Point p) { return {std::round(p.x * 100) / 100, std::round(p.y * 100) / 100}; }
    void down(Point p) {
        p = hundredths(p);
        tell(InputNote::Kind::Press, p);
        stage_.pointerDown(p);
    }
    void move(Point p) {
        p = hundredths(p);
        tell(InputNote::Kind::Move, p);
        stage_.pointerMove(p);
    }
    void up(Point p) {
        p = hundredths(p);
        tell(InputNote::Kind::Release, p);
        stage_.pointerUp(p);
    }

    Stage& stage_;
    FingerQuery stillDown_;
    std::optional<FingerId> finger_;
    bool active_ = true;
    InputListener listener_;
};

}  // namespace lk
