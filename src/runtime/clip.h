// Clip: the live display object every screen, fixture and puzzle piece is.
// A clip is an instance of a library symbol: it has a playhead over the
// symbol's frames (1-based), children created from the symbol's timeline as
// frames are entered, children added by code, a transform, alpha, tint, glow
// filters, two input switches and free-form fields the game sets on it (a
// slot's `val`, a board's `clk`). A drawn shape of a timeline is a clip of
// kind Drawing: it draws and is hit, but the clip holding it takes its events.
//
// Clips are created only by the Stage (Stage::create) or by timelines, and are
// always held by shared_ptr so a handler may remove a clip while it runs.
//
// Sections: values and behaviours - Clip: tree, timeline, display, input, fields
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/display_list.h"
#include "runtime/events.h"
#include "runtime/geometry.h"
#include "runtime/library.h"

namespace lk {

class Stage;
class Clip;

// A field value set by game code on a clip, readable by scenarios.
using Value = std::variant<std::monostate, bool, double, std::string>;
std::string valueToString(const Value& v);

// Game code bound to a symbol by class name. The stage creates one for each
// clip whose symbol names a registered class, right after the clip and its
// frame-1 children exist and before any frame action runs; `attach` is where
// a class adds its frame actions and listeners.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual void attach(Clip& self) = 0;
};

class Clip : public EventTarget, public std::enable_shared_from_this<Clip> {
public:
    enum class Kind : uint8_t { Clip, Drawing };

    Clip(Stage& stage, const Symbol* symbol, Kind kind = Kind::Clip);
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    Stage& stage() const { return *stage_; }
    Kind kind() const { return kind_; }
    bool isDrawing() const { return kind_ == Kind::Drawing; }
    const Symbol* symbol() const { return symbol_; }  // null for a drawing or a bare clip
    const Shape* shape() const { return shape_; }     // what a drawing draws; null for other clips
    const std::string& className() const;             // bound behaviour class, or empty
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    std::weak_ptr<Clip> weak() { return weak_from_this(); }

    // ---- Tree -------------------------------------------------------------
    Clip* parent() const { return parent_; }
    bool onStage() const;  // reachable from the stage's root
    bool within(const Clip& ancestor) const;  // is `ancestor` or lies inside it
    bool shownWithParents() const;            // it and every clip holding it are visible
    const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    Clip* child(std::string_view name) const;             // first child with that instance name
    Clip* find(std::string_view dottedPath);              // "board1.b3" through children
    Clip* findByClass(std::string_view className);        // first descendant, depth first in stacking order
    // Adds as the topmost child (moved from any earlier parent); a clip created
    // by code runs its frame-1 actions on its first addition.
    Clip* addChild(std::shared_ptr<Clip> c);
    void removeChild(Clip* c);     // no-op when c is not a child
    void removeFromParent();
    void toTop(Clip* c);           // stacking order: c becomes the topmost child
    void setChildIndex(Clip* c, int index);
    int childIndex(const Clip* c) const;

    // ---- Timeline ---------------------------------------------------------
    int frame() const { return frame_; }
    int totalFrames() const { return symbol_ ? symbol_->frameCount : 1; }
    const std::string& label() const;       // nearest label at or before the playhead, or ""
    const std::string& frameLabel() const;  // label of exactly this frame, or ""
    bool playing() const { return playing_; }
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void nextFrame();  // steps one frame forward and stops (stays on the last frame)
    void prevFrame();
    // Runs `action` whenever the playhead enters `frame`, by playing or by a jump.
    // One action per frame; a second call replaces the first.
    void setFrameAction(int frame, std::function<void()> action);
    void setFrameAction(const std::string& label, std::function<void()> action);
    int frameOf(const std::string& label) const;  // 0 when the symbol has no such label

