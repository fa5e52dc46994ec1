// Stage: the runtime's top. It owns the root clip, the clock, the frame loop,
// tweens, timers, the seeded generator and pointer dispatch, and builds the
// display list a compositor draws. The platform feeds it time (advance) and
// input (pointer*, activate/deactivate); given the same feed it produces the
// same frames. The stage itself is an EventTarget: listeners on it hear every
// release, move and leave-stage, whatever the input switches of clips say.
//
// Sections: construction - clock and frame loop - input - drawing
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/classes.h"
#include "runtime/clip.h"
#include "runtime/display_list.h"
#include "runtime/events.h"
#include "runtime/library.h"
#include "runtime/random.h"
#include "runtime/services.h"
#include "runtime/timers.h"
#include "runtime/tween.h"

namespace lk {

// Reports what the runtime could not do with the assets it was given (an
// unknown symbol, a level file that fails to load) without stopping play.
using WarningSink = std::function<void(const std::string&)>;

// Loads the content of a frame kept in its own file (a level) into the
// library, the first time the frame is shown; the loader removes the frame
// from Symbol::externalFrames once read. Returns false, after reporting, when
// the file cannot be used; the frame then shows what the timeline has there.
using FrameLoader = std::function<bool(const Symbol& symbol, int frame)>;

// Reads the library files kept for later into the library, the first time a
// symbol is not found. Returns whether it read anything.
using LibraryLoader = std::function<bool()>;

// How a press, moves and release count as a horizontal swipe.
struct SwipeRules {
    double minDistance = 60;  // px along x
    double maxSlope = 0.6;    // |dy| / |dx| at most
    int64_t maxDurationUs = 800'000;
};

class Stage : public EventTarget {
public:
    Stage(const Library& library, const ClassRegistry& classes, Services& services);
    ~Stage();

    const Library& library() const { return library_; }
    const ClassRegistry& classes() const { return classes_; }
    Services& services() { return services_; }
    int width() const { return library_.document.stageWidth; }
    int height() const { return library_.document.stageHeight; }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);
    void setWarningSink(WarningSink sink) { warn_ = std::move(sink); }
    void setFrameLoader(FrameLoader loader) { frameLoader_ = std::move(loader); }
    void setLibraryLoader(LibraryLoader loader) { libraryLoader_ = std::move(loader); }
    // The library symbol of that name, reading the deferred libraries on the
    // first miss; null (without a report) when there is none.
    const Symbol* findSymbol(const std::string& name);
    void warn(const std::string& message) const;

    // ---- Construction -----------------------------------------------------
    // Builds the root from the document's root symbol (an empty clip when it
    // names none) and runs its frame-1 actions. Replaces any earlier root.
    Clip& start();
    Clip& root() { return *root_; }
    bool started() const { return root_ != nullptr; }
    // What the application hands the game for this one run (the game's data
    // folder, settings and ad extension), set before start() and read back by
    // the behaviours on the stage; the runtime only keeps it for them.
    template <class T>
    void setLaunch(std::shared_ptr<const T> launch) {
        launch_ = std::move(launch);
    }
    // The launch handed over as a T; null when there was none, or one of another type.
    template <class T>
    const T* launch() const {
        const auto* held = std::any_cast<std::shared_ptr<const T>>(&launch_);
        return held ? held->get() : nullptr;
    }
    // A new clip of a library symbol, its frame-1 children built and its
    // behaviour attached; its frame-1 actions run when it is first added to a
    // parent. Unknown symbols are reported and give an empty clip. `name` is
    // the instance name its behaviour sees when it attaches.
    std::shared_ptr<Clip> create(const std::string& symbolName, const std::string& name = {});

