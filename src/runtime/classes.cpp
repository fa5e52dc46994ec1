/*
 * Keeps two maps in step: class name to entry, and readable id to class name. A class must be
 * added before setId can name it, and a lookup by id goes through the class name to reach its
 * entry. For an id that names nothing, nearestIds ranks the known ones by edit distance.
 */
#include "runtime/classes.h"

#include <algorithm>
#include <utility>

namespace lk {

void ClassRegistry::add(std::string name, ClassContract contract, BehaviourFactory factory) {
    // A class added again keeps its id, which byId_ still maps to it.
    auto it = entries_.find(name);
    std::string id = it != entries_.end() ? it->second.id : std::string();
    // The key needs its own copy, since name is moved into the entry in the same call.
    std::string key = name;
    entries_.insert_or_assign(std::move(key),
                              Entry{std::move(name), std::move(contract), std::move(factory), std::move(id)});
}

const ClassRegistry::Entry* ClassRegistry::find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

bool ClassRegistry::setId(const std::string& name, const std::string& id) {
    auto it = entries_.find(name);
    if (it == entries_.end() || id.empty()) return false;
    // emplace leaves a taken id as it was, so a refusal changes neither map.
    auto [at, fresh] = byId_.emplace(id, name);
    if (!fresh && at->second != name) return false;
    // Renaming a class from x to y drops x, which would otherwise still find it.
    if (!it->second.id.empty() && it->second.id != id) byId_.erase(it->second.id);
    it->second.id = id;
    return true;
}

const ClassRegistry::Entry* ClassRegistry::findById(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : find(it->second);
}

std::string ClassRegistry::idOf(const std::string& name) const {
    const Entry* e = find(name);
    return e && !e->id.empty() ? e->id : name;
}

namespace {

std::size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // One row stands in for the whole table, so diagonal saves the upper-left cell before it
        // is overwritten; "cat" against "cut" gives 1.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::string> ClassRegistry::nearestIds(const std::string& id, std::size_t count) const {
    std::vector<std::pair<std::size_t, std::string>> scored;
    scored.reserve(byId_.size());
    for (const auto& [known, cls] : byId_) scored.emplace_back(editDistance(id, known), known);
    // Equal distances are ordered by the id itself.
    std::sort(scored.begin(), scored.end());
    std::vector<std::string> out;
    for (std::size_t i = 0; i < scored.size() && i < count; ++i) out.push_back(scored[i].second);
    return out;
}

}  // namespace lk
