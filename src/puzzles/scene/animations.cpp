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
    int n = 1;
    for (int f : stops) n = std::max(n, f);
    for (const auto& s : stages) n = std::max({n, s.from, s.unlock, s.stop});
    for (const auto& e : effects) n = std::max(n, e.frame);
    return n;
}

namespace {

struct FrameStep {
    bool stop = false, lock = false, unlock = false;
    std::vector<Effect> effects;
};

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
        if (listen) listen();
        break;
    }
}

}  // namespace

void installScript(Clip& self, const FrameScript& script, std::function<void()> listen) {
    std::map<int, FrameStep> steps;
    for (int f : script.stops) steps[f].stop = true;
    for (const auto& s : script.stages) {
        assert(s.from < s.unlock && s.unlock == s.stop - 1 && "a stage gives input back on the frame before its stop");
        steps[s.from].lock = true;
        steps[s.unlock].unlock = true;
        steps[s.stop].stop = true;
    }
    for (const auto& e : script.effects) steps[e.frame].effects.push_back(e.effect);

    // A frame action belongs to its clip and never runs after it, so the
    // plain pointer is safe here; the jumps it asks for are applied by the
    // runtime once the action returns.
    Clip* me = &self;
    for (auto& [frame, step] : steps) {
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
    auto raise = [&c](const char* flag) {
        if (std::find(c.sets.begin(), c.sets.end(), flag) == c.sets.end()) c.sets.push_back(flag);
    };
    for (const auto& e : script.effects) {
        if (e.effect == Effect::SeenC1) raise(placed::kSeenC1);
        if (e.effect == Effect::SeenC2) raise(placed::kSeenC2);
    }
    return c;
}

void addScriptedClass(ClassRegistry& registry, const char* className, FrameScript script) {
    auto shared = std::make_shared<const FrameScript>(std::move(script));
    registry.add(className, scriptContract(*shared), [shared] { return std::make_unique<ScriptedClip>(shared); });
}

// ---- Staged animations ------------------------------------------------------

namespace {

constexpr Effect kNone = Effect::None;
constexpr Effect kSeen1 = Effect::SeenC1;
constexpr Effect kSeen2 = Effect::SeenC2;

}  // namespace

const std::vector<AnimationRow>& animationTable() {
    static const std::vector<AnimationRow> rows = {
        {"Symbol101copy_2170", {{2, 87, 88}}, kSeen1},
        {"Symbol107copy2_2180", {{2, 66, 67}}, kSeen1},
        {"Symbol109copy_2204", {{2, 89, 90}}, kSeen1},
        {"Symbol11copy8_1109", {{2, 34, 35}, {36, 107, 108}}, kNone},
        {"Symbol121_2273", {{2, 23, 24}, {25, 46, 47}, {48, 68, 69}}, kSeen1},
        // Waits on frame 2 as well: the room switches it there, then plays it from frame 3.
        {"Symbol169_921", {{3, 94, 95}}, kSeen1, {1, 2}},
        {"Symbol186_954", {{2, 48, 49}}, kSeen1},
        {"Symbol199copy13_1923", {{2, 14, 15}}, kNone},
        {"Symbol199copy22_2084", {{2, 14, 15}}, kNone},
        {"Symbol214_1066", {{2, 119, 120}}, kNone},
        {"Symbol215_2079", {{2, 129, 130}}, kSeen1},
        {"Symbol225_1130", {{2, 119, 120}}, kSeen1},
        {"Symbol239_1163", {{2, 109, 110}}, kNone},
        {"Symbol25copy_1934", {{2, 80, 81}}, kSeen1},
        {"Symbol260copy10_2269", {{2, 14, 15}}, kNone},
        {"Symbol260copy11_2284", {{2, 14, 15}}, kNone},
        {"Symbol260copy6_2175", {{2, 14, 15}}, kNone},
        {"Symbol260copy7_2182", {{2, 14, 15}}, kNone},
        {"Symbol293_1379", {{2, 48, 49}}, kNone},
        {"Symbol299copy2_1657", {{2, 21, 22}}, kNone},
        {"Symbol299copy4_1710", {{2, 81, 82}}, kNone},
        {"Symbol299copy7_1926", {{2, 18, 19}}, kNone},
        {"Symbol2copy74_2160", {{2, 18, 19}}, kNone},
        {"Symbol306_1609", {{2, 149, 150}}, kNone},
        {"Symbol306copy3_1605", {{2, 93, 94}}, Effect::SwitchParent},
        {"Symbol320_1649", {{2, 164, 165}}, kSeen1},
        {"Symbol324_1747", {{2, 179, 180}}, kSeen2},
        {"Symbol329_1797", {{2, 24, 25}, {26, 139, 140}}, kNone},
        // Gives input back a second time at its stop; harmless, as the lock is one switch.
        {"Symbol333_1801", {{2, 63, 64}}, Effect::Unlock},
        {"Symbol44copy_1982", {{2, 89, 90}}, kSeen2},
        {"Symbol478_1358", {{2, 110, 111}}, kSeen1},
        {"Symbol49copy4_1998", {{2, 89, 90}}, kNone},
        {"Symbol52copy5_594", {{2, 9, 10}}, kNone},
        {"Symbol59copy_2074", {{2, 94, 95}}, kSeen2},
        {"Symbol65copy_2004", {{2, 110, 111}}, Effect::SwitchParent},
        {"Symbol71copy_2110", {{2, 124, 125}}, kSeen1},
        {"Symbol84copy2_2156", {{2, 182, 183}}, kSeen1},
        {"Symbol88copy_2133", {{2, 14, 15}}, kNone},
    };
    return rows;
}

namespace {

FrameScript scriptOf(const AnimationRow& row) {
    FrameScript s;
    s.stops = row.waits;
    s.stages = row.stages;
    if (row.atEnd != Effect::None) s.effects.push_back({row.stages.back().stop, row.atEnd});
    return s;
}

// ---- Nested animations ------------------------------------------------------

}  // namespace

const std::vector<NestedRow>& nestedTable() {
    static const std::vector<NestedRow> rows = {
        {"Symbol5copy71_1506", 73},
        {"Symbol5copy72_1507", 60},
        {"Symbol5copy73_1508", 82},
        // Its end starts the clip three levels up, the scene it was shown for.
        {"Symbol5copy74_1509", 50, Effect::StartAncestor3},
    };
    return rows;
}

namespace {

FrameScript scriptOf(const NestedRow& row) {
    FrameScript s;
    s.stops = {row.last};
    s.effects.push_back({row.last, Effect::Unlock});
    if (row.besides != Effect::None) s.effects.push_back({row.last, row.besides});
    return s;
}

}  // namespace

// ---- Registration -------------------------------------------------------------

void registerAnimationClasses(ClassRegistry& registry) {
    for (const auto& row : animationTable()) addScriptedClass(registry, row.className, scriptOf(row));
    for (const auto& row : nestedTable()) addScriptedClass(registry, row.className, scriptOf(row));
}

}  // namespace lk
