/*
 * Keeps each behaviour class's contract and factory under its name; adding a name again replaces
 * its entry, and an unknown name finds null.
 */
#include "runtime/classes.h"

namespace lk {

void ClassRegistry::add(std::string name, ClassContract contract, BehaviourFactory factory) {
    std::string key = name;
    entries_.insert_or_assign(std::move(key), Entry{std::move(name), std::move(contract), std::move(factory)});
}

const ClassRegistry::Entry* ClassRegistry::find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace lk
