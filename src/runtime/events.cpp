// Listener lists. Delivery runs over a snapshot so a listener may subscribe
// or unsubscribe anything, itself included, while an event is delivered.
#include "runtime/events.h"

#include <algorithm>

#include "runtime/clip.h"

namespace lk {

Point Event::local() const { return currentTarget ? currentTarget->globalToLocal(stage) : stage; }

int EventTarget::on(EventType type, Handler handler, std::string key) {
    if (!key.empty()) {
        for (const auto& l : listeners_)
            if (!l->removed && l->type == type && l->key == key) return l->id;
    }
    const int id = nextId_++;
    listeners_.push_back(std::make_shared<Listener>(Listener{id, type, std::move(key), std::move(handler)}));
    return id;
}

void EventTarget::off(int id) {
    for (auto& l : listeners_)
        if (l->id == id) l->removed = true;
    std::erase_if(listeners_, [](const auto& l) { return l->removed; });
}

void EventTarget::off(EventType type, const std::string& key) {
    for (auto& l : listeners_)
        if (l->type == type && l->key == key) l->removed = true;
    std::erase_if(listeners_, [](const auto& l) { return l->removed; });
}

bool EventTarget::hasListener(EventType type) const { return listenerCount(type) > 0; }

int EventTarget::listenerCount(EventType type) const {
    return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(),
                                          [type](const auto& l) { return !l->removed && l->type == type; }));
}

void EventTarget::dispatchHere(Event& e) {
    if (listeners_.empty()) return;
    // Copy the matching listeners first: a handler may change the list.
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& l : listeners_)
        if (l->type == e.type) snapshot.push_back(l);
    for (const auto& l : snapshot)
        if (!l->removed) l->handler(e);
}

}  // namespace lk
