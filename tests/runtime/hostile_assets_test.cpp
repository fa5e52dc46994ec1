// Asset folders built to break the loader: numbers past a double, nesting
// 100,000 deep, frame counts at INT_MAX, files linked in from outside the
// folder, files too big to read, floods of faults. Each must give a short,
// clear fault that names the file holding it, and loading must go on with
// the files after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "runtime/classes.h"
#include "runtime/loader.h"
#include "runtime/services.h"
#include "runtime/stage.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

// Joins the faults for a failure message. Each is cut to 300 characters, so a failing test stays
// readable even when a fault quotes a huge file; an empty report prints " (none)".
std::string listed(const AssetReport& r) {
    std::string s;
    for (const auto& e : r.errors) s += "\n  " + e.substr(0, 300);
    return s.empty() ? " (none)" : s;
}

// Puts `depth` copies of `open` before `depth` copies of `close`: nested("[", "]", 3) gives
// "[[[]]]". With "{\"a\":" the innermost object has no value and is bad JSON, so a "nested too
// deep" fault also shows that the parser gave up before it reached the middle.
std::string nested(const std::string& open, const std::string& close, size_t depth) {
    std::string s;
    s.reserve(depth * (open.size() + close.size()));
    for (size_t i = 0; i < depth; ++i) s += open;
    for (size_t i = 0; i < depth; ++i) s += close;
    return s;
}

// A symbol that loads without fault, to show a file was read.
std::string symbol(const std::string& name, const std::string& extra = "") {
    // `name` goes in unescaped, so it must hold no quote or backslash. `extra` lands just before
    // the closing brace and has to bring its own leading comma.
    return R"({"name": ")" + name + R"(", "frames": 2)" + extra + "}";
}

// A fresh folder tree on disk for one case, made by the constructor and deleted by the destructor.
// Within one test each AssetFolder gets the same path, so only one may live at a time: a second
// would wipe the files of the first. The loops below therefore declare it inside their body.
struct AssetFolder {
    fs::path dir;
    fs::path outside;  // beside the folder, for files it must not reach
    AssetFolder() {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        const fs::path base =
            fs::temp_directory_path() / ("latchkey-hostile-" + std::to_string(::getpid()) + "-" + test);
        // Clears what an aborted run with the same process id may have left; a path that does not
        // exist is no error here.
        fs::remove_all(base);
        dir = base / "assets";
        outside = base / "elsewhere";
        fs::create_directories(dir);
        fs::create_directories(outside);
    }
    // The parent holds both `dir` and `outside`, so one call removes the two. remove_all deletes a
    // symlink itself and does not follow it.
    ~AssetFolder() { fs::remove_all(dir.parent_path()); }
    void write(const fs::path& file, const std::string& text) const {
        fs::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the loader opens the file. Binary mode keeps the bytes as given.
        std::ofstream(file, std::ios::binary) << text;
    }
    void put(const std::string& rel, const std::string& text) const { write(dir / rel, text); }
    // document.json listing a.json, b.json, c.json in that order
    void threeLibraries() const {
        // b.json is listed but not written: the test must supply it, as a file or a link, or put
        // another document.json over this one. c.json comes after it, so finding from_c later
        // proves that loading went on past the fault.
        put("document.json", R"({"libraries": ["a.json", "b.json", "c.json"]})");
        put("a.json", R"({"symbols": [)" + symbol("from_a") + "]}");
        put("c.json", R"({"symbols": [)" + symbol("from_c") + "]}");
    }
    // Built from the same `dir` that the tests pass to loadLibrary, so it can be compared with the
    // start of a message character for character.
    std::string shown(const std::string& rel) const { return (dir / rel).string(); }
};

// rfind with position 0 tests only the start of the string, so the file must come first in the
// message. An empty report also gives true, which is why callers check the number of faults
// beforehand.
bool namesFile(const AssetReport& r, const std::string& file) {
    return std::all_of(r.errors.begin(), r.errors.end(),
                       [&](const std::string& e) { return e.rfind(file + ": ", 0) == 0; });
}

