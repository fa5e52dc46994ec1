// The asset loader and validator on small fixture folders (tests/fixtures):
// each broken fixture holds one fault and must give exactly its message;
// good/basic uses every part of the file format and is read back field by
// field; broken/contracts holds what the validator has to catch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/loader.h"
#include "runtime/svg_path.h"

namespace lk {
namespace {

const std::string kFixtures = LATCHKEY_TEST_FIXTURES;

std::string listed(const AssetReport& r) {
    std::string s;
    for (const auto& e : r.errors) s += "\n  " + e;
    return s.empty() ? " (none)" : s;
}

// Messages name files from the assets folder as it was passed in.
std::vector<std::string> withoutRoot(const AssetReport& r, const std::string& root) {
    std::vector<std::string> out;
    for (const auto& e : r.errors) out.push_back(e.rfind(root + "/", 0) == 0 ? e.substr(root.size() + 1) : e);
    std::sort(out.begin(), out.end());
    return out;
}

// ---- Broken fixtures: one fault, one message --------------------------------

struct BrokenCase {
    const char* fixture;  // folder under tests/fixtures/broken
    const char* message;  // the whole message after "<folder>/"
};

const BrokenCase kBrokenCases[] = {
    // Files that cannot be read at all
    {"malformed_json", "lib.json: line 3, column 31: syntax error while parsing object key"},
    {"no_such_folder", "missing file 'document.json'"},
    // What document.json lists
    {"missing_library", "document.json: missing file 'library/gone.json'"},
    {"empty_glob", "document.json: library 'none/*.json' matches no file"},
    {"outside_root", "document.json: 'libraries': '../frames_text/lib.json' must be a path inside the assets folder"},
    {"missing_sound", "document.json: sound 'click': missing file 'sounds/click.wav'"},
    {"missing_root", "document.json: root symbol 'GameRoot' is in no library file"},
    {"duplicate_symbol", "b.json: symbol twin: already defined in "},
    // Symbols and their timelines
    {"frames_text", "lib.json: symbol ten_frames: 'frames' must be a whole number"},
    {"keyframe_beyond", "lib.json: symbol short, frame 5: layer 'art': keyframe is beyond the last frame (3)"},
    {"negative_frame", "lib.json: symbol neg, frame -2: layer 'art': frames start at 1"},
    {"label_twice", "lib.json: symbol labelled, frame 5: label 'open' is already on frame 2"},
    {"label_beyond", "lib.json: symbol labelled, frame 9: label 'open' is beyond the last frame (6)"},
    {"unknown_action", "lib.json: symbol actor, frame 1: unknown action 'play' (known: stop)"},
    // Elements and what they draw
    {"bad_field", "lib.json: symbol room, frame 1: layer 'art', element 'door': 'x' must be a number"},
    {"bad_tint", "lib.json: symbol tinted, frame 1: layer 'art', element 1: tint 'amount' must be between 0 and 1"},
    {"unknown_primitive",
     "lib.json: symbol star_shape, frame 1: layer 'art', element 1, primitive 1: unknown primitive type 'star'"},
    {"bad_colour",
     "lib.json: symbol painted, frame 1: layer 'art', element 1, primitive 1: bad colour '#12345' in fill"},
    {"bad_path",
     "lib.json: symbol curve, frame 1: layer 'art', element 1, primitive 1: bad path data at character 11: 'L' needs 2 numbers"},
    {"short_polygon", "primitive 1: 'points' must be a list [x0, y0, x1, y1, ...] of at least 3 points"},
    {"bad_align", "primitive 1: 'align' must be left, centre or right, not 'middle'"},
};

class BrokenFixture : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFixture, GivesExactlyItsMessage) {
    const std::string root = kFixtures + "/broken/" + GetParam().fixture;
    Library lib;
    const AssetReport r = loadLibrary(root, lib);
    ASSERT_EQ(r.errors.size(), 1u) << listed(r);
    const std::string& e = r.errors[0];
    EXPECT_EQ(e.rfind(root, 0), 0u) << e;
    EXPECT_NE(e.find(GetParam().message), std::string::npos) << e;
    EXPECT_EQ(e.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Loader, BrokenFixture, testing::ValuesIn(kBrokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& c) { return std::string(c.param.fixture); });

TEST(Loader, KeepsTheFirstOfTwoSymbolsWithOneName) {
    const std::string root = kFixtures + "/broken/duplicate_symbol";
    Library lib;
    const AssetReport r = loadLibrary(root + "/", lib);  // a trailing slash does not double in messages
    ASSERT_EQ(r.errors.size(), 1u) << listed(r);
    EXPECT_EQ(r.errors[0], root + "/b.json: symbol twin: already defined in " + root + "/a.json; that one is kept");
    ASSERT_TRUE(lib.find("twin"));
    EXPECT_EQ(lib.find("twin")->frameCount, 2);
}

TEST(Loader, AFaultDropsOnlyTheBrokenPieceAndLoadingGoesOn) {
    const std::string root = kFixtures + "/broken/many_faults";
    Library lib;
    const AssetReport r = loadLibrary(root, lib);
    EXPECT_EQ(withoutRoot(r, root),
              (std::vector<std::string>{
                  "lib.json: symbol #2: a symbol needs a 'name'",
                  "lib.json: symbol kept, frame 1: layer 'art', element 'bad': 'scaleX' must be a number",
                  "lib.json: symbol kept, frame 1: layer 'art', element 1, primitive 1: unknown primitive type 'blob'",
                  "lib.json: symbol kept, frame 5: layer 'art': keyframe is beyond the last frame (3)",
              }));
    const Symbol* kept = lib.find("kept");
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->layers.size(), 1u);
    ASSERT_EQ(kept->layers[0].keyframes.size(), 1u);
    const Keyframe& k = kept->layers[0].keyframes[0];
    EXPECT_EQ(k.span, 3);  // the dropped keyframe does not cut it short
    ASSERT_EQ(k.elements.size(), 2u);
    EXPECT_EQ(k.elements[0].shape->primitives.size(), 1u);  // the rect beside the bad primitive stays
    EXPECT_EQ(k.elements[1].name, "good");
    EXPECT_TRUE(lib.find("also_kept"));
}

// ---- The good fixture, field by field ---------------------------------------

class GoodLibrary : public testing::Test {
protected:
    void SetUp() override {
        report_ = loadLibrary(root_, lib_);
        ASSERT_TRUE(report_.ok()) << listed(report_);
    }
    const Symbol& sym(const std::string& name) {
        const Symbol* s = lib_.find(name);
        EXPECT_TRUE(s) << name;
        static const Symbol kNone;
        return s ? *s : kNone;
    }
    const std::string root_ = kFixtures + "/good/basic";
    Library lib_;
    AssetReport report_;
};

Color rgba(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

TEST_F(GoodLibrary, DocumentSoundsAndFonts) {
    EXPECT_EQ(lib_.root, root_);
    EXPECT_EQ(lib_.document.stageWidth, 320);
    EXPECT_EQ(lib_.document.stageHeight, 480);
    EXPECT_EQ(lib_.document.frameRate, 24);
    EXPECT_EQ(lib_.document.background, rgba(0x10, 0x20, 0x30));
    EXPECT_EQ(lib_.document.rootSymbol, "door");
    ASSERT_EQ(lib_.sounds.count("beep"), 1u);
    EXPECT_EQ(lib_.sounds.at("beep").file, "sounds/beep.wav");
    EXPECT_EQ(lib_.fonts, std::vector<std::string>{"fonts/face.ttf"});
    // The glob and the plain entry together; level symbols only arrive with their frame.
    EXPECT_EQ(lib_.symbols().size(), 4u);
    EXPECT_EQ(sym("knob").sourceFile, root_ + "/library/knob.json");
    EXPECT_FALSE(lib_.find("l3_thing"));
}

TEST_F(GoodLibrary, TimelinesFramesLabelsAndSpans) {
    const Symbol& door = sym("door");
    EXPECT_EQ(door.frameCount, 10);
    ASSERT_EQ(door.labels.size(), 2u);  // sorted by frame, whatever the file's order
    EXPECT_EQ(door.labels[0].frame, 1);
    EXPECT_EQ(door.labels[0].label, "shut");
    EXPECT_EQ(door.frameOfLabel("open"), 6);
    EXPECT_EQ(door.actions, (std::map<int, ArtAction>{{10, ArtAction::Stop}}));
    ASSERT_EQ(door.layers.size(), 2u);
    const auto& art = door.layers[0].keyframes;
    ASSERT_EQ(art.size(), 2u);
    EXPECT_EQ(door.layers[0].name, "art");
    EXPECT_EQ(art[0].span, 5);
    EXPECT_TRUE(art[0].motion);
    EXPECT_EQ(art[1].frame, 6);
    EXPECT_EQ(art[1].span, 5);
    EXPECT_FALSE(art[1].motion);
    EXPECT_EQ(door.layers[1].keyframes.at(0).span, 10);

    // Without "frames" a symbol runs to its last keyframe.
    const Symbol& knob = sym("knob");
    EXPECT_EQ(knob.frameCount, 4);
    ASSERT_EQ(knob.layers.at(0).keyframes.size(), 2u);
    EXPECT_EQ(knob.layers[0].keyframes[0].span, 3);
    EXPECT_EQ(knob.layers[0].keyframes[1].span, 1);
    EXPECT_EQ(sym("bolt").frameCount, 1);
    EXPECT_EQ(sym("host").externalFrames, (std::map<int, std::string>{{3, "levels/l3.json"}, {4, "levels/l4.json"}}));
}

TEST_F(GoodLibrary, InstancesAndTints) {
    const Element& k = sym("door").layers.at(0).keyframes.at(0).elements.at(0);
    EXPECT_EQ(k.kind, Element::Kind::Instance);
    EXPECT_EQ(k.symbol, "knob");
    EXPECT_EQ(k.name, "k");
    EXPECT_EQ(k.x, 10);
    EXPECT_EQ(k.y, 20);
    EXPECT_EQ(k.scaleX, 2);
    EXPECT_EQ(k.scaleY, 1);
    EXPECT_EQ(k.rotation, 45);
    EXPECT_EQ(k.alpha, 0.5);
    EXPECT_FALSE(k.visible);
    EXPECT_EQ(k.tint, ColorTransform::tint(rgba(255, 0, 0), 0.5f));
    EXPECT_TRUE(sym("door").layers[0].keyframes.at(1).elements.at(0).tint.isIdentity());

    const Element& bolt = sym("knob").layers.at(0).keyframes.at(1).elements.at(0);
    EXPECT_EQ(bolt.tint, (ColorTransform{0.5f, 0.5f, 0.5f, 1, 0.1f, 0, 0, 0}));
}

TEST_F(GoodLibrary, DrawingsPrimitivesAndPaints) {
    const auto& els = sym("door").layers.at(1).keyframes.at(0).elements;
    ASSERT_EQ(els.size(), 2u);

    const Shape& card = *els[0].shape;
    ASSERT_EQ(card.primitives.size(), 1u);
    const Primitive& rect = card.primitives[0];
    EXPECT_EQ(rect.kind, Primitive::Kind::Rect);
    EXPECT_EQ(rect.box.w, 40);
    EXPECT_EQ(rect.radius, 4);
    ASSERT_EQ(rect.fill.kind, Paint::Kind::Linear);
    EXPECT_EQ(rect.fill.to.y, 40);
    ASSERT_EQ(rect.fill.stops.size(), 2u);
    EXPECT_EQ(rect.fill.stops[1].offset, 1);
    EXPECT_EQ(rect.fill.stops[1].color, rgba(0x88, 0xaa, 0xcc, 0x80));
    EXPECT_EQ(rect.stroke.width, 2);
    EXPECT_EQ(rect.stroke.paint.color, rgba(0x22, 0x33, 0x44));
    // Bounds are filled in at load: the box grown by half the stroke.
    EXPECT_EQ(card.bounds.x, -1);
    EXPECT_EQ(card.bounds.w, 42);
    EXPECT_EQ(card.bounds.h, 22);

    EXPECT_EQ(els[1].kind, Element::Kind::Drawing);
    EXPECT_EQ(els[1].name, "txt");
    EXPECT_EQ(els[1].x, 5);
    const auto& p = els[1].shape->primitives;
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].kind, Primitive::Kind::Ellipse);
    EXPECT_EQ(p[0].box.x, 5);
    EXPECT_EQ(p[0].box.y, 17);
    EXPECT_EQ(p[0].box.h, 6);
    EXPECT_EQ(p[1].kind, Primitive::Kind::Polygon);
    EXPECT_EQ(p[1].points.size(), 3u);
    EXPECT_EQ(p[1].fill.kind, Paint::Kind::None);
    EXPECT_EQ(p[1].stroke.paint.kind, Paint::Kind::Solid);  // {"paint": ...} form of a stroke
    EXPECT_EQ(p[2].kind, Primitive::Kind::Path);
    EXPECT_EQ(p[2].path.size(), 6u);
    EXPECT_EQ(p[3].kind, Primitive::Kind::Line);
    EXPECT_EQ(p[3].stroke.width, 3);
    EXPECT_EQ(p[4].kind, Primitive::Kind::Text);
    EXPECT_EQ(p[4].text, "Hello");
    EXPECT_EQ(p[4].fontSize, 18);
    EXPECT_TRUE(p[4].bold);
    EXPECT_EQ(p[4].align, TextAlign::Left);
    EXPECT_EQ(p[4].fill.color, rgba(0xff, 0xee, 0x00));
}

