/*
 * Tap-driven locks: a row of dials that must each rest on a set frame, a single dial that opens on
 * one frame, and a group of pads that must all be set playing. Each attach only hooks frame
 * actions; the tap handlers are hung when frame 1 runs. A solving tap switches input off and
 * schedules the opening after a delay. The dial and pad locks then drop their handlers and give
 * input back before they move on, while the counting dial gets input back from a frame of its own
 * opening. Clue variants raise Data::seen_c[1].
 */
#include "puzzles/locks/dial_lock.h"

#include <string>

#include "core/data.h"
#include "puzzles/conventions.h"
#include "runtime/stage.h"

namespace lk {

namespace {

using G = Gate;
using O = Outcome;

// Child names count from 1, so dialName(3) is "b3". The pad lock finds its pads by the same names.
std::string dialName(int k) { return "b" + std::to_string(k); }

// The frame where the lock shows its clue: it stops there, and the room
// knows the clue has been seen.
void stopOnClue(Clip& lock, int frame) {
    Clip* me = &lock;
    // The flag is raised when the frame is reached, not when the lock is solved, so a clue placed
    // on a later frame counts as seen only once that frame shows.
    lock.setFrameAction(frame, [me] {
        me->stop();
        Data::seen_c[1] = true;
    });
}

// A frame that waits for a tap on the lock's `m1`, which sends it on to `next`.
template <class Frame>
void stopUntilTap(Clip& lock, int frame, Frame next) {
    Clip* me = &lock;
    // `next` is copied into both lambdas, because the tap comes long after this call has returned.
    // It may be a frame number or a label, whichever gotoAndStop accepts.
    lock.setFrameAction(frame, [me, next] {
        me->stop();
        // m1 is looked up when the frame runs, not at attach; without an m1 the lock simply stays
        // on this frame.
        if (Clip* m1 = me->child("m1"))
            m1->on(EventType::Click, [me, next](Event&) { me->gotoAndStop(next); }, "onclk");
    });
}

}  // namespace

// A target of 1 means the dial must be left alone: a tapped dial never
// comes back to frame 1.
const std::vector<DialLockRow>& dialLockTable() {
    // Entry a - 1 of the list is the target frame of dial b<a>, so the length of the list is also
    // the number of dials. For {4, 5, 1, 3, 2}, dials standing on frame 1 need 3, 4, 0, 2 and 1
    // taps. The row built with runs has 5 + 11 + 11 + 9 + 29 = 65 dials: b1..b5 stay on 1, b6..b16
    // go to 5, b17..b27 to 4, b28..b36 to 2 and b37..b65 to 6.
    static const std::vector<DialLockRow> kRows = {
        {"Symbol130_712", {1, 1, 2, 1, 2}, G::none, O::solvedFrameClue1},
        {"Symbol157_881", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1}, G::none, O::clueBehindTap},
        {"Symbol267_1296", {1, 2, 2, 1, 1, 2, 2, 1}, G::none, O::solvedFrame},
        {"Symbol297_667", {4, 5, 1, 3, 2}, G::board2, O::openParent},
        {"Symbol297copy3_1877", {2, 1, 4, 3}, G::seen_c1, O::openParent},
        {"Symbol297copy5_1927", {8, 5, 4, 9}, G::board1, O::openParent},
        {"Symbol2copy22_1059", runs({{1, 5}, {5, 11}, {4, 11}, {2, 9}, {6, 29}}), G::seen_c1, O::solvedFrame},
        {"Symbol33copy13_1736", {2, 3, 1, 4}, G::board1, O::solvedFrameClue1},
        {"Symbol33copy_872", {4, 3, 1, 2}, G::seen_c1, O::solvedFrame},
        {"Symbol345_756", {5, 4, 1, 3, 3, 5, 8, 1}, G::seen_c1, O::solvedFrame},
        {"Symbol37_435", {1, 2, 5}, G::none, O::solvedFrame},
        {"Symbol46_628", {1, 8, 7, 2}, G::seen_c1, O::solvedFrame},
        {"Symbol46copy2_949", {1, 5, 4}, G::seen_c1, O::solvedFrame},
        {"Symbol46copy7_451", {5, 3, 4, 2}, G::none, O::solvedFrameClue1},
        {"Symbol46copy_929", {3, 5, 8}, G::board1, O::solvedFrameClue1},
        {"Symbol57_467", {1, 3, 4}, G::none, O::solvedFrameClue1},
        {"Symbol57_733", {2, 5, 3, 1}, G::seen_c1, O::solvedFrame},
        {"Symbol58_491", {4, 6, 8, 1}, G::boards1and2, O::solvedFrameClue1},
        {"Symbol58_769", {2, 3, 1}, G::seen_c1, O::solvedFrame},
        {"Symbol80_558", {5, 7, 1, 9, 6}, G::seen_c1, O::solvedFrame},
        {"Symbol81_542", {4, 1, 2}, G::seen_c1, O::solvedFrame},
        {"Symbol84_583", {2, 1, 1, 2}, G::seen_c1, O::solvedFrame},
        {"Symbol8copy22_1484", {1, 3, 1, 3, 1, 4, 2, 4, 2, 4}, G::board1, O::ownOpening},
        {"Tween1copy12_2218", {5, 4, 5}, G::board1, O::openParent},
        {"Tween1copy16_2177", {1, 5, 4}, G::seen_c1, O::openParent},
        {"Tween1copy20_2270", {2, 1, 1, 4, 3, 7, 5, 4, 3, 8, 7, 6}, G::seen_c1, O::openParent},
        {"Tween1copy21_2300", {7, 3, 5, 4}, G::seen_c1, O::openParent},
        {"Tween1copy2_1260", {2, 3, 1, 4}, G::seen_c1, O::openParent},
        {"Tween1copy_1148", {4, 4, 4}, G::board4, O::openParent},
        {"Tween26_969", {1, 2, 3, 4, 5, 6}, G::none, O::openParent},
        {"Tween27_975", {2, 3, 1, 1}, G::seen_c1, O::openParent},
        {"Tween28_1032", {3, 4, 5, 1}, G::none, O::openParent},
        {"Tween28_1053", {3, 1, 5, 2}, G::seen_c1, O::openParent},
        {"Tween28copy10_1104", {3, 9, 2}, G::seen_c1, O::openParent},
        {"Tween28copy11_1693", {5, 3}, G::seen_c1, O::openParent},
        {"Tween28copy12_1719", {3, 2, 4, 1}, G::seen_c2, O::openParent},
        {"Tween28copy13_1924", {3, 7, 1, 9}, G::none, O::openParent},
        {"Tween28copy14_1367", {4, 6, 3, 8}, G::seen_c1, O::openParent},
        {"Tween28copy15_1565", {5, 8, 3}, G::seen_c1, O::openParent},
        {"Tween28copy16_1339", {5, 8, 2, 3}, G::seen_c1, O::openParent},
        {"Tween28copy17_1714", {9, 2, 10, 4}, G::seen_c1, O::openParent},
        {"Tween28copy19_1991", {1, 2, 3, 4}, G::seen_c2, O::openParent},
        {"Tween28copy20_1995", {2, 3, 1, 4}, G::board1, O::openParent},
        {"Tween28copy21_2010", {2, 6, 4, 3}, G::seen_c2, O::openParent},
        {"Tween28copy22_2055", {1, 2, 3, 4}, G::seen_c1, O::openParent},
        {"Tween28copy23_2085", {1, 2, 3, 4, 1, 2, 3, 4}, G::none, O::openParent},
        {"Tween28copy24_2094", {7, 10, 6, 5}, G::seen_c1, O::openParent},
        {"Tween28copy27_2210", {10, 2, 5, 8}, G::seen_c1, O::openParent},
        {"Tween28copy28_2116", {6, 10, 2, 7}, G::seen_c1, O::openParent},
        {"Tween28copy29_2126", {6, 8, 10, 5}, G::boards1and2, O::openParent},
        {"Tween28copy2_1087", {1, 3, 4}, G::board1, O::openParent},
        {"Tween28copy3_1123", {1, 2, 2, 1}, G::seen_c1, O::openParent},
        {"Tween28copy5_1161", {5, 4, 7, 1}, G::seen_c1, O::openParent},
        {"Tween28copy6_1186", {4, 2, 5, 8, 1, 3}, G::boards1and2, O::openParent},
        {"Tween28copy7_992", {1, 3, 2, 5}, G::seen_c1, O::openParent},
        {"Tween28copy8_1232", {2, 1, 1, 2, 4}, G::seen_c1, O::openParent},
        {"Tween28copy9_1268", {1, 5, 3, 2}, G::seen_c1, O::openParent},
        {"Tween28copy_1980", {3, 10, 9, 3, 6}, G::board1, O::openParent},
        {"Tween39_1302", {3, 4, 1, 2}, G::seen_c1, O::openParent},
    };
    return kRows;
}