// One broken b.json between two good libraries: exactly one fault, at b.json,
// saying what is wrong, and both neighbours are read.
TEST(HostileAssets, ABrokenLibraryIsBlamedAloneAndTheOthersAreRead) {
    // `text` is the whole of b.json and `says` a piece the one message must contain. `text` is a
    // std::string because several cases build theirs at run time.
    const struct {
        const char* what;
        std::string text;
        const char* says;
    } kCases[] = {
        {"a frame count past a double", R"({"symbols": [{"name": "s", "frames": 1e999}]})",
         "number overflow parsing '1e999'"},
        {"a number past a double at the top", "9e363", "number overflow parsing '9e363'"},
        {"100,000 nested lists in actions",
         R"({"symbols": [{"name": "s", "actions": {"1": )" + nested("[", "]", 100000) + "}}]}", "nested too deep"},
        {"100,000 nested objects", nested("{\"a\":", "}", 100000), "nested too deep"},
        {"a frame count at INT_MAX", R"({"symbols": [{"name": "s", "frames": 2147483647}]})",
         "'frames' is 2147483647; a symbol has at most 100000 frames"},
        {"a keyframe at INT_MAX",
         R"({"symbols": [{"name": "s", "layers": [{"name": "art", "keyframes": [{"frame": 2147483647}]}]}]})",
         "keyframe on frame 2147483647: a symbol has at most 100000 frames"},
        {"a label at INT_MAX", R"({"symbols": [{"name": "s", "labels": {"2147483647": "end"}}]})",
         "labels on frame 2147483647: a symbol has at most 100000 frames"},
        {"an action that is a list", R"({"symbols": [{"name": "s", "actions": {"1": [[["stop"]]]}}]})",
         "an action is a text, not a list"},
        {"10,001 elements on a frame",
         R"({"symbols": [{"name": "s", "layers": [{"name": "art", "keyframes": [{"frame": 1, "elements": [)" +
             [] {
                 // The first element stands alone and each of the 10,000 turns adds a comma and
                 // another, which makes 10,001: one over the bound that the expected message
                 // names.
                 std::string s = "{}";
                 for (int i = 0; i < 10000; ++i) s += ",{}";
                 return s;
             }() +
             "]}]}]}]}",
         "has 10001 elements, more than the 10000 a frame may hold"},
        {"a line of junk a megabyte long", "{\"symbols\": " + std::string(1 << 20, 'x'), "syntax error"},
        {"a symbol name a megabyte long",
         R"({"symbols": [{"name": ")" + std::string(1 << 20, 'n') + R"(", "frames": "x"}]})",
         "nnn...: 'frames' must be a whole number"},
        {"a quoted name a megabyte long",
         R"({"symbols": [{"name": "s", "actions": {"1": ")" + std::string(1 << 20, 'q') + R"("}}]})",
         "unknown action 'qqqq"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        AssetFolder f;
        f.threeLibraries();
        f.put("b.json", c.text);
        Library lib;
        const AssetReport r = loadLibrary(f.dir.string(), lib);
        // ASSERT rather than EXPECT, because errors[0] is read below and must exist. It leaves the
        // whole test, so the cases after a failing one do not run.
        ASSERT_EQ(r.errors.size(), 1u) << listed(r);
        EXPECT_TRUE(namesFile(r, f.shown("b.json"))) << listed(r);
        EXPECT_NE(r.errors[0].find(c.says), std::string::npos) << listed(r);
        // Several cases hold a name or junk of 1 << 20 = 1,048,576 characters; quoting it whole
        // would break this bound, so the message has to cut it.
        EXPECT_LT(r.errors[0].size(), 600u) << "a message stays short whatever the file holds";
        EXPECT_TRUE(lib.find("from_a"));
        EXPECT_TRUE(lib.find("from_c"));
    }
}

// The same checks with the fault in document.json. No case lists a library or names a root, and
// still exactly one fault is expected, so leaving those out must not count as a second one.
TEST(HostileAssets, FaultsOfTheDocumentItselfNameIt) {
    const struct {
        const char* what;
        std::string text;
        const char* says;
    } kCases[] = {
        {"100,000 nested lists in fonts", R"({"fonts": )" + nested("[", "]", 100000) + "}", "nested too deep"},
        {"a font that is a list", R"({"fonts": [[["f.ttf"]]]})", "'fonts': a list is not a file name"},
        {"a frame rate past a double", R"({"frameRate": 1e400})", "number overflow parsing '1e400'"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        AssetFolder f;
        f.put("document.json", c.text);
        Library lib;
        const AssetReport r = loadLibrary(f.dir.string(), lib);
        ASSERT_EQ(r.errors.size(), 1u) << listed(r);
        EXPECT_TRUE(namesFile(r, f.shown("document.json"))) << listed(r);
        EXPECT_NE(r.errors[0].find(c.says), std::string::npos) << listed(r);
    }
}

// The padding alone is 17 << 20 = 17,825,792 bytes, past 16 MB whether a megabyte is taken as
// 1,000,000 or 1,048,576 bytes. As the JSON is valid, only its size can be the fault.
TEST(HostileAssets, AFileOverTheSizeBoundIsNotRead) {
    AssetFolder f;
    f.threeLibraries();
    // Valid JSON, just far too much of it: one symbol padded with a long note.
    f.put("b.json", R"({"note": ")" + std::string(17u << 20, 'n') + R"(", "symbols": []})");
    Library lib;
    const AssetReport r = loadLibrary(f.dir.string(), lib);
    ASSERT_EQ(r.errors.size(), 1u) << listed(r);
    // Pins the message up to ": is " and leaves open how the size that follows is written.
    EXPECT_EQ(r.errors[0].rfind(f.shown("b.json") + ": is ", 0), 0u) << listed(r);
    EXPECT_NE(r.errors[0].find("more than the 16 MB such a file may be; not read"), std::string::npos) << listed(r);
    EXPECT_TRUE(lib.find("from_c"));
}

// Files that lead out of the assets folder, through a symlink of the file
// or of a folder on its way, are refused like a path with "..".
TEST(HostileAssets, SymlinksOutOfTheFolderAreRefused) {
    for (const char* how : {"the file", "its folder"}) {
        SCOPED_TRACE(how);
        AssetFolder f;
        f.threeLibraries();
        // A library without fault, so where it lies is the only reason to refuse it. If the link
        // were followed, from_outside would turn up in `lib`.
        f.write(f.outside / "b.json", R"({"symbols": [)" + symbol("from_outside") + "]}");
        if (std::string(how) == "the file") fs::create_symlink(f.outside / "b.json", f.dir / "b.json");
        else {
            // Here b.json is a regular file and "linked/b.json" has no "..": only the folder on
            // the way is a link. A check that looked at the last part of the path alone would let
            // it through.
            fs::create_directory_symlink(f.outside, f.dir / "linked");
            // Replaces the list written by threeLibraries, which names b.json directly; no such
            // file exists in this case.
            f.put("document.json", R"({"libraries": ["a.json", "linked/b.json", "c.json"]})");
        }
        Library lib;
        const AssetReport r = loadLibrary(f.dir.string(), lib);
        ASSERT_EQ(r.errors.size(), 1u) << listed(r);
        EXPECT_NE(r.errors[0].find("leads out of the assets folder"), std::string::npos) << listed(r);
        EXPECT_FALSE(lib.find("from_outside"));
        EXPECT_TRUE(lib.find("from_c"));
    }
}

// The counterpart of the test above: what counts is where a link ends, not that it is one.
// document.json does not list real/b.json, so from_b can only arrive through the link.
TEST(HostileAssets, ASymlinkInsideTheFolderIsFine) {
    AssetFolder f;
    f.threeLibraries();
    f.put("real/b.json", R"({"symbols": [)" + symbol("from_b") + "]}");
    fs::create_symlink(f.dir / "real" / "b.json", f.dir / "b.json");
    Library lib;
    const AssetReport r = loadLibrary(f.dir.string(), lib);
    EXPECT_TRUE(r.ok()) << listed(r);
    EXPECT_TRUE(lib.find("from_b"));
}

// A level file's faults name the level file, and the other levels are read.
TEST(HostileAssets, ALevelFilesFaultNamesTheLevelFile) {
    const struct {
        const char* what;
        std::string text;  // empty: a symlink to a level outside the folder
        const char* says;
    } kCases[] = {
        {"a number past a double", R"({"layer": "art", "elements": [{"symbol": "probe", "x": 1e999}]})",
         "number overflow parsing '1e999'"},
        {"nesting 100,000 deep", R"({"layer": "art", "elements": )" + nested("[", "]", 100000) + "}",
         "nested too deep"},
        {"a level linked in from outside", "", "leads out of the assets folder"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        AssetFolder f;
        f.put("document.json", R"({"root": "host", "libraries": ["lib.json"]})");
        // The host has no layers of its own; its three frames are each kept in a level file. All
        // the good levels name the layer "art", so they must end up on a single layer.
        f.put("lib.json", R"({"symbols": [{"name": "probe", "frames": 1},
            {"name": "host", "externalFrames": {"1": "levels/one.json", "2": "levels/two.json", "3": "levels/three.json"}}]})");
        f.put("levels/one.json", R"({"layer": "art", "elements": [{"symbol": "probe", "name": "p1"}]})");
        f.put("levels/three.json", R"({"layer": "art", "elements": [{"symbol": "probe", "name": "p3"}]})");
        // An empty text marks the symlink case. The file outside is a valid level, so again only
        // its place is at fault.
        if (c.text.empty()) {
            f.write(f.outside / "two.json", R"({"layer": "art"})");
            fs::create_symlink(f.outside / "two.json", f.dir / "levels" / "two.json");
        } else {
            f.put("levels/two.json", c.text);
        }
        Library lib;
        // Loading succeeds although levels/two.json is broken, because level files are not read
        // yet. validateLibrary reads them into `lib`, so the fault shows up there and the host has
        // its keyframes only after that call.
        ASSERT_TRUE(loadLibrary(f.dir.string(), lib).ok());
        const AssetReport r = validateLibrary(lib, ClassRegistry{});
        ASSERT_EQ(r.errors.size(), 1u) << listed(r);
        EXPECT_EQ(r.errors[0].rfind(f.shown("levels/two.json") + ": ", 0), 0u) << listed(r);
        EXPECT_NE(r.errors[0].find(c.says), std::string::npos) << listed(r);
        const Symbol* host = lib.find("host");
        ASSERT_TRUE(host && host->layers.size() == 1);
        // Frames 1 and 3; the broken level adds no keyframe for frame 2.
        EXPECT_EQ(host->layers[0].keyframes.size(), 2u) << "levels one and three are read";
    }
}

// A loop through sixty symbols is named by its ends.
TEST(HostileAssets, ALongLoopIsNamedShortly) {
    AssetFolder f;
    f.put("document.json", R"({"libraries": ["lib.json"]})");
    std::string symbols;
    // Each symbol places the next, and the modulo closes the ring: for i = 59, (59 + 1) % 60 = 0,
    // so s59 places s0.
    for (int i = 0; i < 60; ++i)
        symbols += std::string(i ? "," : "") + R"({"name": "s)" + std::to_string(i) +
                   R"(", "layers": [{"name": "a", "keyframes": [{"frame": 1, "elements": [{"symbol": "s)" +
                   std::to_string((i + 1) % 60) + R"("}]}]}]})";
    f.put("lib.json", R"({"symbols": [)" + symbols + "]}");
    Library lib;
    ASSERT_TRUE(loadLibrary(f.dir.string(), lib).ok());
    const AssetReport r = validateLibrary(lib, ClassRegistry{});
    ASSERT_EQ(r.errors.size(), 1u) << listed(r);
    // The full loop has 61 names, s0 to s59 and s0 again. The first five are shown, s5 to s54 are
    // the 50 left out, and the tail begins at s55.
    EXPECT_NE(r.errors[0].find("makes a loop: s0 -> s1 -> s2 -> s3 -> s4 -> ... (50 more) -> s55"), std::string::npos)
        << listed(r);
    EXPECT_LT(r.errors[0].size(), 600u);
}