TEST_F(GoodLibrary, ExternalFramesLoadIntoTheirHost) {
    // Frame 3 goes on the existing "room" layer and cuts the keyframe before it short.
    AssetReport r = loadExternalFrame(lib_, "host", 3);
    ASSERT_TRUE(r.ok()) << listed(r);
    const Symbol& host = sym("host");
    EXPECT_EQ(host.externalFrames.count(3), 0u);
    ASSERT_EQ(host.layers.size(), 2u);
    const auto& room = host.layers[0].keyframes;
    ASSERT_EQ(room.size(), 2u);
    EXPECT_EQ(room[0].span, 2);
    EXPECT_EQ(room[1].frame, 3);
    EXPECT_EQ(room[1].span, 1);
    ASSERT_EQ(room[1].elements.size(), 1u);
    EXPECT_EQ(room[1].elements[0].symbol, "l3_thing");
    EXPECT_EQ(host.layers[0].keyframeAt(4), nullptr);
    EXPECT_EQ(host.layers[1].keyframes.at(0).span, 5);  // another layer is left alone
    ASSERT_TRUE(lib_.find("l3_thing"));
    EXPECT_EQ(lib_.find("l3_thing")->sourceFile, root_ + "/levels/l3.json");

    // Frame 4 names a layer the host lacks: it becomes the new top layer.
    r = loadExternalFrame(lib_, "host", 4);
    ASSERT_TRUE(r.ok()) << listed(r);
    ASSERT_EQ(host.layers.size(), 3u);
    EXPECT_EQ(host.layers[2].name, "overlay");
    ASSERT_EQ(host.layers[2].keyframes.size(), 1u);
    EXPECT_EQ(host.layers[2].keyframes[0].frame, 4);
    EXPECT_EQ(host.layers[2].keyframes[0].elements.at(0).kind, Element::Kind::Drawing);
    EXPECT_TRUE(host.externalFrames.empty());

    // A frame already read is not read twice.
    r = loadExternalFrame(lib_, "host", 3);
    ASSERT_EQ(r.errors.size(), 1u) << listed(r);
    EXPECT_NE(r.errors[0].find("symbol host, frame 3: this frame is not kept in its own file"), std::string::npos);
}

