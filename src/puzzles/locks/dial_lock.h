// Combination locks. DialLock is the one mechanism of the 59 dial locks: a
// row of dials b1..bN, each tap steps one dial a frame forward (never back,
// never past its last frame), and when every dial stands at its target the
// lock takes 300 ms with input off, disarms the dials and opens. The rows of
// dialLocks table (assets/tables/locks.json) hold each class's targets, gate and outcome. The counting
// dial, the pad lock and the clue pads follow the same outline on their own.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/lock_gates.h"
#include "game/tables.h"
#include "runtime/clip.h"

namespace lk {

enum class Outcome {
    openParent,        // the parent plays from its frame 2; the lock stays at frame 1
    solvedFrame,       // the lock goes to its frame 2 and stops
    solvedFrameClue1,  // as solvedFrame, and frame 2 sets Data.seen_c1
    clueBehindTap,     // frame 2 waits for a tap on m1, which shows frame 3 and sets Data.seen_c1
    ownOpening,        // plays 2..29, waits there for a tap on m1, which shows the frame "end"
};

struct DialLockRow {
    std::string className;
    std::vector<int> frame_arr;  // dial k's target frame is frame_arr[k - 1]
    Gate gate;
    Outcome outcome;
};

// The rows of locks.json's dialLocks that read well; faults go to `problems`.
std::vector<std::shared_ptr<const DialLockRow>> readDialLockRows(const GameTables& tables, TableProblems& problems);

class DialLock : public Behaviour {
public:
    static constexpr double kOpenDelayMs = 300;
    explicit DialLock(std::shared_ptr<const DialLockRow> row) : keep_(row), row_(*row) {}
    void attach(Clip& self) override;
    void onclk1(int k);  // tap on dial k
    void open_fun();

private:
    void armDials(bool armed);
    std::shared_ptr<const DialLockRow> keep_;
    const DialLockRow& row_;
    Clip* self_ = nullptr;
    std::vector<int> frame_arr;
};

// The counting dial (one class): one dial that must be stepped to its
// target frame while the gate holds; the lock then plays its own opening (2..16).
struct CountingDialRow {
    std::string className;
    std::string dial;  // the dial's instance name ("m1")
    int target = 1;
    Gate gate = Gate::none;
};

class CountingDial : public Behaviour {
public:
    static constexpr int kOpeningEnd = 16;
    explicit CountingDial(std::shared_ptr<const CountingDialRow> row) : row_(std::move(row)) {}
    void attach(Clip& self) override;
    void onclk();

private:
    std::shared_ptr<const CountingDialRow> row_;
    Clip* self_ = nullptr;
};

// Four pads b1..b4 that animate once started. The pad lock (Tween1copy8_2198)
// opens its parent 500 ms after a tap finds three pads started; the clue pads
// (Symbol113copy3_2255) set Data.seen_c1 when the fourth pad starts.
struct PadLockRow {
    std::string className;
    bool cluePads;  // sets Data.seen_c1 when the fourth pad starts, and never opens
};

class PadLock : public Behaviour {
public:
    static constexpr int kPads = 4;
    static constexpr double kOpenDelayMs = 500;
    explicit PadLock(bool cluePads) : cluePads_(cluePads) {}
    void attach(Clip& self) override;
    void onclk1(int k);
    void open_fun();

private:
    int startedPads(int except) const;
    bool cluePads_;
    Clip* self_ = nullptr;
    std::vector<int> frame_arr;
};

}  // namespace lk
