// The table of click-to-reveal clips and the one behaviour that plays them.
// In the rows, a tap that "starts" a clip plays it from frame 2 and one that
// "switches" it sends it to frame 2 and stops it there.
#include "puzzles/scene/tap_clips.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/data.h"
#include "puzzles/conventions.h"

namespace lk {

namespace {

constexpr const char* kTapKey = "tap";  // one handler per target, so registering again changes nothing
constexpr Effect kSeen1 = Effect::SeenC1;

}  // namespace

const std::vector<TapRow>& tapTable() {
    using On = TapOn;
    using Does = TapDoes;
    static const std::vector<TapRow> rows = {
        {"Symbol100_635", On::Self, Does::Switch, {{1, 2}, {}, {{2, kSeen1}}}},
        // Frame 1 registers without stopping: the clip is a still picture whose b1 turns over.
        {"Symbol118_741", On::M1, Does::ToggleB1, {{}, {}, {}}},
        {"Symbol144_760", On::M1, Does::Start, {{1, 20}, {}, {}}},
        {"Symbol1copy26_1107", On::M1, Does::StepSelf, {{1}, {}, {{6, kSeen1}}}},
        // Switched to frame 2 by the room; each tap then plays it round once and back to frame 2.
        {"Symbol207_1037", On::M1, Does::PlayFrom3, {{1, 2, 222}, {}, {{222, kSeen1}, {222, Effect::BackToFrame2}}}, 2},
        {"Symbol228copy2_1143", On::M1, Does::Start, {{1}, {{2, 19, 20}, {21, 119, 120}}, {{120, kSeen1}}}},
        {"Symbol248_1221", On::M1, Does::Start, {{1, 11}, {}, {}}},
        {"Symbol258_1314", On::M1, Does::Start, {{1, 8}, {}, {}}},
        // Plays to its last frame and wraps round to wait on frame 1 again.
        {"Symbol260_1244", On::M1, Does::SeenThenStart, {{1}, {}, {}}},
        {"Symbol260copy13_2013", On::M1, Does::ForgetThenStart, {{1, 10}, {}, {}}},
        {"Symbol267_1329", On::M1, Does::StepM1OrSwitch, {{1}, {}, {}}},
        {"Symbol269_1335", On::M1, Does::StepM2, {{1, 2}, {}, {}}, 2},
        {"Symbol299copy3_1696", On::EachB, Does::PlayTapped, {{1}, {}, {}}},
        {"Symbol311_1611", On::M1, Does::Start, {{1, 15}, {}, {}}},
        {"Symbol33copy2_1183", On::M1, Does::Start, {{1, 8}, {}, {{8, kSeen1}}}},
        {"Symbol59copy_2065",
         On::M1,
         Does::Start,
         {{1}, {{2, 249, 250}}, {{250, kSeen1}, {250, Effect::SwitchParent}}}},
        {"Symbol86_575", On::M1, Does::Start, {{1, 29, 52}, {}, {{52, kSeen1}}}},
        {"Symbol8copy2_554", On::M1, Does::Switch, {{1, 2}, {}, {{2, kSeen1}}}},
        // Its second stage (from 24) is played on by the room; a tap only starts it from rest.
        {"Symbol93copy_2194", On::M1, Does::StartWhenResting, {{1, 23}, {{24, 111, 112}}, {}}},
    };
    return rows;
}

namespace {

// The targets a row's handler goes on.
std::vector<Clip*> targetsOf(Clip& self, TapOn on) {
    switch (on) {
    case TapOn::Self: return {&self};
    case TapOn::M1: return {self.child("m1")};
    case TapOn::EachB: {
        std::vector<Clip*> out;
        for (int i = 1; i <= 4; ++i) out.push_back(self.child("b" + std::to_string(i)));
        return out;
    }
    }
    return {};
}

ClassContract contractOf(const TapRow& row) {
    ClassContract c = scriptContract(row.script);
    auto need = [&c](const char* name) { c.children.push_back({name, ChildRequirement::Kind::Clip, {}}); };
    if (row.on == TapOn::M1) need("m1");
    if (row.on == TapOn::EachB)
        for (const char* b : {"b1", "b2", "b3", "b4"}) need(b);
    if (row.does == TapDoes::ToggleB1) need("b1");
    if (row.does == TapDoes::StepM2) need("m2");
    // The frames a tap sends the clip to.
    int reaches = 1;
    switch (row.does) {
    case TapDoes::PlayFrom3: reaches = 3; break;
    case TapDoes::StepSelf: reaches = 2; break;
    case TapDoes::ToggleB1:
    case TapDoes::StepM2:
    case TapDoes::PlayTapped: reaches = 1; break;
    default: reaches = 2; break;
    }
    c.minFrames = std::max({c.minFrames, reaches, row.listenAt});
    // The taps that record the clue themselves, besides the script's frames.
    const bool tapSeen =
        row.does == TapDoes::SeenThenStart || row.does == TapDoes::ToggleB1 || row.does == TapDoes::PlayTapped;
    if (tapSeen && std::find(c.sets.begin(), c.sets.end(), placed::kSeenC1) == c.sets.end())
        c.sets.push_back(placed::kSeenC1);
    return c;
}

}  // namespace

void TapClip::attach(Clip& self) {
    FrameScript script = row_->script;
    script.effects.insert(script.effects.begin(), {row_->listenAt, Effect::Listen});
    installScript(self, script, [this, &self] { listen(self); });
}

// Registers the handler on every target of the row. The handler holds the
// clip weakly: a tap can only come while the clip is on screen, but the
// targets are its children and keep their listeners when moved elsewhere.
void TapClip::listen(Clip& self) {
    for (Clip* target : targetsOf(self, row_->on)) {
        if (!target) continue;
        target->on(
            EventType::Click,
            [this, w = self.weak(), tw = target->weak()](Event&) {
                auto me = w.lock();
                auto tapped = tw.lock();
                if (me && tapped && me->behaviour() == this) onTap(*me, *tapped);
            },
            kTapKey);
    }
}

void TapClip::onTap(Clip& self, Clip& tapped) {
    switch (row_->does) {
    case TapDoes::Switch: self.gotoAndStop(2); break;
    case TapDoes::Start: self.gotoAndPlay(2); break;
    case TapDoes::StartWhenResting:
        if (self.frame() == 1) self.gotoAndPlay(2);
        break;
    case TapDoes::StepSelf: self.nextFrame(); break;
    case TapDoes::PlayFrom3: self.gotoAndPlay(3); break;
    case TapDoes::SeenThenStart:
        Data::seen_c[1] = true;
        self.gotoAndPlay(2);
        break;
    case TapDoes::ForgetThenStart:
        tapped.off(EventType::Click, kTapKey);
        self.gotoAndPlay(2);
        break;
    case TapDoes::ToggleB1:
        if (Clip* b1 = self.child("b1")) {
            if (b1->frame() == 1) {
                b1->gotoAndStop(2);
                Data::seen_c[1] = true;
            } else {
                b1->gotoAndStop(1);
            }
        }
        break;
    case TapDoes::StepM1OrSwitch:
        if (Clip* m1 = self.child("m1")) {
            if (m1->frame() >= 6) self.gotoAndStop(2);
            else m1->nextFrame();
        }
        break;
    case TapDoes::StepM2:
        if (Clip* m2 = self.child("m2")) m2->nextFrame();
        break;
    case TapDoes::PlayTapped:
        tapped.play();
        Data::seen_c[1] = true;
        break;
    }
}

void registerTapClipClasses(ClassRegistry& registry) {
    for (const auto& row : tapTable()) {
        auto shared = std::make_shared<const TapRow>(row);
        registry.add(row.className, contractOf(row), [shared] { return std::make_unique<TapClip>(shared); });
    }
}

}  // namespace lk
