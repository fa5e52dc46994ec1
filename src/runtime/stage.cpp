// Stage: clock and frame loop, pointer dispatch, drag, swipes, display list.
// Sections: construction - clock - frame tick - input - drawing
#include "runtime/stage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "runtime/clip_internal.h"

namespace lk {

// ---- Construction ---------------------------------------------------------

Stage::Stage(const Library& library, const ClassRegistry& classes, Services& services)
    : library_(library), classes_(classes), services_(services) {
    setFrameRate(library.document.frameRate);
}

Stage::~Stage() = default;

void Stage::setFrameRate(double fps) {
    frameRate_ = fps > 0 ? fps : 30;
    tickOriginUs_ = nowUs_;
    ticksSinceOrigin_ = 0;
}

void Stage::warn(const std::string& message) const {
    if (warn_) warn_(message);
    else std::fprintf(stderr, "warning: %s\n", message.c_str());
}

const Symbol* Stage::findSymbol(const std::string& name) {
    if (const Symbol* s = library_.find(name)) return s;
    if (!libraryLoader_) return nullptr;
    // Once only: after it, every library file has been read.
    LibraryLoader load = std::move(libraryLoader_);
    libraryLoader_ = nullptr;
    return load() ? library_.find(name) : nullptr;
}

Clip& Stage::start() {
    const std::string& rootName = library_.document.rootSymbol;
    const Symbol* sym = rootName.empty() ? nullptr : findSymbol(rootName);
    if (!rootName.empty() && !sym) warn("document: root symbol '" + rootName + "' is not in the library");
    root_ = Clip::Internal::build(*this, sym, "root");
    Clip::Internal::runInitial(*root_);
    return *root_;
}

std::shared_ptr<Clip> Stage::create(const std::string& symbolName, const std::string& name) {
    const Symbol* sym = findSymbol(symbolName);
    if (!sym) warn("unknown symbol '" + symbolName + "'");
    return Clip::Internal::build(*this, sym, name);
}

int Stage::tween(Clip& clip, std::vector<TweenTo> targets, double seconds, std::function<void()> onComplete,
                 Easing easing) {
    tweens_.nowUs_ = nowUs_;
    return tweens_.to(clip, std::move(targets), seconds, std::move(onComplete), easing);
}

int Stage::after(double ms, std::function<void()> fn) {
    timers_.setNow(nowUs_);
    return timers_.after(ms, std::move(fn));
}

int Stage::every(double ms, std::function<void()> fn) {
    timers_.setNow(nowUs_);
    return timers_.every(ms, std::move(fn));
}

// ---- Clock ----------------------------------------------------------------

int64_t Stage::tickTimeUs(uint64_t tick) const {
    return tickOriginUs_ + static_cast<int64_t>(std::llround(double(tick) * 1e6 / frameRate_));
}

void Stage::advance(int64_t us) {
    if (us > 0) stepTo(nowUs_ + us);
}

void Stage::advanceFrames(int n) {
    if (n > 0) stepTo(tickTimeUs(ticksSinceOrigin_ + n));
}

// Walks the clock to targetUs through every moment something happens: a tween
// ending, a timer falling due, a frame tick. At one moment tweens are set
// first, then due timers fire, then the frame tick runs, so a timer and a
// tick due together see the same tween positions on every run.
void Stage::stepTo(int64_t targetUs) {
    for (int guard = 0; guard < 1'000'000; ++guard) {
        const int64_t nextTick = tickTimeUs(ticksSinceOrigin_ + 1);
        int64_t next = std::min({targetUs, nextTick, timers_.nextDueUs(), tweens_.nextEndUs()});
        next = std::max(next, nowUs_);
        nowUs_ = next;
        tweens_.update(nowUs_);
        timers_.fireDue(nowUs_);
        if (nowUs_ >= tickTimeUs(ticksSinceOrigin_ + 1)) {
            ++ticksSinceOrigin_;
            tick();
        }
        if (nowUs_ >= targetUs && timers_.nextDueUs() > nowUs_ && tweens_.nextEndUs() > nowUs_ &&
            tickTimeUs(ticksSinceOrigin_ + 1) > nowUs_)
            return;
    }
    warn("the clock could not reach its target: something keeps asking for zero-length steps");
}

// ---- Frame tick -----------------------------------------------------------

namespace {
void collectPlaying(Clip& c, std::vector<Clip*>& out) {
    if (c.playing() && c.totalFrames() > 1) out.push_back(&c);
    for (const auto& ch : c.children())
        if (!ch->isDrawing()) collectPlaying(*ch, out);
}

// The same walk as the tick's, stopping at the first clip that would move.
bool anyPlaying(const Clip& c) {
    if (c.playing() && c.totalFrames() > 1) return true;
    for (const auto& ch : c.children())
        if (!ch->isDrawing() && anyPlaying(*ch)) return true;
    return false;
}
}  // namespace

int64_t Stage::nextChangeUs() const {
    if (!tweens_.empty()) return nowUs_;
    int64_t next = timers_.nextDueUs();
    if (root_ && anyPlaying(*root_)) next = std::min(next, tickTimeUs(ticksSinceOrigin_ + 1));
    return next;
}

void Stage::tick() {
    ++ticks_;
    if (!root_) return;
    // Decide who plays before anyone moves: a clip started during this tick
    // begins on the next one, and one thrown away during it does not move.
    std::vector<Clip*>& playing = playingScratch_;
    playing.clear();
    collectPlaying(*root_, playing);
    ticking_ = true;
    for (Clip* c : playing)
        if (c->playing() && c->onStage()) Clip::Internal::advance(*c);
    ticking_ = false;
    playing.clear();
    graveyard_.clear();
}

// ---- Input ----------------------------------------------------------------

namespace {

// The point is carried down the tree in each clip's own coordinates, so no
// clip needs its world matrix.
Point toLocal(const Clip& c, Point p) { return c.localInverse().apply(p); }

bool drawingCovers(const Clip& d, Point inParent) {
    if (!d.shape()) return false;
    const Point local = toLocal(d, inParent);
    return d.shape()->covers(local);
}

bool subtreeCovers(const Clip& c, Point inParent) {
    if (!c.visible()) return false;
    if (c.isDrawing()) return drawingCovers(c, inParent);
    const Point local = toLocal(c, inParent);
    for (const auto& ch : c.children())
        if (subtreeCovers(*ch, local)) return true;
    return false;
}

// Topmost first. A clip's own drawings make it the target; a child that may
// take no events lets the pointer through to what lies beneath it.
Clip* pickIn(Clip& c, Point inParent) {
    if (!c.visible()) return nullptr;
    if (!c.mouseChildren()) return c.mouseEnabled() && subtreeCovers(c, inParent) ? &c : nullptr;
    const Point local = toLocal(c, inParent);
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Clip& ch = **it;
        if (!ch.visible()) continue;
        if (ch.isDrawing()) {
            if (c.mouseEnabled() && drawingCovers(ch, local)) return &c;
            continue;
        }
        if (Clip* t = pickIn(ch, local)) return t;
    }
    return nullptr;
}

}  // namespace

