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
    if (touchable && !c->shownWithParents()) return path + " is not visible (it or a clip holding it is hidden)";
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

// tap, press, release and move: one touch at one point, PATH's centre or the
// stage point X Y. Only a touch that presses needs a clip a player could touch.
std::string Scenario::touchOnce(const char* command, Touch::Kind kind, const Args& a, bool stagePoint) {
    const bool presses = kind == Touch::Kind::Tap || kind == Touch::Kind::Press;
    Point p;
    if (std::string e = stagePoint ? pointXY(a, p) : centreOf(a[0].text, presses, p); !e.empty())
        return command + (": " + e);
    if (presses) stage_->pointerDown(p);
    if (kind == Touch::Kind::Move) stage_->pointerMove(p);
    if (kind == Touch::Kind::Tap || kind == Touch::Kind::Release) stage_->pointerUp(p);
    touched(kind, p, p);
    return {};
}

std::string Scenario::cmdTap(const Args& a) { return touchOnce("tap", Touch::Kind::Tap, a, false); }
std::string Scenario::cmdPress(const Args& a) { return touchOnce("press", Touch::Kind::Press, a, false); }
std::string Scenario::cmdRelease(const Args& a) { return touchOnce("release", Touch::Kind::Release, a, false); }
std::string Scenario::cmdMove(const Args& a) { return touchOnce("move", Touch::Kind::Move, a, false); }
std::string Scenario::cmdTapXY(const Args& a) { return touchOnce("tapxy", Touch::Kind::Tap, a, true); }
std::string Scenario::cmdPressXY(const Args& a) { return touchOnce("pressxy", Touch::Kind::Press, a, true); }
std::string Scenario::cmdReleaseXY(const Args& a) { return touchOnce("releasexy", Touch::Kind::Release, a, true); }
std::string Scenario::cmdMoveXY(const Args& a) { return touchOnce("movexy", Touch::Kind::Move, a, true); }

// A finger drawn across the stage: down at `from`, then `steps` moves a frame
// apart in a straight line, then up at `to`.
void Scenario::stroke(Touch::Kind kind, Point from, Point to, int steps) {
    stage_->pointerDown(from);
    for (int i = 1; i <= steps; ++i) {
        nextFrame();
        stage_->pointerMove(lerp(from, to, double(i) / steps));
    }
    stage_->pointerUp(to);
    touched(kind, from, to);
}

std::string Scenario::cmdDrag(const Args& a) {
    Point from, to;
    if (std::string e = centreOf(a[0].text, true, from); !e.empty()) return "drag: " + e;
    if (std::string e = centreOf(a[1].text, false, to); !e.empty()) return "drag: " + e;
    stroke(Touch::Kind::Drag, from, to, kDragSteps);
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
    stroke(Touch::Kind::Swipe, from, to, kSwipeSteps);
    return {};
}

std::string Scenario::cmdLeave(const Args&) {
    stage_->pointerLeave();
    return {};
}

}  // namespace lk
