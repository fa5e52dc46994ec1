// Reading the asset library: document.json, the library files it lists and,
// on demand, the level files behind external frames. Every read checks the
// type of what it finds and reports a fault with its place instead of
// throwing, then skips just the broken piece (a primitive, an element, a
// keyframe, a symbol) so one run lists as many faults as possible. What
// sits inside a keyframe (elements, primitives, paints) is read by
// element_reader.cpp.
//
// Sections: files and paths - symbols - document - external frames
#include "runtime/loader.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>

#include "runtime/element_reader.h"
#include "runtime/loader_json.h"

namespace lk {

std::string shownPath(const std::string& root, const std::string& rel) {
    std::string r = root;
    while (r.size() > 1 && r.back() == '/') r.pop_back();
    if (r.empty() || r == ".") return rel;
    return r + "/" + rel;
}

namespace {

namespace fs = std::filesystem;
using assets::inQuotes;
using assets::Json;
using assets::Place;
using assets::readColour;
using assets::readElements;
using assets::readField;

// ---- Files and paths ------------------------------------------------------

// Asset files name each other by paths relative to the assets folder; one
// that is absolute or climbs out with ".." would make the library depend on
// files outside it.
bool staysInside(const std::string& rel) {
    if (rel.empty()) return false;
    const fs::path p(rel);
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// Where `rel` really leads, symlinks followed: inside the assets folder or
// not. A library or level file linked in from elsewhere would make the game
// depend on files the folder does not hold, as much as a ".." would.
bool resolvesInside(const std::string& root, const std::string& rel) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::absolute(root.empty() ? fs::path(".") : fs::path(root), ec), ec);
    if (ec) return false;
    const fs::path target = fs::weakly_canonical(base / rel, ec);
    if (ec) return false;
    auto b = base.begin(), t = target.begin();
    for (; b != base.end() && !b->empty(); ++b, ++t)
        if (t == target.end() || *b != *t) return false;
    return true;
}

bool isFile(const std::string& root, const std::string& rel) {
    std::error_code ec;
    return fs::is_regular_file(fs::path(root) / rel, ec);
}

// Reads one JSON file. A missing file is reported at `listedAt` (the place
// that names it); everything else wrong with it at the file itself.
std::optional<Json> readJson(const std::string& root, const std::string& rel, const Place& listedAt,
                             const Place& fileAt) {
    const fs::path path = fs::path(root) / rel;
    if (!isFile(root, rel)) {
        listedAt.fault("missing file " + inQuotes(rel));
        return std::nullopt;
    }
    if (!resolvesInside(root, rel)) {
        fileAt.fault("leads out of the assets folder (a link to a file elsewhere); not read");
        return std::nullopt;
    }
    Json j;
    std::string why;
    if (readJsonFile(path, j, why) != JsonFileStatus::Ok) {
        fileAt.fault(why);
        return std::nullopt;
    }
    if (!j.is_object()) {
        fileAt.fault("must hold one JSON object");
        return std::nullopt;
    }
    return j;
}

bool globMatch(std::string_view pat, std::string_view name) {
    size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == '?' || pat[p] == name[n])) {
            ++p, ++n;
        } else if (p < pat.size() && pat[p] == '*') {
            starP = p++, starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1, n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    return p == pat.size();
}