Clip* Stage::pick(Point p) { return root_ ? pickIn(*root_, p) : nullptr; }

void Stage::dispatchPointer(EventType type, Clip* target, Point p, int offsetX) {
    // The bubbling path is fixed before any listener runs, so a listener that
    // removes its clip does not cut the path of the others.
    std::vector<std::shared_ptr<Clip>> path;
    for (Clip* c = target; c; c = c->parent()) path.push_back(c->shared_from_this());
    Event e;
    e.type = type;
    e.target = target;
    e.stage = p;
    e.offsetX = offsetX;
    for (const auto& c : path) {
        e.currentTarget = c.get();
        c->dispatchHere(e);
        if (e.stopped) return;
    }
    e.currentTarget = nullptr;
    dispatchHere(e);
}

void Stage::pointerDown(Point p) {
    if (pressed_) pointerUp(pointer_);  // the up of the last press was lost: end it first
    pointer_ = p;
    pressed_ = true;
    pressPoint_ = p;
    pressUs_ = nowUs_;
    Clip* target = pick(p);
    pressTarget_ = target ? target->weak() : std::weak_ptr<Clip>{};
    dispatchPointer(EventType::Press, target, p);
}

void Stage::pointerMove(Point p) {
    pointer_ = p;
    if (auto d = drag_.lock()) {
        if (Clip* par = d->parent()) {
            const Point local = par->globalToLocal(p);
            d->setX(local.x + dragOffset_.x);
            d->setY(local.y + dragOffset_.y);
        }
    }
    Clip* target = pick(p);
    overButton_ = false;
    // Whatever takes a tap is a button to a mouse: the hand shows over it.
    for (Clip* c = target; c && !overButton_; c = c->parent())
        overButton_ = c->buttonMode() || c->hasListener(EventType::Click) || c->hasListener(EventType::Press);
    dispatchPointer(EventType::Move, target, p);
}

