// The direction-button path: set-up on frame 1, one tap handler per button.
#include "puzzles/scene/direction_path.h"

#include <string>

namespace lk {

namespace {

// Names the handler on each button, so that running setUp again on a later entry to frame 1 does
// not add a second one.
constexpr const char* kTapKey = "path";

}  // namespace

// With rows {0,2,0,0} and {1,0,0,0}, button 2 on spot 1 reads [0][1] and gives 2, while on spot 2
// it gives 0. Out-of-range arguments count as blocked; that each row has four entries is checked
// at registration.
int DirectionPath::nextSpot(int spot, int button) const {
    if (spot < 1 || spot > spots() || button < 1 || button > kButtons) return 0;
    return (*next_)[spot - 1][button - 1];
}

void DirectionPath::attach(Clip& self) {
    self.setFrameAction(1, [this, &self] { setUp(self); });
    self.setFrameAction(2, [&self] { self.stop(); });
}

void DirectionPath::setUp(Clip& self) {
    self.stop();
    // The art draws the marker on h1.
    if (Clip* marker = self.child("m1")) marker->setField("val", 1.0);
    // The number goes into `pos` because the handler reads it back from the tapped button.
    for (int d = 1; d <= kButtons; ++d) {
        Clip* button = self.child("b" + std::to_string(d));
        if (!button) continue;
        button->setField("pos", static_cast<double>(d));
        // The handler sits on the button, so it holds both clips weakly and acts only while the
        // clip still has this behaviour. `this` is merely compared until that test has passed.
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

// Each check comes before the first change, so the marker's position and its `val` move together
// or not at all.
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
    // With five spots, arriving on spot 5 solves the path.
    if (next == spots()) self.gotoAndStop(2);
}

void registerDirectionPathClass(ClassRegistry& registry, const GameTables& tables, TableProblems& problems) {
    forEachRow(tables, "scenes", "directionPath", problems, [&](RowReader& r) {
        constexpr int kMaxSpots = 64;
        auto next = std::make_shared<NextSpots>(r.integerLists("next", 0, kMaxSpots, kMaxSpots));
        // The marker starts on spot 1, so with a single spot it would already stand on the last
        // one.
        if (r.ok() && next->size() < 2) r.fault("next has fewer than two spots");
        // Stops at the first fault, so a bad table gives one line rather than one per entry.
        for (std::size_t s = 0; r.ok() && s < next->size(); ++s) {
            const auto& row = (*next)[s];
            if (row.size() != DirectionPath::kButtons)
                r.fault("next entry " + std::to_string(s + 1) + " has " + std::to_string(row.size()) +
                        " buttons, not 4");
            for (int to : row)
                if (r.ok() && to > static_cast<int>(next->size()))
                    r.fault("next entry " + std::to_string(s + 1) + " leads to spot " + std::to_string(to) +
                            ", beyond the " + std::to_string(next->size()) + " spots");
        }
        // Three spots require h1 to h3, m1 and b1 to b4, and the solved state requires frame 2.
        ClassContract c;
        for (std::size_t h = 1; h <= next->size(); ++h)
            c.children.push_back({"h" + std::to_string(h), ChildRequirement::Kind::Clip, {}});
        for (const char* n : {"m1", "b1", "b2", "b3", "b4"})
            c.children.push_back({n, ChildRequirement::Kind::Clip, {}});
        c.minFrames = 2;
        // Done last, since the loops above still read `next`. The clips of the class then share
        // one constant table.
        std::shared_ptr<const NextSpots> shared = std::move(next);
        addRowClass(registry, r, std::move(c), [shared] { return std::make_unique<DirectionPath>(shared); });
    });
}

}  // namespace lk
