/*
 * Runs five kinds of turning puzzle in one class, with the table row's kind choosing which set-up
 * is bound to a frame of the clip. Set-up hooks handlers onto named children; a press or click
 * starts tweens, and a timed callback that falls after them frees the input and, in some kinds,
 * tests for success. Angles are compared exactly, which relies on turnTo writing the precise
 * target when a turn ends. Some kinds hold off further taps with the global input lock, the others
 * with busy_. The last part reads the rows and declares the children each kind needs.
 */
#include "puzzles/arrangement/rotation.h"

#include <string>
#include <utility>

#include "puzzles/conventions.h"
#include "runtime/geometry.h"
#include "runtime/stage.h"

namespace lk {

namespace {

// Each delay outlasts the movement it waits for: 1050 ms for a turn of 1.0 s, 301 ms for a step of
// 0.3 s. Change them together, or the goal tests will read angles in mid-turn.
constexpr double kTurnSeconds = 1.0;
constexpr double kTurnUnlockMs = 1050;
constexpr double kStepSeconds = 0.3;
constexpr double kStepEndMs = 301;
constexpr double kTravelSeconds = 1.0;
constexpr double kTurntableFreeMs = 1001;
// One millisecond after the turntable is freed, and like that later than the 1.0 s of travel, so
// the test sees the tokens at rest on their holders.
constexpr double kTurntableTestMs = 1002;
constexpr int kKeyDone = 5;  // the key frame after the last confirmation
constexpr int kTurntableTokens = 5;
// Tags the handlers added here, so that off() with the same key can take them away once a puzzle
// is solved.
const char* const kInputKey = "rotation";

// Aqua inner glow of the step dial that turns.
GlowFilter stepGlow() { return makeGlow(0x00FFCC, 1, 10, 5, 1 /* low */, /*inner=*/true); }

// White outer glow of the turntable that turns.
GlowFilter turntableGlow() { return makeGlow(0xFFFFFF, 1, 10, 2, 1); }

int count(const std::vector<double>& v) { return static_cast<int>(v.size()); }

}  // namespace

// Hooks nothing to the children yet; that waits until the clip reaches the bound frame. StepDials
// also stops on frame 2 because stepEnd sends the clip there when solved.
void RotationPuzzle::attach(Clip& self) {
    self_ = &self;
    switch (row_.kind) {
    case RotationKind::KeyDial: self.setFrameAction(1, [this] { setUpKeyDial(); }); break;
    case RotationKind::StepDials:
        self.setFrameAction(1, [this] { setUpStepDials(); });
        self.setFrameAction(2, [this] { self_->stop(); });
        break;
    case RotationKind::ThreeDials: self.setFrameAction(1, [this] { setUpThreeDials(); }); break;
    case RotationKind::Pointer:
        // The buttons come alive only once the room has moved the clip to frame 2.
        self.setFrameAction(1, [this] { self_->stop(); });
        self.setFrameAction(2, [this] { setUpPointer(); });
        break;
    case RotationKind::Turntables: self.setFrameAction(1, [this] { setUpTurntables(); }); break;
    }
}

// Turns `dial` to an absolute angle, so callers that want a step add it to the present rotation.
// From 170 with a step of 30 the target is -160, the delta 30, and the tween runs to 200 without
// swinging back. A step of 270 turns 90 the other way.
void RotationPuzzle::turnTo(Clip& dial, double angle, double seconds) {
    const double from = dial.rotation();
    const double target = normaliseRotation(angle);
    // The shorter way round; a half turn goes clockwise.
    const double delta = normaliseRotation(target - from);
    // The end callback replaces the tweened value, 200 in that example, with the normalised
    // target. Without it the == tests against the goals could miss by a rounding error or a full
    // turn.
    self_->stage().tween(dial, {{TweenProp::Rotation, from + delta}}, seconds,
                         whileAlive(dial, [d = &dial, target] { d->setRotation(target); }));
}

// ---- Key dial ----------------------------------------------------------------

void RotationPuzzle::setUpKeyDial() {
    self_->stop();
    Clip* dial = self_->child("m1");
    Clip* key = self_->child("key_mc");
    if (dial) {
        dial->on(EventType::Click,
                 whileAlive(*self_,
                            [this] {
                                // Looked up again at each click, because whileAlive here guards
                                // the puzzle's clip and not the dial.
                                Clip* d = self_->child("m1");
                                if (!d) return;
                                placed::lockInput();
                                // This kind uses only the first step, so its row must list at
                                // least one.
                                turnTo(*d, d->rotation() + row_.angleArr[0], kTurnSeconds);
                                self_->stage().after(kTurnUnlockMs, whileAlive(*self_, [] { placed::unlockInput(); }));
                            }),
                 kInputKey);
    }
    if (key) key->on(EventType::Click, whileAlive(*self_, [this] { tapKey(); }), kInputKey);
}

// The key's frame number is the progress: on frame f the dial must stand at goal f, so the goals
// are met in order. A match marks b<f> on the dial and moves the key on one frame; a tap at a
// wrong angle changes nothing.
void RotationPuzzle::tapKey() {
    Clip* dial = self_->child("m1");
    Clip* key = self_->child("key_mc");
    if (!dial || !key) return;
    const int f = key->frame();
    // Also keeps f - 1 inside the list of goals.
    if (f < 1 || f > count(row_.AnsArr1)) return;  // every angle confirmed already
    if (dial->rotation() != row_.AnsArr1[f - 1]) return;
    if (Clip* mark = placed::numbered(*dial, "b", f)) mark->gotoAndStop(2);
    key->nextFrame();
    // The key moves one frame per confirmed goal, so from frame 1 it takes four goals to get here.
    if (key->frame() >= kKeyDone)
        if (Clip* parent = self_->parent())
            if (Clip* next = parent->child("m2")) next->gotoAndPlay(2);
}

// ---- Step dials ----------------------------------------------------------------

void RotationPuzzle::setUpStepDials() {
    self_->stop();
    glow_ = stepGlow();
    last_ = 0;
    busy_ = solved_ = glowOn_ = false;
    for (int k = 1; k <= count(row_.angleArr); ++k)
        if (Clip* d = placed::numbered(*self_, "b", k))
            d->on(EventType::Press, whileAlive(*self_, [this, k] { pressStepDial(k); }), kInputKey);
}

// Starts one step of dial k. last_ remembers the dial for stepEnd, and busy_ keeps it from
// changing until then.
void RotationPuzzle::pressStepDial(int k) {
    // Comes before the busy test, so a press during a turn puts the glow out early although it
    // starts no new turn.
    if (glowOn_) {
        if (Clip* d = placed::numbered(*self_, "b", last_)) d->setFilters({});
        glowOn_ = false;
    }
    if (busy_ || solved_) return;
    Clip* d = placed::numbered(*self_, "b", k);
    if (!d) return;
    last_ = k;
    d->setFilters({glow_});
    turnTo(*d, d->rotation() + row_.angleArr[k - 1], kStepSeconds);
    busy_ = glowOn_ = true;
    self_->stage().after(kStepEndMs, whileAlive(*self_, [this] { stepEnd(); }));
}

// Runs after each step and compares the whole set, since any dial may be the last to come right. A
// missing dial counts as wrong.
void RotationPuzzle::stepEnd() {
    if (Clip* d = placed::numbered(*self_, "b", last_)) d->setFilters({});
    glowOn_ = false;
    bool all = true;
    for (int k = 1; k <= count(row_.angleArr); ++k) {
        Clip* d = placed::numbered(*self_, "b", k);
        // The loop follows the steps but indexes the goals, so a row needs a goal for every step.
        all = all && d && d->rotation() == row_.AnsArr1[k - 1];
    }
    if (all && !solved_) {
        // Solving is final: the handlers go, and solved_ turns away a press that still gets
        // through.
        for (int k = 1; k <= count(row_.angleArr); ++k)
            if (Clip* d = placed::numbered(*self_, "b", k)) d->off(EventType::Press, kInputKey);
        solved_ = true;
        self_->gotoAndStop(2);
    }
    busy_ = false;
}

// ---- Three dials ----------------------------------------------------------------

void RotationPuzzle::setUpThreeDials() {
    self_->stop();
    // The number of dials comes from the row's steps, whatever the kind is called.
    for (int k = 1; k <= count(row_.angleArr); ++k)
        if (Clip* d = placed::numbered(*self_, "b", k))
            d->on(EventType::Click, whileAlive(*self_, [this, k] { tapThreeDial(k); }), kInputKey);
}

// The taps stay live after success: every turn that ends on all goals opens the parent again.
void RotationPuzzle::tapThreeDial(int k) {
    Clip* d = placed::numbered(*self_, "b", k);
    if (!d) return;
    placed::lockInput();
    turnTo(*d, d->rotation() + row_.angleArr[k - 1], kTurnSeconds);
    self_->stage().after(kTurnUnlockMs, whileAlive(*self_, [this] {
                             // Unlocked before the test, because the loop returns at the first
                             // dial that is off its goal and input must be free again in that case
                             // too.
                             placed::unlockInput();
                             for (int j = 1; j <= count(row_.AnsArr1); ++j) {
                                 Clip* dial = placed::numbered(*self_, "b", j);
                                 if (!dial || dial->rotation() != row_.AnsArr1[j - 1]) return;
                             }
                             placed::openParent(*self_);
                         }));
}

// ---- Pointer ----------------------------------------------------------------

void RotationPuzzle::setUpPointer() {
    self_->stop();
    for (int k = 1; k <= count(row_.angleArr); ++k) {
        Clip* button = placed::numbered(*self_, "m", k);
        if (!button) continue;
        // For this kind the row's angles are directions to point in, not steps to add. The handler
        // keeps its own copy, so a later change to the button's field does not alter the turn.
        const double angle = row_.angleArr[k - 1];
        button->setField("angle", angle);
        button->on(EventType::Click,
                   whileAlive(*self_,
                              [this, angle] {
                                  Clip* pointer = self_->child("mc");
                                  if (!pointer) return;
                                  placed::lockInput();
                                  turnTo(*pointer, angle, kTurnSeconds);
                                  self_->stage().after(kTurnUnlockMs, whileAlive(*self_, [] {
                                                           // No goal is tested: a finished turn from whichever
                                                           // button sets the flag.
                                                           Data::seen_c[1] = true;
                                                           placed::unlockInput();
                                                       }));
                              }),
                   kInputKey);
    }
}

// ---- Turntables ----------------------------------------------------------------

void RotationPuzzle::setUpTurntables() {
    self_->stop();
    glow_ = turntableGlow();
    busy_ = false;
    for (int k = 1; k <= static_cast<int>(row_.movepos.size()); ++k)
        if (Clip* t = placed::numbered(*self_, "b", k))
            t->on(EventType::Press, whileAlive(*self_, [this, k] { pressTurntable(k); }), kInputKey);
}

// A smooth arc through (viaX, viaY): halfway there the token is at the via
// point moving level, then it falls or rises onto the holder.
void RotationPuzzle::travel(Clip& token, double viaX, double viaY, double toX, double toY) {
    // The two axes run as separate tweens, each in two halves of 0.5 s with the second started by
    // the first one's end. X keeps an even pace within each half, while Y eases out to the via
    // height and eases in away from it, which rounds the path.
    Stage& stage = self_->stage();
    const double half = kTravelSeconds / 2;
    Clip* t = &token;
    stage.tween(
        token, {{TweenProp::X, viaX}}, half,
        whileAlive(token, [t, toX, half] { t->stage().tween(*t, {{TweenProp::X, toX}}, half, {}, Easing::Linear); }),
        Easing::Linear);
    stage.tween(
        token, {{TweenProp::Y, viaY}}, half,
        whileAlive(token, [t, toY, half] { t->stage().tween(*t, {{TweenProp::Y, toY}}, half, {}, Easing::QuadIn); }),
        Easing::QuadOut);
}

// Swaps the tokens on the two holders of pair k. No table of who sits where is kept: the tokens'
// positions on the stage are the state, read by overlap at each press.
void RotationPuzzle::pressTurntable(int k) {
    if (busy_) return;
    Clip* table = placed::numbered(*self_, "b", k);
    Clip* a = placed::numbered(*self_, "h", row_.movepos[k - 1].first);
    Clip* b = placed::numbered(*self_, "h", row_.movepos[k - 1].second);
    // Must return before busy_ is set, since only the timer started below clears it.
    if (!table || !a || !b) return;
    busy_ = true;
    table->setFilters({glow_});
    Stage& stage = self_->stage();
    stage.after(kTurntableFreeMs, whileAlive(*self_, [this, k] {
                    if (Clip* t = placed::numbered(*self_, "b", k)) t->setFilters({});
                    busy_ = false;
                }));
    stage.after(kTurntableTestMs, whileAlive(*self_, [this] { turntableTest(); }));

    // Both sets are judged before anything moves.
    std::vector<Clip*> onA, onB;
    // A token should touch one holder at most; one that touched both would land in both lists and
    // be sent two ways.
    for (int i = 1; i <= kTurntableTokens; ++i) {
        Clip* t = placed::numbered(*self_, "t", i);
        if (!t) continue;
        if (t->hitTestObject(*a)) onA.push_back(t);
        if (t->hitTestObject(*b)) onB.push_back(t);
    }
    // The two groups pass on opposite sides of the table, as if carried round by it. With the
    // table at (200, 150) and 80 high, tokens from the first holder go through (200, 110) and
    // those from the second through (200, 190).
    const double half = table->height() / 2;
    for (Clip* t : onA) {
        self_->toTop(t);
        travel(*t, table->x(), table->y() - half, b->x(), b->y());
    }
    for (Clip* t : onB) {
        self_->toTop(t);
        travel(*t, table->x(), table->y() + half, a->x(), a->y());
    }
}

// Solved when each token i touches its own mark m<i>; a missing token or mark counts as unsolved.
// The presses are then removed before the parent opens, so the solved layout stays.
void RotationPuzzle::turntableTest() {
    for (int i = 1; i <= kTurntableTokens; ++i) {
        Clip* t = placed::numbered(*self_, "t", i);
        Clip* m = placed::numbered(*self_, "m", i);
        if (!t || !m || !t->hitTestObject(*m)) return;
    }
    for (int k = 1; k <= static_cast<int>(row_.movepos.size()); ++k)
        if (Clip* t = placed::numbered(*self_, "b", k)) t->off(EventType::Press, kInputKey);
    placed::openParent(*self_);
}

namespace {

constexpr EnumName<RotationKind> kKinds[] = {{RotationKind::KeyDial, "KeyDial"},
                                             {RotationKind::StepDials, "StepDials"},
                                             {RotationKind::ThreeDials, "ThreeDials"},
                                             {RotationKind::Pointer, "Pointer"},
                                             {RotationKind::Turntables, "Turntables"}};

RotationRow readRotationRow(RowReader& r) {
    RotationRow row;
    row.kind = r.choice("kind", kKinds);
    // What the list means depends on the kind: amounts to turn by for the dials, fixed directions
    // for Pointer. Turntables leaves both number lists unused and works from the swaps.
    row.angleArr = r.numbers("steps", -360, 360, 100);
    row.AnsArr1 = r.numbers("goals", -360, 360, 100);
    for (const auto& pair : r.integerLists("swaps", 1, 100, 100)) {
        // Checked before the two entries are indexed; the first bad one is reported and ends the
        // reading of swaps.
        if (pair.size() != 2) {
            r.fault("swaps: each entry is a pair of holders");
            break;
        }
        row.movepos.emplace_back(pair[0], pair[1]);
    }
    return row;
}

}  // namespace

void registerRotationClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems) {
    forEachRow(tables, "puzzles", "rotations", problems, [&](RowReader& r) {
        // The contract mirrors the children and frames that the set-up functions look up by name,
        // so a change there needs the same change here.
        placed::addRowClass<RotationPuzzle>(registry, r, readRotationRow(r), [](const RotationRow& row) {
            ClassContract c;
            switch (row.kind) {
            // The marks inside the dial and the parent's m2 are not listed, as tapKey passes over
            // them when they are absent.
            case RotationKind::KeyDial: c.children = {{"m1"}, {"key_mc"}}; break;
            case RotationKind::StepDials:
                placed::addNumbered(c, "b", count(row.angleArr));
                // stepEnd shows the solved state on frame 2.
                c.minFrames = 2;
                break;
            case RotationKind::ThreeDials: placed::addNumbered(c, "b", count(row.angleArr)); break;
            case RotationKind::Pointer:
                c.children = {{"mc"}};
                placed::addNumbered(c, "m", count(row.angleArr));
                // Frame 2 is where setUpPointer hooks the buttons, so a clip with one frame would
                // never respond.
                c.minFrames = 2;
                c.sets = {placed::kSeenC1};  // after each turn
                break;
            case RotationKind::Turntables:
                placed::addNumbered(c, "b", static_cast<int>(row.movepos.size()));
                placed::addNumbered(c, "h", kTurntableTokens);
                placed::addNumbered(c, "t", kTurntableTokens);
                placed::addNumbered(c, "m", kTurntableTokens);
                break;
            }
            return c;
        });
    });
}

}  // namespace lk
