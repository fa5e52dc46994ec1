// The click-to-reveal clips, read from their rows, and the one behaviour that
// plays them. In the rows, a tap that "starts" a clip plays it from frame 2 and one that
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

}  // namespace

namespace {

constexpr EnumName<TapOn> kTapOn[] = {{TapOn::Self, "Self"}, {TapOn::M1, "M1"}, {TapOn::EachB, "EachB"}};
constexpr EnumName<TapDoes> kTapDoes[] = {
    {TapDoes::Switch, "Switch"},
    {TapDoes::Start, "Start"},
    {TapDoes::StartWhenResting, "StartWhenResting"},
    {TapDoes::StepSelf, "StepSelf"},
    {TapDoes::PlayFrom3, "PlayFrom3"},
    {TapDoes::SeenThenStart, "SeenThenStart"},
    {TapDoes::ForgetThenStart, "ForgetThenStart"},
    {TapDoes::ToggleB1, "ToggleB1"},
    {TapDoes::StepM1OrSwitch, "StepM1OrSwitch"},
    {TapDoes::StepM2, "StepM2"},
    {TapDoes::PlayTapped, "PlayTapped"},
};

}  // namespace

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

void registerTapClipClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems) {
    forEachRow(tables, "scenes", "tapClips", problems, [&](RowReader& r) {
        TapRow row;
        row.className = r.className();
        row.on = r.choice("on", kTapOn);
        row.does = r.choice("does", kTapDoes);
        row.script.stops = r.integers("stops", 1, kMaxTableFrame, 64);
        row.script.stages = readStages(r);
        row.script.effects = readFrameEffects(r);
        row.listenAt = r.integer("listenAt", 1, kMaxTableFrame);
        auto shared = std::make_shared<const TapRow>(std::move(row));
        addRowClass(registry, r, contractOf(*shared), [shared] { return std::make_unique<TapClip>(shared); });
    });
}

}  // namespace lk
