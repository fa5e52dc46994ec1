// The check run before play (`latchkey-run --validate`, the tests): it reads
// every level file, then holds the whole library against itself (placements
// name real symbols, no symbol contains itself, instance names are unique on
// a keyframe) and against the behaviour classes' contracts, so a missing dial
// or a short timeline is a message here rather than a dead tap in a room.
#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "runtime/element_reader.h"
#include "runtime/loader.h"
#include "runtime/loader_json.h"

namespace lk {

namespace {

using assets::inQuotes;
using assets::shownPath;

class Faults {
public:
    explicit Faults(AssetReport& report) : report_(report) {}
    // "FILE: symbol NAME, frame N: what"; frame 0 leaves the frame out.
    void add(const std::string& file, const std::string& symbol, int frame, const std::string& what) {
        std::string line = file + ": symbol " + clipQuoted(symbol);
        if (frame != 0) line += ", frame " + std::to_string(frame);
        line += ": " + what;
        // Names quoted from the files may hold line breaks; a message stays one line.
        std::replace_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        report_.errors.push_back(std::move(line));
    }
    void take(const AssetReport& r) { report_.errors.insert(report_.errors.end(), r.errors.begin(), r.errors.end()); }

private:
    AssetReport& report_;
};

bool hasKeyframeOn(const Layer& layer, int frame) {
    const Keyframe* k = layer.keyframeAt(frame);
    return k && k->frame == frame;
}

// Keyframes that a level file put on its host, so what is wrong in them is
// reported against the level file, where it has to be fixed.
using LevelOrigins = std::map<std::tuple<std::string, size_t, int>, std::string>;  // (symbol, layer, frame) -> file

// Reads every external frame. A level may define symbols with external
// frames of their own, so this repeats until none are left; each pass only
// removes frames, and a level cannot redefine a symbol, so it ends.
LevelOrigins loadAllExternalFrames(Library& lib, Faults& faults) {
    LevelOrigins origins;
    for (;;) {
        std::vector<std::pair<std::string, int>> pending;
        for (const auto& [name, s] : lib.symbols())
            for (const auto& entry : s.externalFrames) pending.emplace_back(name, entry.first);
        if (pending.empty()) break;
        for (const auto& [name, frame] : pending) {
            const Symbol* host = lib.find(name);
            const std::string file = shownPath(lib.root, host->externalFrames.at(frame));
            std::set<size_t> had;
            for (size_t li = 0; li < host->layers.size(); ++li)
                if (hasKeyframeOn(host->layers[li], frame)) had.insert(li);
            faults.take(loadExternalFrame(lib, name, frame));
            host = lib.find(name);
            for (size_t li = 0; li < host->layers.size(); ++li)
                if (hasKeyframeOn(host->layers[li], frame) && !had.count(li)) origins[{name, li, frame}] = file;
        }
    }
    return origins;
}

const std::string& fileOf(const Symbol& s, size_t layer, int frame, const LevelOrigins& origins) {
    auto it = origins.find({s.name, layer, frame});
    return it == origins.end() ? s.sourceFile : it->second;
}

bool showsText(const Element& e) {
    return e.kind == Element::Kind::Drawing && e.shape &&
           std::any_of(e.shape->primitives.begin(), e.shape->primitives.end(),
                       [](const Primitive& p) { return p.kind == Primitive::Kind::Text; });
}

bool fitsKind(const Element& e, ChildRequirement::Kind kind) {
    switch (kind) {
    case ChildRequirement::Kind::Clip: return e.kind == Element::Kind::Instance;
    case ChildRequirement::Kind::Text: return showsText(e);
    case ChildRequirement::Kind::Any: return e.kind == Element::Kind::Instance || showsText(e);
    }
    return false;
}

const char* kindName(ChildRequirement::Kind kind) {
    switch (kind) {
    case ChildRequirement::Kind::Clip: return "a clip";
    case ChildRequirement::Kind::Text: return "a text";
    case ChildRequirement::Kind::Any: return "a clip or a text";
    }
    return "";
}

const char* elementKindName(const Element& e) {
    if (e.kind == Element::Kind::Instance) return "a clip";
    return showsText(e) ? "a text" : "a drawing without text";
}

struct Placement {
    const Element* element;
    int frame;
};

// A symbol bound to a class against what that class reaches for in it.
// Classes are named by their readable ids where they have one.
void checkContract(const Symbol& s, const ClassRegistry::Entry& cls, const ClassRegistry& classes, const Library& lib,
                   Faults& faults) {
    std::unordered_map<std::string_view, std::vector<Placement>> placed;
    for (const auto& layer : s.layers)
        for (const auto& k : layer.keyframes)
            for (const auto& e : k.elements)
                if (!e.name.empty()) placed[e.name].push_back({&e, k.frame});

    const std::string needs = "class " + classes.idOf(cls.name) + " needs child ";
    for (const auto& req : cls.contract.children) {
        auto it = placed.find(req.name);
        if (it == placed.end()) {
            faults.add(s.sourceFile, s.name, 0, needs + inQuotes(req.name) + " (" + kindName(req.kind) + ")");
            continue;
        }
        std::vector<Placement> fitting;
        for (const auto& p : it->second)
            if (fitsKind(*p.element, req.kind)) fitting.push_back(p);
        if (fitting.empty()) {
            const Placement& first = it->second.front();
            faults.add(s.sourceFile, s.name, first.frame,
                       needs + inQuotes(req.name) + " to be " + kindName(req.kind) + ", but it is " +
                           elementKindName(*first.element));
            continue;
        }
        if (req.className.empty() || req.kind == ChildRequirement::Kind::Text) continue;
        bool bound = false;
        const Placement* wrong = nullptr;
        for (const auto& p : fitting) {
            const Symbol* child = p.element->kind == Element::Kind::Instance ? lib.find(p.element->symbol) : nullptr;
            if (p.element->kind == Element::Kind::Instance && !child) bound = true;  // already reported as unknown
            else if (child && child->className == req.className) bound = true;
            else if (!wrong) wrong = &p;
        }
        if (bound || !wrong) continue;
        const Element& e = *wrong->element;
        const Symbol* child = e.kind == Element::Kind::Instance ? lib.find(e.symbol) : nullptr;
        std::string is = !child ? "a drawing"
                         : child->className.empty()
                             ? "symbol " + inQuotes(child->name) + ", bound to no class"
                             : "symbol " + inQuotes(child->name) + " of class " + classes.idOf(child->className);
        faults.add(s.sourceFile, s.name, wrong->frame,
                   needs + inQuotes(req.name) + " of class " + classes.idOf(req.className) + ", but it is " + is);
    }
    if (s.frameCount < cls.contract.minFrames)
        faults.add(s.sourceFile, s.name, 0,
                   "has " + std::to_string(s.frameCount) + " frames, class needs at least " +
                       std::to_string(cls.contract.minFrames));
    for (const auto& label : cls.contract.labels)
        if (s.frameOfLabel(label) == 0) faults.add(s.sourceFile, s.name, 0, "class needs label " + inQuotes(label));
}

// Placements of each symbol and their own checks: known symbols and unique
// instance names on each keyframe.
void checkPlacements(const Symbol& s, const Library& lib, const LevelOrigins& origins, Faults& faults) {
    for (size_t li = 0; li < s.layers.size(); ++li) {
        for (const auto& k : s.layers[li].keyframes) {
            const std::string& file = fileOf(s, li, k.frame, origins);
            std::set<std::string_view> names, reported;
            for (const auto& e : k.elements) {
                if (e.kind == Element::Kind::Instance && !lib.find(e.symbol))
                    faults.add(file, s.name, k.frame, "unknown symbol " + inQuotes(e.symbol));
                if (!e.name.empty() && !names.insert(e.name).second && reported.insert(e.name).second)
                    faults.add(file, s.name, k.frame, "two elements are named " + inQuotes(e.name));
            }
        }
    }
}

// A symbol that contains itself, directly or through others, would be built
// forever. Depth first over "places" edges; a path back onto the current
// chain is a loop, reported once at the placement that closes it.
void checkLoops(const Library& lib, const LevelOrigins& origins, Faults& faults) {
    std::vector<const Symbol*> syms;
    std::unordered_map<std::string_view, size_t> index;
    for (const auto& [name, s] : lib.symbols()) {
        index.emplace(name, syms.size());
        syms.push_back(&s);
    }
    struct Edge {
        size_t to;
        int frame;
        const std::string* file;
    };
    std::vector<std::vector<Edge>> edges(syms.size());
    for (size_t i = 0; i < syms.size(); ++i) {
        std::set<size_t> seen;
        for (size_t li = 0; li < syms[i]->layers.size(); ++li)
            for (const auto& k : syms[i]->layers[li].keyframes)
                for (const auto& e : k.elements) {
                    auto it = e.kind == Element::Kind::Instance ? index.find(e.symbol) : index.end();
                    if (it != index.end() && seen.insert(it->second).second)
                        edges[i].push_back({it->second, k.frame, &fileOf(*syms[i], li, k.frame, origins)});
                }
    }

    enum : uint8_t { kNew, kOnChain, kDone };
    std::vector<uint8_t> state(syms.size(), kNew);
    std::vector<int> depth(syms.size(), 1);  // the symbol and the deepest chain placed inside it
    std::vector<std::pair<size_t, size_t>> chain;  // (symbol, next edge to follow)
    for (size_t start = 0; start < syms.size(); ++start) {
        if (state[start] != kNew) continue;
        chain.push_back({start, 0});
        state[start] = kOnChain;
        while (!chain.empty()) {
            const size_t v = chain.back().first;
            if (chain.back().second == edges[v].size()) {
                // Every placement below is done (or closes a loop, reported there).
                for (const Edge& e : edges[v])
                    if (state[e.to] == kDone) depth[v] = std::max(depth[v], depth[e.to] + 1);
                state[v] = kDone;
                chain.pop_back();
                continue;
            }
            const Edge e = edges[v][chain.back().second++];
            if (state[e.to] == kNew) {
                state[e.to] = kOnChain;
                chain.push_back({e.to, 0});
            } else if (state[e.to] == kOnChain) {
                // A long loop is named by its ends, so the message stays one short line.
                constexpr long kShownEachEnd = 5;
                std::string loop;
                auto from = std::find_if(chain.begin(), chain.end(), [&](const auto& c) { return c.first == e.to; });
                const long length = std::distance(from, chain.end());
                for (auto c = from; c != chain.end(); ++c) {
                    const long i = std::distance(from, c);
                    if (length > 2 * kShownEachEnd && i == kShownEachEnd)
                        loop += "... (" + std::to_string(length - 2 * kShownEachEnd) + " more) -> ";
                    if (length > 2 * kShownEachEnd && i >= kShownEachEnd && i < length - kShownEachEnd) continue;
                    loop += clipQuoted(syms[c->first]->name) + " -> ";
                }
                loop += clipQuoted(syms[e.to]->name);
                faults.add(
                    *e.file, syms[v]->name, e.frame,
                    e.to == v ? "places itself" : "placing " + inQuotes(syms[e.to]->name) + " makes a loop: " + loop);
            }
        }
    }
    // A chain too deep to build is reported once, where it first goes past the bound.
    for (size_t v = 0; v < syms.size(); ++v) {
        if (depth[v] != kMaxSymbolNesting + 1) continue;
        for (const Edge& e : edges[v])
            if (depth[e.to] == kMaxSymbolNesting) {
                faults.add(*e.file, syms[v]->name, e.frame,
                           "placing " + inQuotes(syms[e.to]->name) + " nests symbols more than " +
                               std::to_string(kMaxSymbolNesting) + " deep; the game builds no deeper");
                break;
            }
    }
}

}  // namespace

AssetReport validateLibrary(Library& lib, const ClassRegistry& classes) {
    AssetReport report;
    Faults faults(report);
    faults.take(loadDeferredLibraries(lib));
    const LevelOrigins origins = loadAllExternalFrames(lib, faults);
    for (const auto& [name, s] : lib.symbols()) {
        checkPlacements(s, lib, origins, faults);
        if (s.className.empty()) continue;
        if (const auto* cls = classes.find(s.className)) checkContract(s, *cls, classes, lib, faults);
        else faults.add(s.sourceFile, name, 0, "unknown class " + inQuotes(s.className));
    }
    checkLoops(lib, origins, faults);
    return report;
}

}  // namespace lk
