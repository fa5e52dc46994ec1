// Registers the combination locks and sequence keypads, each row of their
// tables with what it expects of its symbol: its dials or keys by name, the
// largest frame its outcome goes to, the labels it uses and the flags it
// raises; and the gate of each lock class, for the room checks.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "puzzles/conventions.h"
#include "puzzles/locks/dial_lock.h"
#include "puzzles/locks/keypad.h"
#include "game/tables.h"
#include "puzzles/puzzle_classes.h"

namespace lk {

namespace {

ChildRequirement clip(std::string name) { return {std::move(name), ChildRequirement::Kind::Clip, {}}; }

// The contract has to keep step with DialLock::attach and open_fun: a frame, label or child that
// either comes to use for an outcome must be asked for here too. The dials come from the length of
// frame_arr, so three targets ask for b1, b2 and b3.
ClassContract dialLockContract(const DialLockRow& row) {
    ClassContract c;
    placed::addNumbered(c, "b", static_cast<int>(row.frame_arr.size()));
    switch (row.outcome) {
    // The lock itself stays on frame 1, and its contract asks nothing of the parent that plays.
    case Outcome::openParent: break;
    case Outcome::solvedFrame: c.minFrames = 2; break;
    case Outcome::solvedFrameClue1:
        c.minFrames = 2;
        c.sets = {placed::kSeenC1};
        break;
    case Outcome::clueBehindTap:
        c.minFrames = 3;
        c.sets = {placed::kSeenC1};
        c.children.push_back(clip("m1"));
        break;
    case Outcome::ownOpening:
        // The opening waits at 29 for the tap on m1, and attach also puts a stop on 30, so 30 is
        // the highest numbered frame in use. The tap goes to "end" by name, hence the label.
        c.minFrames = 30;
        c.children.push_back(clip("m1"));
        c.labels = {"end"};
        break;
    }
    if (row.gate != Gate::none) c.gate = gateName(row.gate);
    return c;
}

ClassContract keypadContract(const KeypadRow& row) {
    ClassContract c;
    // Counts the keys, not the length of the sequence: a sequence may press one key several times
    // and leave others out.
    placed::addNumbered(c, "b", row.keys);
    // Frame 2 is where a flagged keypad stops and where passBack turns round to frame 1.
    if (row.flag || row.wrong == WrongPress::passBack) c.minFrames = 2;
    // Must follow the line above, so that a flagged keypad that plays to 36 ends up asking for 36
    // frames and not 2.
    if (row.success == Success::playToFrame36) c.minFrames = 36;
    if (row.look == PressedLook::ownAnimation) c.children.insert(c.children.end(), {clip("light_mc"), clip("load_mc")});
    if (row.look == PressedLook::frame2WithM1) c.children.push_back(clip("m1"));
    if (row.flag) c.sets = {placed::kCodeC1};
    if (row.gate != Gate::none) c.gate = gateName(row.gate);
    return c;
}

// The strings are the spellings a table row may use. A new enumerator needs its entry here before
// a row can choose it; the same goes for the three lists below.
constexpr EnumName<Outcome> kOutcomes[] = {
    {Outcome::openParent, "openParent"},
    {Outcome::solvedFrame, "solvedFrame"},
    {Outcome::solvedFrameClue1, "solvedFrameClue1"},
    {Outcome::clueBehindTap, "clueBehindTap"},
    {Outcome::ownOpening, "ownOpening"},
};
constexpr EnumName<PressedLook> kLooks[] = {
    {PressedLook::glow, "glow"},
    {PressedLook::progressMarks, "progressMarks"},
    {PressedLook::ownAnimation, "ownAnimation"},
    {PressedLook::frame2WithM1, "frame2WithM1"},
    {PressedLook::frame2, "frame2"},
    {PressedLook::stepForward, "stepForward"},
};
constexpr EnumName<WrongPress> kWrongPresses[] = {
    {WrongPress::cannotOccur, "cannotOccur"},   {WrongPress::clearGlow, "clearGlow"},
    {WrongPress::keysToFrame1, "keysToFrame1"}, {WrongPress::keysAndM1ToFrame1, "keysAndM1ToFrame1"},
    {WrongPress::passBack, "passBack"},
};
constexpr EnumName<Success> kSuccesses[] = {
    {Success::solvedFrame, "solvedFrame"},
    {Success::playToFrame36, "playToFrame36"},
    {Success::openParent, "openParent"},
    {Success::lightsOnly, "lightsOnly"},
};

// Also caps a keypad's key count and the key numbers in its sequence.
constexpr int kMaxDials = 100;    // b1..b100; no lock comes near it
constexpr int kMaxFrame = 100000;  // a target beyond the dial's own frames is a fault of the art check

// A target of 1 means the dial must be left alone: a tapped dial never
// comes back to frame 1.
DialLockRow readDialLockRow(RowReader& r) {
    DialLockRow row;
    row.className = r.className();
    row.frame_arr = r.integers("targets", 1, kMaxFrame, kMaxDials);
    // Without a dial there is nothing to tap, so onclk1 would never run and the lock could not
    // open. The ok() test keeps this fault off a row that already has one.
    if (r.ok() && row.frame_arr.empty()) r.fault("targets is empty: a lock needs a dial");
    row.gate = r.choice("gate", kGateNames);
    row.outcome = r.choice("outcome", kOutcomes);
    // The row comes back even after a fault, so a caller must look at r.ok() before relying on it.
    return row;
}

// The frames of the symbol placed as `name` in `s` on any frame, or 0.
int childFrames(const Library& lib, const Symbol& s, const std::string& name) {
    // The first placement whose symbol the library knows decides; a later one under the same name
    // is not looked at.
    for (const Layer& layer : s.layers)
        for (const Keyframe& k : layer.keyframes)
            for (const Element& e : k.elements)
                if (e.kind == Element::Kind::Instance && e.name == name)
                    if (const Symbol* child = lib.find(e.symbol)) return child->frameCount;
    return 0;
}

}  // namespace

std::vector<std::shared_ptr<const DialLockRow>> readDialLockRows(const GameTables& tables, TableProblems& problems) {
    std::vector<std::shared_ptr<const DialLockRow>> rows;
    forEachRow(tables, "locks", "dialLocks", problems, [&](RowReader& rr) {
        auto row = std::make_shared<const DialLockRow>(readDialLockRow(rr));
        if (rr.ok()) rows.push_back(std::move(row));
    });
    return rows;
}

void checkLockTables(const GameTables& tables, const Library& library, TableProblems& problems) {
    std::map<std::string, const Symbol*> bound;
    // Maps a class name to its symbol. emplace keeps the first symbol if two carry the same class,
    // and the pointers refer into the library, which outlives this call.
    for (const auto& [name, s] : library.symbols())
        if (!s.className.empty()) bound.emplace(s.className, &s);
    TableProblems read;  // faults of reading were reported when the game read the rows
    forEachRow(tables, "locks", "dialLocks", read, [&](RowReader& rr) {
        const DialLockRow row = readDialLockRow(rr);
        auto it = bound.find(row.className);
        if (!rr.ok() || it == bound.end()) return;
        // Dials are numbered from 1 and targets stored from 0, so b1 goes with frame_arr[0]. A
        // target of 7 on a dial of 5 frames is reported, because nextFrame rests on 5 and the dial
        // can never match; a target of 5 passes. A dial that childFrames cannot find gives 0 and
        // is passed over here.
        for (size_t k = 1; k <= row.frame_arr.size(); ++k) {
            const std::string dial = "b" + std::to_string(k);
            const int frames = childFrames(library, *it->second, dial);
            if (frames > 0 && row.frame_arr[k - 1] > frames)
                problems.push_back(rr.where() + ": target " + std::to_string(row.frame_arr[k - 1]) +
                                   " is beyond dial " + dial + "'s " + std::to_string(frames) + " frames");
        }
    });
}

void registerLockClasses(ClassRegistry& r, const GameTables& tables, TableProblems& problems) {
    forEachRow(tables, "locks", "dialLocks", problems, [&](RowReader& rr) {
        // The factory holds a share of the row, so it outlives this loop and serves all locks of
        // the class.
        auto row = std::make_shared<const DialLockRow>(readDialLockRow(rr));
        addRowClass(r, rr, dialLockContract(*row), [row] { return std::make_unique<DialLock>(row); });
    });
    forEachRow(tables, "locks", "countingDial", problems, [&](RowReader& rr) {
        CountingDialRow row;
        row.className = rr.className();
        row.dial = rr.text("dial");
        row.target = rr.integer("target", 1, kMaxFrame);
        row.gate = rr.choice("gate", kGateNames);
        auto shared = std::make_shared<const CountingDialRow>(std::move(row));
        // Asks for the one dial and for 16 frames, the frame where the opening stops.
        ClassContract c{{clip(shared->dial)}, CountingDial::kOpeningEnd, {}};
        if (shared->gate != Gate::none) c.gate = gateName(shared->gate);
        addRowClass(r, rr, std::move(c), [shared] { return std::make_unique<CountingDial>(shared); });
    });
    // No gate is read, since PadLock never tests one, and no frame count is asked for because both
    // kinds stay on frame 1.
    forEachRow(tables, "locks", "padLocks", problems, [&](RowReader& rr) {
        const bool cluePads = rr.flag("cluePads");
        ClassContract c;
        placed::addNumbered(c, "b", PadLock::kPads);
        if (cluePads) c.sets = {placed::kSeenC1};
        addRowClass(r, rr, std::move(c), [cluePads] { return std::make_unique<PadLock>(cluePads); });
    });
    forEachRow(tables, "locks", "keypads", problems, [&](RowReader& rr) {
        KeypadRow row;
        row.className = rr.className();
        row.keys = rr.integer("keys", 1, kMaxDials);
        row.ans_arr = rr.integers("sequence", 1, kMaxDials);
        // Needs row.keys, so the key count is read first. With 4 keys, the sequence 1, 5, 2 faults
        // at 5: no b5 is armed, so that press could never come. The ok() test stops after one
        // fault per row.
        for (int key : row.ans_arr)
            if (rr.ok() && key > row.keys)
                rr.fault("sequence presses key " + std::to_string(key) + ", beyond its " + std::to_string(row.keys) +
                         " keys");
        // With a length of 0, clickFun7 would find 0 matches >= 0 and take the first press on any
        // key as the solution.
        if (rr.ok() && row.ans_arr.empty()) rr.fault("sequence is empty");
        row.gate = rr.choice("gate", kGateNames);
        row.look = rr.choice("look", kLooks);
        row.wrong = rr.choice("wrong", kWrongPresses);
        row.success = rr.choice("success", kSuccesses);
        row.flag = rr.flag("flag");
        auto shared = std::make_shared<const KeypadRow>(std::move(row));
        addRowClass(r, rr, keypadContract(*shared), [shared] { return std::make_unique<Keypad>(shared); });
    });
}

}  // namespace lk
