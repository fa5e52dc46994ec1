// The single-room special puzzles: the cyclic-shift family (triangle ring,
// row and column shift, paired squares), the ball track, the ring sorting
// puzzle, and the linked sliders, tile board, slot fitting and pair swap.
// Each is a Behaviour bound by class name in special_classes.cpp; each sets
// itself up anew whenever its frame 1 is entered, and every delayed step is
// dropped when its clip was thrown away or set up again meanwhile.
#pragma once

#include <functional>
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
    explicit CyclicShift(const CyclicShiftRow& row) : row_(row) {}
    static const CyclicShiftRow* find(std::string_view className);
    static const std::vector<CyclicShiftRow>& table();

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

    const CyclicShiftRow& row_;
    std::vector<Piece> pieces_;     // by piece number - 1; a clip the art lacks is null
    std::vector<Clip*> zones_;      // by zone number - 1
    std::vector<Point> positions_;  // 1-based by position number, [0] unused
    bool busy_ = false;
    bool solved_ = false;
};

// ---- Ball track --------------------------------------------------------------

class BallTrack final : public SpecialPuzzle {
public:
    static constexpr const char* kClass = "Symbol44copy5_2225";

private:
    void setUp() override;
    void select(int ball);
    void moveTo(int stop);
    void clearLit();

    int selected_ = 0;
    std::vector<int> lit_;
};

// ---- Ring sorting ------------------------------------------------------------

class RingSort final : public SpecialPuzzle {
public:
    static constexpr const char* kClass = "Symbol4_1001";

private:
    void setUp() override;
    void deriveOccupancy();
    void tapBall(int ball);
    void turnRing(int ring);
    void finishMove();

    bool solved_ = false;
    bool moving_ = false;
};

// ---- Linked sliders, tile board, slot fitting, pair swap -----------------------

class LinkedSliders final : public SpecialPuzzle {
public:
    static constexpr const char* kClass = "Tween2copy6_1584";

private:
    void setUp() override;
    void startDrag(int slider);
    void follow();
    void endDrag();

    int dragged_ = 0;
    int frameTimer_ = 0;
    int releaseHook_ = 0;
    int leaveHook_ = 0;
};

class TileBoard final : public SpecialPuzzle {
public:
    static constexpr const char* kClass = "Symbol167copy2_588";

private:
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

class PairSwap final : public SpecialPuzzle {
public:
    static constexpr const char* kClass = "Tween62_1757";

private:
    void setUp() override;
    void press(int tile);
    void settle(int a, int b);

    int waiting_ = 0;
    bool swapping_ = false;
};

// ---- Layouts ------------------------------------------------------------------
// The fixed layouts of the puzzles above, for the table dump that the art
// generators and the solver read. Lists are 1-based: entry 0 is unused.

std::vector<std::vector<int>> ballTrackMoves();  // the stops a ball may go to from each stop
std::vector<int> ballTrackCarried();             // the number each stop carries (0: none)
std::vector<int> ringSortSpoke(int hole);        // the holes a ball may enter from `hole`
std::vector<std::pair<int, int>> ringSortTurn(int ring);  // (from hole, to hole) of each ball a turn moves
std::vector<std::vector<int>> sliderLinks();     // the sliders a drag of slider n moves
std::vector<int> tileBoardTargets();             // the frame each tile must show
std::vector<int> pairSwapValues();               // the value each tile carries
std::pair<int, int> pairSwapHalves();            // the totals of slots 1..9 and 10..18

}  // namespace lk::special