TEST_F(GoodLibrary, PassesTheValidator) {
    const AssetReport r = validateLibrary(lib_, ClassRegistry{});
    EXPECT_TRUE(r.ok()) << listed(r);
    EXPECT_TRUE(lib_.find("l3_thing"));  // every external frame was read first
}

// ---- The validator ----------------------------------------------------------

// Lock reaches a dial "b1" (itself bound to Dial) and a text "txt", goes to
// frame 12 and to the label "open"; each lock_* symbol breaks one of those.
TEST(Validator, ReportsEachFaultOnceWithItsPlace) {
    ClassRegistry classes;
    classes.add("Dial", {}, nullptr);
    ClassContract lock;
    lock.children = {{"b1", ChildRequirement::Kind::Clip, "Dial"}, {"txt", ChildRequirement::Kind::Text, ""}};
    lock.minFrames = 12;
    lock.labels = {"open"};
    classes.add("Lock", lock, nullptr);

    const std::string root = kFixtures + "/broken/contracts";
    Library lib;
    const AssetReport loaded = loadLibrary(root, lib);
    ASSERT_TRUE(loaded.ok()) << listed(loaded);
    std::vector<std::string> expected = {
        // Class contracts (lock_ok and dial are fine)
        "lib.json: symbol lock_missing_child: class Lock needs child 'b1' (a clip)",
        "lib.json: symbol lock_short: has 3 frames, class needs at least 12",
        "lib.json: symbol lock_wrong_kind, frame 1: class Lock needs child 'txt' to be a text, but it is a clip",
        "lib.json: symbol lock_no_label: class needs label 'open'",
        "lib.json: symbol lock_wrong_class_child, frame 1: class Lock needs child 'b1' of class Dial, "
        "but it is symbol 'plain', bound to no class",
        "lib.json: symbol mystery: unknown class 'Foo'",
        // Placements
        "lib.json: symbol stray, frame 3: unknown symbol 'Symbol999'",
        "lib.json: symbol twins, frame 1: two elements are named 'a'",
        "lib.json: symbol loop_b, frame 2: placing 'loop_a' makes a loop: loop_a -> loop_b -> loop_a",
        "lib.json: symbol self, frame 1: places itself",
        // Level files: faults in them are theirs, a missing one is its host's
        "levels/s12.json: symbol s12_drawer, frame 3: unknown symbol 'Symbol999'",
        "levels/s12.json: symbol room_host, frame 2: unknown symbol 'Symbol998'",
        "lib.json: symbol room_host, frame 4: missing file 'levels/gone.json'",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(withoutRoot(validateLibrary(lib, classes), root), expected);
}

// ---- Path data ----------------------------------------------------------------

TEST(SvgPath, ReadsCommandsAndReportsBadData) {
    struct Case {
        const char* d;
        size_t commands;   // 0 when the data is bad
        const char* what;  // end point of the last command, or the start of the message
    };
    const Case cases[] = {
        // Implicit repeats, relative forms and compact numbers
        {"M0 0 10 10 20 0", 3, "20 0"},
        {"m 5 5 l 10 0 0 10 z", 4, "5 5"},
        {"M1,2L-5-6", 2, "-5 -6"},
        {"M.5.5h1e1", 2, "10.5 0.5"},
        {"M 0 0 Q 5 5 10 0 C 1 1 2 2 3 3", 3, "3 3"},
        // Bad data
        {"L 1 1", 0, "bad path data at character 1: must start with M"},
        {"M 1 1 A 1 1 0 0 0 5 5", 0, "bad path data at character 7: unsupported command 'A'"},
        {"M 1", 0, "bad path data at character 4: 'M' needs 2 numbers"},
        {"M 1 1 L 2 2 3", 0, "bad path data at character 14: 'L' needs 2 numbers"},
        {"", 0, "bad path data: no commands"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        std::vector<PathCommand> out;
        std::string error;
        const bool ok = parseSvgPath(c.d, out, error);
        ASSERT_EQ(ok, c.commands > 0) << error;
        if (!ok) {
            EXPECT_TRUE(out.empty());
            EXPECT_EQ(error.rfind(c.what, 0), 0u) << error;
            continue;
        }
        ASSERT_EQ(out.size(), c.commands);
        const PathCommand& last = out.back();
        const Point end = last.op == PathCommand::Op::Cubic  ? last.p[2]
                          : last.op == PathCommand::Op::Quad ? last.p[1]
                                                             : last.p[0];
        char got[64];
        std::snprintf(got, sizeof got, "%g %g", end.x, end.y);
        // A close has no point of its own; check the subpath start it returns to instead.
        if (last.op == PathCommand::Op::Close) std::snprintf(got, sizeof got, "%g %g", out[0].p[0].x, out[0].p[0].y);
        EXPECT_STREQ(got, c.what);
    }
}

TEST(SvgPath, RelativeCommandsBuildOnTheCurrentPoint) {
    std::vector<PathCommand> out;
    std::string error;
    ASSERT_TRUE(parseSvgPath("M 1 2 h 3 v 4 q 1 1 2 0 C 5 5 6 6 7 7 z", out, error)) << error;
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[1].p[0].x, 4);   // h 3 from (1, 2)
    EXPECT_EQ(out[2].p[0].y, 6);   // v 4 from (4, 2)
    EXPECT_EQ(out[3].op, PathCommand::Op::Quad);
    EXPECT_EQ(out[3].p[0].x, 5);   // control (4+1, 6+1)
    EXPECT_EQ(out[3].p[1].x, 6);   // end (4+2, 6+0)
    EXPECT_EQ(out[3].p[1].y, 6);
    EXPECT_EQ(out[4].p[2].x, 7);   // C is absolute
    EXPECT_EQ(out[5].op, PathCommand::Op::Close);
}

}  // namespace
}  // namespace lk
