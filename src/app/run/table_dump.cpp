// Sections: enum names - the JSON printer - the tables - writing the file
#include "app/run/table_dump.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/assembly/game_classes.h"
#include "game/item_rules.h"
#include "game/items.h"
#include "puzzles/locks/dial_lock.h"
#include "puzzles/locks/keypad.h"
#include "puzzles/scene/animations.h"
#include "puzzles/scene/direction_path.h"
#include "puzzles/scene/plain_clips.h"
#include "puzzles/arrangement/rotation.h"
#include "puzzles/arrangement/sliding.h"
#include "puzzles/scene/tap_clips.h"
#include "puzzles/arrangement/tile_swap.h"
#include "puzzles/arrangement/token_graph.h"
#include "puzzles/special/special_puzzles.h"

namespace lk {

namespace {

using Json = nlohmann::ordered_json;

// ---- Enum names -------------------------------------------------------------
// Each enumerator as the C++ spells it, so a dump reads like the table it
// came from. A switch without default: a new enumerator is a compile warning.

const char* name(Gate g) { return gateName(g); }

const char* name(Outcome o) {
    switch (o) {
    case Outcome::openParent: return "openParent";
    case Outcome::solvedFrame: return "solvedFrame";
    case Outcome::solvedFrameClue1: return "solvedFrameClue1";
    case Outcome::clueBehindTap: return "clueBehindTap";
    case Outcome::ownOpening: return "ownOpening";
    }
    return "?";
}

const char* name(PressedLook l) {
    switch (l) {
    case PressedLook::glow: return "glow";
    case PressedLook::progressMarks: return "progressMarks";
    case PressedLook::ownAnimation: return "ownAnimation";
    case PressedLook::frame2WithM1: return "frame2WithM1";
    case PressedLook::frame2: return "frame2";
    case PressedLook::stepForward: return "stepForward";
    }
    return "?";
}

const char* name(WrongPress w) {
    switch (w) {
    case WrongPress::cannotOccur: return "cannotOccur";
    case WrongPress::clearGlow: return "clearGlow";
    case WrongPress::keysToFrame1: return "keysToFrame1";
    case WrongPress::keysAndM1ToFrame1: return "keysAndM1ToFrame1";
    case WrongPress::passBack: return "passBack";
    }
    return "?";
}

const char* name(Success s) {
    switch (s) {
    case Success::solvedFrame: return "solvedFrame";
    case Success::playToFrame36: return "playToFrame36";
    case Success::openParent: return "openParent";
    case Success::lightsOnly: return "lightsOnly";
    }
    return "?";
}

const char* name(RuleAction a) {
    switch (a) {
    case RuleAction::PlayFrom2: return "PlayFrom2";
    case RuleAction::Switch2: return "Switch2";
    case RuleAction::PlayOn: return "PlayOn";
    }
    return "?";
}

const char* name(Effect e) {
    switch (e) {
    case Effect::None: return "None";
    case Effect::SeenC1: return "SeenC1";
    case Effect::SeenC2: return "SeenC2";
    case Effect::SwitchParent: return "SwitchParent";
    case Effect::Unlock: return "Unlock";
    case Effect::StartAncestor3: return "StartAncestor3";
    case Effect::Rewind: return "Rewind";
    case Effect::BackToFrame2: return "BackToFrame2";
    case Effect::TapTransparent: return "TapTransparent";
    case Effect::Listen: return "Listen";
    }
    return "?";
}

const char* name(TapOn o) {
    switch (o) {
    case TapOn::Self: return "Self";
    case TapOn::M1: return "M1";
    case TapOn::EachB: return "EachB";
    }
    return "?";
}

const char* name(TapDoes d) {
    switch (d) {
    case TapDoes::Switch: return "Switch";
    case TapDoes::Start: return "Start";
    case TapDoes::StartWhenResting: return "StartWhenResting";
    case TapDoes::StepSelf: return "StepSelf";
    case TapDoes::PlayFrom3: return "PlayFrom3";
    case TapDoes::SeenThenStart: return "SeenThenStart";
    case TapDoes::ForgetThenStart: return "ForgetThenStart";
    case TapDoes::ToggleB1: return "ToggleB1";
    case TapDoes::StepM1OrSwitch: return "StepM1OrSwitch";
    case TapDoes::StepM2: return "StepM2";
    case TapDoes::PlayTapped: return "PlayTapped";
    }
    return "?";
}

const char* name(TileGoal g) {
    switch (g) {
    case TileGoal::Markers: return "Markers";
    case TileGoal::Sums: return "Sums";
    }
    return "?";
}

const char* name(GraphKind k) {
    switch (k) {
    case GraphKind::Arrangement: return "Arrangement";
    case GraphKind::Tour: return "Tour";
    case GraphKind::LightPath: return "LightPath";
    }
    return "?";
}

const char* name(GraphSuccess s) {
    switch (s) {
    case GraphSuccess::PlayOwn: return "PlayOwn";
    case GraphSuccess::OpenParent: return "OpenParent";
    case GraphSuccess::SwitchParent: return "SwitchParent";
    }
    return "?";
}

const char* name(SlideSuccess s) {
    switch (s) {
    case SlideSuccess::OwnFrame2: return "OwnFrame2";
    case SlideSuccess::OpenParent: return "OpenParent";
    }
    return "?";
}

const char* name(SlideOnSolved s) {
    switch (s) {
    case SlideOnSolved::SwitchParent: return "SwitchParent";
    case SlideOnSolved::Nothing: return "Nothing";
    }
    return "?";
}

const char* name(RotationKind k) {
    switch (k) {
    case RotationKind::KeyDial: return "KeyDial";
    case RotationKind::StepDials: return "StepDials";
    case RotationKind::ThreeDials: return "ThreeDials";
    case RotationKind::Pointer: return "Pointer";
    case RotationKind::Turntables: return "Turntables";
    }
    return "?";
}

const char* name(special::ShiftKind k) {
    switch (k) {
    case special::ShiftKind::TriangleRing: return "TriangleRing";
    case special::ShiftKind::RowColumnShift: return "RowColumnShift";
    case special::ShiftKind::PairedSquares: return "PairedSquares";
    }
    return "?";
}

const char* name(ChildRequirement::Kind k) {
    switch (k) {
    case ChildRequirement::Kind::Clip: return "clip";
    case ChildRequirement::Kind::Text: return "text";
    case ChildRequirement::Kind::Any: return "any";
    }
    return "?";
}

// ---- The JSON printer ----------------------------------------------------------
// A value whose one-line form fits in kLine characters (after its indent) is
// written on one line; anything longer opens one entry per line.

constexpr size_t kLine = 110;

std::string oneLine(const Json& j) {
    if (j.is_object()) {
        std::string s = "{";
        bool first = true;
        for (const auto& [k, v] : j.items()) {
            s += (first ? "" : ", ") + Json(k).dump() + ": " + oneLine(v);
            first = false;
        }
        return s + "}";
    }
    if (j.is_array()) {
        std::string s = "[";
        for (size_t i = 0; i < j.size(); ++i) s += (i ? ", " : "") + oneLine(j[i]);
        return s + "]";
    }
    return j.dump();
}

void print(const Json& j, int indent, size_t lead, std::string& out) {
    const std::string line = oneLine(j);
    if (!j.is_structured() || j.empty() || indent + lead + line.size() <= kLine) {
        out += line;
        return;
    }
    const std::string pad(indent + 2, ' ');
    out += j.is_object() ? "{\n" : "[\n";
    size_t i = 0;
    if (j.is_object()) {
        for (const auto& [k, v] : j.items()) {
            const std::string key = Json(k).dump() + ": ";
            out += pad + key;
            print(v, indent + 2, key.size(), out);
            out += ++i < j.size() ? ",\n" : "\n";
        }
    } else {
        for (const auto& v : j) {
            out += pad;
            print(v, indent + 2, 0, out);
            out += ++i < j.size() ? ",\n" : "\n";
        }
    }
    out += std::string(indent, ' ') + (j.is_object() ? "}" : "]");
}

// ---- The tables -----------------------------------------------------------------

Json items() {
    Json out = Json::array();
    for (const ItemRow& r : itemTable()) out.push_back({{"item", r.item}, {"class", r.className}, {"level", r.level}});
    return out;
}

Json rules() {
    Json out = Json::array();
    for (const ItemRule& r : itemRules()) {
        Json items = Json::array();
        for (int i : r.items)
            if (i > 0) items.push_back(i);
        Json when = nullptr;
        if (!r.when.clip.empty()) {
            when = {{"clip", std::string(r.when.clip)}};
            if (r.when.frame > 0) when["frame"] = r.when.frame;
            else when["label"] = std::string(r.when.label);
        }
        Json effects = Json::array();
        for (const RuleEffect& e : r.effects)
            if (!e.clip.empty()) effects.push_back({{"clip", std::string(e.clip)}, {"action", name(e.action)}});
        out.push_back({{"level", r.level},
                       {"items", items},
                       {"target", std::string(r.target)},
                       {"when", when},
                       {"effects", effects}});
    }
    return out;
}

Json contracts() {
    ClassRegistry registry;
    registerGameClasses(registry, projectTables());
    Json out = Json::object();
    for (const auto& [cls, entry] : registry.entries()) {
        Json children = Json::array();
        for (const ChildRequirement& c : entry.contract.children) {
            Json child = {{"name", c.name}, {"kind", name(c.kind)}};
            if (!c.className.empty()) child["class"] = c.className;
            children.push_back(child);
        }
        out[cls] = {{"children", children},
                    {"minFrames", entry.contract.minFrames},
                    {"labels", entry.contract.labels},
                    {"sets", entry.contract.sets}};
    }
    return out;
}

Json dialLocks() {
    Json out = Json::array();
    for (const DialLockRow& r : dialLockTable())
        out.push_back(
            {{"class", r.className}, {"targets", r.frame_arr}, {"gate", name(r.gate)}, {"outcome", name(r.outcome)}});
    return out;
}

Json keypads() {
    Json out = Json::array();
    for (const KeypadRow& r : keypadTable())
        out.push_back({{"class", r.className},
                       {"keys", r.keys},
                       {"sequence", r.ans_arr},
                       {"gate", name(r.gate)},
                       {"look", name(r.look)},
                       {"wrong", name(r.wrong)},
                       {"success", name(r.success)},
                       {"flag", r.flag}});
    return out;
}

Json padLocks() {
    Json out = Json::array();
    for (const PadLockRow& r : padLockTable()) out.push_back({{"class", r.className}, {"cluePads", r.cluePads}});
    return out;
}

Json stages(const std::vector<LockedSpan>& spans) {
    Json out = Json::array();
    for (const LockedSpan& s : spans) out.push_back({s.from, s.unlock, s.stop});
    return out;
}

Json effects(const std::vector<FrameEffect>& list) {
    Json out = Json::array();
    for (const FrameEffect& e : list) out.push_back({e.frame, name(e.effect)});
    return out;
}

Json animations() {
    Json out = Json::array();
    for (const AnimationRow& r : animationTable())
        out.push_back(
            {{"class", r.className}, {"stages", stages(r.stages)}, {"atEnd", name(r.atEnd)}, {"waits", r.waits}});
    return out;
}

Json nested() {
    Json out = Json::array();
    for (const NestedRow& r : nestedTable())
        out.push_back({{"class", r.className}, {"last", r.last}, {"besides", name(r.besides)}});
    return out;
}

Json plainClips() {
    Json out = Json::array();
    for (const PlainRow& r : plainTable())
        out.push_back({{"class", r.className}, {"stops", r.stops}, {"effects", effects(r.effects)}});
    return out;
}

Json tapClips() {
    Json out = Json::array();
    for (const TapRow& r : tapTable())
        out.push_back({{"class", r.className},
                       {"on", name(r.on)},
                       {"does", name(r.does)},
                       {"stops", r.script.stops},
                       {"stages", stages(r.script.stages)},
                       {"effects", effects(r.script.effects)},
                       {"listenAt", r.listenAt}});
    return out;
}

Json directionPath() {
    Json next = Json::array();
    for (int s = 1; s <= DirectionPath::kSpots; ++s) {
        Json row = Json::array();
        for (int b = 1; b <= DirectionPath::kButtons; ++b) row.push_back(DirectionPath::nextSpot(s, b));
        next.push_back(row);
    }
    return {{"class", DirectionPath::kClass}, {"next", next}};
}

Json tileSwaps() {
    Json out = Json::array();
    for (const TileSwapRow& r : tileSwapTable())
        out.push_back({{"class", r.name},
                       {"tiles", r.tiles},
                       {"goal", name(r.goal)},
                       {"values", r.values},
                       {"targets", r.targets}});
    return out;
}

Json tokenGraphs() {
    Json out = Json::array();
    for (const TokenGraphRow& r : tokenGraphTable())
        out.push_back({{"class", r.name},
                       {"kind", name(r.kind)},
                       {"tokens", r.tokens},
                       {"neighbours", r.arr},
                       {"goals", r.chArr},
                       {"success", name(r.success)},
                       {"stopFrame", r.stopFrame}});
    return out;
}

Json slidings() {
    Json out = Json::array();
    for (const SlidingRow& r : slidingTable())
        out.push_back({{"class", r.name},
                       {"pieces", r.pieces},
                       {"neighbours", r.arrlist},
                       {"goals", r.ans_arr},
                       {"success", name(r.success)},
                       {"onSolved", name(r.onSolved)}});
    return out;
}

Json rotations() {
    Json out = Json::array();
    for (const RotationRow& r : rotationTable()) {
        Json swaps = Json::array();
        for (const auto& [a, b] : r.movepos) swaps.push_back({a, b});
        out.push_back(
            {{"class", r.name}, {"kind", name(r.kind)}, {"steps", r.angleArr}, {"goals", r.AnsArr1}, {"swaps", swaps}});
    }
    return out;
}

Json cyclicShifts() {
    Json out = Json::array();
    for (const special::CyclicShiftRow& r : special::CyclicShift::table()) {
        Json goals = Json::array();
        for (const special::ShiftGoal& g : r.goals) goals.push_back({g.piece, g.zone});
        out.push_back({{"class", r.className},
                       {"kind", name(r.kind)},
                       {"piece", r.piece},
                       {"button", r.button},
                       {"zone", r.zone},
                       {"pieces", r.pieces},
                       {"buttons", r.buttons},
                       {"zones", r.zones},
                       {"cycles", r.cycles},
                       {"limit", r.limit},
                       {"seconds", r.seconds},
                       {"turn", r.turn},
                       {"shapeOverlap", r.shapeOverlap},
                       {"goals", goals}});
    }
    return out;
}

// A 1-based list without its unused entry 0: entry k - 1 belongs to number k.
template <class T>
std::vector<T> fromOne(std::vector<T> v) {
    if (!v.empty()) v.erase(v.begin());
    return v;
}

Json specialLayouts() {
    using namespace special;
    Json spokes = Json::array(), turns = Json::array();
    for (int h = 1; h <= 25; ++h) spokes.push_back(ringSortSpoke(h));
    for (int ring = 1; ring <= 3; ++ring) {
        Json turn = Json::array();
        for (const auto& [from, to] : ringSortTurn(ring)) turn.push_back({from, to});
        turns.push_back(turn);
    }
    const auto [first, second] = pairSwapHalves();
    return {
        {"ballTrack",
         {{"class", BallTrack::kClass},
          {"moves", fromOne(ballTrackMoves())},
          {"carried", fromOne(ballTrackCarried())}}},
        {"ringSort", {{"class", RingSort::kClass}, {"spokes", spokes}, {"turns", turns}}},
        {"linkedSliders", {{"class", LinkedSliders::kClass}, {"links", fromOne(sliderLinks())}}},
        {"tileBoard", {{"class", TileBoard::kClass}, {"targets", fromOne(tileBoardTargets())}}},
        {"pairSwap", {{"class", PairSwap::kClass}, {"values", fromOne(pairSwapValues())}, {"halves", {first, second}}}},
    };
}

}  // namespace

std::string tablesJson() {
    Json j;
    j["about"] =
        "The game's tables, written by `latchkey-run --dump-tables`; do not edit (tools/art/tables.py reads it).";
    j["items"] = items();
    j["rules"] = rules();
    j["dialLocks"] = dialLocks();
    j["countingDial"] = {{"class", CountingDial::kClass},
                         {"dial", "m1"},
                         {"target", CountingDial::kTarget},
                         {"gate", name(CountingDial::kGate)}};
    j["padLocks"] = padLocks();
    j["keypads"] = keypads();
    j["animations"] = animations();
    j["nestedAnimations"] = nested();
    j["plainClips"] = plainClips();
    j["tapClips"] = tapClips();
    j["directionPath"] = directionPath();
    j["tileSwaps"] = tileSwaps();
    j["tokenGraphs"] = tokenGraphs();
    j["slidings"] = slidings();
    j["rotations"] = rotations();
    j["cyclicShifts"] = cyclicShifts();
    j["special"] = specialLayouts();
    j["contracts"] = contracts();
    std::string out;
    print(j, 0, 0, out);
    return out + "\n";
}

int dumpTables(const std::string& file) {
    const std::string text = tablesJson();
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    if (f) f << text;
    if (!f) {
        std::fprintf(stderr, "latchkey-run: cannot write the tables to '%s'\n", file.c_str());
        return 1;
    }
    return 0;
}

}  // namespace lk
