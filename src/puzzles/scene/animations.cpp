// The frame-script mechanism and the two tables of animations built on it:
// the staged animations that wait on frame 1 and lock input while a stage
// runs, and the nested animations that play as soon as they are shown.
// Sections: frame scripts - staged animations - nested animations - registration
#include "puzzles/scene/animations.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <utility>

#include "core/data.h"
#include "puzzles/conventions.h"

namespace lk {

// ---- Frame scripts ----------------------------------------------------------

int FrameScript::largestFrame() const {
    // Starts at 1, so a script with nothing in it still asks for one frame. Stops {1} with a stage
    // 2-19-20 and an effect on frame 25 give 25. scriptContract passes the result on as the fewest
    // frames the symbol must have.
    int n = 1;
    for (int f : stops) n = std::max(n, f);
    for (const auto& s : stages) n = std::max({n, s.from, s.unlock, s.stop});
    for (const auto& e : effects) n = std::max(n, e.frame);
    return n;
}

namespace {

// Everything a script asks of one frame, gathered so that the frame gets a single action however
// many of the script's lists name it.
struct FrameStep {
    bool stop = false, lock = false, unlock = false;
    std::vector<Effect> effects;
};

// Carries out one effect on the clip whose frame is running. A new Effect needs a case here and a
// name in kEffects before a row can use it.
void runEffect(Clip& self, Effect effect, const std::function<void()>& listen) {
    switch (effect) {
    case Effect::None: break;
    case Effect::SeenC1: Data::seen_c[1] = true; break;
    case Effect::SeenC2: Data::seen_c[2] = true; break;
    case Effect::SwitchParent: placed::switchParent(self); break;
    case Effect::Unlock: placed::unlockInput(); break;
    case Effect::StartAncestor3: placed::openAncestor(self, 3); break;
    case Effect::Rewind: self.gotoAndStop(1); break;
    case Effect::BackToFrame2: self.gotoAndStop(2); break;
    case Effect::TapTransparent:  // only the clip's own drawings: a button drawn inside it stays live
        self.setMouseEnabled(false);
        break;
    case Effect::Listen:
        // ScriptedClip installs its script without a handler, and calling an empty std::function
        // would throw, so Listen does nothing there.
        if (listen) listen();
        break;
    }
}

}  // namespace

// Works in two passes: the script's lists are first merged by frame number, then one action is set
// per frame found. A frame that no list names gets no action from here.
void installScript(Clip& self, const FrameScript& script, std::function<void()> listen) {
    std::map<int, FrameStep> steps;
    for (int f : script.stops) steps[f].stop = true;
    for (const auto& s : script.stages) {
        assert(s.from < s.unlock && s.unlock == s.stop - 1 && "a stage gives input back on the frame before its stop");
        // A stage 2-19-20 passes the assert (2 < 19 and 19 == 20 - 1) and becomes lock on frame 2,
        // unlock on 19 and stop on 20.
        steps[s.from].lock = true;
        steps[s.unlock].unlock = true;
        steps[s.stop].stop = true;
    }
    // Appending keeps the script's order among effects of the same frame. TapClip relies on this:
    // it puts Listen at the front of the list, so the handler is registered before the row's own
    // effects on that frame.
    for (const auto& e : script.effects) steps[e.frame].effects.push_back(e.effect);

    // A frame action belongs to its clip and never runs after it, so the
    // plain pointer is safe here; the jumps it asks for are applied by the
    // runtime once the action returns.
    Clip* me = &self;
    for (auto& [frame, step] : steps) {
        // The action owns its step, moved out of the local map, and its own copy of `listen`,
        // since both must outlast this call.
        self.setFrameAction(frame, [me, step = std::move(step), listen] {
            if (step.stop) me->stop();
            if (step.lock) placed::lockInput();
            if (step.unlock) placed::unlockInput();
            for (Effect e : step.effects) runEffect(*me, e, listen);
        });
    }
}

ClassContract scriptContract(const FrameScript& script) {
    ClassContract c;
    c.minFrames = script.largestFrame();
    // A flag is listed once even when several frames raise it.
    auto raise = [&c](const char* flag) {
        if (std::find(c.sets.begin(), c.sets.end(), flag) == c.sets.end()) c.sets.push_back(flag);
    };
    for (const auto& e : script.effects) {
        if (e.effect == Effect::SeenC1) raise(placed::kSeenC1);
        if (e.effect == Effect::SeenC2) raise(placed::kSeenC2);
    }
    return c;
}

void addScriptedClass(ClassRegistry& registry, RowReader& r, FrameScript script) {
    // All clips of the class share this one constant script, and the factory's copy of the pointer
    // keeps it alive. `script` is moved from here, so the contract has to be taken from *shared.
    auto shared = std::make_shared<const FrameScript>(std::move(script));
    addRowClass(registry, r, scriptContract(*shared), [shared] { return std::make_unique<ScriptedClip>(shared); });
}

// ---- Reading rows -------------------------------------------------------------

namespace {

using Json = nlohmann::json;

// The spellings a row may use. They must match the text in scenes.json exactly, so renaming one
// here breaks the rows that hold it.
constexpr EnumName<Effect> kEffects[] = {
    {Effect::None, "None"},
    {Effect::SeenC1, "SeenC1"},
    {Effect::SeenC2, "SeenC2"},
    {Effect::SwitchParent, "SwitchParent"},
    {Effect::Unlock, "Unlock"},
    {Effect::StartAncestor3, "StartAncestor3"},
    {Effect::Rewind, "Rewind"},
    {Effect::BackToFrame2, "BackToFrame2"},
    {Effect::TapTransparent, "TapTransparent"},
    {Effect::Listen, "Listen"},
};

// The range is checked as long long before narrowing, so a huge number cannot wrap into a valid
// frame. Only JSON integers pass: 2.0 is refused. `out` is left alone on failure.
bool frameNumber(const Json& v, int& out) {
    if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > kMaxTableFrame) return false;
    out = v.get<int>();
    return true;
}

}  // namespace

