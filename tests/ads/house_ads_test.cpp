// The desktop's house ads, in a launch of the whole game: the banner strip at
// the bottom centre that taps fall through, the interstitial the wait prompt
// shows with its close button appearing after 3 s, and the rewarded "video"
// whose events come at their moments. Played through taps on the panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ad_extension.h"
#include "ads/house_ads.h"
#include "core/data.h"
#include "core/game_root.h"
#include "launch.h"

namespace lk {
namespace {

using testing::Launch;

// What the extension told its subscribers about full-screen ads, in order.
struct EventLog {
    std::vector<AdEvent> events;
    double rewardAmount = 0;
    explicit EventLog(AdExtension& ads) {
        for (int e = 0; e < kAdEventCount; ++e)
            if (e != int(AdEvent::ReceiveAd) && e != int(AdEvent::FailedReceiveAd))
                ads.subscribe(static_cast<AdEvent>(e), "test", [this](const AdEventInfo& info) {
                    events.push_back(info.kind);
                    if (info.kind == AdEvent::RewardedVideoRewarded) rewardAmount = info.rewardAmount;
                });
    }
};

// The ad extension the launch handed the game.
AdExtension& ads(Launch& g) { return GameRoot::of(g.stage())->ads(); }

std::string boundsOf(Clip* c) {
    const Rect r = c->stageBounds();
    return std::to_string(int(r.x)) + " " + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) + " " +
           std::to_string(int(r.h));
}

TEST(HouseAds, BannerLoadsThenStaysAtTheBottomCentreAndLetsTapsThrough) {
    Launch g(LaunchSettings::Ads::House);
    // Both initialisations have run; the banner asked for at the first frame is still loading.
    EXPECT_EQ(g.find("house_banner"), nullptr);
    g.wait(HouseAds::kLoadMs + 50);
    Clip* banner = g.find("house_banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->visible());
    EXPECT_EQ(boundsOf(banner), "80 750 320 50");
    // A tap on the strip reaches whatever lies beneath it.
    Clip* picked = g.stage().pick({240, 775});
    for (Clip* c = picked; c; c = c->parent()) EXPECT_NE(c, banner);
    // Screens come and go under it; it stays.
    g.go("inst");
    g.go("s4");
    EXPECT_EQ(g.find("house_banner"), banner);
}

TEST(HouseAds, InterstitialFromTheWaitPromptClosesOnlyAfterThreeSeconds) {
    Launch g(LaunchSettings::Ads::House);
    EventLog log(ads(g));
    g.go("s1");
    g.wait(HouseAds::kLoadMs + 50);  // the first frame's interstitial load is done
    ASSERT_TRUE(ads(g).isInterstitialReady());
    g.find("waitMc")->gotoAndPlay(2);
    g.wait(41 * 1000.0 / 30);
    Clip* card = g.find("house_interstitial");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(log.events, std::vector<AdEvent>{AdEvent::ScreenPresented});
    EXPECT_FALSE(g.find("house_interstitial.close_btn")->visible());
    // The card covers the game: a press on the restart button reaches the card.
    EXPECT_EQ(g.stage().pick({96, 34}), card);
    g.wait(HouseAds::kCloseAfterMs - 200);
    EXPECT_FALSE(g.find("house_interstitial.close_btn")->visible());
    g.wait(250);
    ASSERT_TRUE(g.tap("house_interstitial.close_btn"));
    EXPECT_EQ(g.find("house_interstitial"), nullptr);
    EXPECT_EQ(log.events, (std::vector<AdEvent>{AdEvent::ScreenPresented, AdEvent::ScreenDismissed}));
    // The prompt went on underneath and paused the game; its button asks for the next one.
    EXPECT_EQ(g.find("pauseMclip")->frame(), 2);
    EXPECT_FALSE(ads(g).isInterstitialReady());
    ASSERT_TRUE(g.tap("pauseMclip.back_btn"));
    g.wait(HouseAds::kLoadMs + 50);
    EXPECT_TRUE(ads(g).isInterstitialReady());
}

// Opens the reward offer from the bulb and taps "Watch video" once the
// room's rewarded video has loaded.
void watchVideo(Launch& g) {
    g.go("s12");
    g.wait(HouseAds::kLoadMs + 50);
    ASSERT_TRUE(ads(g).isRewardedVideoReady());
    ASSERT_TRUE(g.tap("gameMc.#Symbol31copy7_293.video_ad"));
    ASSERT_TRUE(g.tap("gameMc.reward_mc.ad_btn"));
    ASSERT_NE(g.find("house_rewarded"), nullptr);
}

TEST(HouseAds, RewardedVideoRunsTenSecondsThenRewards) {
    Launch g(LaunchSettings::Ads::House);
    EventLog log(ads(g));
    watchVideo(g);
    EXPECT_EQ(log.events, (std::vector<AdEvent>{AdEvent::RewardedVideoOpened, AdEvent::RewardedVideoStarted}));
    EXPECT_TRUE(Data::hint);
    // A load while the video is on screen is refused, and the game drops the refusal.
    EXPECT_THROW(ads(g).loadRewardedVideo("unit", false), AdError);
    g.wait(HouseAds::kVideoMs / 2 + 50);
    EXPECT_NEAR(g.find("house_rewarded.bar")->scaleX(), 0.5, 0.02);
    EXPECT_EQ(g.find("house_rewarded.secs")->text(), "Reward in 5 s");
    EXPECT_EQ(log.events.size(), 2u);
    g.wait(HouseAds::kVideoMs / 2);
    EXPECT_EQ(log.events.back(), AdEvent::RewardedVideoRewarded);
    EXPECT_EQ(log.rewardAmount, 1);
    EXPECT_NEAR(g.find("house_rewarded.bar")->scaleX(), 1.0, 0.001);
    ASSERT_TRUE(g.tap("house_rewarded.close_btn"));
    EXPECT_EQ(g.find("house_rewarded"), nullptr);
    EXPECT_EQ(log.events.back(), AdEvent::RewardedVideoClosed);
    EXPECT_EQ(log.events.size(), 4u);
    // Once it is gone, the next room entry's load goes through again.
    EXPECT_NO_THROW(ads(g).loadRewardedVideo("unit", false));
}

TEST(HouseAds, VideoClosedEarlyKeepsTheHintWithoutAReward) {
    Launch g(LaunchSettings::Ads::House);
    EventLog log(ads(g));
    watchVideo(g);
    g.wait(1000);
    ASSERT_TRUE(g.tap("house_rewarded.close_btn"));
    EXPECT_EQ(log.events, (std::vector<AdEvent>{AdEvent::RewardedVideoOpened, AdEvent::RewardedVideoStarted,
                                                AdEvent::RewardedVideoClosed}));
    g.wait(HouseAds::kVideoMs);
    EXPECT_EQ(log.events.size(), 3u);
    EXPECT_TRUE(Data::hint);
}

// Each subscription key holds one listener, which is why the root's second
// initialisation leaves every handler running once per event.
TEST(AdListeners, OneListenerPerEventAndKey) {
    AdListeners listeners;
    std::vector<std::string> heard;
    listeners.add(AdEvent::RewardedVideoStarted, "root", [&](const AdEventInfo&) { heard.push_back("root"); });
    listeners.add(AdEvent::RewardedVideoStarted, "root", [&](const AdEventInfo&) { heard.push_back("again"); });
    listeners.add(AdEvent::RewardedVideoStarted, "other", [&](const AdEventInfo&) { heard.push_back("other"); });
    listeners.emit(AdEvent::RewardedVideoStarted);
    listeners.emit(AdEvent::RewardedVideoClosed);
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"other", "root"}));
}

}  // namespace
}  // namespace lk
