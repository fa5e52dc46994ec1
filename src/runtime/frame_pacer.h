// When a platform draws and how long it may sleep. A still screen costs
// nothing: the pacer lets the platform wait for input until the stage's
// clock next changes something (a tween, a playing clip, a timer), and hands
// it a frame to draw only when the display list differs from the one drawn
// last. The clock is brought to the present before input is handed over, so
// what a tap starts after an idle stretch begins at the tap and runs its full
// length. The SDL window runs on it; a loop driven by someone else (a
// browser's animation frames) can use DrawnFrame and Stage::nextChangeUs
// alone. The headless runner keeps its own virtual clock and never comes here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display_list.h"
#include "runtime/stage.h"

namespace lk {

// The last display list a back end drew, kept so that the next can be
// compared with it. Texts are copied, since a clip changes its text in place.
class DrawnFrame {
public:
    // Whether `list` would draw anything different (always true before the
    // first remember() and after forget()).
    bool differs(const DisplayList& list) const;
    void remember(const DisplayList& list);
    // The next frame is drawn whatever it holds (the window was exposed or resized).
    void forget() { valid_ = false; }
    bool empty() const { return !valid_; }

private:
    bool valid_ = false;
    DisplayList list_;
    std::vector<std::string> texts_;  // the texts of list_.items, in order
};

// What a platform does for the pacer in one pass of its loop.
class PacerHost {
public:
    virtual ~PacerHost() = default;
    // Sleeps until input arrives or until `maxUs` have passed since the last
    // call returned (kForever: no limit); returns the real µs since the last
    // call returned, so the time spent drawing counts too. Does not hand the
    // input to the stage yet.
    virtual int64_t waitForInput(int64_t maxUs) = 0;
    // Hands the stage everything that arrived (after the clock was brought up to date).
    virtual void deliverInput() = 0;
    // Whether anybody can see a frame: minimised or sent to the background, nothing is drawn.
    virtual bool visible() = 0;
    // Draws and presents the list.
    virtual void draw(const DisplayList& list) = 0;
};

class FramePacer {
public:
    static constexpr int64_t kForever = INT64_MAX;
    // A stall (a breakpoint, a dragged window, a phone waking) must not
    // fast-forward the game: the clock advances by at most the sleep the
    // pacer asked for plus this.
    static constexpr int64_t kMaxStallUs = 100'000;
    // The longest sleep on a still screen, so a platform that misses a wake-up
    // still comes round.
    static constexpr int64_t kMaxSleepUs = 1'000'000;
    // Sleep between frames while the picture moves continuously (a tween),
    // unless the platform's present waits for the display itself (0).
    explicit FramePacer(Stage& stage, int64_t frameUs = 16'667) : stage_(stage), frameUs_(frameUs) {}

    void setFrameUs(int64_t us) { frameUs_ = us; }
    // Steps the clock a whole frame tick at a time (real time left over waits
    // for the next pass), so that input lands between frames only, as when a
    // recording of the inputs is to play back frame for frame.
    void setWholeFrames(bool on) { wholeFrames_ = on; }
    // One pass: sleep as long as nothing changes, bring the clock to the
    // present, hand over input, and draw when the picture changed and is
    // seen. `extraWakeUs` is a wake-up the host wants for itself (kForever: none).
    // Returns whether a frame was drawn.
    bool pass(PacerHost& host, int64_t extraWakeUs = kForever);
    // How long the next pass may sleep for the stage's sake: 0 when it should
    // draw at once, kMaxSleepUs at most.
    int64_t sleepUs() const;
    void redrawNext() { drawn_.forget(); }  // the window lost its contents
    const DisplayList& list() const { return list_; }
    uint64_t framesDrawn() const { return framesDrawn_; }

private:
    Stage& stage_;
    int64_t frameUs_;
    bool wholeFrames_ = false;
    double pendingUs_ = 0;  // real time not yet stepped, in whole-frame mode
    DisplayList list_;
    DrawnFrame drawn_;
    uint64_t framesDrawn_ = 0;
};

}  // namespace lk
