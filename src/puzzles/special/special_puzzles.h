// The single-room special puzzles: the cyclic-shift family (triangle ring,
// row and column shift, paired squares), the ball track, the ring sorting
// puzzle, and the linked sliders, tile board, slot fitting and pair swap.
// Each is a Behaviour bound by class name in special_classes.cpp; each sets
// itself up anew whenever its frame 1 is entered, and every delayed step is
// dropped when its clip was thrown away or set up again meanwhile.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "puzzles/conventions.h"
#include "runtime/clip.h"
#include "runtime/tween.h"

namespace lk::special {

using placed::numbered;  // the child named prefix + n ("b3"), or null
// Whether drawn pixels of the two clips overlap on the stage (sampled on a
// fine grid over the overlap of their boxes).
bool shapesOverlap(const Clip& a, const Clip& b);
// Pointer input of a clip and everything in it.
void setInput(Clip& c, bool on);
// Shows n in the text `txt` of a piece whose art carries one, so the number a
// player reads is the number the puzzle tests.
void showNumber(Clip* piece, int n);

// What every special puzzle shares: its clip, and delays and tweens that do
// nothing once the clip is gone or has been set up anew.
class SpecialPuzzle : public Behaviour {
public:
    // Every special puzzle stops on its frame 1 and sets itself up anew there.
    void attach(Clip& clip) final {
        bind(clip);
        clip.setFrameAction(1, [this] {
            self().stop();
            setUp();
        });
    }

protected:
    virtual void setUp() = 0;
    Clip& self() const { return *self_; }
    void bind(Clip& self) { self_ = &self; }
    void newSetup() { ++setup_; }
    void after(double ms, std::function<void()> fn);
    void tween(Clip& piece, std::vector<TweenTo> to, double seconds, std::function<void()> onArrive = {});
    // A listener on the stage (which hears every release and leave) and a
    // repeating timer, each removing itself once the clip is gone. The stop
    // calls take the id and set it to 0.
    int listenStage(EventType type, std::function<void()> fn);
    void stopListening(int& id);
    int every(double ms, std::function<void()> fn);
    void stopTimer(int& id);

private:
    Clip* self_ = nullptr;
    int setup_ = 0;
};

// ---- Cyclic shift ----------------------------------------------------------
// Numbered pieces on as many numbered positions; each button moves every
// piece on its closed list of positions one step along it.

enum class ShiftKind {
    TriangleRing,    // tested 301 ms after a press, decided 100 ms later; switches the parent
    RowColumnShift,  // tested on every arrival; opens the parent
    PairedSquares,   // input off while moving; tested 300 ms after a press; solved-puzzle flag
};

// A piece that must overlap a zone for the win.
struct ShiftGoal {
    int piece;
    int zone;
};

struct CyclicShiftRow {
    std::string className;
    ShiftKind kind;
    std::string piece, button, zone;  // child name prefixes
    int pieces, buttons, zones;
    std::vector<std::vector<int>> cycles;  // per button: p1 ... pk, p1
    int limit;                             // the press counter stays below it
    double seconds;                        // one movement
    double turn;                           // degrees added to a piece's turn per movement
    bool shapeOverlap;                     // drawn pixels, else bounds
    std::vector<ShiftGoal> goals;
};

class CyclicShift final : public SpecialPuzzle {
public:
    explicit CyclicShift(std::shared_ptr<const CyclicShiftRow> row) : keep_(row), row_(*row) {}

private:
    struct Piece {
        Clip* clip;
        int pro;   // the position the piece stands on
        int pro1;  // 1 until it moves in the present press, then 2
    };
    void setUp() override;
    void press(int button);
    void arrive();
    bool goalsHold() const;
    void subscribe(bool on);

