#include "ads/hints.h"

#include "core/data.h"
#include "core/game_root.h"
#include "game/game_mc.h"
#include "runtime/stage.h"

namespace lk {

void HintButton::attach(Clip& self) {
    self_ = &self;
    self.setFrameAction(1, [this] {
        if (Clip* button = self_->child("video_ad"))
            button->on(EventType::Click, [this](Event&) { video_fun(); }, "video_fun");
    });
}

const std::string& HintButton::walkthroughFor(const GameEnvironment& env, int level) {
    static const std::string kNone;
    if (level < 1 || level > 70) return kNone;
    return env.walkthroughLinks[(level - 1) / 10];
}

void HintButton::video_fun() {
    GameRoot* root = GameRoot::of(self_->stage());
    if (!root) return;
    if (!Data::hint) {
        if (Clip* game = root->gameMc())
            if (Clip* offer = game->child("reward_mc")) {
                // Over everything in the room, a zoomed board and its backdrop included.
                game->toTop(offer);
                offer->gotoAndStop(2);
            }
        return;
    }
    // The unlocked hint stays unlocked: every click in this room opens the link again.
    const std::string& link = walkthroughFor(root->environment(), GameMc::levelNumber(Data::currentlabel));
    if (!link.empty()) self_->stage().services().openUrl(link);
}

void RewardOffer::attach(Clip& self) {
    self_ = &self;
    self.setFrameAction(1, [this] { self_->stop(); });
    self.setFrameAction(2, [this] {
        self_->stop();
        if (Clip* watch = self_->child("ad_btn"))
            watch->on(EventType::Click, [this](Event&) { on_ad_show(); }, "on_ad_show");
        if (Clip* back = self_->child("back_btn")) back->on(EventType::Click, [this](Event&) { on_back(); }, "on_back");
    });
}

// The offer closes whether or not a video was ready: with none, the root
// asks for another load so a later tap may find one.
void RewardOffer::on_ad_show() {
    if (GameRoot* root = GameRoot::of(self_->stage())) root->myPendingRewardedVideo();
    self_->gotoAndStop(1);
}

void RewardOffer::on_back() { self_->gotoAndStop(1); }

}  // namespace lk
