#include "ads/overlays.h"

#include "core/game_root.h"
#include "runtime/stage.h"

namespace lk {

void PauseOverlay::attach(Clip& self) {
    self_ = &self;
    self.setFrameAction(1, [this] { self_->stop(); });
    self.setFrameAction(2, [this] {
        self_->stop();
        if (Clip* back = self_->child("back_btn")) back->on(EventType::Click, [this](Event&) { clk_fun(); }, "clk_fun");
    });
}

void PauseOverlay::clk_fun() {
    if (GameRoot* root = GameRoot::of(self_->stage())) root->preloadInterstitialAd();
    self_->gotoAndStop(1);
}

void WaitPrompt::attach(Clip& self) {
    Clip* me = &self;
    self.setFrameAction(1, [me] { me->stop(); });
    self.setFrameAction(42, [me] {
        if (GameRoot* root = GameRoot::of(me->stage())) root->showPendingInterstitial();
    });
    self.setFrameAction(49, [me] {
        if (GameRoot* root = GameRoot::of(me->stage()))
            if (Clip* pause = root->overlay("pauseMclip")) pause->gotoAndStop(2);
    });
    self.setFrameAction(50, [me] { me->gotoAndStop(1); });
}

// A device without sound shows the toggle off and keeps it off, so a player
// does not wonder why nothing plays. The toggle shows on at once (every start
// is sound on); a device that opens its audio after the first frame and finds
// none tells the toggle then, and it turns off as if there had been none.
void SoundToggle::attach(Clip& self) {
    self_ = &self;
    // The clip, not this behaviour, is what the device may outlive.
    self.stage().services().setNoSoundListener([clip = self.weak()] {
        if (const auto toggle = clip.lock(); toggle && toggle->frame() == 1) toggle->gotoAndStop(2);
    });
    self.setFrameAction(1, [this] {
        self_->stop();
        if (!self_->stage().services().soundAvailable()) {
            self_->gotoAndStop(2);
            return;
        }
        if (Clip* m1 = self_->child("m1")) m1->on(EventType::Press, [this](Event&) { on_snd(); }, "on_snd");
    });
    self.setFrameAction(2, [this] {
        if (Clip* m2 = self_->child("m2")) m2->on(EventType::Press, [this](Event&) { on_snd1(); }, "on_snd1");
    });
}

void SoundToggle::on_snd() { self_->gotoAndStop(2); }
void SoundToggle::on_snd1() {
    if (self_->stage().services().soundAvailable()) self_->gotoAndStop(1);
}

}  // namespace lk
