// Reading the settings files: which links are kept and how (https and file
// URLs only, plain paths made file URLs beside their file), and what a
// damaged or mistaken file does: one report naming the file and the key, and
// every other setting as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ads/game_settings.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

TEST(CheckLink, KeepsHttpsAndFileLinksAndMakesPathsFileLinks) {
    const fs::path base = "/opt/latchkey/assets";
    const struct {
        const char* text;
        const char* url;
    } kCases[] = {
        {"", ""},
        {"https://example.org/page?x=1&y=%20#top", "https://example.org/page?x=1&y=%20#top"},
        {"HTTPS://Example.org/a", "https://Example.org/a"},
        {"https://example.org:8443", "https://example.org:8443"},
        {"file:///srv/pages/band-1.html", "file:///srv/pages/band-1.html"},
        // A path is a page beside the settings file; every unusual byte is escaped.
        {"walkthrough/band-1.html", "file:///opt/latchkey/assets/walkthrough/band-1.html"},
        {"../docs/my page#2.html", "file:///opt/latchkey/docs/my%20page%232.html"},
        {"/srv/pages/x.html", "file:///srv/pages/x.html"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        std::string url = "unchanged";
        EXPECT_EQ(checkLink(c.text, base, url), "");
        EXPECT_EQ(url, c.url);
    }
}

TEST(CheckLink, RefusesOtherSchemesAndLinksThatNeedEscaping) {
    const char* kBad[] = {
        "http://example.org",           // not https
        "javascript:alert(1)",          // not a page at all
        "mailto:someone@example.org",
        "https:example.org",            // no "//"
        "https://",                     // no host
        "https://user@evil.example/",   // a user name hides the real host
        "https://exa mple.org",
        "https://example.org/a b",      // an unescaped space
        "https://example.org/\"x\"",
        "https://example.org/%zz",      // a broken escape
        "https://example.org:99999",
        "file://host/page.html",        // a file link names a local file
        "walkthrough/band-1.html\n",    // control characters
    };
    for (const char* text : kBad) {
        SCOPED_TRACE(text);
        std::string url = "unchanged";
        EXPECT_NE(checkLink(text, "/base", url), "");
        EXPECT_EQ(url, "unchanged");
    }
}

struct SettingsDir {
    fs::path dir;
    std::vector<std::string> warnings;
    SettingsDir() {
        dir = fs::temp_directory_path() / ("latchkey-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~SettingsDir() { fs::remove_all(dir); }
    fs::path write(const std::string& text) {
        const fs::path p = dir / "settings.json";
        std::ofstream(p) << text;
        return p;
    }
    SettingsWarn sink() {
        return [this](const std::string& w) { warnings.push_back(w); };
    }
};

GameSettings shipped() {
    GameSettings s;
    s.bannerUnit = "unit-b";
    s.walkthroughLinks[0] = "https://example.org/w/1";
    s.storeLinks[5] = "https://store.example/dev";
    return s;
}

// A file that cannot be used as a whole changes nothing and is reported once.
TEST(SettingsFile, DamagedFileChangesNothing) {
    const struct {
        const char* what;
        std::string text;
        const char* report;
    } kCases[] = {
        {"broken JSON", "{\"store\": {\"maker\": \"https://a.example\"", "line 1"},
        {"not an object", "[\"https://a.example\"]", "one JSON object"},
        {"a number too big for a double", "{\"store\": {\"game1\": 1e400}}", "number overflow parsing '1e400'"},
        {"nothing but such a number", "9e363", "number overflow parsing '9e363'"},
        {"100,000 nested lists", "{\"store\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nested too deep"},
        {"a file over 16 MB", "{\"x\": \"" + std::string(17u << 20, 'x') + "\"}", "more than the 16 MB"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        SettingsDir d;
        const fs::path file = d.write(c.text);
        GameSettings s = shipped();
        EXPECT_TRUE(applySettingsFile(file, s, d.sink()));
        EXPECT_EQ(s.bannerUnit, "unit-b");
        EXPECT_EQ(s.storeLinks[5], "https://store.example/dev");
        ASSERT_EQ(d.warnings.size(), 1u);
        EXPECT_EQ(d.warnings[0].rfind(file.string() + ": ", 0), 0u) << d.warnings[0];
        EXPECT_NE(d.warnings[0].find(c.report), std::string::npos) << d.warnings[0];
        EXPECT_LT(d.warnings[0].size(), 600u);
    }
}

// A fault shared by many entries is one line with a count, and no line
// quotes more than a short piece of what the file holds.
TEST(SettingsFile, AFloodOfFaultsIsOneLineEach) {
    SettingsDir d;
    std::string text = "{\"store\": {\"maker\": \"https://" + std::string(100000, 'h') + " \"";
    for (int i = 0; i < 200000; ++i) text += ", \"k" + std::to_string(i) + "\": \"\"";
    text += "}, \"" + std::string(5000, 'g') + "\": 1}";
    const fs::path file = d.write(text);
    GameSettings s = shipped();
    applySettingsFile(file, s, d.sink());
    EXPECT_EQ(s.storeLinks[5], "https://store.example/dev");
    ASSERT_EQ(d.warnings.size(), 2u);  // every unknown key and group, then the bad link
    for (const auto& w : d.warnings) EXPECT_LT(w.size(), file.string().size() + 600) << w.substr(0, 300);
    // Keys come in name order; the first few of them are named.
    EXPECT_NE(d.warnings[0].find(": 200001 settings: unknown setting; ignored (ggg"), std::string::npos)
        << d.warnings[0];
    EXPECT_NE(d.warnings[0].find("..., store.k0, store.k1, ...)"), std::string::npos) << d.warnings[0];
    EXPECT_NE(d.warnings[1].find("store.maker: 'https://hhh"), std::string::npos) << d.warnings[1];
}

// Settings override key by key; a bad entry is reported and the rest apply.
TEST(SettingsFile, OverridesKeyByKeyAndReportsEachBadEntry) {
    SettingsDir d;
    const fs::path file = d.write(R"json({
      // comments are allowed
      "adUnits": {"interstitial": "unit-i", "rewarded": "has spaces"},
      "walkthrough": {"band2": "pages/two.html", "band8": "https://example.org/w/8"},
      "store": "https://store.example",
      "stores": {}
    })json");
    GameSettings s = shipped();
    applySettingsFile(file, s, d.sink());
    EXPECT_EQ(s.bannerUnit, "unit-b");
    EXPECT_EQ(s.interstitialUnit, "unit-i");
    EXPECT_EQ(s.rewardedUnit, "");
    EXPECT_EQ(s.walkthroughLinks[0], "https://example.org/w/1");
    EXPECT_EQ(s.walkthroughLinks[1], "file://" + (fs::absolute(d.dir) / "pages/two.html").lexically_normal().string());
    EXPECT_EQ(s.storeLinks[5], "https://store.example/dev");
    const std::vector<std::string> keys = {"adUnits.rewarded", "walkthrough.band8", "store", "stores"};
    ASSERT_EQ(d.warnings.size(), keys.size());
    for (const auto& key : keys) {
        int reports = 0;
        for (const auto& w : d.warnings) reports += w.rfind(file.string() + ": " + key + ": ", 0) == 0;
        EXPECT_EQ(reports, 1) << "reports naming " << key;
    }
}

TEST(SettingsFile, OnlyTheShippedFileMustExist) {
    SettingsDir assets, data;
    std::ofstream(assets.dir / "settings.json") << R"json({"store": {"game3": "https://store.example/app/3"}})json";
    GameSettings s = loadGameSettings(assets.dir, data.dir, assets.sink());
    EXPECT_EQ(s.storeLinks[2], "https://store.example/app/3");
    EXPECT_TRUE(assets.warnings.empty());

    s = loadGameSettings(data.dir / "nowhere", data.dir, data.sink());
    ASSERT_EQ(data.warnings.size(), 1u);
    EXPECT_NE(data.warnings[0].find("missing"), std::string::npos);
}

}  // namespace
}  // namespace lk
