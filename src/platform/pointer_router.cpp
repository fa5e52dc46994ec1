#include "platform/pointer_router.h"

namespace lk {

void PointerRouter::mouseDown(Point p, bool fromTouch) {
    if (!fromTouch) down(p);
}

void PointerRouter::mouseMove(Point p, bool fromTouch) {
    if (!fromTouch) move(p);
}

void PointerRouter::mouseUp(Point p, bool fromTouch) {
    if (!fromTouch) up(p);
}

void PointerRouter::fingerDown(const FingerId& id, Point p) {
    if (finger_ && *finger_ != id && stillDown_ && stillDown_(*finger_)) return;
    // Either no finger is down, or the one we followed lost its lift: the
    // stage's second pointerDown ends that lost press before this one starts.
    finger_ = id;
    down(p);
}

void PointerRouter::fingerMove(const FingerId& id, Point p) {
    if (finger_ && *finger_ == id) move(p);
}

void PointerRouter::fingerUp(const FingerId& id, Point p) {
    if (!finger_ || *finger_ != id) return;
    finger_.reset();
    up(p);
}

void PointerRouter::leave() {
    tell(InputNote::Kind::Leave);
    stage_.pointerLeave();
}

void PointerRouter::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    tell(active ? InputNote::Kind::Activate : InputNote::Kind::Deactivate);
    if (active) stage_.activate();
    else stage_.deactivate();
}

}  // namespace lk
