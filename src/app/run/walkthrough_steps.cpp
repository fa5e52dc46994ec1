/*
 * Turns a walkthrough script into steps, checks the names its paths use, and reduces the touches
 * of one step to labelled marks for its picture. findSteps goes through the source once, line by
 * line, and a few locals carry its state: the pending comment block, whether a step is open, and
 * whether a command has been met. nameProblems reads the same source on its own and marksFor takes
 * touches instead of text, so the three share no state. Problems are returned as strings, not
 * printed.
 */
#include "app/run/walkthrough_steps.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/run/clip_query.h"

namespace lk {

namespace {

constexpr double kSamePoint = 4;  // stage px: marks closer than this are one mark
constexpr double kHeldStill = 8;  // a press released closer than this to where it began is a tap

std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

}  // namespace

bool isPlayerAction(const std::string& command) {
    static const char* kActions[] = {"tap",     "press",     "release", "move", "tapxy",
                                     "pressxy", "releasexy", "movexy",  "drag", "swipe"};
    for (const char* c : kActions)
        if (command == c) return true;
    return false;
}

WalkthroughSteps findSteps(const std::string& source) {
    WalkthroughSteps out;
    std::istringstream in(source);
    std::string block;    // the comment block being read
    int blockLine = 0;    // its first line, 0 when there is none
    bool inStep = false;  // the lines now belong to the last step
    bool seenCommand = false;
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        // getline leaves the carriage return of a CRLF file, and trimmed() strips only spaces and
        // tabs, so without this a blank line would be taken for a command.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string text = trimmed(raw);
        // Blank lines change no state, so a comment block still belongs to an action that follows
        // after a gap.
        if (text.empty()) continue;
        if (text[0] == '#') {
            const auto hashes = text.find_first_not_of('#');
            const std::string words = hashes == std::string::npos ? "" : trimmed(text.substr(hashes));
            // Until a command is met, comments go to the intro and no block is pending, so a
            // player action that is the script's first command is reported as being in no step.
            if (!seenCommand) {
                if (!words.empty()) out.intro += (out.intro.empty() ? "" : " ") + words;
                continue;
            }
            if (blockLine == 0) blockLine = number;
            inStep = false;  // a comment block ends the step before it
            if (!words.empty()) block += (block.empty() ? "" : " ") + words;
            continue;
        }
        seenCommand = true;
        std::string error;
        const auto split = splitScript(raw, error);
        if (!error.empty() || split.empty()) {
            out.problems.push_back(std::to_string(number) + error.substr(error.find(':')));
            continue;
        }
        const auto& w = split.front().words;
        // In `repeat 5 tap #door` the third word, `tap`, decides whether the line is a player
        // action.
        const std::string& command = w[0].text == "repeat" && w.size() >= 3 ? w[2].text : w[0].text;
        if (isPlayerAction(command)) {
            // A pending block opens a new step; without one the action joins the open step. Past
            // the intro, a comment, `tap`, `wait`, `tap` make one step with two actions, while a
            // comment, `expect`, `tap` open none and the tap is reported.
            if (blockLine != 0) {
                out.steps.push_back({block, blockLine, {}});
                inStep = true;
            }
            if (inStep) out.steps.back().actions.push_back(number);
            else
                out.problems.push_back(
                    std::to_string(number) + ": '" + text +
                    "' is a player action in no step: say what the player does in a comment right above it");
        } else if (blockLine != 0) {
            inStep = false;  // a comment on a check or a set-up line, not a step
        }
        // The first command that splits without error uses up the block, whatever it is, so no
        // later action can claim it as a caption.
        blockLine = 0;
        block.clear();
    }
    if (out.steps.empty() && out.problems.empty())
        out.problems.push_back(std::to_string(std::max(number, 1)) + ": the walkthrough has no step a player takes");
    return out;
}

std::vector<std::string> nameProblems(const std::string& source, const ClassRegistry& classes) {
    std::vector<std::string> out;
    std::string error;
    for (const ScriptLine& line : splitScript(source, error)) {
        for (size_t w = 1; w < line.words.size(); ++w) {
            const Word& word = line.words[w];
            if (word.quoted) continue;  // text to compare with, not a path
            // A '#' counts only at the start of a word or after a dot, and the name runs to the
            // next dot: `#box.#lid` gives `box` and `lid`, while the '#' in `a#b` is passed over.
            for (size_t at = word.text.find('#'); at != std::string::npos; at = word.text.find('#', at + 1)) {
                if (at > 0 && word.text[at - 1] != '.') continue;
                const size_t end = word.text.find('.', at);
                const std::string name = word.text.substr(at + 1, end == std::string::npos ? end : end - at - 1);
                const std::string where = std::to_string(line.number) + ": ";
                if (classes.findById(name)) continue;
                if (classes.find(name)) {
                    const std::string id = classes.idOf(name);
                    if (id != name)
                        out.push_back(where + "#" + name + " is a class's library name: write its id, #" + id);
                    continue;
                }
                out.push_back(where + noSuchClass(classes, name));
            }
        }
    }
    return out;
}

