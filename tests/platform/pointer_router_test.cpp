// Mouse and touch events turned into the stage's one pointer, read back from
// what the stage itself hears: a touch's mouse echo is dropped, a second
// finger is ignored while the first is down, a finger whose lift was lost
// gives way to the next touch, and focus changes arrive once each.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/pointer_router.h"

namespace lk {
namespace {

// Plays scripted device events through a PointerRouter and compares what a real Stage then reports
// with one expected line of text. Listeners set up in the fixture append each stage event to a
// shared string, while play() turns steps into router calls and keeps the set of fingers the
// router can ask about. The stage lives through the whole table but each script gets its own
// router, so the string and the finger set are cleared before each case, and each case has to end
// with the pointer up.
struct Step {
    enum Op {
        MouseDown,
        MouseMove,
        MouseUp,
        TouchMouseDown,
        TouchMouseUp,
        FingerDown,
        FingerMove,
        FingerUp,
        Lift,
        Leave,
        Focus,
        Blur
    } op;
    int finger = 0;  // FingerDown/Move/Up; Lift: the device forgets this finger without telling
    // Whole numbers in the table, because the listeners cut positions to int before writing them
    // down.
    double x = 0, y = 0;
};

struct Case {
    const char* what;
    std::vector<Step> steps;
    const char* heard;  // the stage's events, in order
};

class PointerRouting : public ::testing::Test {
protected:
    // Listeners are attached after start(), so nothing sent during the start is recorded.
    void SetUp() override {
        stage.start();
        const std::pair<EventType, const char*> names[] = {
            {EventType::Press, "press"}, {EventType::Release, "release"},   {EventType::Move, "move"},
            {EventType::Leave, "leave"}, {EventType::Activate, "activate"}, {EventType::Deactivate, "deactivate"},
        };
        for (auto [type, name] : names)
            stage.on(type, [this, n = std::string(name)](Event& e) {
                if (!heard.empty()) heard += " ";
                heard += n;
                // Only these three are written with a position, as in "press@10,20"; leave and the
                // focus events are recorded by name alone.
                if (n == "press" || n == "release" || n == "move")
                    heard += "@" + std::to_string(int(e.stage.x)) + "," + std::to_string(int(e.stage.y));
            });
    }

    void play(const std::vector<Step>& steps) {
        // A new router for each script, so a held finger cannot carry over into the next case. The
        // callback answers from the fixture's set, which the steps below keep up to date, and
        // looks at the finger number only, as all fingers are on device 1.
        PointerRouter router(stage, [this](const PointerRouter::FingerId& f) { return down.count(f.finger) > 0; });
        for (const Step& s : steps) {
            const Point p{s.x, s.y};
            const PointerRouter::FingerId id{1, s.finger};
            switch (s.op) {
            case Step::MouseDown: router.mouseDown(p, false); break;
            case Step::MouseMove: router.mouseMove(p, false); break;
            case Step::MouseUp: router.mouseUp(p, false); break;
            case Step::TouchMouseDown: router.mouseDown(p, true); break;
            case Step::TouchMouseUp: router.mouseUp(p, true); break;
            case Step::FingerDown:
                // The set changes before the router is told, so a question asked from inside
                // fingerDown() already finds this finger on the glass.
                down.insert(s.finger);
                router.fingerDown(id, p);
                break;
            case Step::FingerMove: router.fingerMove(id, p); break;
            case Step::FingerUp:
                // Likewise removed first: by the time the lift is reported, the device no longer
                // lists the finger.
                down.erase(s.finger);
                router.fingerUp(id, p);
                break;
            // No router call here: the loss can be noticed only through the callback, at some
            // later event.
            case Step::Lift: down.erase(s.finger); break;
            case Step::Leave: router.leave(); break;
            case Step::Focus: router.setActive(true); break;
            case Step::Blur: router.setActive(false); break;
            }
        }
    }

    Library lib;
    ClassRegistry classes;
    NullServices services;
    // Holds on to the three members above, so they must stay declared before it.
    Stage stage{lib, classes, services};
    std::set<int64_t> down;  // fingers the device lists as on the glass
    std::string heard;
};

TEST_F(PointerRouting, DeviceEventsBecomeOnePointer) {
    using S = Step;
    // In the lost lift case finger 1 presses at 10,10 and vanishes from the set. Finger 2 then
    // lands at 50,60, which must give release@10,10 before press@50,60, and the late lift of
    // finger 1 must add nothing. The focus case expects no event from its first Focus, as the
    // pointer's stage starts out active.
    const Case cases[] = {
        {"a mouse click",
         {{S::MouseDown, 0, 10, 20}, {S::MouseMove, 0, 15, 20}, {S::MouseUp, 0, 15, 25}},
         "press@10,20 move@15,20 release@15,25"},
        {"a touch counts once, as its finger, not again as its mouse echo",
         {{S::FingerDown, 7, 10, 20},
          {S::TouchMouseDown, 0, 10, 20},
          {S::FingerUp, 7, 10, 20},
          {S::TouchMouseUp, 0, 10, 20}},
         "press@10,20 release@10,20"},
        {"a second finger is ignored while the first is down",
         {{S::FingerDown, 1, 10, 10},
          {S::FingerDown, 2, 90, 90},
          {S::FingerMove, 2, 95, 95},
          {S::FingerUp, 2, 95, 95},
          {S::FingerMove, 1, 12, 10},
          {S::FingerUp, 1, 12, 10}},
         "press@10,10 move@12,10 release@12,10"},
        {"a finger whose lift was lost gives way to the next touch, which ends the lost press first",
         {{S::FingerDown, 1, 10, 10},
          {S::Lift, 1},
          {S::FingerDown, 2, 50, 60},
          {S::FingerUp, 1, 10, 10},
          {S::FingerUp, 2, 50, 60}},
         "press@10,10 release@10,10 press@50,60 release@50,60"},
        {"the same finger down again without a lift restarts the press",
         {{S::FingerDown, 3, 10, 10}, {S::FingerDown, 3, 20, 20}, {S::FingerUp, 3, 20, 20}},
         "press@10,10 release@10,10 press@20,20 release@20,20"},
        {"leaving the window ends the press, and its late release is not a release",
         {{S::MouseDown, 0, 10, 10}, {S::Leave}, {S::MouseUp, 0, 10, 10}},
         "press@10,10 leave"},
        {"focus changes arrive once each",
         {{S::Focus}, {S::Blur}, {S::Blur}, {S::Focus}, {S::Focus}},
         "deactivate activate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        down.clear();
        play(c.steps);
        EXPECT_EQ(heard, c.heard);
        // The stage is shared by the cases, so a press left open here would spoil the next one.
        EXPECT_FALSE(stage.pointerIsDown());
    }
}

}  // namespace
}  // namespace lk
