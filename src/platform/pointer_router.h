// Turns a device's mouse and touch events into the stage's one pointer. A
// touch arrives twice, as a finger and as a made-up mouse event; the finger
// counts. The first finger down is the pointer; a later one is ignored while
// it is down, unless its lift was lost (the device no longer lists it), when
// the new one takes over. Focus changes reach the stage once each. The
// windowed platform feeds it SDL's events mapped to stage points.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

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

    void leave() { stage_.pointerLeave(); }
    void setActive(bool active);  // repeated focus events change nothing

private:
    Stage& stage_;
    FingerQuery stillDown_;
    std::optional<FingerId> finger_;
    bool active_ = true;
};

}  // namespace lk
