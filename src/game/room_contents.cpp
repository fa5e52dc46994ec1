#include "game/room_contents.h"

#include <algorithm>
#include <set>

#include "game/game_mc.h"
#include "game/item_rules.h"
#include "game/items.h"
#include "game/tables.h"

namespace lk {

namespace {

constexpr int kMaxDepth = 64;  // deeper nesting is a loop, which the art validator reports

// The elements the level's own file puts on the game clip: the keyframes that
// begin at the level's frame (a layer running through every level is not the room's).
std::vector<const Element*> levelElements(const Symbol& game, int frame) {
    std::vector<const Element*> out;
    for (const Layer& layer : game.layers)
        if (const Keyframe* k = layer.keyframeAt(frame); k && k->frame == frame)
            for (const Element& e : k->elements) out.push_back(&e);
    return out;
}

std::string segment(const Element& e) { return e.name.empty() ? "#" + e.symbol : e.name; }

struct Walk {
    const Library& lib;
    const ClassRegistry& classes;
    const ItemTable& itemTable;
    RoomContents& out;
    std::set<std::string> seenClasses, seenSymbols;
    std::set<int> items;

    void visit(const Element& e, const std::string& path, int depth) {
        if (e.kind != Element::Kind::Instance || depth > kMaxDepth) return;
        const Symbol* s = lib.find(e.symbol);
        if (!s) return;
        if (!s->className.empty()) {
            if (const int item = itemTable.itemOfClass(s->className)) items.insert(item);
            else if (classes.find(s->className) && seenClasses.insert(s->className).second)
                out.placed.push_back({s->className, path});
        }
        // A symbol placed twice holds the same classes: walk it once.
        if (!seenSymbols.insert(s->name).second) return;
        for (const Layer& layer : s->layers)
            for (const Keyframe& k : layer.keyframes)
                for (const Element& child : k.elements) visit(child, path + "." + segment(child), depth + 1);
    }
};

// The symbol an instance path of the game clip leads to in the room (each
// later name on any frame of the clip before it), or null.
const Symbol* resolve(const Library& lib, const std::vector<const Element*>& top, std::string_view path) {
    const Symbol* at = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t dot = std::min(path.find('.', start), path.size());
        const std::string_view name = path.substr(start, dot - start);
        const Element* found = nullptr;
        if (!at) {
            for (const Element* e : top)
                if (e->name == name) found = e;
        } else {
            for (const Layer& layer : at->layers)
                for (const Keyframe& k : layer.keyframes)
                    for (const Element& e : k.elements)
                        if (!found && e.name == name) found = &e;
        }
        if (!found || found->kind != Element::Kind::Instance) return nullptr;
        at = lib.find(found->symbol);
        if (!at) return nullptr;
        start = dot + 1;
    }
    return at;
}

bool ruleFinds(const Library& lib, const std::vector<const Element*>& top, const ItemRule& rule) {
    auto finds = [&](std::string_view path) { return path.empty() || resolve(lib, top, path) != nullptr; };
    if (!finds(rule.target) || !finds(rule.when.clip)) return false;
    return std::all_of(rule.effects.begin(), rule.effects.end(), [&](const RuleEffect& e) { return finds(e.clip); });
}

}  // namespace

bool RoomContents::has(std::string_view name) const { return std::binary_search(names.begin(), names.end(), name); }

RoomContents roomContents(const Library& lib, const Symbol& game, int level, const ClassRegistry& classes,
                          const GameTables& tables) {
    RoomContents out;
    out.level = level;
    const std::vector<const Element*> top = levelElements(game, GameMc::kFirstLevelFrame + level - 1);
    Walk walk{lib, classes, *tables.items, out, {}, {}, {}};
    for (const Element* e : top) {
        if (!e->name.empty()) out.names.push_back(e->name);
        walk.visit(*e, segment(*e), 0);
    }
    std::sort(out.names.begin(), out.names.end());
    out.items.assign(walk.items.begin(), walk.items.end());
    for (const ItemRule& rule : tables.rules->ofLevel(level))
        (ruleFinds(lib, top, rule) ? out.rules : out.unfirable).push_back(&rule);
    return out;
}

}  // namespace lk