// ---- Dial lock ----------------------------------------------------------------

void DialLock::attach(Clip& self) {
    self_ = &self;
    self.setFrameAction(1, [this] {
        self_->stop();
        // Must come before armDials, which takes the number of dials from the size of this list.
        frame_arr = row_.frame_arr;
        armDials(true);
    });
    Clip* me = &self;
    switch (row_.outcome) {
    case Outcome::openParent: break;
    case Outcome::solvedFrame: self.setFrameAction(2, [me] { me->stop(); }); break;
    case Outcome::solvedFrameClue1: stopOnClue(self, 2); break;
    case Outcome::clueBehindTap:
        // The solved lock waits on frame 2; only the tap on m1 brings it to frame 3, where the
        // clue counts as seen.
        stopUntilTap(self, 2, 3);
        stopOnClue(self, 3);
        break;
    case Outcome::ownOpening:
        // The opening plays from frame 2 and halts at 29 until m1 is tapped, then jumps to the
        // label "end".
        stopUntilTap(self, 29, std::string("end"));
        self.setFrameAction(30, [me] { me->stop(); });
        // When "end" is frame 30 itself, the line above has already given it its stop.
        if (self.frameOf("end") != 30) self.setFrameAction("end", [me] { me->stop(); });
        break;
    }
}

