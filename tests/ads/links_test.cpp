// Which page each link button opens, in a launch whose player's settings name
// known pages: the bulb's walkthrough for each band of rooms, the six store
// tiles, and what a settings file with bad links leaves in place.
#include <gtest/gtest.h>

#include <string>

#include "core/data.h"
#include "launch.h"

namespace lk {
namespace {

using testing::Launch;

constexpr const char* kPublisher = R"json({
  "walkthrough": {"band1": "https://example.org/w/1", "band2": "https://example.org/w/2",
                  "band3": "https://example.org/w/3", "band4": "https://example.org/w/4",
                  "band5": "https://example.org/w/5", "band6": "https://example.org/w/6",
                  "band7": "https://example.org/w/7"},
  "store": {"game1": "https://store.example/app/1", "game2": "https://store.example/app/2",
            "game3": "https://store.example/app/3", "game4": "https://store.example/app/4",
            "game5": "https://store.example/app/5", "maker": "https://store.example/dev"}
})json";

// Taps the unlocked bulb in `room`; returns the link it opened, "" for none.
std::string bulbIn(Launch& g, const std::string& room) {
    g.go(room);
    g.bridge().setDataField("hint", Value{true});
    const int before = g.device().linkCount();
    EXPECT_TRUE(g.tap("gameMc.#Symbol31copy7_293.video_ad"));
    return g.device().linkCount() == before ? "" : g.device().lastLink();
}

TEST(WalkthroughLinks, EachRoomOpensTheLinkOfItsBand) {
    Launch g(LaunchSettings::Ads::Scripted, kPublisher);
    ASSERT_TRUE(g.warnings.empty()) << g.warnings.front();
    const struct {
        const char* room;
        const char* link;
    } kCases[] = {
        // Band edges: the last room of one band and the first of the next.
        {"s1", "https://example.org/w/1"},
        {"s10", "https://example.org/w/1"},
        {"s11", "https://example.org/w/2"},
        {"s30", "https://example.org/w/3"},
        {"s31", "https://example.org/w/4"},
        {"s55", "https://example.org/w/6"},
        {"s61", "https://example.org/w/7"},
        {"s70", "https://example.org/w/7"},
        // Rooms past 70 have no walkthrough.
        {"s71", ""},
        {"s100", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(bulbIn(g, c.room), c.link);
    }
}

TEST(WalkthroughLinks, ShippedLinksAreTheGamesOwnPages) {
    Launch g(LaunchSettings::Ads::Scripted);
    const std::string link = bulbIn(g, "s64");
    EXPECT_EQ(link.rfind("file:///", 0), 0u) << link;
    EXPECT_TRUE(link.ends_with("/assets/walkthrough/band-7.html")) << link;
}

TEST(StoreLinks, EachTileOpensItsOwnPageAndChangesNoGameState) {
    Launch g(LaunchSettings::Ads::Scripted, kPublisher);
    g.go("moregame");
    const struct {
        const char* tile;
        const char* link;
    } kTiles[] = {
        {"Symbol11copy50_145", "https://store.example/app/1"}, {"Symbol14copy32_174", "https://store.example/app/2"},
        {"Symbol7copy41_129", "https://store.example/app/3"},  {"Symbol8copy32_137", "https://store.example/app/4"},
        {"Symbol9copy49_140", "https://store.example/app/5"},  {"Symbol201copy_128", "https://store.example/dev"},
    };
    int opened = 0;
    for (const auto& t : kTiles) {
        SCOPED_TRACE(t.tile);
        ASSERT_TRUE(g.tap(std::string("gameMc.#") + t.tile)) << "the tile is hidden";
        EXPECT_EQ(g.device().linkCount(), ++opened);
        EXPECT_EQ(g.device().lastLink(), t.link);
    }
    EXPECT_EQ(g.find("gameMc")->label(), "moregame");
    EXPECT_EQ(g.bridge().dataField("game_level"), Value{1.0});
}

// Each bad entry is reported with its key and ignored, keeping the shipped
// value; the good entries of the same file still count.
TEST(Settings, BadLinksAreReportedByKeyAndKeepTheShippedValue) {
    Launch g(LaunchSettings::Ads::Scripted, R"json({
      "walkthrough": {"band3": "javascript:alert(1)", "band4": "https://example.org/w/4"},
      "store": {"game1": "https://store.example/app/1", "game2": "http://store.example/app/2", "game9": "https://x.example"},
      "adUnits": {"banner": 42}
    })json");
    const std::string file = (g.dataDir() / "settings.json").string();
    const char* kReported[] = {"walkthrough.band3", "store.game2", "store.game9", "adUnits.banner"};
    ASSERT_EQ(g.warnings.size(), std::size(kReported));
    for (const char* key : kReported) {
        bool found = false;
        for (const auto& w : g.warnings) found = found || (w.find(file + ": " + key + ": ") == 0);
        EXPECT_TRUE(found) << "no report naming " << key;
    }
    EXPECT_TRUE(bulbIn(g, "s25").ends_with("/assets/walkthrough/band-3.html"));
    EXPECT_EQ(bulbIn(g, "s35"), "https://example.org/w/4");
    g.go("moregame");
    EXPECT_TRUE(g.find("gameMc.#Symbol11copy50_145")->visible());
    EXPECT_FALSE(g.find("gameMc.#Symbol14copy32_174")->visible());
}

}  // namespace
}  // namespace lk