std::vector<StepMark> marksFor(const std::vector<StepTouch>& touches) {
    struct Mark {
        StepMark mark;
        int repeat;
        std::vector<int> numbers;
    };
    std::vector<Mark> marks;
    const auto add = [&marks](StepMark::Kind kind, Point from, Point to, int repeat) {
        marks.push_back({{kind, from, to, {}}, repeat, {}});
    };
    bool held = false;  // a press not yet released
    Point pressedAt, lastAt;
    int pressRepeat = 1;
    for (const StepTouch& t : touches) {
        const Touch& k = t.touch;
        switch (k.kind) {
        case Touch::Kind::Tap: add(StepMark::Kind::Ring, k.from, k.from, t.repeat); break;
        case Touch::Kind::Drag:
        case Touch::Kind::Swipe: add(StepMark::Kind::Arrow, k.from, k.to, t.repeat); break;
        case Touch::Kind::Press:
            if (held) add(StepMark::Kind::Ring, pressedAt, pressedAt, pressRepeat);
            held = true;
            pressedAt = lastAt = k.from;
            pressRepeat = t.repeat;
            break;
        case Touch::Kind::Move: lastAt = k.from; break;
        case Touch::Kind::Release:
            if (!held) break;  // a release with no press in this step ends the press of the step before
            held = false;
            // Only the two ends count: a press at (10, 10) moved to (90, 10) and released at (13,
            // 14) is 5 px off, so it gives a ring. The repeat shown is that of the press line.
            if (std::hypot(k.from.x - pressedAt.x, k.from.y - pressedAt.y) < kHeldStill)
                add(StepMark::Kind::Ring, pressedAt, pressedAt, pressRepeat);
            else add(StepMark::Kind::Arrow, pressedAt, k.from, pressRepeat);
            break;
        }
    }
    // A press the step leaves held: where it went, if it moved.
    if (held) {
        const bool moved = std::hypot(lastAt.x - pressedAt.x, lastAt.y - pressedAt.y) >= kHeldStill;
        add(moved ? StepMark::Kind::Arrow : StepMark::Kind::Ring, pressedAt, moved ? lastAt : pressedAt, pressRepeat);
    }

    // Number the marks, then let rings at one point share a label.
    const bool numbered = marks.size() > 1;
    std::vector<Mark> merged;
    for (size_t i = 0; i < marks.size(); ++i) {
        Mark m = marks[i];
        // Numbers are given before merging, so taps at A, B and A again become rings labelled "1,
        // 3" and "2".
        m.numbers = {static_cast<int>(i + 1)};
        // Rings with different repeats stay apart, since a label holds one count. Distance is
        // measured from the first ring of a group, so taps on one row at x 0, 3 and 6 give two
        // rings: 3 joins 0, but 6 is too far from 0.
        Mark* same = nullptr;
        if (m.mark.kind == StepMark::Kind::Ring)
            for (Mark& e : merged)
                if (e.mark.kind == StepMark::Kind::Ring && e.repeat == m.repeat &&
                    std::hypot(e.mark.from.x - m.mark.from.x, e.mark.from.y - m.mark.from.y) < kSamePoint)
                    same = &e;
        if (same) same->numbers.push_back(m.numbers[0]);
        else merged.push_back(m);
    }
    std::vector<StepMark> out;
    for (Mark& m : merged) {
        std::string label;
        if (numbered)
            for (size_t i = 0; i < m.numbers.size(); ++i) label += (i ? ", " : "") + std::to_string(m.numbers[i]);
        // Marks "1, 3" repeated 5 times read "1, 3 ×5"; a step's only mark reads just "×5".
        if (m.repeat > 1) label += (label.empty() ? "\u00d7" : " \u00d7") + std::to_string(m.repeat);
        m.mark.label = label;
        out.push_back(m.mark);
    }
    return out;
}

}  // namespace lk