// s0 places s1, which places s2, ... down to s{n-1}: on frame 1, or, with
// `onFrame2`, on a second frame each symbol plays to and stops on, so the
// chain grows a level a frame.
std::string chainOfSymbols(int n, bool onFrame2 = false) {
    std::string symbols;
    for (int i = 0; i < n; ++i) {
        symbols += std::string(i ? "," : "") + R"({"name": "s)" + std::to_string(i) + R"(", )" +
                   (onFrame2 ? R"("frames": 2, "actions": {"2": "stop"}, )" : "") +
                   R"("layers": [{"name": "a", "keyframes": [{"frame": )" + (onFrame2 ? "2" : "1") +
                   R"(, "elements": [)";
        // The last symbol places nothing and keeps an empty element list, which ends the chain:
        // with n = 3, s0 places s1, s1 places s2, and s2 is empty.
        if (i + 1 < n) symbols += R"({"symbol": "s)" + std::to_string(i + 1) + R"("})";
        symbols += "]}]}]}";
    }
    return R"({"symbols": [)" + symbols + "]}";
}

// Symbols placed inside each other deeper than the game builds: the
// validator names the placement that goes too deep, and a stage built on
// a chain 100,000 deep stops at the bound instead of overflowing its stack.
TEST(HostileAssets, SymbolsNestedTooDeepAreReportedAndNotBuilt) {
    {
        AssetFolder f;
        f.put("document.json", R"({"libraries": ["lib.json"]})");
        f.put("lib.json", chainOfSymbols(150));
        Library lib;
        ASSERT_TRUE(loadLibrary(f.dir.string(), lib).ok());
        const AssetReport r = validateLibrary(lib, ClassRegistry{});
        // s49 to s149 are 101 symbols inside each other, one too many, while s50 to s149 are
        // exactly 100. The symbols above s49 nest deeper still, but the chain is reported once, at
        // the innermost placement that breaks the bound.
        ASSERT_EQ(r.errors.size(), 1u) << listed(r);
        EXPECT_EQ(r.errors[0], f.shown("lib.json") +
                                   ": symbol s49, frame 1: placing 's50' nests symbols more than 100 deep; the game "
                                   "builds no deeper");
    }
    // The first chain sits wholly on frame 1. The second, picked by frames > 2, adds a level as
    // frames are played, and 300 frames are enough to carry it past the bound of 100.
    for (const auto& [what, symbols, frames] :
         {std::tuple{"built at once", 100000, 2}, std::tuple{"growing a level a frame", 300, 300}}) {
        SCOPED_TRACE(what);
        AssetFolder f;
        f.put("document.json", R"({"root": "s0", "libraries": ["lib.json"]})");
        f.put("lib.json", chainOfSymbols(symbols, frames > 2));
        Library lib;
        // Loading does not complain about depth, and validateLibrary is not called here, so the
        // stage has to keep the bound by itself.
        ASSERT_TRUE(loadLibrary(f.dir.string(), lib).ok());
        ClassRegistry classes;
        NullServices services;
        Stage stage(lib, classes, services);
        std::vector<std::string> warnings;
        // Set before start(), so that warnings raised while the stage starts are collected too.
        stage.setWarningSink([&](const std::string& w) { warnings.push_back(w); });
        stage.start();
        stage.advanceFrames(frames);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0], "symbol s100: placed more than 100 deep inside other symbols; shown empty");
        int depth = 0;
        // Follows the first child down until a clip has none. With s0 as the root, 100 steps end
        // at s100, which is there but holds no children. The stage counts from the root down, so
        // it names s100 where the validator named s49.
        for (const Clip* c = &stage.root(); c->numChildren() > 0; c = c->children().front().get()) ++depth;
        EXPECT_EQ(depth, 100);
    }
}

// A file with hundreds of faults lists the first hundred and counts the rest.
TEST(HostileAssets, AFloodOfFaultsIsFoldedIntoACount) {
    AssetFolder f;
    f.put("document.json", R"({"libraries": ["lib.json"]})");
    std::string symbols;
    for (int i = 0; i < 250; ++i)
        symbols += std::string(i ? "," : "") + R"({"name": "s)" + std::to_string(i) + R"(", "frames": "x"})";
    f.put("lib.json", R"({"symbols": [)" + symbols + "]}");
    Library lib;
    const AssetReport r = loadLibrary(f.dir.string(), lib);
    // Each of the 250 symbols gives one fault, for its text in 'frames'. 100 are listed and one
    // closing line counts the other 250 - 100 = 150, which makes 101 entries with the count last.
    ASSERT_EQ(r.errors.size(), 101u);
    EXPECT_EQ(r.errors.back(), f.shown("lib.json") + ": 150 more faults in this file, not listed");
}

}  // namespace
}  // namespace lk
