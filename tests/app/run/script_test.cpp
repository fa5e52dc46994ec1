// The scenario parser on its own: every line is checked before any plays,
// and a number or a text the runner cannot take safely is refused at its
// line. No game is started here; Scenario::parse reads plain text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/run/scenario.h"
#include "app/run/script.h"

namespace lk {
namespace {

struct BadLine {
    const char* what;
    std::string line;     // played as line 2, after a harmless line 1
    const char* refusal;  // held by the message, which starts "2: "
};

// Lines that would overflow a conversion, run without end or reach the
// store's JSON as bytes it cannot write.
const BadLine kBadLines[] = {
    // Waits: ten minutes of game time at most, in whole frames for `f`.
    {"frames past int", "wait 1e10f", "wait 1e10f is longer than a line may wait"},
    {"seconds past ten minutes", "wait 1e7s", "wait 1e7s is longer than a line may wait"},
    {"milliseconds just past", "wait 600001ms", "longer than a line may wait"},
    {"frames just past", "wait 18001f", "longer than a line may wait"},
    {"too long for a double", "wait 1e400s", "longer than a line may wait"},
    {"repeated past ten minutes", "repeat 61 wait 10s", "wait 10s repeated 61 times is longer"},
    {"part of a frame", "wait 1.5f", "wait counts whole frames"},
    {"negative", "wait -1s", "wait takes a time such as"},
    {"hexadecimal", "wait 0x10s", "wait takes a time such as"},
    {"not a number", "wait nans", "wait takes a time such as"},
    {"no amount", "wait ms", "wait takes a time such as"},
    {"no unit", "wait 300", "wait takes a time such as"},
    // Seeds: the generator's whole range, in digits.
    {"seed in exponent form", "seed 1e30", "seed takes a whole number from 0 to 18446744073709551615, not '1e30'"},
    {"seed past 2^64 - 1", "seed 18446744073709551616", "seed takes a whole number"},
    {"negative seed", "seed -1", "seed takes a whole number"},
    {"seed with a point", "seed 3.0", "seed takes a whole number"},
    // Text: UTF-8 only, anywhere on the line.
    {"a stray byte", "store k \"\xff\"", "2: the line is not UTF-8 text"},
    {"an overlong NUL", "store k \"\xc0\x80\"", "not UTF-8"},
    {"a surrogate half", "store k \"\xed\xa0\x80\"", "not UTF-8"},
    {"a cut-off character", "store k \"\xe2\x82\"", "not UTF-8"},
    {"past U+10FFFF", "store k \"\xf4\x90\x80\x80\"", "not UTF-8"},
    {"in a key", "store \xff 1", "not UTF-8"},
    {"in a comment", "# \xfe", "not UTF-8"},
    // Numbers: finite, at most a thousand million either way.
    {"point too far", "tapxy 1e10 5", "X: '1e10' is out of range"},
    {"point past a double", "pressxy 5 1e400", "Y: '1e400' is out of range"},
    {"infinity", "movexy inf 5", "X: 'inf' is not a value"},
    {"not a number point", "releasexy 5 nan", "Y: 'nan' is not a value"},
    {"a point of text", "tapxy \"1\" 5", "X: '1' is not a number"},
    {"a field too large", "set gameMc.x 1e300", "set gameMc.x: '1e300' is out of range"},
    {"a stored value too large", "store game_level -2e9", "store game_level: '-2e9' is out of range"},
    {"an expected value too large", "expect gameMc.x == 5e9", "'5e9' is out of range"},
    {"spawned too far", "spawn probe in root as a at 1e12 0", "X: '1e12' is out of range"},
    {"spawn with its words wrong", "spawn probe on root as a", "usage: spawn SYMBOL"},
    {"frame too large", "play gameMc 1e10", "play gameMc: '1e10' is not a frame number"},
    {"frame of a fraction", "play gameMc 2.5", "is not a frame number"},
    {"compared by a wrong operator", "expect gameMc.x < 5", "expect takes == or !=, not '<'"},
    // repeat N: 1 to 10000 runs of one command.
    {"no runs", "repeat 0 tap gameMc.door", "repeat takes a count from 1 to 10000, not '0'"},
    {"too many runs", "repeat 10001 tap gameMc.door", "repeat takes a count from 1 to 10000"},
    {"a count of words", "repeat five tap gameMc.door", "repeat takes a count"},
    {"nothing to repeat", "repeat 5", "usage: repeat N COMMAND..."},
    {"a repeat repeated", "repeat 2 repeat 3 tap gameMc.door", "repeat cannot repeat a repeat"},
    {"an unknown command repeated", "repeat 2 jump", "unknown command 'jump'"},
    {"the repeated command's own words", "repeat 2 tap", "usage: tap PATH"},
    // fails at LINE with "TEXT"
    {"no such line", "fails at 0 with \"x\"", "usage: fails at LINE with \"TEXT\""},
    {"unquoted reason", "fails at 3 with x", "usage: fails at LINE"},
    {"unknown command", "jump gameMc", "unknown command 'jump'"},
};

TEST(ScenarioParse, RefusesBadLinesAtTheirLine) {
    for (const BadLine& c : kBadLines) {
        SCOPED_TRACE(c.what);
        std::vector<ScriptLine> lines;
        const std::string error = Scenario::parse("start\n" + c.line + "\nwait 1s\n", lines);
        EXPECT_EQ(error.rfind("2: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        EXPECT_EQ(lines.size(), 1u) << "the lines before the bad one are kept";
    }
}

// The edges of each range, and ordinary lines, are taken.
TEST(ScenarioParse, TakesTheEdgesOfEachRange) {
    const char* kGood[] = {
        "wait 600s",
        "wait 600000ms",
        "wait 18000f",
        "wait 0ms",
        "wait .5s",
        "repeat 60 wait 10s",
        "repeat 10000 tap gameMc.door",
        "seed 0",
        "seed 18446744073709551615",
        "tapxy -1e9 1e9",
        "movexy 2.5e2 -0.5",
        "store k \"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"",
        "set gameMc.x 1e9",
        "play gameMc 300",
        "fails at 12 with \"expected\"",
        "spawn probe in root as a at -12 4e2",
        "expect gameMc.label != \"s12\"",
    };
    for (const char* line : kGood) {
        std::vector<ScriptLine> lines;
        EXPECT_EQ(Scenario::parse(line, lines), "") << line;
        EXPECT_EQ(lines.size(), 1u) << line;
    }
}

TEST(ScenarioParse, RepeatLeavesTheCommandAndItsCount) {
    std::vector<ScriptLine> lines;
    ASSERT_EQ(
        Scenario::parse("start\n\n# taps\nrepeat 5 tap gameMc.#Tween28_1032.b2  # five\ntap gameMc.door\n", lines), "");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[1].repeat, 5);
    ASSERT_EQ(lines[1].words.size(), 2u);
    EXPECT_EQ(lines[1].words[0].text, "tap");
    EXPECT_EQ(lines[1].words[1].text, "gameMc.#Tween28_1032.b2");
    EXPECT_EQ(lines[2].repeat, 1);
}

TEST(ScenarioParse, OneFailsLinePerScript) {
    std::vector<ScriptLine> lines;
    const std::string error = Scenario::parse("fails at 3 with \"a\"\nfails at 3 with \"b\"\njump\n", lines);
    EXPECT_EQ(error, "2: a script stops at one line only: one `fails` line");
}

struct WaitCase {
    const char* word;
    int repeat;
    bool frames;
    int64_t amount;
};

TEST(ScenarioParse, WaitAmounts) {
    const WaitCase kWaits[] = {
        {"300ms", 1, false, 300'000}, {"2.5s", 1, false, 2'500'000}, {"10f", 1, true, 10},
        {"0.0005ms", 1, false, 1},    {"1e2ms", 1, false, 100'000},  {"30f", 600, true, 30},
    };
    for (const WaitCase& c : kWaits) {
        WaitTime t;
        EXPECT_EQ(parseWait(c.word, c.repeat, t), "") << c.word;
        EXPECT_EQ(t.frames, c.frames) << c.word;
        EXPECT_EQ(t.amount, c.amount) << c.word;
    }
}

// The bad lines above, anywhere in a script, and text cut at any byte: the
// parser answers with a message or the lines, and nothing else happens.
TEST(ScenarioParse, AnyPrefixOfAScriptIsAnswered) {
    std::string source = "seed 7\nstart\nrepeat 3 tap gameMc.\"door\\\"x\"\n";
    for (const BadLine& c : kBadLines) source += c.line + "\n";
    for (size_t cut = 0; cut <= source.size(); ++cut) {
        std::vector<ScriptLine> lines;
        const std::string error = Scenario::parse(source.substr(0, cut), lines);
        if (error.empty()) continue;
        const int at = std::atoi(error.c_str());
        EXPECT_GE(at, 1) << error;
        for (const ScriptLine& l : lines) EXPECT_LT(l.number, at) << error;
    }
}

// A line the split cannot read stops the parse, but the lines before it are
// checked first: what the runner gets back has passed every check.
TEST(ScenarioParse, LinesBeforeAnUnreadableOneAreChecked) {
    std::vector<ScriptLine> lines;
    EXPECT_EQ(Scenario::parse("fails\nstore k \"\xff\"\n", lines).rfind("1: usage: fails at LINE", 0), 0u);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Scenario::parse("repeat 2 wait 1s\nstore k \"open\n", lines), "2: text opened with \" is not closed");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].repeat, 2);
    EXPECT_EQ(lines[0].words[0].text, "wait");
}

// `fails at LINE with "TEXT"` passes a script only when it stops at that
// line for that reason; anything else, passing included, is a failure.
struct FailsCase {
    const char* what;
    const char* script;
    const char* result;  // "" for a pass, else held by the failure
};

TEST(ScenarioFails, PassesOnlyTheNamedStop) {
    const FailsCase kCases[] = {
        {"stops as named", "fails at 3 with \"unknown command\"\nseed 1\njump\n", ""},
        {"stops as named, while playing", "fails at 3 with \"needs the game started\"\nseed 1\ntap root\n", ""},
        {"every line passes", "fails at 3 with \"x\"\nseed 1\n",
         ":1: expected the script to stop at line 3 with \"x\", but every line passed"},
        {"stops at another line", "fails at 3 with \"unknown\"\njump\nseed 1\n",
         ":1: expected the script to stop at line 3 with \"unknown\", got: "},
        {"stops for another reason", "seed 1\nfails at 3 with \"no such\"\njump\n",
         ":2: expected the script to stop at line 3 with \"no such\", got: "},
    };
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("latchkey-fails-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const FailsCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / "case.scn";
        std::ofstream(file) << c.script;
        RunOptions options;
        options.assetsDir = LATCHKEY_TEST_FIXTURES "/runtime";
        options.dataDir = dir / "data";
        options.outDir = dir / "out";
        const std::string result = Scenario(options, file.string()).run();
        if (*c.result == 0) EXPECT_EQ(result, "");
        else EXPECT_NE(result.find(file.string() + c.result), std::string::npos) << result;
    }
    fs::remove_all(dir);
}

// A reading is shown as it reads back: whole numbers whole, others to four
// decimals, and numbers too large for that with every digit.
TEST(ScenarioReadings, NumbersShowWhatTheyAre) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {
        {12, "12"},
        {-3, "-3"},
        {0.25, "0.25"},
        {2.0 / 3.0, "0.6667"},
        {1e60, "9.9999999999999995e+59"},
        {-2.5e20, "-2.5e+20"},
    };
    for (const auto& c : cases) {
        Reading r;
        r.value = c.value;
        EXPECT_EQ(formatReading(r), c.shown) << c.value;
    }
}

}  // namespace
}  // namespace lk
