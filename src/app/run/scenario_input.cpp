// Pointer commands of the scenario runner. Every one becomes pointer events
// at stage points, so hit testing, the input switches and the input lock
// decide what takes them, exactly as for a player's finger.
#include <cmath>

#include "app/run/clip_query.h"
#include "app/run/scenario.h"

namespace lk {

namespace {

constexpr int kDragSteps = 8;      // moves of a drag, a frame apart
constexpr int kSwipeSteps = 4;     // moves of a swipe, a frame apart: well inside the swipe time
constexpr double kSwipeLength = 200;

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

void Scenario::touched(Touch::Kind kind, Point from, Point to) {
    if (watcher_ && line_) watcher_->touched(*line_, repetition_, Touch{kind, from, to});
}

std::string Scenario::centreOf(const std::string& path, bool touchable, Point& out) {
    std::string error;
    Clip* c = ClipQuery(stage_.get(), *bridge_, *platform_).findClip(path, error);
    if (!c) return error;
    if (touchable && !shownOnStage(*c)) return path + " is not visible (it or a clip holding it is hidden)";
    const Rect b = c->stageBounds();
    if (b.empty()) return path + " has no size on the stage (bounds " + boundsText(*c) + ")";
    out = b.centre();
    return {};
}

std::string Scenario::pointXY(const Args& a, Point& out) {
    const auto x = parseValue(a[0]), y = parseValue(a[1]);
    if (!x || !y || !std::holds_alternative<double>(x->value) || !std::holds_alternative<double>(y->value))
        return "a stage point is two numbers, X Y";
    out = {std::get<double>(x->value), std::get<double>(y->value)};
    return {};
}

std::string Scenario::cmdTap(const Args& a) {
    Point p;
    if (std::string e = centreOf(a[0].text, true, p); !e.empty()) return "tap: " + e;
    stage_->pointerDown(p);
    stage_->pointerUp(p);
    touched(Touch::Kind::Tap, p, p);
    return {};
}

std::string Scenario::cmdPress(const Args& a) {
    Point p;
    if (std::string e = centreOf(a[0].text, true, p); !e.empty()) return "press: " + e;
    stage_->pointerDown(p);
    touched(Touch::Kind::Press, p, p);
    return {};
}

std::string Scenario::cmdRelease(const Args& a) {
    Point p;
    if (std::string e = centreOf(a[0].text, false, p); !e.empty()) return "release: " + e;
    stage_->pointerUp(p);
    touched(Touch::Kind::Release, p, p);
    return {};
}

std::string Scenario::cmdMove(const Args& a) {
    Point p;
    if (std::string e = centreOf(a[0].text, false, p); !e.empty()) return "move: " + e;
    stage_->pointerMove(p);
    touched(Touch::Kind::Move, p, p);
    return {};
}

std::string Scenario::cmdTapXY(const Args& a) {
    Point p;
    if (std::string e = pointXY(a, p); !e.empty()) return "tapxy: " + e;
    stage_->pointerDown(p);
    stage_->pointerUp(p);
    touched(Touch::Kind::Tap, p, p);
    return {};
}

std::string Scenario::cmdPressXY(const Args& a) {
    Point p;
    if (std::string e = pointXY(a, p); !e.empty()) return "pressxy: " + e;
    stage_->pointerDown(p);
    touched(Touch::Kind::Press, p, p);
    return {};
}

std::string Scenario::cmdReleaseXY(const Args& a) {
    Point p;
    if (std::string e = pointXY(a, p); !e.empty()) return "releasexy: " + e;
    stage_->pointerUp(p);
    touched(Touch::Kind::Release, p, p);
    return {};
}

std::string Scenario::cmdMoveXY(const Args& a) {
    Point p;
    if (std::string e = pointXY(a, p); !e.empty()) return "movexy: " + e;
    stage_->pointerMove(p);
    touched(Touch::Kind::Move, p, p);
    return {};
}

std::string Scenario::cmdDrag(const Args& a) {
    Point from, to;
    if (std::string e = centreOf(a[0].text, true, from); !e.empty()) return "drag: " + e;
    if (std::string e = centreOf(a[1].text, false, to); !e.empty()) return "drag: " + e;
    stage_->pointerDown(from);
    for (int i = 1; i <= kDragSteps; ++i) {
        nextFrame();
        stage_->pointerMove(lerp(from, to, double(i) / kDragSteps));
    }
    stage_->pointerUp(to);
    touched(Touch::Kind::Drag, from, to);
    return {};
}

// A quick flick of the finger across PATH's centre (or the stage's), kept
// on the stage: a finger cannot leave the screen and keep swiping.
std::string Scenario::cmdSwipe(const Args& a) {
    const std::string& dir = a[0].text;
    if (dir != "left" && dir != "right") return "usage: swipe left|right [PATH]";
    Point from{stage_->width() / 2.0, stage_->height() / 2.0};
    if (a.size() == 2)
        if (std::string e = centreOf(a[1].text, true, from); !e.empty()) return "swipe: " + e;
    const double endX =
        std::clamp(from.x + (dir == "left" ? -kSwipeLength : kSwipeLength), 0.0, double(stage_->width()));
    const Point to{endX, from.y};
    stage_->pointerDown(from);
    for (int i = 1; i <= kSwipeSteps; ++i) {
        nextFrame();
        stage_->pointerMove(lerp(from, to, double(i) / kSwipeSteps));
    }
    stage_->pointerUp(to);
    touched(Touch::Kind::Swipe, from, to);
    return {};
}

std::string Scenario::cmdLeave(const Args&) {
    stage_->pointerLeave();
    return {};
}

}  // namespace lk