void Stage::pointerUp(Point p) {
    if (!pressed_) return;
    pointer_ = p;
    pressed_ = false;
    Clip* target = pick(p);
    auto pressed = pressTarget_.lock();
    pressTarget_.reset();
    dispatchPointer(EventType::Release, target, p);

    const double dx = p.x - pressPoint_.x, dy = p.y - pressPoint_.y;
    const bool swipe = std::abs(dx) >= swipe_.minDistance && std::abs(dy) <= std::abs(dx) * swipe_.maxSlope &&
                       nowUs_ - pressUs_ <= swipe_.maxDurationUs;
    if (swipe) {
        // A swipe is not also a tap on what it started on. It goes to what is
        // under its start now, so an input lock taken meanwhile holds.
        dispatchPointer(EventType::Swipe, pick(pressPoint_), pressPoint_, dx > 0 ? 1 : -1);
        return;
    }
    if (pressed) {
        // A click when the release landed on the pressed clip and the release's
        // own listeners left that clip on the stage.
        if (target == pressed.get() && pressed->onStage()) dispatchPointer(EventType::Click, target, p);
        else if (pressed->onStage()) {
            Event e;
            e.type = EventType::ReleaseOutside;
            e.target = e.currentTarget = pressed.get();
            e.stage = p;
            pressed->dispatchHere(e);
        }
    }
}

void Stage::pointerLeave() {
    pressed_ = false;
    pressTarget_.reset();
    Event e;
    e.type = EventType::Leave;
    e.stage = pointer_;
    dispatchHere(e);
}

void Stage::activate() {
    Event e;
    e.type = EventType::Activate;
    dispatchHere(e);
}

void Stage::deactivate() {
    Event e;
    e.type = EventType::Deactivate;
    dispatchHere(e);
}

void Stage::startDrag(Clip& clip) {
    drag_ = clip.weak();
    dragOffset_ = {};
    if (Clip* par = clip.parent()) {
        const Point local = par->globalToLocal(pointer_);
        dragOffset_ = {clip.x() - local.x, clip.y() - local.y};
    }
}

void Stage::stopDrag() { drag_.reset(); }

// ---- Drawing --------------------------------------------------------------

namespace {
void emit(const Clip& c, const Matrix& parentWorld, float parentAlpha, const ColorTransform& parentTint,
          DisplayList& out) {
    if (!c.visible()) return;
    const float alpha = parentAlpha * static_cast<float>(c.alpha());
    if (alpha <= 0.0f) return;
    const Matrix world = parentWorld * c.localMatrix();
    ColorTransform combined;
    const ColorTransform* tint = &parentTint;
    if (c.hasTint()) {
        combined = parentTint.concat(c.tint());
        tint = &combined;
    }
    if (c.isDrawing()) {
        if (!c.shape()) return;
        DrawItem& item = out.items.emplace_back();
        item.shape = c.shape();
        item.textOverride = c.textOverride();
        item.world = world;
        item.alpha = alpha;
        item.tint = *tint;
        return;
    }
    const bool group = c.hasGlow();
    if (group) {
        DrawItem& begin = out.items.emplace_back();
        begin.kind = DrawItem::Kind::BeginGroup;
        begin.filterFirst = static_cast<uint32_t>(out.filters.size());
        begin.filterCount = static_cast<uint32_t>(c.filters().size());
        begin.groupOwner = &c;
        begin.world = world;
        begin.alpha = alpha;
        out.filters.insert(out.filters.end(), c.filters().begin(), c.filters().end());
    }
    for (const auto& ch : c.children()) emit(*ch, world, alpha, *tint, out);
    if (group) out.items.emplace_back().kind = DrawItem::Kind::EndGroup;
}
}  // namespace

void Stage::buildDisplayList(DisplayList& out) const {
    out.clear();
    out.stageWidth = width();
    out.stageHeight = height();
    out.background = library_.document.background;
    out.scene = scene_;
    if (root_) emit(*root_, Matrix{}, 1.0f, ColorTransform{}, out);
}

}  // namespace lk