// Hangs or removes the tap handler of every dial. Both directions must use the same key, "onclk1",
// or disarming would leave the handlers in place.
void DialLock::armDials(bool armed) {
    for (int a = 1; a <= static_cast<int>(frame_arr.size()); ++a) {
        Clip* dial = self_->child(dialName(a));
        if (!dial) {
            // Warned about only while arming, so disarming does not report the same gap twice. A
            // lock with a missing dial cannot be solved, since that dial never counts as matching.
            if (armed) self_->stage().warn("lock " + self_->className() + ": no dial " + dialName(a) + " on frame 1");
            continue;
        }
        if (armed) dial->on(EventType::Click, [this, a](Event&) { onclk1(a); }, "onclk1");
        else dial->off(EventType::Click, "onclk1");
    }
}

// Turns the tapped dial one frame, then checks all dials afresh, so the order of taps does not
// matter. Nothing here turns a dial back: one tapped past its target stays past it.
void DialLock::onclk1(int k) {
    // While the gate is closed the tap is dropped before the dial turns, so early taps cannot
    // spoil the combination.
    if (!gateHolds(self_->stage(), row_.gate)) return;
    Clip* mclip = self_->child(dialName(k));
    if (!mclip) return;
    mclip->nextFrame();  // stays put on its last frame
    const int dials = static_cast<int>(frame_arr.size());
    int matching = 0;
    for (int a = 1; a <= dials; ++a) {
        const Clip* dial = self_->child(dialName(a));
        if (dial && dial->frame() == frame_arr[a - 1]) ++matching;
    }
    if (matching != dials) return;
    // Input stays off until open_fun, so no second tap reaches the lock before it opens.
    placed::lockInput();
    self_->stage().after(kOpenDelayMs, whileAlive(*self_, [this] { open_fun(); }));
}

// Dials are disarmed first because an opened parent leaves this lock on frame 1: a further tap on
// a dial already at its last frame would leave all targets met and open the lock again. Input must
// be back on before the outcome, as some outcomes wait for a tap on m1.
void DialLock::open_fun() {
    armDials(false);
    placed::unlockInput();
    switch (row_.outcome) {
    case Outcome::openParent: placed::openParent(*self_); break;
    case Outcome::solvedFrame:
    case Outcome::solvedFrameClue1:
    case Outcome::clueBehindTap: self_->gotoAndStop(2); break;
    // Plays rather than stops, so the frames up to the wait at 29 are shown.
    case Outcome::ownOpening: self_->gotoAndPlay(2); break;
    }
}