    // ---- Display ----------------------------------------------------------
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }  // in (-180, 180]
    double alpha() const { return alpha_; }
    void setX(double v);
    void setY(double v);
    void setScaleX(double v);
    void setScaleY(double v);
    void setRotation(double deg);  // normalised into (-180, 180]
    void setAlpha(double v);
    double width() const;   // of the bounds in the parent's space
    double height() const;
    void setWidth(double w);   // scales about the origin
    void setHeight(double h);
    const ColorTransform& tint() const { return tint_; }
    void setTint(const ColorTransform& t) {
        tint_ = t;
        hasTint_ = !t.isIdentity();
    }
    bool hasTint() const { return hasTint_; }
    const std::vector<GlowFilter>& filters() const { return filters_; }
    void setFilters(std::vector<GlowFilter> f) { filters_ = std::move(f); }
    bool hasGlow() const { return !filters_.empty(); }
    // A drawing holding text shows this instead of its drawn text once set.
    void setText(std::string t);
    const std::string* textOverride() const { return text_ ? &*text_ : nullptr; }
    std::string text() const;  // the shown text of a text drawing, "" otherwise

    Matrix localMatrix() const;
    const Matrix& localInverse() const;  // parent space -> own space
    Matrix worldMatrix() const;  // own space -> stage
    Point localToGlobal(Point p) const { return worldMatrix().apply(p); }
    Point globalToLocal(Point p) const { return worldMatrix().inverted().apply(p); }
    Rect ownBounds() const;                     // in own coordinates, children included
    Rect boundsIn(const Clip* space) const;     // null space = stage
    Rect stageBounds() const { return boundsIn(nullptr); }
    bool hitTestObject(const Clip& other) const;  // bounding rectangles on the stage overlap
    // Whether the stage point lies in the bounds (shapeFlag false) or on a drawn
    // shape (shapeFlag true) of this clip or its visible children.
    bool hitTestPoint(Point stagePoint, bool shapeFlag) const;

    // ---- Input ------------------------------------------------------------
    bool mouseEnabled() const { return mouseEnabled_; }      // this clip may take pointer events
    bool mouseChildren() const { return mouseChildren_; }    // its children may take them
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    // A button shows the hand cursor while a mouse is over it (desktop only);
    // a clip that listens for clicks or presses is one already.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }

    // ---- Fields set by game code -----------------------------------------
    const Value& field(const std::string& name) const;  // monostate when never set
    void setField(const std::string& name, Value v);
    double number(const std::string& name, double fallback = 0) const;
    const std::map<std::string, Value>* fields() const { return fields_.get(); }

    Behaviour* behaviour() const { return behaviour_.get(); }
    template <class T>
    T* as() const {
        return dynamic_cast<T*>(behaviour_.get());
    }

    // Internal to the runtime (Stage and the timeline builder).
    struct Internal;

private:
    void setPlacement(double& field, double v);         // setX, setY, setScaleX, setScaleY, setRotation
    void scaleToExtent(double extent, bool horizontal);  // setWidth, setHeight
    Rect boundsInParent() const;                         // width, height
    friend struct Internal;
    friend class Stage;

    // What every frame reads (tick, hit test, display list) comes first, so a
    // clip's hot state shares as few cache lines as it can; the rest follows.
    Stage* stage_;
    const Symbol* symbol_;
    Kind kind_;
    bool visible_ = true;
    bool playing_ = true;
    bool hasTint_ = false;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    bool buttonMode_ = false;
    mutable bool localDirty_ = true;
    mutable bool inverseDirty_ = true;
    bool tlTransform_ = false;         // transform still follows the timeline (no code has moved it)
    int frame_ = 1;
    double alpha_ = 1;
    Clip* parent_ = nullptr;
    const Shape* shape_ = nullptr;     // Drawing
    std::vector<std::shared_ptr<Clip>> children_;
    mutable Matrix local_;             // cache of localMatrix(), rebuilt when the transform changes
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    std::vector<GlowFilter> filters_;
    ColorTransform tint_;
    mutable Matrix localInv_;          // cache of its inverse, for hit tests
    std::optional<std::string> text_;

    std::string name_;
    bool inAction_ = false;            // running its own frame action
    bool initialPending_ = false;      // created by code, frame-1 actions not yet run
    std::optional<std::pair<int, bool>> pendingJump_;  // (frame, play) asked for during its own action
    std::map<int, std::function<void()>> frameActions_;

    // Timeline bookkeeping: which layer slot a timeline child fills. Children
    // added by code have layer -1 and stay above the timeline's.
    int tlLayer_ = -1;
    int tlIndex_ = 0;
    std::string tlKey_;
    std::vector<int> shownKeyframes_;  // per layer, first frame of the keyframe the children reflect (0: none)

    std::unique_ptr<std::map<std::string, Value>> fields_;
    std::unique_ptr<Behaviour> behaviour_;
};

namespace detail {
// Calls `fn` with the arguments when it takes them, else with none.
template <class Fn, class... Args>
void callTaking(Fn& fn, Args&&... args) {
    if constexpr (std::is_invocable_v<Fn&, Args...>) fn(std::forward<Args>(args)...);
    else fn();
}
}  // namespace detail

// Wraps a timer, tween or listener callback so it runs only while `clip` is
// still alive: clips are thrown away when a room is left, and a move, timer
// or listener set up before that must not touch them afterwards. `fn` takes
// the callback's arguments (an Event&, say) or none. A behaviour lives as long
// as its clip, so a callback of `clip`'s behaviour may use `this`.
template <class Fn>
auto whileAlive(Clip& clip, Fn fn) {
    return [w = clip.weak(), fn = std::move(fn)](auto&&... args) mutable {
        if (auto alive = w.lock()) detail::callTaking(fn, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace lk