    std::shared_ptr<const CyclicShiftRow> keep_;
    const CyclicShiftRow& row_;
    std::vector<Piece> pieces_;     // by piece number - 1; a clip the art lacks is null
    std::vector<Clip*> zones_;      // by zone number - 1
    std::vector<Point> positions_;  // 1-based by position number, [0] unused
    bool busy_ = false;
    bool solved_ = false;
};

// ---- Ball track --------------------------------------------------------------

// The track's layout; lists are 1-based (entry 0 unused).
struct BallTrackRow {
    std::vector<std::vector<int>> moves;  // the stops a ball may go to from each stop, in the order they light
    std::vector<int> carried;             // the number each stop carries (0: none)
};

class BallTrack final : public SpecialPuzzle {
public:
    explicit BallTrack(std::shared_ptr<const BallTrackRow> row) : row_(std::move(row)) {}
    int stops() const { return static_cast<int>(row_->moves.size()) - 1; }
    int balls() const;  // the stops that carry a number

private:
    std::shared_ptr<const BallTrackRow> row_;

    void setUp() override;
    void select(int ball);
    void moveTo(int stop);
    void clearLit();

    int selected_ = 0;
    std::vector<int> lit_;
};

// ---- Ring sorting ------------------------------------------------------------

// The rings' layout; lists are 1-based (entry 0 unused). The last hole is the centre.
struct RingSortRow {
    std::vector<std::vector<int>> spokes;                 // the holes a ball may enter from each hole, in order
    std::vector<std::vector<std::pair<int, int>>> turns;  // per ring: (from hole, to hole) of each ball it moves
};

class RingSort final : public SpecialPuzzle {
public:
    explicit RingSort(std::shared_ptr<const RingSortRow> row) : row_(std::move(row)) {}
    int holes() const { return static_cast<int>(row_->spokes.size()) - 1; }
    int rings() const { return static_cast<int>(row_->turns.size()) - 1; }

private:
    std::shared_ptr<const RingSortRow> row_;
    int colourOfHole(int hole) const;  // the ring the hole is on; 0 for the centre
    int colourOfBall(int ball) const;  // balls 1..8 are ring 1's colour, 9..16 ring 2's, ...

    void setUp() override;
    void deriveOccupancy();
    void tapBall(int ball);
    void turnRing(int ring);
    void finishMove();

    bool solved_ = false;
    bool moving_ = false;
};

// ---- Linked sliders, tile board, slot fitting, pair swap -----------------------

// The sliders a drag of slider n moves (n itself included), at links[n]; 1-based.
struct SliderLinksRow {
    std::vector<std::vector<int>> links;
};

class LinkedSliders final : public SpecialPuzzle {
public:
    explicit LinkedSliders(std::shared_ptr<const SliderLinksRow> row) : row_(std::move(row)) {}
    int sliders() const { return static_cast<int>(row_->links.size()) - 1; }

private:
    std::shared_ptr<const SliderLinksRow> row_;

    void setUp() override;
    void startDrag(int slider);
    void follow();
    void endDrag();

    int dragged_ = 0;
    int frameTimer_ = 0;
    int releaseHook_ = 0;
    int leaveHook_ = 0;
};

// The frame each tile must show, at targets[t]; 1-based.
struct TileBoardRow {
    std::vector<int> targets;
};

class TileBoard final : public SpecialPuzzle {
public:
    explicit TileBoard(std::shared_ptr<const TileBoardRow> row) : row_(std::move(row)) {}
    int tiles() const { return static_cast<int>(row_->targets.size()) - 1; }

private:
    std::shared_ptr<const TileBoardRow> row_;

    void setUp() override;
    void click(int tile);
};

class SlotFitting final : public SpecialPuzzle {
public:
    static constexpr const char* kClass = "Tween61_1515";

private:
    void setUp() override;
    void pick(int piece);
    void drop();

    int dragged_ = 0;
    int dropHook_ = 0;
};

// The value each tile carries, at values[t] (1-based), and the totals the
// first and the second half of the slots must reach.
struct PairSwapRow {
    std::vector<int> values;
    int firstHalf = 0, secondHalf = 0;
};

class PairSwap final : public SpecialPuzzle {
public:
    explicit PairSwap(std::shared_ptr<const PairSwapRow> row) : row_(std::move(row)) {}
    int tiles() const { return static_cast<int>(row_->values.size()) - 1; }

private:
    std::shared_ptr<const PairSwapRow> row_;

    void setUp() override;
    void press(int tile);
    void settle(int a, int b);

    int waiting_ = 0;
    bool swapping_ = false;
};

}  // namespace lk::special
