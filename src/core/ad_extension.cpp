/*
 * Keeps listeners in a map sorted by event, then key, so those of one event run in key order, not
 * in order of subscription.
 */
#include "core/ad_extension.h"

#include <vector>

namespace lk {

void AdListeners::add(AdEvent event, const std::string& key, AdExtension::Listener listener) {
    listeners_.try_emplace({event, key}, std::move(listener));
}

void AdListeners::emit(const AdEventInfo& info) const {
    std::vector<AdExtension::Listener> due;
    for (const auto& [k, l] : listeners_)
        if (k.first == info.kind) due.push_back(l);
    // Listeners added during this loop first hear the next event.
    for (const auto& l : due) l(info);
}

void AdListeners::emit(AdEvent event) const {
    AdEventInfo info;
    info.kind = event;
    emit(info);
}

}  // namespace lk
