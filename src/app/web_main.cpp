// The browser build's entry: builds the game on the WebPlatform once the page
// has put the player's saved data in place, and exports what the page's
// script calls (lk_*). The page starts the game on a plain load; only sound
// waits for the first touch. Assets sit in the page's file system under
// /assets, progress under /data (kept in IndexedDB by the page). The rooms'
// level files and library pieces arrive by band while the player plays; a
// room entered before its band is in has them fetched there and then.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/shared/app_context.h"
#include "core/game_bridge.h"
#include "core/game_root.h"
#include "platform/web/web_platform.h"
#include "runtime/loader.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kAssets = "/assets";
constexpr const char* kData = "/data";

EM_JS(void, lkPageFlushStore, (), { LK.flushStore(); });
// Fetches one level file and its band's library pieces into the file system
// before the room is built, when they are not there yet; returns 1 when the
// level file is there.
EM_JS(int, lkPageFetchLevel, (const char* path), { return LK.fetchLevelNow(UTF8ToString(path)) ? 1 : 0; });
// Fetches every library piece not in yet, for a symbol the pieces read so
// far lack; returns 0 when the page is not ready for that yet (its first
// band is not in), so it may be asked again.
EM_JS(int, lkPageFetchAllLibraries, (), { return LK.fetchAllLibrariesNow() ? 1 : 0; });

struct Game {
    std::unique_ptr<lk::GameBridge> bridge;
    std::unique_ptr<lk::AppContext> app;
    std::unique_ptr<lk::WebPlatform> platform;
    std::unique_ptr<lk::Stage> stage;
    std::vector<std::string> unread;  // library pieces the page wrote, not read yet (read from the back)
    bool fetchedAll = false;           // every library piece was asked for on a missing symbol
    // The store file as last seen, so each change is flushed to IndexedDB once.
    fs::file_time_type storeTime{};
    uintmax_t storeSize = 0;
};

Game& game() {
    static Game g;
    return g;
}

// Reads one library piece; returns how many are left.
size_t readOne(Game& g) {
    if (g.unread.empty()) return 0;
    g.app->library().deferredLibraries = {g.unread.back()};
    g.unread.pop_back();
    g.app->readDeferredLibraries();
    return g.unread.size();
}

void readAll(Game& g) {
    while (!g.unread.empty()) readOne(g);
}

// A symbol no piece read so far has: the pieces that have arrived are read,
// and the first time nothing is left to read, every piece not in yet is
// fetched on the spot, so a drawing is never left empty.
void watchLibrary(Game& g) {
    g.stage->setLibraryLoader([&g] {
        if (g.unread.empty() && !g.fetchedAll) g.fetchedAll = lkPageFetchAllLibraries() != 0;
        const bool read = !g.unread.empty();
        readAll(g);
        watchLibrary(g);
        return read;
    });
}

fs::path storeFile() { return fs::path(kData) / (std::string(lk::GameRoot::kStoreName) + ".json"); }

void noteStore(Game& g, bool flushIfChanged) {
    std::error_code ec, ec2;
    const auto t = fs::last_write_time(storeFile(), ec);
    const auto n = fs::file_size(storeFile(), ec2);
    if (ec || ec2) return;
    const bool changed = t != g.storeTime || n != g.storeSize;
    g.storeTime = t;
    g.storeSize = n;
    if (changed && flushIfChanged) lkPageFlushStore();
}

}  // namespace

