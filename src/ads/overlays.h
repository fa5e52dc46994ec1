// The three overlays that sit on the root beside the game clip and outlive
// every screen: the pause panel (pauseMclip), the wait prompt before an
// interstitial (waitMc) and the sound toggle (sound_mc).
#pragma once

#include "runtime/clip.h"

namespace lk {

// pauseMclip (Symbol1copy61_2376): frame 1 running, frame 2 paused with `back_btn`.
class PauseOverlay : public Behaviour {
public:
    void attach(Clip& self) override;
    void clk_fun();

private:
    Clip* self_ = nullptr;
};

// waitMc (Symbol226copy_2372): idle at frame 1; plays 2..50 to show the prompt.
class WaitPrompt : public Behaviour {
public:
    void attach(Clip& self) override;
};

// sound_mc (Symbol48copy_2369): frame 1 sound on (`m1`), frame 2 off (`m2`).
class SoundToggle : public Behaviour {
public:
    void attach(Clip& self) override;
    void on_snd();
    void on_snd1();

private:
    Clip* self_ = nullptr;
};

}  // namespace lk
