// The walkthrough hint of a room: the hint button (Symbol31copy7_293, its
// button `video_ad`) in the top bar of every level frame, and the reward
// offer `reward_mc` (Symbol364_268) of the game clip, which invites the player
// to watch a rewarded video. The hint stays locked until a rewarded video
// starts (GameRoot::onRewardedVideoStarted sets Data.hint); then the button
// opens the walkthrough link of the room's band of ten, from the settings.
#pragma once

#include <string>

#include "runtime/clip.h"

namespace lk {

struct GameEnvironment;

class HintButton : public Behaviour {
public:
    void attach(Clip& self) override;
    void video_fun();

    // The launch's walkthrough link for a level number: band (n - 1) / 10
    // for 1..70, nothing ("") for any other number.
    static const std::string& walkthroughFor(const GameEnvironment& env, int level);

private:
    Clip* self_ = nullptr;
};

// Frame 1 closed; frame 2 open with `ad_btn` (watch) and `back_btn` (close).
class RewardOffer : public Behaviour {
public:
    void attach(Clip& self) override;
    void on_ad_show();
    void on_back();

private:
    Clip* self_ = nullptr;
};

}  // namespace lk
