// The direction-button path: set-up on frame 1, one tap handler per button.
#include "puzzles/scene/direction_path.h"

#include <array>
#include <string>

namespace lk {

namespace {

// Row: the marker's spot; column: the button. The spots form one path
// 1-2-3-4-5-6-7, and b1/b3 and b2/b4 undo each other.
constexpr std::array<std::array<int, DirectionPath::kButtons>, DirectionPath::kSpots> kNextSpot = {{
    {2, 0, 0, 0},
    {0, 3, 1, 0},
    {0, 0, 4, 2},
    {3, 5, 0, 0},
    {6, 0, 0, 4},
    {0, 7, 5, 0},
    {0, 0, 0, 6},
}};

constexpr const char* kTapKey = "path";

}  // namespace

int DirectionPath::nextSpot(int spot, int button) {
    if (spot < 1 || spot > kSpots || button < 1 || button > kButtons) return 0;
    return kNextSpot[spot - 1][button - 1];
}

void DirectionPath::attach(Clip& self) {
    self.setFrameAction(1, [this, &self] { setUp(self); });
    self.setFrameAction(2, [&self] { self.stop(); });
}

void DirectionPath::setUp(Clip& self) {
    self.stop();
    // The art draws the marker on h1.
    if (Clip* marker = self.child("m1")) marker->setField("val", 1.0);
    for (int d = 1; d <= kButtons; ++d) {
        Clip* button = self.child("b" + std::to_string(d));
        if (!button) continue;
        button->setField("pos", static_cast<double>(d));
        button->on(
            EventType::Click,
            [this, w = self.weak(), bw = button->weak()](Event&) {
                auto me = w.lock();
                auto b = bw.lock();
                if (me && b && me->behaviour() == this) onButton(*me, static_cast<int>(b->number("pos")));
            },
            kTapKey);
    }
}

void DirectionPath::onButton(Clip& self, int button) {
    Clip* marker = self.child("m1");
    if (!marker) return;
    const int next = nextSpot(static_cast<int>(marker->number("val")), button);
    if (next == 0) return;
    Clip* spot = self.child("h" + std::to_string(next));
    if (!spot) return;
    // At once, no animation: the marker stands on the spot.
    marker->setX(spot->x());
    marker->setY(spot->y());
    marker->setField("val", static_cast<double>(next));
    if (next == kSpots) self.gotoAndStop(2);
}

void registerDirectionPathClass(ClassRegistry& registry) {
    ClassContract c;
    for (const char* n : {"h1", "h2", "h3", "h4", "h5", "h6", "h7", "m1", "b1", "b2", "b3", "b4"})
        c.children.push_back({n, ChildRequirement::Kind::Clip, {}});
    c.minFrames = 2;
    registry.add(DirectionPath::kClass, c, [] { return std::make_unique<DirectionPath>(); });
}

}  // namespace lk
