#include "platform/pointer_router.h"

namespace lk {

void PointerRouter::mouseDown(Point p, bool fromTouch) {
    if (!fromTouch) stage_.pointerDown(p);
}

void PointerRouter::mouseMove(Point p, bool fromTouch) {
    if (!fromTouch) stage_.pointerMove(p);
}

void PointerRouter::mouseUp(Point p, bool fromTouch) {
    if (!fromTouch) stage_.pointerUp(p);
}

void PointerRouter::fingerDown(const FingerId& id, Point p) {
    if (finger_ && *finger_ != id && stillDown_ && stillDown_(*finger_)) return;
    // Either no finger is down, or the one we followed lost its lift: the
    // stage's second pointerDown ends that lost press before this one starts.
    finger_ = id;
    stage_.pointerDown(p);
}

void PointerRouter::fingerMove(const FingerId& id, Point p) {
    if (finger_ && *finger_ == id) stage_.pointerMove(p);
}

void PointerRouter::fingerUp(const FingerId& id, Point p) {
    if (!finger_ || *finger_ != id) return;
    finger_.reset();
    stage_.pointerUp(p);
}

void PointerRouter::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active) stage_.activate();
    else stage_.deactivate();
}

}  // namespace lk