// ---- Counting dial --------------------------------------------------------------

void CountingDial::attach(Clip& self) {
    self_ = &self;
    Clip* me = &self;
    self.setFrameAction(1, [this] {
        self_->stop();
        if (Clip* m1 = self_->child("m1")) m1->on(EventType::Click, [this](Event&) { onclk(); }, "onclk");
    });
    // Input stays off from the solving tap to frame 15 of the opening.
    self.setFrameAction(2, [] { placed::lockInput(); });
    // One frame before the stop, so input is already back when the opening comes to rest.
    self.setFrameAction(15, [] { placed::unlockInput(); });
    self.setFrameAction(16, [me] { me->stop(); });
}

// m1 keeps its handler after the opening: every counted tap that leaves m1
// at frame 6 (its last frame, as a rule) plays the opening again.
void CountingDial::onclk() {
    if (!gateHolds(self_->stage(), kGate)) return;
    Clip* m1 = self_->child("m1");
    if (!m1) return;
    m1->nextFrame();
    // Only the exact frame opens: from frame 1 with a target of 6, the fifth counted tap does it.
    if (m1->frame() != kTarget) return;
    placed::lockInput();
    self_->stage().after(DialLock::kOpenDelayMs, whileAlive(*self_, [this] { self_->gotoAndPlay(2); }));
}

// ---- Pad lock and clue pads -------------------------------------------------------

const std::vector<PadLockRow>& padLockTable() {
    static const std::vector<PadLockRow> kRows = {
        {"Tween1copy8_2198", false},
        {"Symbol113copy3_2255", true},
    };
    return kRows;
}

void PadLock::attach(Clip& self) {
    self_ = &self;
    self.setFrameAction(1, [this] {
        self_->stop();
        frame_arr = {1, 2, 3, 4};  // fixes the number of pads; never compared
        for (int a = 1; a <= kPads; ++a)
            if (Clip* pad = self_->child(dialName(a)))
                pad->on(EventType::Click, [this, a](Event&) { onclk1(a); }, "onclk1");
    });
}

// Counts the pads that have left frame 1, leaving out pad `except`. Pads are numbered from 1, so 0
// leaves out none.
int PadLock::startedPads(int except) const {
    int n = 0;
    for (int a = 1; a <= static_cast<int>(frame_arr.size()); ++a) {
        const Clip* pad = self_->child(dialName(a));
        if (a != except && pad && pad->frame() != 1) ++n;
    }
    return n;
}

// A pad started by this tap leaves frame 1 only with the next frame of the
// display, so it does not count yet: the opening tap is the one that finds
// three pads already running.
void PadLock::onclk1(int k) {
    Clip* pad = self_->child(dialName(k));
    if (!pad) return;
    if (cluePads_) {
        // A clue pad that is already running ignores further taps.
        if (pad->frame() != 1) return;
        pad->play();
        // The tapped pad is left out of the count, so the result does not depend on whether play()
        // has moved it yet: the clue is seen when all the other pads are running.
        if (startedPads(k) == kPads - 1) Data::seen_c[1] = true;
        return;
    }
    if (pad->frame() == 1) pad->play();
    // With the display advancing between taps, tapping b1 to b4 in turn finds 0, 1, 2 and then 3
    // pads started, so the fourth tap passes.
    if (startedPads(0) < 3) return;
    placed::lockInput();
    self_->stage().after(kOpenDelayMs, whileAlive(*self_, [this] { open_fun(); }));
}

// The handlers go before input returns; left in place, a later tap would still find three started
// pads and schedule another opening.
void PadLock::open_fun() {
    for (int a = 1; a <= kPads; ++a)
        if (Clip* pad = self_->child(dialName(a))) pad->off(EventType::Click, "onclk1");
    placed::unlockInput();
    placed::openParent(*self_);
}

}  // namespace lk