    // ---- Clock and frame loop --------------------------------------------
    // Moves the clock forward: tweens follow every step, timers fire at their
    // due time, and a frame tick runs at each multiple of 1/frameRate.
    void advance(int64_t us);
    void advanceMs(double ms) { advance(static_cast<int64_t>(ms * 1000.0 + 0.5)); }
    void advanceFrames(int n);  // exactly n frame ticks from now
    int64_t nowUs() const { return nowUs_; }
    uint64_t tickCount() const { return ticks_; }
    // The stage time at which the clock next changes something by itself:
    // now while a tween runs, the next frame tick while a clip on the stage
    // plays, the next timer's due time; INT64_MAX when only input can change
    // anything. A platform sleeps until then (or until input) on a still screen.
    int64_t nextChangeUs() const;
    // One frame tick: every playing clip on the stage enters its next frame,
    // parents before children. advance() calls it; benchmarks call it directly.
    void tick();

    TweenEngine& tweens() { return tweens_; }
    TimerQueue& timers() { return timers_; }
    Random& random() { return random_; }
    int tween(Clip& clip, std::vector<TweenTo> targets, double seconds, std::function<void()> onComplete = {},
              Easing easing = kDefaultEasing);
    int after(double ms, std::function<void()> fn);
    int every(double ms, std::function<void()> fn);

    // ---- Input (stage coordinates; one pointer) --------------------------
    void pointerDown(Point p);  // a second down without an up first ends the lost press
    void pointerMove(Point p);
    void pointerUp(Point p);
    void pointerLeave();        // the pointer left the stage: ends any press without a click
    void activate();
    void deactivate();
    bool pointerIsDown() const { return pressed_; }
    Point pointer() const { return pointer_; }
    SwipeRules& swipeRules() { return swipe_; }
    // The innermost clip that would take a press at p (input switches honoured), or null.
    Clip* pick(Point p);
    // Whether the last pointer position is over something that takes taps: a
    // clip in button mode or one listening for clicks or presses (or inside one).
    bool pointerOverButton() const { return overButton_; }
    // From now on `clip` follows the pointer, keeping its present offset to it.
    void startDrag(Clip& clip);
    void stopDrag();
    Clip* dragged() const { return drag_.lock().get(); }

    // ---- Drawing ----------------------------------------------------------
    void buildDisplayList(DisplayList& out) const;
    // The picture is about to change wholesale (a level entered or left): what
    // the next frame does not draw need not stay cached.
    void newScene() { ++scene_; }

private:
    friend class Clip;
    friend struct Clip::Internal;

    void dispatchPointer(EventType type, Clip* target, Point p, int offsetX = 0);
    void stepTo(int64_t targetUs);
    int64_t tickTimeUs(uint64_t tick) const;

    const Library& library_;
    const ClassRegistry& classes_;
    Services& services_;
    WarningSink warn_;
    FrameLoader frameLoader_;
    LibraryLoader libraryLoader_;
    std::any launch_;  // a std::shared_ptr<const T> once set
    std::shared_ptr<Clip> root_;

    double frameRate_ = 30;
    int64_t nowUs_ = 0;
    int64_t tickOriginUs_ = 0;
    uint64_t ticks_ = 0;
    uint64_t ticksSinceOrigin_ = 0;
    TweenEngine tweens_;
    TimerQueue timers_;
    Random random_;

    bool pressed_ = false;
    Point pointer_;
    Point pressPoint_;
    int64_t pressUs_ = 0;
    std::weak_ptr<Clip> pressTarget_;
    std::weak_ptr<Clip> drag_;
    Point dragOffset_;
    SwipeRules swipe_;
    bool overButton_ = false;
    uint64_t scene_ = 0;
    // A tick walks the clips that play by plain pointer; a clip removed
    // meanwhile is parked here until the tick ends, so none is freed under it.
    std::vector<Clip*> playingScratch_;
    std::vector<std::shared_ptr<Clip>> graveyard_;
    bool ticking_ = false;
    void bury(std::shared_ptr<Clip> removed) {
        if (ticking_) graveyard_.push_back(std::move(removed));
    }
};

}  // namespace lk
