/*
 * Trades tokens between numbered slots along a neighbour list, with each token's slot kept in its
 * "pro" field. The three kinds differ in how a press picks the pair and in the final test, but
 * share the path between: walk looks for the partner's slot, startMove runs the tweens, and
 * moveEnded clears glows and schedules the test, which calls succeed when it passes. Presses are
 * ignored while clickVar is set, from a match until the move ends. Each setup raises generation_,
 * and callbacks from an earlier setup compare it and drop out.
 */
#include "puzzles/arrangement/token_graph.h"

#include <string>
#include <utility>

#include "puzzles/conventions.h"
#include "runtime/stage.h"

namespace lk {

namespace {

constexpr double kMoveSeconds = 0.5;
constexpr double kTestDelayMs = 100;
constexpr int kMover = 1;        // the tour's token that trades with all others
constexpr int kTourEnd = 7;      // the slot the mover must finish on
constexpr int kVisited = 3;      // tour token frame: has traded with the mover
constexpr int kPieces = 9;       // light path: b1..b9 carry light, the rest are places
constexpr int kGoalPiece = 10;   // light path: the goal
constexpr int kDark = 1, kLit = 2, kLitFar = 3;
const char* const kPressKey = "token_graph";

// Lilac outer glow of a pressed token.
GlowFilter selectionGlow() { return makeGlow(0xCC99FF, 1, 3, 10, 10); }

}  // namespace

Clip* TokenGraph::token(int k) const { return placed::numbered(*self_, "b", k); }
// Slots count from 1, so the 0 given for a missing token stands for no slot, and walk refuses it
// as a start.
int TokenGraph::pro(int k) const {
    Clip* t = token(k);
    return t ? static_cast<int>(t->number("pro")) : 0;
}

void TokenGraph::attach(Clip& self) {
    self_ = &self;
    glow_ = selectionGlow();
    self.setFrameAction(1, [this] { setUp(); });
    // succeed plays from frame 2, and this stop ends that animation.
    if (row_.success == GraphSuccess::PlayOwn) self.setFrameAction(row_.stopFrame, [this] { self_->stop(); });
    // The tour resets by passing through frame 2, which holds no tokens, so
    // frame 1 builds them afresh.
    if (row_.kind == GraphKind::Tour) self.setFrameAction(2, [this] { self_->gotoAndStop(1); });
}

void TokenGraph::setUp() {
    self_->stop();
    // A move or test still pending from before a reset now carries an old number and will do
    // nothing.
    ++generation_;
    dump = dummy = st = st1 = 0;
    clickVar = false;
    const int n = row_.tokens;
    if (row_.kind == GraphKind::Tour) {
        // The mover glows from the start and keeps its glow through the tour: pressTour's miss
        // clears from token 2 on, and moveEnded clears only the partner.
        if (Clip* mover = token(kMover)) mover->setFilters({glow_});
        if (Clip* reset = self_->child("reset_mc"))
            reset->on(EventType::Press, whileAlive(*self_, [this] { self_->gotoAndStop(2); }), kPressKey);
    }
    if (row_.kind == GraphKind::LightPath) {
        for (int k = 1; k <= n; ++k)
            if (Clip* t = token(k)) t->setField("val", k <= kPieces ? 1.0 : 2.0);
        // The source shows as lit before the first move; lightTest lights it again after darkening
        // the pieces.
        if (Clip* source = token(1)) source->gotoAndStop(kLit);
    }
    for (int k = 1; k <= n; ++k) {
        Clip* t = token(k);
        if (!t) continue;
        // Token k starts on slot k, so at this point token numbers and slot numbers agree.
        t->setField("pro", static_cast<double>(k));
        t->on(EventType::Press,
              whileAlive(*self_,
                         [this, k] {
                             switch (row_.kind) {
                             case GraphKind::Arrangement: pressPair(k); break;
                             case GraphKind::Tour: pressTour(k); break;
                             case GraphKind::LightPath: pressLight(k); break;
                             }
                         }),
              kPressKey);
    }
}

void TokenGraph::glowOff(int from, int to) {
    for (int k = from; k <= to; ++k)
        if (Clip* t = token(k)) t->setFilters({});
}

void TokenGraph::detach(int from, int to) {
    for (int k = from; k <= to; ++k)
        if (Clip* t = token(k)) t->off(EventType::Press, kPressKey);
}

// Looks for slot `to` in the list of slot `from` and, if it is there, trades tokens a and b. Both
// must exist, with a on `from` and b on `to`. The miss callback runs once per entry that does not
// match: for the list 2, 4, 6 and the target 6 it runs twice before the move starts. An empty list
// calls it not at all.
template <class Miss>
bool TokenGraph::walk(int from, int to, int a, int b, Miss miss) {
    if (from < 1 || from > row_.tokens) return false;
    for (int entry : row_.arr[from - 1]) {
        if (entry == to) {
            // Set before the tweens start, so no other press can change "pro" during the move.
            clickVar = true;
            token(a)->setField("pro", static_cast<double>(to));
            token(b)->setField("pro", static_cast<double>(from));
            startMove(a, b);
            return true;
        }
        miss();
    }
    return false;
}

// Arrangements: the first press holds a token, the second names its partner.
// A partner that is no neighbour drops both glows; so does every entry of
// the list walked before the match, so a later match moves without glow.
void TokenGraph::pressPair(int k) {
    if (clickVar) return;
    Clip* t = token(k);
    if (!t) return;
    if (dump == 0) {
        // The token is held in dump until the next accepted press.
        dump = st = k;
        t->setFilters({glow_});
        return;
    }
    dummy = st1 = k;
    t->setFilters({glow_});
    // Pressing the held token again lets go of it without a move.
    if (dummy == dump) t->setFilters({});
    else walk(pro(dump), pro(dummy), dump, dummy, [this] { glowOff(1, row_.tokens); });
    // The hold ends whether or not a trade began, so after a miss the next press starts a new
    // pair.
    dump = dummy = 0;
}

// The tour: every press names a partner for the mover b1.
void TokenGraph::pressTour(int k) {
    if (clickVar) return;
    Clip* mover = token(kMover);
    Clip* partner = token(k);
    if (!mover || !partner) return;
    mover->setFilters({glow_});
    partner->setFilters({glow_});
    st = kMover;
    st1 = k;
    // Clearing from token 2 on leaves the mover's glow in place when the partner is no neighbour.
    walk(pro(kMover), pro(k), kMover, k, [this] { glowOff(2, row_.tokens); });
}

// The light path: a held piece trades with a place of its group.
void TokenGraph::pressLight(int k) {
    if (clickVar) return;
    Clip* t = token(k);
    if (!t) return;
    // Any accepted press first clears the glow of every piece, so the one held before does not
    // stay lit up.
    glowOff(1, kPieces);
    const bool piece = k <= kPieces;
    if (dump == 0) {
        // A place pressed with nothing held is ignored; only b1 to b9 can open a trade.
        if (piece) {
            dump = st = k;
            t->setFilters({glow_});
        }
        return;
    }
    // Pressing a second piece skips this branch and only drops the hold; it does not become the
    // held piece.
    if (!piece) {
        dummy = st1 = k;
        t->setFilters({glow_});
        walk(pro(dump), pro(k), dump, k, [this] { glowOff(1, kPieces); });
    }
    dump = dummy = 0;
}

// Swaps the two clips' places on screen; walk has already traded their "pro" values. Each clip's
// start is read before the tweens, as it is the other's destination.
void TokenGraph::startMove(int a, int b) {
    Clip* first = token(a);
    Clip* second = token(b);
    const double ax = first->x(), ay = first->y(), bx = second->x(), by = second->y();
    // The partner counts as visited from the start of the move. Trading with it again leaves it on
    // the same frame.
    if (row_.kind == GraphKind::Tour) second->gotoAndStop(kVisited);
    Stage& stage = self_->stage();
    // If the reset is pressed in mid-move, setUp raises the number, and the old move's end then
    // cannot clear clickVar or glows in the new round.
    const int gen = generation_;
    stage.tween(*second, {{TweenProp::X, ax}, {TweenProp::Y, ay}}, kMoveSeconds);
    stage.tween(*first, {{TweenProp::X, bx}, {TweenProp::Y, by}}, kMoveSeconds, whileAlive(*self_, [this, a, b, gen] {
        if (gen == generation_) moveEnded(a, b);
    }));
}

void TokenGraph::moveEnded(int a, int b) {
    clickVar = false;
    if (row_.kind != GraphKind::Tour)
        if (Clip* t = token(a)) t->setFilters({});
    if (Clip* t = token(b)) t->setFilters({});
    // Captured anew because a reset may also fall within the pause before the test.
    const int gen = generation_;
    self_->stage().after(kTestDelayMs, whileAlive(*self_, [this, gen] {
                             if (gen != generation_) return;
                             switch (row_.kind) {
                             case GraphKind::Arrangement: goalTest(); break;
                             case GraphKind::Tour: tourTest(); break;
                             case GraphKind::LightPath: lightTest(); break;
                             }
                         }));
}

// Entry k - 1 of chArr is the slot token k must reach: with goals 2, 1, 3, tokens 1 and 2 have to
// trade places and token 3 must stand on slot 3.
void TokenGraph::goalTest() {
    for (int k = 1; k <= row_.tokens; ++k)
        if (pro(k) != row_.chArr[k - 1]) return;
    detach(1, row_.tokens);
    succeed();
}

// Reaching the end slot too early is no failure: the test just returns, and the tour goes on until
// every other token is on the visited frame as well.
void TokenGraph::tourTest() {
    if (pro(kMover) != kTourEnd) return;
    for (int k = 2; k <= row_.tokens; ++k) {
        Clip* t = token(k);
        if (!t || t->frame() != kVisited) return;
    }
    detach(2, row_.tokens);
    succeed();
}

// Light runs from the source b1 through each piece's outlet `hit` to what
// the outlet overlaps. Piece i passes light on only in pass i, so light
// flows towards higher numbers; the couplings b2-b3 and b6-b5 through
// `hit2` are tried at every step, and a piece lit from its far side
// (frame 3) passes nothing on.
void TokenGraph::lightTest() {
    Clip* piece[kGoalPiece + 1] = {};
    // All ten clips are fetched first, so a missing one ends the test before any frame is changed.
    for (int k = 1; k <= kGoalPiece; ++k) {
        piece[k] = token(k);
        if (!piece[k]) return;
    }
    // Only the near piece's outlet is tested, but light can cross either way. If b2 is lit, b3
    // becomes lit; if only b3 is lit, b2 goes to frame 3, which fails the kLit check in the passes
    // below.
    auto couple = [&](int near, int far) {
        Clip* outlet = piece[near]->child("hit2");
        if (!outlet || !outlet->hitTestObject(*piece[far])) return;
        if (piece[near]->frame() == kLit) piece[far]->gotoAndStop(kLit);
        else if (piece[far]->frame() == kLit) piece[near]->gotoAndStop(kLitFar);
    };
    // Light left from the previous arrangement must go first, or a piece no longer reached would
    // still pass it on.
    for (int k = 1; k <= kPieces; ++k) piece[k]->gotoAndStop(kDark);
    for (int i = 1; i <= kPieces; ++i) {
        piece[1]->gotoAndStop(kLit);
        Clip* outlet = piece[i]->child("hit");
        // If b1 reaches b4 and b4 reaches b10, pass 1 lights b4 and pass 4 lights the goal. If b4
        // reaches b2 instead, b2 lights up, but its own pass is over, so its `hit` outlet sends
        // nothing further.
        for (int j = 1; j <= kGoalPiece; ++j) {
            // Coupling ahead of every j lets light spread within a pass: b2 lit at j = 2 hands it
            // to b3 at j = 3, in time for pass 3.
            couple(2, 3);
            couple(6, 5);
            if (outlet && piece[i]->frame() == kLit && outlet->hitTestObject(*piece[j])) piece[j]->gotoAndStop(kLit);
        }
    }
    if (piece[kGoalPiece]->frame() == kLit) succeed();
}

void TokenGraph::succeed() {
    switch (row_.success) {
    case GraphSuccess::PlayOwn: self_->gotoAndPlay(2); break;
    case GraphSuccess::OpenParent: placed::openParent(*self_); break;
    case GraphSuccess::SwitchParent: placed::switchParent(*self_); break;
    }
}

namespace {

constexpr EnumName<GraphKind> kKinds[] = {
    {GraphKind::Arrangement, "Arrangement"}, {GraphKind::Tour, "Tour"}, {GraphKind::LightPath, "LightPath"}};
constexpr EnumName<GraphSuccess> kSuccesses[] = {{GraphSuccess::PlayOwn, "PlayOwn"},
                                                 {GraphSuccess::OpenParent, "OpenParent"},
                                                 {GraphSuccess::SwitchParent, "SwitchParent"}};

TokenGraphRow readTokenGraphRow(RowReader& r) {
    TokenGraphRow row;
    row.kind = r.choice("kind", kKinds);
    row.tokens = r.integer("tokens", 1, 100);
    row.arr = r.integerLists("neighbours", 1, row.tokens, 100);
    row.chArr = r.integers("goals", 1, row.tokens, 100);
    row.success = r.choice("success", kSuccesses);
    row.stopFrame = r.integer("stopFrame", 0, 100000);
    if (!r.ok()) return row;
    // walk indexes the lists by slot, so each slot needs one, even if it is empty. Goals are
    // required only for arrangements, because goalTest alone reads them.
    if (row.arr.size() != size_t(row.tokens))
        r.fault("neighbours lists " + std::to_string(row.arr.size()) + " slots for " + std::to_string(row.tokens) +
                " tokens");
    else if (row.kind == GraphKind::Arrangement && row.chArr.size() != size_t(row.tokens))
        r.fault("an arrangement needs a goal slot for each of its " + std::to_string(row.tokens) + " tokens");
    else if (row.success == GraphSuccess::PlayOwn && row.stopFrame < 2)
        r.fault("a puzzle that plays its own animation needs the stopFrame that ends it");
    return row;
}

}  // namespace

void registerTokenGraphClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems) {
    forEachRow(tables, "puzzles", "tokenGraphs", problems, [&](RowReader& r) {
        placed::addRowClass<TokenGraph>(registry, r, readTokenGraphRow(r), [](const TokenGraphRow& row) {
            ClassContract c;
            placed::addNumbered(c, "b", row.tokens);
            if (row.kind == GraphKind::Tour) {
                c.children.push_back({"reset_mc"});
                c.minFrames = 2;
            }
            // This cannot lower a tour's minimum of 2, since the reader faults a PlayOwn row whose
            // stopFrame is below 2.
            if (row.success == GraphSuccess::PlayOwn) c.minFrames = row.stopFrame;
            return c;
        });
    });
}

}  // namespace lk