Effect readEffect(RowReader& r, const std::string& name, std::string_view key) { return r.pick(name, key, kEffects); }

// An empty result can mean no stages or a faulted row, so a caller has to ask r.ok() to tell them
// apart.
std::vector<LockedSpan> readStages(RowReader& r, std::string_view key) {
    std::vector<LockedSpan> out;
    const Json* list = r.list(key, 64);
    if (!list) return out;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& st = (*list)[i];
        const std::string at = std::string(key) + " entry " + std::to_string(i + 1);
        LockedSpan span{};
        auto read = [&](const char* field, int& v) {
            auto it = st.is_object() ? st.find(field) : st.end();
            return st.is_object() && it != st.end() && frameNumber(*it, v);
        };
        const auto name = st.is_object() ? st.find("name") : st.end();
        // The name must be there and be a string, but it is not kept: LockedSpan has only the
        // three frames.
        if (!st.is_object() || name == st.end() || !name->is_string() || !read("from", span.from) ||
            !read("unlock", span.unlock) || !read("stop", span.stop)) {
            r.fault(at + " is not a stage {name, from, unlock, stop} with frame numbers");
            // One bad entry drops the stages already read too, so no caller sees half a list.
            return {};
        }
        // Input comes back on at `unlock`, before the stop, so the stage's last frames take taps.
        if (!(span.from <= span.unlock && span.unlock < span.stop) || (!out.empty() && span.from <= out.back().stop)) {
            r.fault(at + " runs " + std::to_string(span.from) + "-" + std::to_string(span.unlock) + "-" +
                    std::to_string(span.stop) + "; a stage needs from <= unlock < stop, after the stage before");
            return {};
        }
        // Spans are therefore kept in rising order without overlap: after a stage that stops on
        // 20, the next may start on 21 at the earliest. That makes the last span's stop the final
        // one, as scriptOf needs.
        out.push_back(span);
    }
    return out;
}

// The pairs keep the order of the table. Frames may repeat or go backwards, since installScript
// groups them by frame.
std::vector<FrameEffect> readFrameEffects(RowReader& r, std::string_view key) {
    std::vector<FrameEffect> out;
    const Json* list = r.list(key, 64);
    if (!list) return out;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& e = (*list)[i];
        FrameEffect fe{};
        // The size is tested before e[0] and e[1] are touched, so a short array is reported rather
        // than read past its end.
        if (!e.is_array() || e.size() != 2 || !frameNumber(e[0], fe.frame) || !e[1].is_string()) {
            r.fault(std::string(key) + " entry " + std::to_string(i + 1) + " is not a pair [frame, \"Effect\"]");
            return {};
        }
        fe.effect = readEffect(r, e[1].get<std::string>(), key);
        out.push_back(fe);
    }
    return out;
}

// ---- Staged and nested animations -------------------------------------------

namespace {

// With an `atEnd` effect the row must have at least one stage, because back() on an empty vector
// is undefined. registerAnimationClasses leaves bad rows before calling this.
FrameScript scriptOf(const AnimationRow& row) {
    FrameScript s;
    s.stops = row.waits;
    s.stages = row.stages;
    if (row.atEnd != Effect::None) s.effects.push_back({row.stages.back().stop, row.atEnd});
    return s;
}

FrameScript scriptOf(const NestedRow& row) {
    FrameScript s;
    s.stops = {row.last};
    // With last = 30, frame 30 stops the clip, gives input back, then runs `besides` if there is
    // one.
    s.effects.push_back({row.last, Effect::Unlock});
    if (row.besides != Effect::None) s.effects.push_back({row.last, row.besides});
    return s;
}

}  // namespace

// ---- Registration -------------------------------------------------------------

void registerAnimationClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems) {
    forEachRow(tables, "scenes", "animations", problems, [&](RowReader& r) {
        AnimationRow row;
        row.stages = readStages(r);
        // The r.ok() test keeps a row whose stages already failed from also being reported as
        // empty.
        if (r.ok() && row.stages.empty()) r.fault("stages is empty: an animation has at least one");
        const std::string atEnd = r.text("atEnd");
        row.atEnd = readEffect(r, atEnd, "atEnd");
        // Replaces the struct's default of {1}, so the row's own list decides where the clip
        // waits.
        row.waits = r.integers("waits", 1, kMaxTableFrame, 64);
        if (!r.ok()) return;  // a bad row may have no stage to end on
        addScriptedClass(registry, r, scriptOf(row));
    });
    forEachRow(tables, "scenes", "nestedAnimations", problems, [&](RowReader& r) {
        NestedRow row;
        row.last = r.integer("last", 1, kMaxTableFrame);
        const std::string besides = r.text("besides");
        row.besides = readEffect(r, besides, "besides");
        // No early return is needed here: scriptOf is well defined for any `last`, and
        // addScriptedClass leaves out a bad row.
        addScriptedClass(registry, r, scriptOf(row));
    });
}

}  // namespace lk
