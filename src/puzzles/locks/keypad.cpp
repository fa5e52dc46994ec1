#include "puzzles/locks/keypad.h"

#include <string>

#include "core/data.h"
#include "game/game_mc.h"
#include "puzzles/conventions.h"
#include "runtime/stage.h"

namespace lk {

namespace {

using L = PressedLook;
using W = WrongPress;
using S = Success;

// The glow of a pressed key of Symbol131_719: outer, CC99FF, fully opaque.
const GlowFilter kGlow1 = makeGlow(0xCC99FF, 1, 3, 10, 10);

bool sameClip(const std::weak_ptr<Clip>& a, const std::weak_ptr<Clip>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

Keypad::~Keypad() {
    // Left on a thrown-away keypad, the lock would cover nothing for the rest
    // of the run and every later animation could be tapped through.
    if (row_.look == L::ownAnimation && sameClip(Data::stageIns, me_)) Data::stageIns = gameClip_;
}

void Keypad::attach(Clip& self) {
    self_ = &self;
    me_ = self.weak();
    Clip* me = &self;
    self.setFrameAction(1, [this] { frame1(); });
    if (row_.wrong == W::passBack) {
        // Its keys are absent here, so they come back at their frame 1 with frame 1's script.
        self.setFrameAction(2, [me] {
            me->stop();
            me->gotoAndStop(1);
        });
    } else if (row_.flag) {
        self.setFrameAction(2, [me] { me->stop(); });
    }
    if (row_.success == S::playToFrame36) self.setFrameAction(36, [me] { me->stop(); });
}

void Keypad::frame1() {
    self_->stop();
    const bool ownLock = row_.look == L::ownAnimation;
    if (ownLock) {
        if (GameMc* game = GameMc::of(self_->stage())) gameClip_ = game->clip().weak();
        else if (!sameClip(Data::stageIns, me_)) gameClip_ = Data::stageIns;
        Data::stageIns = me_;
    }
    ans_arr = row_.ans_arr;
    leng = static_cast<int>(ans_arr.size());
    chk_arr.clear();
    if (ownLock) placed::unlockInput();
    if (row_.flag && Data::code_c[1]) {
        // Solved earlier in this visit. The keypad with lights has no solved
        // frame (its frame 2 only leads back here), so it rests on frame 1
        // with full lights instead of going round for ever.
        if (ownLock) {
            for (const char* name : {"light_mc", "load_mc"})
                if (Clip* c = self_->child(name)) c->gotoAndStop(5);
        } else {
            self_->gotoAndStop(2);
        }
        return;
    }
    for (int k = 1; k <= row_.keys; ++k) {
        if (Clip* b = key(k)) armKey(*b, k);
        else self_->stage().warn("keypad " + self_->className() + ": no key b" + std::to_string(k) + " on frame 1");
    }
}

void Keypad::armKey(Clip& b, int k) {
    b.on(EventType::Press, [this, k](Event&) { clickFun7(k); }, "clickFun7");
    if (row_.look != L::ownAnimation || b.totalFrames() < 2) return;
    // The key's animation gives input back as it ends, as the room's
    // animations do, and rests on frame 1 for the next press.
    Clip* kb = &b;
    kb->setFrameAction(1, [kb] { kb->stop(); });
    kb->setFrameAction(kb->totalFrames(), [kb] {
        placed::unlockInput();
        kb->gotoAndStop(1);
    });
}

Clip* Keypad::key(int k) const { return self_->child("b" + std::to_string(k)); }

int Keypad::count() {
    int matching = 0;
    for (int p = 1; p <= static_cast<int>(chk_arr.size()); ++p) {
        if (p > leng || chk_arr[p - 1] != ans_arr[p - 1]) continue;
        ++matching;
        // The press that finishes a run of key v marks key v - 1's run done.
        if (row_.look == L::progressMarks && p < leng && ans_arr[p] != 1)
            if (Clip* mark = key(ans_arr[p] - 1)) mark->gotoAndStop(2);
    }
    return matching;
}

void Keypad::clickFun7(int k) {
    if (!gateHolds(self_->stage(), row_.gate)) return;
    Clip* pressed = key(k);
    if (!pressed) return;
    switch (row_.look) {
    case L::glow: pressed->setFilters({kGlow1}); break;
    case L::progressMarks: break;
    case L::ownAnimation: pressed->play(); break;
    case L::frame2WithM1:
        pressed->gotoAndStop(2);
        if (Clip* m1 = self_->child("m1")) m1->gotoAndStop(2);
        break;
    case L::frame2: pressed->gotoAndStop(2); break;
    case L::stepForward: pressed->nextFrame(); break;
    }
    chk_arr.push_back(k);
    const int matching = count();
    if (row_.look == L::ownAnimation) {
        placed::lockInput();
        for (const char* name : {"light_mc", "load_mc"})
            if (Clip* c = self_->child(name)) c->gotoAndStop(matching + 1);
        // A key drawn without an animation has nothing that would give input back.
        if (pressed->totalFrames() < 2) placed::unlockInput();
    }
    if (matching >= leng) {
        succeed();
    } else if (matching < static_cast<int>(chk_arr.size())) {
        chk_arr.clear();
        resetLooks();
    }
}

void Keypad::succeed() {
    if (row_.flag) Data::code_c[1] = true;
    switch (row_.success) {
    case S::solvedFrame: self_->gotoAndStop(2); break;
    case S::playToFrame36: self_->gotoAndPlay(2); break;
    case S::openParent: placed::openParent(*self_); break;
    case S::lightsOnly: break;
    }
}

void Keypad::resetLooks() {
    switch (row_.wrong) {
    case W::cannotOccur: break;
    case W::clearGlow:
        for (int k = 1; k <= row_.keys; ++k)
            if (Clip* b = key(k)) b->setFilters({});
        break;
    case W::keysToFrame1:
    case W::keysAndM1ToFrame1:
        for (int k = 1; k <= row_.keys; ++k)
            if (Clip* b = key(k)) b->gotoAndStop(1);
        if (row_.wrong == W::keysAndM1ToFrame1)
            if (Clip* m1 = self_->child("m1")) m1->gotoAndStop(1);
        break;
    case W::passBack: self_->gotoAndStop(2); break;
    }
}

}  // namespace lk
