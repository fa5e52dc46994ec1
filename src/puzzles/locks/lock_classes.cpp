// Registers the combination locks and sequence keypads, each row of their
// tables with what it expects of its symbol: its dials or keys by name, the
// largest frame its outcome goes to, the labels it uses and the flags it
// raises; and the gate of each lock class, for the room checks.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "puzzles/conventions.h"
#include "puzzles/locks/dial_lock.h"
#include "puzzles/locks/keypad.h"
#include "puzzles/puzzle_classes.h"

namespace lk {

namespace {

ChildRequirement clip(std::string name) { return {std::move(name), ChildRequirement::Kind::Clip, {}}; }

ClassContract dialLockContract(const DialLockRow& row) {
    ClassContract c;
    placed::addNumbered(c, "b", static_cast<int>(row.frame_arr.size()));
    switch (row.outcome) {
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
    placed::addNumbered(c, "b", row.keys);
    if (row.flag || row.wrong == WrongPress::passBack) c.minFrames = 2;
    if (row.success == Success::playToFrame36) c.minFrames = 36;
    if (row.look == PressedLook::ownAnimation) c.children.insert(c.children.end(), {clip("light_mc"), clip("load_mc")});
    if (row.look == PressedLook::frame2WithM1) c.children.push_back(clip("m1"));
    if (row.flag) c.sets = {placed::kCodeC1};
    if (row.gate != Gate::none) c.gate = gateName(row.gate);
    return c;
}

}  // namespace

void registerLockClasses(ClassRegistry& r) {
    for (const DialLockRow& row : dialLockTable())
        r.add(row.className, dialLockContract(row), [&row] { return std::make_unique<DialLock>(row); });
    ClassContract counting{{clip("m1")}, 16, {}};
    counting.gate = gateName(CountingDial::kGate);
    r.add(CountingDial::kClass, std::move(counting), [] { return std::make_unique<CountingDial>(); });
    for (const PadLockRow& row : padLockTable()) {
        ClassContract c;
        placed::addNumbered(c, "b", PadLock::kPads);
        if (row.cluePads) c.sets = {placed::kSeenC1};
        r.add(row.className, std::move(c), [&row] { return std::make_unique<PadLock>(row.cluePads); });
    }
    for (const KeypadRow& row : keypadTable())
        r.add(row.className, keypadContract(row), [&row] { return std::make_unique<Keypad>(row); });
}

}  // namespace lk