extern "C" {

// Builds and starts the game, with the game's own ad panels, or (houseAds 0,
// the page's "?ads=unsupported") as a device without ads. Returns 0, or 1
// after reporting (in the console) why the assets cannot be played.
EMSCRIPTEN_KEEPALIVE int lk_start(int houseAds) {
    Game& g = game();
    g.bridge = lk::makeGameBridge();
    g.app = std::make_unique<lk::AppContext>(kAssets, *g.bridge);
    if (!g.app->ok()) {
        std::fprintf(stderr, "latchkey: the assets have %zu error(s), listed above; not starting\n",
                     g.app->errors().size());
        return 1;
    }
    lk::LaunchSettings launch;
    launch.dataDir = kData;
    launch.ads = houseAds ? lk::LaunchSettings::Ads::House : lk::LaunchSettings::Ads::Unsupported;
    launch.warn = lk::warnToStderr;
    g.bridge->configure(launch);
    g.platform = std::make_unique<lk::WebPlatform>(kAssets, lk::warnToStderr);
    g.stage = g.app->makeStage(*g.platform);
    // A level whose band has not arrived yet has its file and its band's
    // library pieces fetched first, and every piece in is read, so the room
    // is built whole rather than empty.
    g.stage->setFrameLoader([&g](const lk::Symbol& symbol, int frame) {
        const auto file = symbol.externalFrames.find(frame);
        if (file != symbol.externalFrames.end()) lkPageFetchLevel(file->second.c_str());
        readAll(g);
        const lk::AssetReport r = lk::loadExternalFrame(g.app->library(), symbol.name, frame);
        for (const auto& e : r.errors) lk::warnToStderr(e);
        return r.ok();
    });
    // The rest of the library arrives in pieces, by band, after the first
    // frame (lk_library_arrived); the document's list of later libraries is
    // the native build's.
    g.app->library().deferredLibraries.clear();
    watchLibrary(g);
    std::random_device device;
    g.stage->random().seed((uint64_t(device()) << 32) ^ device());
    g.bridge->onStart(*g.stage);
    g.platform->attach(*g.stage);
    g.stage->start();
    noteStore(g, false);
    return 0;
}

// Where the game keeps its progress store in the page's file system, so the
// page can tell the player what became of it.
EMSCRIPTEN_KEEPALIVE const char* lk_store_file() {
    static const std::string path = storeFile().string();
    return path.c_str();
}

// The page wrote a library piece into /assets (its path there, from the
// assets folder); it then calls lk_read_more between frames until it
// returns 0. A piece read before is skipped when read again.
EMSCRIPTEN_KEEPALIVE void lk_library_arrived(const char* path) {
    Game& g = game();
    if (g.app && path) g.unread.insert(g.unread.begin(), path);
}

// Reads one more of the library pieces that arrived; returns how many are left.
EMSCRIPTEN_KEEPALIVE int lk_read_more() {
    Game& g = game();
    return g.app ? static_cast<int>(readOne(g)) : 0;
}

// One animation frame: returns 1 when the pointer is over something that takes taps.
EMSCRIPTEN_KEEPALIVE int lk_frame(double elapsedMs, int width, int height) {
    Game& g = game();
    if (!g.platform) return 0;
    const bool hand = g.platform->frame(elapsedMs, width, height);
    noteStore(g, true);
    return hand ? 1 : 0;
}

// kind: 0 mouse, 1 touch or pen; phase: 0 down, 1 move, 2 up, 3 cancel.
// x, y in canvas backing-store pixels.
EMSCRIPTEN_KEEPALIVE void lk_pointer(int kind, int phase, int id, double x, double y) {
    Game& g = game();
    if (!g.platform) return;
    const auto k = kind == 0 ? lk::WebPlatform::PointerKind::Mouse : lk::WebPlatform::PointerKind::Touch;
    switch (phase) {
    case 0: g.platform->pointerDown(k, id, x, y); break;
    case 1: g.platform->pointerMove(k, id, x, y); break;
    case 2: g.platform->pointerUp(k, id, x, y); break;
    default: g.platform->pointerCancel(id); break;
    }
    noteStore(g, true);
}

EMSCRIPTEN_KEEPALIVE void lk_set_active(int active) {
    Game& g = game();
    if (g.platform) g.platform->setActive(active != 0);
    noteStore(g, true);
}

EMSCRIPTEN_KEEPALIVE int lk_group_padding(int item, double pxPerStage) {
    Game& g = game();
    return g.platform ? g.platform->compositor().groupPadding(static_cast<size_t>(item), pxPerStage) : 0;
}

EMSCRIPTEN_KEEPALIVE void lk_apply_glows(int item, uint8_t* rgba, int width, int height, double pxPerStage) {
    Game& g = game();
    if (g.platform)
        g.platform->compositor().applyGroupGlows(static_cast<size_t>(item), rgba, width, height, pxPerStage);
}

EMSCRIPTEN_KEEPALIVE double lk_frames_drawn() {
    Game& g = game();
    return g.platform ? double(g.platform->compositor().framesDrawn()) : 0;
}

// What a clip shows, for the page's own tests to aim taps and read the game:
// {"exists", "label", "frame", "visible", "bounds": [x, y, w, h]} of the clip
// at a dotted path from the root ("gameMc.board1", "#CLASS" for the first
// descendant of a class), "Data.FIELD" for the game's state, "input" for
// whether the input lock lets taps through, or
// {"exists": false}. Read-only. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* lk_query(const char* path) {
    static std::string out;
    Game& g = game();
    out = R"({"exists":false})";
    if (!g.stage || !path) return out.c_str();
    const std::string p = path;
    if (p == "input") {
        if (auto on = g.bridge->inputOn()) out = nlohmann::json{{"exists", true}, {"value", *on}}.dump();
        return out.c_str();
    }
    if (p.rfind("Data.", 0) == 0) {
        if (auto v = g.bridge->dataField(p.substr(5))) {
            nlohmann::json j = {{"exists", true}};
            if (const auto* b = std::get_if<bool>(&*v)) j["value"] = *b;
            else if (const auto* d = std::get_if<double>(&*v)) j["value"] = *d;
            else if (const auto* t = std::get_if<std::string>(&*v)) j["value"] = *t;
            else j["value"] = nullptr;
            out = j.dump();
        }
        return out.c_str();
    }
    lk::Clip* c = &g.stage->root();
    for (size_t pos = 0; c && pos <= p.size();) {
        const size_t dot = std::min(p.find('.', pos), p.size());
        const std::string seg = p.substr(pos, dot - pos);
        pos = dot + 1;
        if (seg.empty()) c = nullptr;
        else c = seg[0] == '#' ? c->findByClass(seg.substr(1)) : c->child(seg);
    }
    if (!c) return out.c_str();
    bool shown = true;
    for (const lk::Clip* a = c; a; a = a->parent()) shown = shown && a->visible();
    const lk::Rect b = c->stageBounds();
    out = nlohmann::json{{"exists", true},
                         {"label", c->label()},
                         {"frame", c->frame()},
                         {"visible", shown},
                         {"bounds", {b.x, b.y, b.w, b.h}}}
              .dump();
    return out.c_str();
}

}  // extern "C"

// The page calls lk_start once the saved data is mounted; the runtime stays
// up after main returns.
int main() { return 0; }
