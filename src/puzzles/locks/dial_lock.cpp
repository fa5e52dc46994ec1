#include "puzzles/locks/dial_lock.h"

#include <string>

#include "core/data.h"
#include "puzzles/conventions.h"
#include "runtime/stage.h"

namespace lk {

namespace {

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
        if (Clip* dial = self_->child(row_->dial)) dial->on(EventType::Click, [this](Event&) { onclk(); }, "onclk");
    });
    // Input stays off from the solving tap to frame 15 of the opening.
    self.setFrameAction(2, [] { placed::lockInput(); });
    self.setFrameAction(15, [] { placed::unlockInput(); });
    self.setFrameAction(kOpeningEnd, [me] { me->stop(); });
}

// m1 keeps its handler after the opening: every counted tap that leaves m1
// at frame 6 (its last frame, as a rule) plays the opening again.
void CountingDial::onclk() {
    if (!gateHolds(self_->stage(), row_->gate)) return;
    Clip* m1 = self_->child(row_->dial);
    if (!m1) return;
    m1->nextFrame();
    if (m1->frame() != row_->target) return;
    placed::lockInput();
    self_->stage().after(DialLock::kOpenDelayMs, whileAlive(*self_, [this] { self_->gotoAndPlay(2); }));
}

// ---- Pad lock and clue pads -------------------------------------------------------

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
