// Clip: tree, playhead, timeline children, transform, bounds and fields.
// Sections: building - tree - timeline - display and bounds - fields
#include "runtime/clip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "runtime/clip_internal.h"
#include "runtime/stage.h"

namespace lk {

namespace {

// Where the next clip built will sit: inside a build, tBuildDepth deep in
// the tree; else, when a frame brings new children, just below the clip
// entering it (tFrameOf, whose depth is counted only if a child is built);
// else at the top (a root, or a clip made by code).
thread_local int tBuildDepth = 0;
thread_local const Clip* tFrameOf = nullptr;

template <typename T>
struct Holding {
    Holding(T& slot, T value) : slot_(slot), saved_(slot) { slot_ = value; }
    ~Holding() { slot_ = saved_; }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;
    T& slot_;
    T saved_;
};
const std::string kEmpty;
}  // namespace

std::string valueToString(const Value& v) {
    if (std::holds_alternative<bool>(v)) return std::get<bool>(v) ? "true" : "false";
    if (std::holds_alternative<double>(v)) {
        const double d = std::get<double>(v);
        if (d == std::floor(d) && std::abs(d) < 1e15) return std::to_string(static_cast<long long>(d));
        // As a stream writes a double by default: six significant digits.
        char text[32];
        std::snprintf(text, sizeof text, "%g", d);
        return text;
    }
    if (std::holds_alternative<std::string>(v)) return std::get<std::string>(v);
    return "none";
}

Clip::Clip(Stage& stage, const Symbol* symbol, Kind kind) : stage_(&stage), symbol_(symbol), kind_(kind) {
    if (kind == Kind::Drawing) playing_ = false;
}

Clip::~Clip() {
    for (auto& ch : children_)
        if (ch && ch->parent_ == this) ch->parent_ = nullptr;
}

const std::string& Clip::className() const { return symbol_ ? symbol_->className : kEmpty; }

// ---- Building -------------------------------------------------------------

std::shared_ptr<Clip> Clip::Internal::build(Stage& stage, const Symbol* symbol, const std::string& name) {
    // Past the nesting bound a symbol becomes an empty clip, so no file can
    // make the tree deeper than every walk of it can take.
    int depth = tBuildDepth;
    if (depth == 0 && tFrameOf)
        for (const Clip* p = tFrameOf; p && depth <= kMaxSymbolNesting; p = p->parent_) ++depth;
    if (symbol && depth >= kMaxSymbolNesting) {
        stage.warn("symbol " + symbol->name + ": placed more than " + std::to_string(kMaxSymbolNesting) +
                   " deep inside other symbols; shown empty");
        symbol = nullptr;
    }
    const Holding<int> children(tBuildDepth, depth + 1);
    auto c = std::make_shared<Clip>(stage, symbol);
    c->name_ = name;  // a class sees its instance name when it attaches
    c->initialPending_ = true;
    if (symbol && symbol->externalFrames.count(1) && stage.frameLoader_) stage.frameLoader_(*symbol, 1);
    syncTimeline(*c);
    if (symbol && !symbol->className.empty()) {
        if (const auto* entry = stage.classes().find(symbol->className); entry && entry->factory) {
            c->behaviour_ = entry->factory();
            if (c->behaviour_) c->behaviour_->attach(*c);
        } else {
            stage.warn("symbol " + symbol->name + ": class '" + symbol->className +
                       "' is not known; shown as plain art");
        }
    }
    return c;
}

void Clip::Internal::runInitial(Clip& c) {
    if (c.initialPending_) {
        c.initialPending_ = false;
        runAction(c, c.frame_);
    }
    // Snapshot: an action may add or remove children.
    const auto kids = c.children_;
    for (const auto& k : kids)
        if (k->parent_ == &c && k->initialPending_) runInitial(*k);
}

void Clip::Internal::runAction(Clip& c, int frame) {
    if (c.symbol_) {
        auto art = c.symbol_->actions.find(frame);
        if (art != c.symbol_->actions.end() && art->second == ArtAction::Stop) c.playing_ = false;
    }
    auto it = c.frameActions_.find(frame);
    if (it == c.frameActions_.end() || !it->second) return;
    auto action = it->second;  // the action may replace itself
    // Keep the clip alive while its own action runs, even if the action removes it.
    auto self = c.shared_from_this();
    c.inAction_ = true;
    action();
    c.inAction_ = false;
    if (c.pendingJump_) {
        auto [f, play] = *c.pendingJump_;
        c.pendingJump_.reset();
        enterFrame(c, f, play);
    }
}

// ---- Tree -----------------------------------------------------------------

bool Clip::onStage() const {
    const Clip* c = this;
    while (c->parent_) c = c->parent_;
    return stage_->root_ && c == stage_->root_.get();
}

bool Clip::within(const Clip& ancestor) const {
    for (const Clip* c = this; c; c = c->parent_)
        if (c == &ancestor) return true;
    return false;
}

bool Clip::shownWithParents() const {
    for (const Clip* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

Clip* Clip::child(std::string_view n) const {
    for (const auto& ch : children_)
        if (ch->name_ == n) return ch.get();
    return nullptr;
}

Clip* Clip::find(std::string_view path) {
    Clip* c = this;
    while (c && !path.empty()) {
        const auto dot = path.find('.');
        const auto seg = path.substr(0, dot);
        if (!seg.empty() && seg[0] == '#') c = c->findByClass(seg.substr(1));
        else c = c->child(seg);
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return c;
}

Clip* Clip::findByClass(std::string_view cls) {
    for (const auto& ch : children_) {
        if (ch->className() == cls) return ch.get();
        if (Clip* deeper = ch->findByClass(cls)) return deeper;
    }
    return nullptr;
}

Clip* Clip::addChild(std::shared_ptr<Clip> c) {
    if (!c) return nullptr;
    if (c->parent_) c->parent_->removeChild(c.get());
    c->parent_ = this;
    c->tlLayer_ = -1;  // added by code: the timeline no longer owns it
    c->tlTransform_ = false;
    children_.push_back(c);
    if (c->initialPending_) Internal::runInitial(*c);
    return c.get();
}

void Clip::removeChild(Clip* c) {
    auto it = std::find_if(children_.begin(), children_.end(), [c](const auto& p) { return p.get() == c; });
    if (it == children_.end()) return;
    // The caller may be a handler of c itself: keep c alive until it returns.
    auto keep = *it;
    children_.erase(it);
    keep->parent_ = nullptr;
    stage_->bury(std::move(keep));
}

void Clip::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Clip::toTop(Clip* c) { setChildIndex(c, numChildren() - 1); }

void Clip::setChildIndex(Clip* c, int index) {
    auto it = std::find_if(children_.begin(), children_.end(), [c](const auto& p) { return p.get() == c; });
    if (it == children_.end()) return;
    auto keep = *it;
    children_.erase(it);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
}

int Clip::childIndex(const Clip* c) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == c) return i;
    return -1;
}

// ---- Timeline -------------------------------------------------------------

const std::string& Clip::label() const {
    if (!symbol_) return kEmpty;
    const std::string* l = symbol_->labelAtOrBefore(frame_);
    return l ? *l : kEmpty;
}

const std::string& Clip::frameLabel() const {
    if (!symbol_) return kEmpty;
    const std::string* l = symbol_->labelAt(frame_);
    return l ? *l : kEmpty;
}

int Clip::frameOf(const std::string& l) const { return symbol_ ? symbol_->frameOfLabel(l) : 0; }

void Clip::gotoAndStop(int f) { Internal::enterFrame(*this, f, false); }
void Clip::gotoAndPlay(int f) { Internal::enterFrame(*this, f, true); }

void Clip::gotoAndStop(const std::string& l) { Internal::enterLabel(*this, l, false); }
void Clip::gotoAndPlay(const std::string& l) { Internal::enterLabel(*this, l, true); }

void Clip::nextFrame() { Internal::enterFrame(*this, std::min(frame_ + 1, totalFrames()), false); }
void Clip::prevFrame() { Internal::enterFrame(*this, std::max(frame_ - 1, 1), false); }

void Clip::setFrameAction(int f, std::function<void()> action) { frameActions_[f] = std::move(action); }

void Clip::setFrameAction(const std::string& l, std::function<void()> action) {
    const int f = frameOf(l);
    if (f == 0) {
        stage_->warn("symbol " + (symbol_ ? symbol_->name : name_) + ": no frame labelled '" + l + "'");
        return;
    }
    setFrameAction(f, std::move(action));
}

void Clip::Internal::enterLabel(Clip& c, const std::string& label, bool play) {
    const int f = c.frameOf(label);
    if (f == 0) {
        c.stage_->warn("clip " + c.name_ + ": no frame labelled '" + label + "'");
        return;
    }
    enterFrame(c, f, play);
}

void Clip::Internal::enterFrame(Clip& c, int frame, bool play, bool force) {
    frame = std::clamp(frame, 1, c.totalFrames());
    if (c.inAction_) {
        // Asked by the clip's own running action: applied when it returns.
        c.pendingJump_ = {frame, play};
        c.playing_ = play;
        return;
    }
    c.playing_ = play;
    if (frame == c.frame_ && !force) return;
    c.frame_ = frame;
    c.initialPending_ = false;  // this jump runs the frame's own action instead
    if (c.symbol_ && c.symbol_->externalFrames.count(frame) && c.stage_->frameLoader_)
        c.stage_->frameLoader_(*c.symbol_, frame);
    std::vector<std::shared_ptr<Clip>> created;
    {
        const Holding<const Clip*> childrenOf(tFrameOf, &c);
        created = syncTimeline(c);
    }
    runAction(c, c.frame_);
    for (const auto& k : created)
        if (k->parent_ == &c) runInitial(*k);
}

void Clip::Internal::advance(Clip& c) {
    const int n = c.totalFrames();
    if (n <= 1) return;  // a one-frame clip never re-enters its frame
    enterFrame(c, c.frame_ >= n ? 1 : c.frame_ + 1, true);
}

namespace {

// Identity of a timeline element across the keyframes of one layer: a named
// element is the same instance wherever its name and symbol match; an
// unnamed one matches by its place in the list.
std::string elementKey(int layer, int index, const Element& e) {
    std::string k = std::to_string(layer);
    k += e.name.empty() ? ":#" + std::to_string(index) : ":" + e.name;
    k += e.kind == Element::Kind::Instance ? ":" + e.symbol : std::string(":draw");
    return k;
}

const Element* matchIn(const Keyframe& next, int index, const Element& e) {
    if (!e.name.empty()) {
        for (const auto& n : next.elements)
            if (n.name == e.name && n.kind == e.kind && n.symbol == e.symbol) return &n;
        return nullptr;
    }
    if (index < static_cast<int>(next.elements.size())) {
        const Element& n = next.elements[index];
        if (n.name.empty() && n.kind == e.kind && n.symbol == e.symbol) return &n;
    }
    return nullptr;
}

// Places a timeline child as its keyframe says, part way (t) to the next one.
// Motion turns the short way round, as an animator expects.
void placeFromTimeline(Clip& child, const Element& e, const Element* next, double t) {
    const Element& n = next ? *next : e;
    auto lerp = [t](double a, double b) { return a + (b - a) * t; };
    const double turn = next && next->rotation != e.rotation ? normaliseRotation(next->rotation - e.rotation) : 0;
    child.setX(lerp(e.x, n.x));
    child.setY(lerp(e.y, n.y));
    child.setScaleX(lerp(e.scaleX, n.scaleX));
    child.setScaleY(lerp(e.scaleY, n.scaleY));
    child.setRotation(e.rotation + turn * t);
    child.setAlpha(lerp(e.alpha, n.alpha));
}

}  // namespace

std::vector<std::shared_ptr<Clip>> Clip::Internal::syncTimeline(Clip& c) {
    std::vector<std::shared_ptr<Clip>> created;
    if (!c.symbol_) return created;
    const auto& layers = c.symbol_->layers;
    c.shownKeyframes_.resize(layers.size(), 0);
    for (int li = 0; li < static_cast<int>(layers.size()); ++li) {
        const Layer& layer = layers[li];
        const Keyframe* kf = layer.keyframeAt(c.frame_);
        const int start = kf ? kf->frame : 0;
        const Keyframe* next = nullptr;
        double t = 0;
        if (kf && kf->motion) {
            const auto idx = kf - layer.keyframes.data();
            if (idx + 1 < static_cast<long>(layer.keyframes.size()) &&
                layer.keyframes[idx + 1].frame == kf->frame + kf->span) {
                next = &layer.keyframes[idx + 1];
                t = double(c.frame_ - kf->frame) / double(next->frame - kf->frame);
            }
        }
        if (start == c.shownKeyframes_[li]) {
            // Same keyframe as shown: only motion can change anything.
            if (!next) continue;
            for (const auto& ch : c.children_) {
                if (ch->tlLayer_ != li || !ch->tlTransform_) continue;
                const Element& e = kf->elements[ch->tlIndex_];
                bool keep = ch->tlTransform_;
                placeFromTimeline(*ch, e, matchIn(*next, ch->tlIndex_, e), t);
                ch->tlTransform_ = keep;
            }
            continue;
        }
        c.shownKeyframes_[li] = start;

        // Which existing children of this layer stay.
        std::vector<Clip*> kept;
        if (kf) {
            for (int ei = 0; ei < static_cast<int>(kf->elements.size()); ++ei) {
                const Element& e = kf->elements[ei];
                const std::string key = elementKey(li, ei, e);
                std::shared_ptr<Clip> ch;
                for (const auto& existing : c.children_)
                    if (existing->tlLayer_ == li && existing->tlKey_ == key) {
                        ch = existing;
                        break;
                    }
                const bool isNew = !ch;
                if (isNew) {
                    if (e.kind == Element::Kind::Drawing) {
                        ch = std::make_shared<Clip>(*c.stage_, nullptr, Kind::Drawing);
                        ch->shape_ = e.shape.get();
                    } else {
                        const Symbol* sym = c.stage_->findSymbol(e.symbol);
                        if (!sym)
                            c.stage_->warn("symbol " + c.symbol_->name + ", frame " + std::to_string(c.frame_) +
                                           ": unknown symbol '" + e.symbol + "'");
                        ch = build(*c.stage_, sym, e.name);
                    }
                    ch->name_ = e.name;
                    ch->tlKey_ = key;
                    ch->tlTransform_ = true;
                    ch->visible_ = e.visible;
                    ch->setTint(e.tint);
                }
                // A drawing has no state of its own: a kept one shows this keyframe's art.
                if (e.kind == Element::Kind::Drawing) ch->shape_ = e.shape.get();
                // Colour is the keyframe's too: a lock's lamp kept from its shut
                // keyframe turns green on its open one. Only the timeline sets tints.
                if (!isNew) ch->setTint(e.tint);
                ch->tlLayer_ = li;
                ch->tlIndex_ = ei;
                if (ch->tlTransform_) {
                    placeFromTimeline(*ch, e, next ? matchIn(*next, ei, e) : nullptr, t);
                    ch->tlTransform_ = true;
                }
                if (isNew) {
                    // Below every child of a higher slot and below all children added by code.
                    auto pos = std::find_if(c.children_.begin(), c.children_.end(), [&](const auto& o) {
                        return o->tlLayer_ < 0 || o->tlLayer_ > li || (o->tlLayer_ == li && o->tlIndex_ > ei);
                    });
                    ch->parent_ = &c;
                    c.children_.insert(pos, ch);
                    created.push_back(ch);
                }
                kept.push_back(ch.get());
            }
        }
        std::erase_if(c.children_, [&](const std::shared_ptr<Clip>& o) {
            if (o->tlLayer_ != li) return false;
            if (std::find(kept.begin(), kept.end(), o.get()) != kept.end()) return false;
            o->parent_ = nullptr;
            c.stage_->bury(o);
            return true;
        });
    }
    return created;
}

// ---- Display and bounds ---------------------------------------------------

// A placement set by code: the timeline no longer places the clip, and its
// local matrix is computed again.
void Clip::setPlacement(double& field, double v) {
    field = v;
    tlTransform_ = false;
    localDirty_ = true;
}
void Clip::setX(double v) { setPlacement(x_, v); }
void Clip::setY(double v) { setPlacement(y_, v); }
void Clip::setScaleX(double v) { setPlacement(scaleX_, v); }
void Clip::setScaleY(double v) { setPlacement(scaleY_, v); }
void Clip::setRotation(double deg) {
    setPlacement(rotation_, (deg > -180.0 && deg <= 180.0) ? deg : normaliseRotation(deg));
}
void Clip::setAlpha(double v) {
    alpha_ = std::clamp(v, 0.0, 1.0);
    tlTransform_ = false;
}

void Clip::setText(std::string t) { text_ = std::move(t); }

std::string Clip::text() const {
    if (text_) return *text_;
    if (shape_)
        for (const auto& p : shape_->primitives)
            if (p.kind == Primitive::Kind::Text) return p.text;
    return {};
}

Matrix Clip::localMatrix() const {
    if (localDirty_) {
        local_ = rotation_ == 0 ? Matrix{scaleX_, 0, 0, scaleY_, x_, y_}
                                : Matrix::fromTransform(x_, y_, scaleX_, scaleY_, rotation_);
        localDirty_ = false;
        inverseDirty_ = true;
    }
    return local_;
}

const Matrix& Clip::localInverse() const {
    if (localDirty_) localMatrix();
    if (inverseDirty_) {
        localInv_ = local_.inverted();
        inverseDirty_ = false;
    }
    return localInv_;
}

Matrix Clip::worldMatrix() const {
    Matrix m = localMatrix();
    for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

namespace {

// Bounds of everything drawn under `c`, mapped by m (c's space -> target).
// Each drawing's box is mapped on its own, so a rotated child does not
// inflate its siblings.
void accumulateBounds(const Clip& c, const Matrix& m, Rect& out, bool& any) {
    for (const auto& ch : c.children()) {
        const Matrix cm = m * ch->localMatrix();
        if (ch->isDrawing()) {
            const Rect r = cm.mapRect(ch->ownBounds());
            if (!any) {
                out = r;
                any = true;
            } else out = out.united(r);
        } else {
            accumulateBounds(*ch, cm, out, any);
        }
    }
}

}  // namespace

Rect Clip::ownBounds() const {
    if (isDrawing()) return shape_ ? shape_->bounds : Rect{};
    Rect r;
    bool any = false;
    accumulateBounds(*this, Matrix{}, r, any);
    return r;
}

Rect Clip::boundsIn(const Clip* space) const {
    Matrix m = worldMatrix();
    if (space) m = space->worldMatrix().inverted() * m;
    if (isDrawing()) return m.mapRect(ownBounds());
    Rect r;
    bool any = false;
    accumulateBounds(*this, m, r, any);
    if (!any) return {m.tx, m.ty, 0, 0};
    return r;
}

double Clip::width() const { return boundsInParent().w; }
double Clip::height() const { return boundsInParent().h; }

// Empty (0 x 0) for a clip with nothing drawn in it.
Rect Clip::boundsInParent() const {
    Matrix m = localMatrix();
    if (isDrawing()) return m.mapRect(ownBounds());
    Rect r;
    bool any = false;
    accumulateBounds(*this, m, r, any);
    return any ? r : Rect{};
}

void Clip::setWidth(double w) { scaleToExtent(w, true); }
void Clip::setHeight(double h) { scaleToExtent(h, false); }

// Unrotated, the extent is the own bounds' times the scale; rotated, the scale
// grows in proportion to the extent in the parent's space. A clip with no
// extent keeps its scale.
void Clip::scaleToExtent(double extent, bool horizontal) {
    double scale = 0;
    if (rotation_ == 0) {
        const Rect own = ownBounds();
        const double ownExtent = horizontal ? own.w : own.h;
        if (ownExtent <= 0) return;
        scale = extent / ownExtent;
    } else {
        const double current = horizontal ? width() : height();
        if (current <= 0) return;
        scale = (horizontal ? scaleX_ : scaleY_) * extent / current;
    }
    if (horizontal) setScaleX(scale);
    else setScaleY(scale);
}

bool Clip::hitTestObject(const Clip& other) const { return stageBounds().overlaps(other.stageBounds()); }

namespace {
bool shapeHit(const Clip& c, Point stagePt, const Matrix& world) {
    if (!c.visible()) return false;
    if (c.isDrawing()) {
        const Rect b = c.ownBounds();
        const Point local = world.inverted().apply(stagePt);
        return b.contains(local) && c.shape() && c.shape()->covers(local);
    }
    for (const auto& ch : c.children())
        if (shapeHit(*ch, stagePt, world * ch->localMatrix())) return true;
    return false;
}
}  // namespace

bool Clip::hitTestPoint(Point stagePoint, bool shapeFlag) const {
    if (!shapeFlag) return stageBounds().contains(stagePoint);
    return shapeHit(*this, stagePoint, worldMatrix());
}

// ---- Fields ---------------------------------------------------------------

const Value& Clip::field(const std::string& n) const {
    static const Value kNone;
    if (!fields_) return kNone;
    auto it = fields_->find(n);
    return it == fields_->end() ? kNone : it->second;
}

void Clip::setField(const std::string& n, Value v) {
    if (!fields_) fields_ = std::make_unique<std::map<std::string, Value>>();
    (*fields_)[n] = std::move(v);
}

double Clip::number(const std::string& n, double fallback) const {
    const Value& v = field(n);
    if (std::holds_alternative<double>(v)) return std::get<double>(v);
    if (std::holds_alternative<bool>(v)) return std::get<bool>(v) ? 1 : 0;
    return fallback;
}

}  // namespace lk
