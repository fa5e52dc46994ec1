/*
 * Holds every level frame of the game clip against what the game needs there, and adds the faults
 * to the report of validateLibrary. validateGameLibrary drives it: it notes the level files, runs
 * the art validator and the game-wide check, then sends each level through checkLevel and each
 * game symbol through checkRoomLayouts. checkLevel looks for the named parts, has checkGates
 * compare locks and item rules with the room's contents, and measures the boards. Faults are only
 * collected as text, so one run can report many.
 */
#include "game/room_check.h"

#include "game/item_rules.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "game/game_mc.h"
#include "game/room_contents.h"
#include "game/room_layout_check.h"
#include "game/tables.h"
#include "game/lock_gates.h"
#include "game/zoom.h"

namespace lk {

namespace {

// Symbols bound to this class are the ones whose frames are checked as levels.
constexpr const char* kGameClass = "Symbol330_1";
constexpr const char* kCloseClass = "Symbol399_265";
constexpr int kMaxDepth = 64;  // deeper nesting is a loop, which the art validator reports

// Maps an element's own coordinates to those of the symbol holding it. frameOneBounds multiplies
// these from the outside in, so a nested drawing ends up in the coordinates of the outermost
// placement.
Matrix placement(const Element& e) { return Matrix::fromTransform(e.x, e.y, e.scaleX, e.scaleY, e.rotation); }

// What a clip of `s` covers on its frame 1, mapped by m, as the runtime
// measures a clip: every drawing's box mapped on its own, hidden ones too.
void frameOneBounds(const Library& lib, const Symbol& s, const Matrix& m, int depth, Rect& out, bool& any) {
    // Without this stop, a symbol that contains itself would recurse without end.
    if (depth > kMaxDepth) return;
    for (const Layer& layer : s.layers) {
        const Keyframe* k = layer.keyframeAt(1);
        if (!k) continue;
        for (const Element& e : k->elements) {
            const Matrix em = m * placement(e);
            if (e.kind == Element::Kind::Drawing) {
                if (!e.shape) continue;
                const Rect r = em.mapRect(e.shape->bounds);
                // `any` marks whether a box was found yet. The first box replaces `out`, since
                // joining it to the default Rect would count an area no drawing covers.
                out = any ? out.united(r) : r;
                any = true;
            } else if (const Symbol* child = lib.find(e.symbol)) {
                frameOneBounds(lib, *child, em, depth + 1, out, any);
            }
        }
    }
}

std::string px(double v, const char* format = "%.1f") {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// The least start size that reaches `limit` in the last pass, rounded up.
std::string leastSize(double limit) { return px(std::ceil(limit / (1 + (kZoomPasses - 1) / 3.0) * 100) / 100, "%.2f"); }

// Every keyframe of every layer is searched, so the child may appear on any frame. Name and class
// must match on the same element: a child of the right name bound to another class does not count.
bool placesBoundChild(const Library& lib, const Symbol& s, const std::string& name, const std::string& cls) {
    for (const Layer& layer : s.layers)
        for (const Keyframe& k : layer.keyframes)
            for (const Element& e : k.elements)
                if (e.name == name && e.kind == Element::Kind::Instance)
                    if (const Symbol* c = lib.find(e.symbol); c && c->className == cls) return true;
    return false;
}

// Every lock gated on a clue flag needs a class in its room that raises the
// flag, and every board gate the board it names: else the lock never opens.
void checkGates(const Library& lib, const Symbol& game, int level, const ClassRegistry& classes,
                const GameTables& tables, const std::function<void(const std::string&)>& fault) {
    const RoomContents room = roomContents(lib, game, level, classes, tables);
    // Tells whether some class placed in this room lists `flag` in its contract's sets. Placed
    // classes the registry does not know are passed over.
    auto raised = [&](const char* flag) {
        for (const PlacedClass& p : room.placed)
            if (const auto* entry = classes.find(p.className)) {
                const auto& sets = entry->contract.sets;
                if (std::find(sets.begin(), sets.end(), flag) != sets.end()) return true;
            }
        return false;
    };
    // A built room (one with a pick-up: every room with items has its door's;
    // plain rooms wait for theirs) holds every clip its item rules name, or
    // the item only comes back.
    if (!room.items.empty())
        for (const ItemRule* rule : room.unfirable) {
            // Several items are joined with a slash, so a rule for items 3 and 7 reads "item 3/7".
            std::string items, clips;
            for (int item : rule->items)
                if (item > 0) items += (items.empty() ? "" : "/") + std::to_string(item);
            auto add = [&clips](std::string_view clip) {
                if (!clip.empty() && clips.find(std::string(clip)) == std::string::npos)
                    clips += (clips.empty() ? "" : ", ") + std::string(clip);
            };
            add(rule->target);
            add(rule->when.clip);
            for (const RuleEffect& e : rule->effects) add(e.clip);
            fault("item " + items + " is used on " +
                  (rule->target.empty() ? std::string("anything") : std::string(rule->target)) +
                  ", but the room lacks one of the clips its rule needs (" + clips +
                  "), so the item only comes back (" + rule->where + ")");
        }
    for (const PlacedClass& p : room.placed) {
        const auto* entry = classes.find(p.className);
        if (!entry || entry->contract.gate.empty()) continue;
        const std::optional<Gate> named = gateNamed(entry->contract.gate);
        // The contract holds the gate as text, so a misspelt name shows up only here. The loop
        // must move on, because there is no Gate value to take from an empty optional.
        if (!named) {
            fault(classes.idOf(p.className) + " (at " + p.path + ") is gated on '" + entry->contract.gate +
                  "', a gate the game does not have");
            continue;
        }
        const Gate gate = *named;
        const GateNeeds needs = gateNeeds(gate);
        const std::string lock = classes.idOf(p.className) + " (at " + p.path + ") is gated on " + gateName(gate);
        // The flag is null for gates that rest on boards alone, so it is tested before raised is
        // asked.
        if (needs.flag && !raised(needs.flag))
            fault(lock + ", but no class placed in the room sets " + needs.flag + ", so it never opens");
        // Each missing board is a fault of its own: boards1and2 in a room with only board1 gives
        // one fault, for board2.
        for (int b : needs.boards)
            if (!room.has("board" + std::to_string(b)))
                fault(lock + ", but the room has no board" + std::to_string(b) + ", so it never opens");
    }
}

void checkLevel(const Library& lib, const Symbol& game, int frame, const std::string& file,
                const ClassRegistry& classes, const GameTables& tables, AssetReport& report) {
    // emplace keeps the first element of a name, so a later one with the same name is ignored. The
    // pointers lead into the symbol's keyframes, which must not change while the map is in use.
    std::map<std::string, const Element*> named;
    for (const Layer& layer : game.layers)
        if (const Keyframe* k = layer.keyframeAt(frame))
            for (const Element& e : k->elements)
                if (!e.name.empty()) named.emplace(e.name, &e);
    const std::string where = file + ": symbol " + game.name + ", frame " + std::to_string(frame) + ": ";
    auto fault = [&](const std::string& what) { report.errors.push_back(where + what); };

    for (const char* needed : {"door", "inv1", "inv2", "inv3"})
        if (!named.count(needed)) fault("a level needs '" + std::string(needed) + "'");
    // Turns the frame back into a level number, the reverse of the sum in validateGameLibrary:
    // kFirstLevelFrame itself is level 1.
    checkGates(lib, game, frame - GameMc::kFirstLevelFrame + 1, classes, tables, fault);

    bool boards = false;
    // Numbers may be skipped: a room with only board3 is still a level with boards.
    for (int n = 1; n <= 10; ++n) {
        const std::string name = "board" + std::to_string(n);
        auto it = named.find(name);
        if (it == named.end()) continue;
        boards = true;
        const Element& e = *it->second;
        Rect r;
        bool any = false;
        // A drawing is measured directly by its shape, while a clip is measured through all that
        // its first frame shows.
        if (e.kind == Element::Kind::Drawing && e.shape) {
            r = placement(e).mapRect(e.shape->bounds);
            any = true;
        } else if (const Symbol* s = lib.find(e.symbol)) {
            frameOneBounds(lib, *s, placement(e), 0, r, any);
        }
        if (!zoomReachesLimit(r.w, r.h)) {
            fault(name + " is " + px(r.w) + " x " + px(r.h) + " px, too small to zoom: a board needs at least " +
                  leastSize(kZoomWidthLimit) + " px of width or " + leastSize(kZoomHeightLimit) + " px of height");
            continue;
        }
        // Grown about the zoom's centre, the board's top must stay below the
        // top bar, or it hides the room's title and buttons while open.
        const ZoomGrowth g = zoomGrowth(r.w, r.h);
        // The board grows evenly up and down from the zoom's centre, so its greatest height is
        // twice the distance from that centre to the bar's lower edge. With a stage 600 high, a
        // centre 20 above the middle and a bar of 40, that would be 2 * (300 - 20 - 40) = 480.
        const double room = 2 * (lib.document.stageHeight / 2.0 - kZoomCentreAboveMiddle - kTopBarHeight);
        // Half a pixel of slack absorbs rounding: against a limit of 480, a height of 480.4 passes
        // and 481 is a fault.
        if (g.height > room + 0.5)
            fault(name + " is " + px(r.w) + " x " + px(r.h) + " px and zooms to " + px(g.width) + " x " + px(g.height) +
                  " px, over the top bar: a zoomed board may be " + px(room, "%.0f") +
                  " px high, so make it wider or shorter");
    }
    // What follows serves only the zoom, so a room without boards does not need it.
    if (!boards) return;
    for (const char* needed : {"black_mc", "back_mc", "clip1"})
        if (!named.count(needed)) fault("a level with boards needs '" + std::string(needed) + "'");
    if (auto it = named.find("back_mc"); it != named.end()) {
        // A back_mc that is a plain drawing, or whose symbol the library lacks, gives null here
        // and the test for its close button is skipped.
        const Symbol* back = it->second->kind == Element::Kind::Instance ? lib.find(it->second->symbol) : nullptr;
        if (back && !placesBoundChild(lib, *back, "close_btn", kCloseClass))
            fault("back_mc (symbol '" + back->name + "') needs a child 'close_btn' of class " + kCloseClass);
    }
}

}  // namespace

namespace {

// What the game reaches by name outside any room: its two sounds, the drag
// proxy, and the house ad panels.
void checkGameWide(const Library& lib, AssetReport& report) {
    const std::string document = shownPath(lib.root, "document.json");
    struct Sound {
        const char* name;
        const char* use;
    };
    // The second text only completes the fault message, telling what goes silent without the
    // sound.
    static const Sound kSounds[] = {{"door_open", "an opening door"},
                                    {"click_snd", "picking something up"},
                                    {"door_rattle", "a tap on the locked door"},
                                    {"nothing_here", "a tap on a prop that hides nothing"}};
    for (const auto& sound : kSounds)
        if (!lib.sounds.count(sound.name))
            report.errors.push_back(document + ": no sound '" + sound.name + "' (the game plays it for " + sound.use +
                                    ")");
    // These are looked up by name and not through a placement, so no level frame would show that
    // one is missing.
    static const char* const kSymbols[] = {"tweenMc", "house_banner", "house_interstitial", "house_rewarded"};
    for (const char* name : kSymbols)
        if (!lib.find(name))
            report.errors.push_back(document + ": the library has no symbol '" + std::string(name) +
                                    "', which the game creates by name");
}

}  // namespace

AssetReport validateGameLibrary(Library& lib, const ClassRegistry& classes, const GameTables& tables) {
    // Filled before validateLibrary runs, while externalFrames still tells which file each level
    // frame comes from.
    std::map<std::string, std::map<int, std::string>> levelFiles;  // game symbol -> frame -> file
    for (const auto& [name, s] : lib.symbols())
        if (s.className == kGameClass)
            for (const auto& [frame, rel] : s.externalFrames) levelFiles[name][frame] = shownPath(lib.root, rel);

    AssetReport report = validateLibrary(lib, classes);
    checkGameWide(lib, report);
    for (const auto& [name, s] : lib.symbols()) {
        if (s.className != kGameClass) continue;
        // For a game symbol with no external frames this adds an empty map, so its faults name the
        // symbol's own source file instead.
        const auto& files = levelFiles[name];
        for (int level = 1; level <= GameMc::kLevels; ++level) {
            const int frame = GameMc::kFirstLevelFrame + level - 1;
            // A symbol with fewer frames is checked as far as it goes: if its last frame is
            // kFirstLevelFrame + 2, levels 1 to 3 are checked.
            if (frame > s.frameCount) break;
            auto it = files.find(frame);
            checkLevel(lib, s, frame, it != files.end() ? it->second : s.sourceFile, classes, tables, report);
        }
        checkRoomLayouts(lib, s, files, report);
    }
    return report;
}

}  // namespace lk