// Library files listed as "library/*.json": the wildcard may sit in the file
// name only. Matches come sorted so the load order (and so which of two
// duplicate symbols wins) does not depend on the file system.
std::vector<std::string> expandGlob(const std::string& root, const std::string& rel) {
    const fs::path relPath(rel);
    const std::string pattern = relPath.filename().string();
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(root) / relPath.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name[0] == '.' && pattern[0] != '.') continue;  // as a shell does
        if (it->is_regular_file(ec) && globMatch(pattern, name))
            found.push_back((relPath.parent_path() / name).generic_string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// ---- Symbols --------------------------------------------------------------

const std::string kTooManyFrames = "a symbol has at most " + std::to_string(assets::kMaxFrames) + " frames";

// Keys of "labels", "actions" and "externalFrames" are frame numbers as text.
// Reports and returns 0 when the key is not a frame of the symbol.
int frameKey(const std::string& key, const Place& at, const char* what) {
    int f = 0;
    const auto res = std::from_chars(key.data(), key.data() + key.size(), f);
    if (res.ec != std::errc() || res.ptr != key.data() + key.size()) {
        at.fault(std::string(what) + " key " + inQuotes(key) + " must be a frame number");
        return 0;
    }
    if (f < 1) {
        at.at(f).fault("frames start at 1");
        return 0;
    }
    if (f > assets::kMaxFrames) {
        at.fault(std::string(what) + " on frame " + std::to_string(f) + ": " + kTooManyFrames);
        return 0;
    }
    return f;
}

// Drops what lies past the last frame, sorts, and sets each keyframe's span to
// reach the next keyframe of its layer (or the symbol's end).
void finishLayers(Symbol& s, const Place& at) {
    for (auto& layer : s.layers) {
        auto& kfs = layer.keyframes;
        std::stable_sort(kfs.begin(), kfs.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
        std::vector<Keyframe> kept;
        const Place named = at.in("layer " + inQuotes(layer.name));
        for (auto& k : kfs) {
            if (k.frame > s.frameCount)
                named.at(k.frame).fault("keyframe is beyond the last frame (" + std::to_string(s.frameCount) + ")");
            else if (!kept.empty() && kept.back().frame == k.frame)
                named.at(k.frame).fault("two keyframes on this frame; the first is kept");
            else kept.push_back(std::move(k));
        }
        for (size_t i = 0; i < kept.size(); ++i)
            kept[i].span = (i + 1 < kept.size() ? kept[i + 1].frame : s.frameCount + 1) - kept[i].frame;
        kfs = std::move(kept);
    }
}

void readLayers(const Json& v, Symbol& s, const Place& at) {
    auto layers = v.find("layers");
    if (layers == v.end()) return;
    if (!layers->is_array()) {
        at.fault("'layers' must be a list");
        return;
    }
    for (size_t li = 0; li < layers->size(); ++li) {
        const Json& lj = (*layers)[li];
        Layer layer;
        const Place lat = at.in("layer " + std::to_string(li + 1));
        if (!lj.is_object()) {
            lat.fault("a layer must be an object");
            continue;
        }
        if (!readField(lj, "name", layer.name, lat)) continue;
        const Place named = at.in("layer " + inQuotes(layer.name));
        auto kfs = lj.find("keyframes");
        if (kfs != lj.end() && !kfs->is_array()) named.fault("'keyframes' must be a list");
        for (size_t ki = 0; kfs != lj.end() && kfs->is_array() && ki < kfs->size(); ++ki) {
            const Json& kj = (*kfs)[ki];
            const Place kat = named.in("keyframe " + std::to_string(ki + 1));
            Keyframe k;
            if (!kj.is_object() || !kj.contains("frame")) {
                kat.fault("a keyframe is an object with a 'frame'");
                continue;
            }
            if (!readField(kj, "frame", k.frame, kat) || !readField(kj, "motion", k.motion, kat)) continue;
            if (k.frame < 1) {
                named.at(k.frame).fault("frames start at 1");
                continue;
            }
            if (k.frame > assets::kMaxFrames) {
                kat.fault("keyframe on frame " + std::to_string(k.frame) + ": " + kTooManyFrames);
                continue;
            }
            k.elements = readElements(kj, named.at(k.frame));
            layer.keyframes.push_back(std::move(k));
        }
        s.layers.push_back(std::move(layer));
    }
}

// Reads a {"12": value} table keyed by frame, handing each value to `take`
// with its frame; keys that are not frames are reported here.
template <typename Take>
void readFrameTable(const Json& v, const char* key, const Place& at, Take take) {
    auto it = v.find(key);
    if (it == v.end()) return;
    if (!it->is_object()) {
        at.fault(inQuotes(key) + " must be an object keyed by frame number");
        return;
    }
    for (const auto& [k, val] : it->items())
        if (int f = frameKey(k, at, key)) take(f, val, at.at(f));
}

std::optional<Symbol> readSymbol(const Json& v, const Place& file, size_t index) {
    const Place unnamed = file.in("symbol #" + std::to_string(index + 1));
    if (!v.is_object()) {
        unnamed.fault("a symbol must be an object");
        return std::nullopt;
    }
    Symbol s;
    if (!readField(v, "name", s.name, unnamed)) return std::nullopt;
    if (s.name.empty()) {
        unnamed.fault("a symbol needs a 'name'");
        return std::nullopt;
    }
    Place at = file;
    at.symbol = s.name;
    s.sourceFile = file.file;
    readField(v, "class", s.className, at);
    int frames = 0;
    if (!readField(v, "frames", frames, at)) frames = 0;
    else if (v.contains("frames") && frames < 1) at.fault("'frames' must be at least 1");
    else if (frames > assets::kMaxFrames) {
        at.fault("'frames' is " + std::to_string(frames) + "; " + kTooManyFrames);
        frames = 0;
    }

    std::map<int, std::string> labels;
    readFrameTable(v, "labels", at, [&](int f, const Json& val, const Place& fat) {
        if (!val.is_string() || val.get<std::string>().empty()) return fat.fault("a label must be a non-empty text");
        labels[f] = val.get<std::string>();
    });
    readFrameTable(v, "actions", at, [&](int f, const Json& val, const Place& fat) {
        if (val == "stop") s.actions[f] = ArtAction::Stop;
        else if (val.is_string()) fat.fault("unknown action " + inQuotes(val.get<std::string>()) + " (known: stop)");
        else fat.fault(std::string("an action is a text, not ") + assets::kindOf(val) + " (known: stop)");
    });
    readFrameTable(v, "externalFrames", at, [&](int f, const Json& val, const Place& fat) {
        if (!val.is_string()) return fat.fault("an external frame is a file name");
        if (!staysInside(val.get<std::string>()))
            return fat.fault("file " + inQuotes(val.get<std::string>()) + " must be a path inside the assets folder");
        s.externalFrames[f] = val.get<std::string>();
    });
    readLayers(v, s, at);

    // Without "frames" the timeline is as long as the last frame anything uses.
    int last = 1;
    for (const auto& l : s.layers)
        for (const auto& k : l.keyframes) last = std::max(last, k.frame);
    for (const auto* table : {&labels, &s.externalFrames})
        if (!table->empty()) last = std::max(last, table->rbegin()->first);
    if (!s.actions.empty()) last = std::max(last, s.actions.rbegin()->first);
    s.frameCount = frames >= 1 ? frames : last;

    const std::string beyond = "is beyond the last frame (" + std::to_string(s.frameCount) + ")";
    std::map<std::string, int> seen;
    for (const auto& [f, label] : labels) {
        if (f > s.frameCount) at.at(f).fault("label " + inQuotes(label) + " " + beyond);
        else if (auto [it, fresh] = seen.emplace(label, f); !fresh)
            at.at(f).fault("label " + inQuotes(label) + " is already on frame " + std::to_string(it->second));
        else s.labels.push_back({f, label});
    }
    // Only an explicit "frames" can leave these behind.
    while (!s.actions.empty() && s.actions.rbegin()->first > s.frameCount) {
        at.at(s.actions.rbegin()->first).fault("action " + beyond);
        s.actions.erase(std::prev(s.actions.end()));
    }
    while (!s.externalFrames.empty() && s.externalFrames.rbegin()->first > s.frameCount) {
        at.at(s.externalFrames.rbegin()->first).fault("external frame " + beyond);
        s.externalFrames.erase(std::prev(s.externalFrames.end()));
    }
    finishLayers(s, at);
    return s;
}

// Adds the symbols of a library or level file. A name defined twice is a
// fault of the later file; the first definition stays, as the one players saw.
void addSymbols(const Json& j, bool required, Library& lib, const Place& file) {
    auto it = j.find("symbols");
    if (it == j.end() && !required) return;
    if (it == j.end() || !it->is_array()) {
        file.fault("needs a 'symbols' list");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        auto s = readSymbol((*it)[i], file, i);
        if (!s) continue;
        if (const Symbol* first = lib.find(s->name)) {
            Place at = file;
            at.symbol = s->name;
            at.fault("already defined in " + first->sourceFile + "; that one is kept");
            continue;
        }
        lib.add(std::move(*s));
    }
}

// ---- Document -------------------------------------------------------------

std::vector<std::string> readStringList(const Json& doc, const char* key, const Place& at) {
    std::vector<std::string> out;
    auto it = doc.find(key);
    if (it == doc.end()) return out;
    if (!it->is_array()) {
        at.fault(inQuotes(key) + " must be a list of file names");
        return out;
    }
    for (const auto& v : *it) {
        if (!v.is_string()) at.fault(inQuotes(key) + ": " + assets::kindOf(v) + " is not a file name");
        else if (!staysInside(v.get<std::string>()))
            at.fault(inQuotes(key) + ": " + inQuotes(v.get<std::string>()) +
                     " must be a path inside the assets folder");
        else out.push_back(v.get<std::string>());
    }
    return out;
}

void readDocument(const Json& doc, Library& lib, const Place& at) {
    Document& d = lib.document;
    if (auto st = doc.find("stage"); st != doc.end()) {
        int w = d.stageWidth, h = d.stageHeight;
        if (!st->is_object()) at.fault("'stage' must be {\"width\", \"height\"}");
        else if (const bool okW = readField(*st, "width", w, at), okH = readField(*st, "height", h, at); okW && okH) {
            if (w < 1 || h < 1) at.fault("the stage must be at least 1 x 1");
            else d.stageWidth = w, d.stageHeight = h;
        }
    }
    if (readField(doc, "frameRate", d.frameRate, at) && d.frameRate <= 0) {
        at.fault("'frameRate' must be above 0");
        d.frameRate = Document{}.frameRate;
    }
    if (auto bg = doc.find("background"); bg != doc.end()) readColour(*bg, d.background, at, "background");
    readField(doc, "root", d.rootSymbol, at);

    for (const auto& f : readStringList(doc, "fonts", at)) {
        if (!isFile(lib.root, f)) at.fault("font: missing file " + inQuotes(f));
        else if (!resolvesInside(lib.root, f)) at.fault("font: " + inQuotes(f) + " leads out of the assets folder");
        else lib.fonts.push_back(f);
    }
    auto sounds = doc.find("sounds");
    if (sounds == doc.end()) return;
    if (!sounds->is_object()) {
        at.fault("'sounds' must be an object of name: file");
        return;
    }
    for (const auto& [name, file] : sounds->items()) {
        if (!file.is_string() || !staysInside(file.get<std::string>()))
            at.fault("sound " + inQuotes(name) + ": must be a file name inside the assets folder");
        else if (!isFile(lib.root, file.get<std::string>()))
            at.fault("sound " + inQuotes(name) + ": missing file " + inQuotes(file.get<std::string>()));
        else if (!resolvesInside(lib.root, file.get<std::string>()))
            at.fault("sound " + inQuotes(name) + ": " + inQuotes(file.get<std::string>()) +
                     " leads out of the assets folder");
        else lib.sounds[name] = SoundAsset{name, file.get<std::string>()};
    }
}

// Reads every library file named by `entries` (globs allowed in the file name)
// that is not read yet.
void loadLibraryFiles(const std::vector<std::string>& entries, Library& out, const Place& docAt) {
    const std::string& assetsRoot = out.root;
    for (const auto& entry : entries) {
        std::vector<std::string> files{entry};
        if (entry.find_first_of("*?") != std::string::npos) {
            if (fs::path(entry).parent_path().string().find_first_of("*?") != std::string::npos) {
                docAt.fault("library " + inQuotes(entry) + ": a wildcard may only stand in the file name");
                continue;
            }
            files = expandGlob(assetsRoot, entry);
            if (files.empty()) docAt.fault("library " + inQuotes(entry) + " matches no file");
        }
        for (const auto& rel : files) {
            if (!out.loadedLibraries.insert(fs::path(rel).lexically_normal().generic_string()).second) continue;
            const Place fileAt{docAt.report, shownPath(assetsRoot, rel)};
            // Whatever stops one file is that file's fault; the next file is read all the same.
            try {
                if (auto lib = readJson(assetsRoot, rel, docAt, fileAt)) addSymbols(*lib, true, out, fileAt);
            } catch (const std::exception& e) { fileAt.fault(std::string("reading stopped: ") + clipQuoted(e.what())); }
        }
    }
}

}  // namespace

AssetReport loadLibrary(const std::string& assetsRoot, Library& out) {
    AssetReport report;
    out = Library{};
    out.root = assetsRoot;
    const Place docAt{&report, shownPath(assetsRoot, "document.json")};
    try {
        const Place folderAt{&report, assetsRoot.empty() ? "." : assetsRoot};
        auto doc = readJson(assetsRoot, "document.json", folderAt, docAt);
        if (!doc) return report;
        readDocument(*doc, out, docAt);

        loadLibraryFiles(readStringList(*doc, "libraries", docAt), out, docAt);
        out.deferredLibraries = readStringList(*doc, "deferredLibraries", docAt);
        if (!out.document.rootSymbol.empty() && !out.find(out.document.rootSymbol))
            docAt.fault("root symbol " + inQuotes(out.document.rootSymbol) + " is in no library file");
    } catch (const std::exception& e) { docAt.fault(std::string("loading stopped: ") + clipQuoted(e.what())); }
    assets::foldFaults(report);
    return report;
}

AssetReport loadDeferredLibraries(Library& lib) {
    AssetReport report;
    if (lib.deferredLibraries.empty()) return report;
    const Place docAt{&report, shownPath(lib.root, "document.json")};
    const std::vector<std::string> entries = std::move(lib.deferredLibraries);
    lib.deferredLibraries.clear();
    try {
        loadLibraryFiles(entries, lib, docAt);
    } catch (const std::exception& e) { docAt.fault(std::string("loading stopped: ") + clipQuoted(e.what())); }
    assets::foldFaults(report);
    return report;
}

Library deferredPart(const Library& lib) {
    Library part;
    part.root = lib.root;
    part.deferredLibraries = lib.deferredLibraries;
    part.loadedLibraries = lib.loadedLibraries;
    return part;
}

AssetReport mergeLibrary(Library& into, Library&& part) {
    AssetReport report;
    for (const auto& [name, symbol] : part.symbols()) {
        if (const Symbol* first = into.find(name)) {
            const Place at{&report, symbol.sourceFile, name};
            at.fault("already defined in " + first->sourceFile + "; that one is kept");
            continue;
        }
        into.add(std::move(*part.findMutable(name)));
    }
    into.loadedLibraries.insert(part.loadedLibraries.begin(), part.loadedLibraries.end());
    into.deferredLibraries.clear();
    return report;
}

namespace {

void readExternalFrame(Library& lib, const std::string& symbolName, int frame, AssetReport& report) {
    std::string blamed;  // the file being read, once known
    try {
        Symbol* host = lib.findMutable(symbolName);
        if (!host) {
            report.errors.push_back("symbol " + symbolName + ": not in the library");
            return;
        }
        const Place hostAt{&report, host->sourceFile, symbolName, frame};
        auto ext = host->externalFrames.find(frame);
        if (ext == host->externalFrames.end()) {
            hostAt.fault("this frame is not kept in its own file");
            return;
        }
        const std::string rel = ext->second;
        host->externalFrames.erase(ext);

        const Place levelAt{&report, shownPath(lib.root, rel), symbolName, frame};
        blamed = levelAt.file;
        auto j = readJson(lib.root, rel, hostAt, levelAt);
        if (!j) return;
        addSymbols(*j, false, lib, Place{&report, levelAt.file});

        std::string layerName;
        if (!readField(*j, "layer", layerName, levelAt)) return;
        if (layerName.empty()) {
            levelAt.fault("needs the name of its 'layer' in " + symbolName);
            return;
        }
        Keyframe k;
        k.frame = frame;
        k.span = 1;
        k.elements = readElements(*j, levelAt);
        lib.shareShapes(k.elements);

        // `host` is still good: symbols live in a map, and a level may not redefine one.
        auto layer =
            std::find_if(host->layers.begin(), host->layers.end(), [&](const Layer& l) { return l.name == layerName; });
        if (layer == host->layers.end()) {
            host->layers.push_back(Layer{layerName, {}});
            layer = std::prev(host->layers.end());
        }
        auto& kfs = layer->keyframes;
        auto pos =
            std::lower_bound(kfs.begin(), kfs.end(), frame, [](const Keyframe& a, int f) { return a.frame < f; });
        if (pos != kfs.end() && pos->frame == frame) {
            levelAt.fault("layer " + inQuotes(layerName) + " already has a keyframe on this frame");
            return;
        }
        // The keyframe before now ends where the level frame begins.
        if (pos != kfs.begin()) {
            Keyframe& before = *std::prev(pos);
            before.span = std::min(before.span, frame - before.frame);
        }
        kfs.insert(pos, std::move(k));
    } catch (const std::exception& e) {
        report.errors.push_back((blamed.empty() ? "" : blamed + ": ") + "symbol " + symbolName + ", frame " +
                                std::to_string(frame) + ": loading stopped: " + clipQuoted(e.what()));
    }
}

}  // namespace

AssetReport loadExternalFrame(Library& lib, const std::string& symbolName, int frame) {
    AssetReport report;
    readExternalFrame(lib, symbolName, frame, report);
    assets::foldFaults(report);
    return report;
}

}  // namespace lk
