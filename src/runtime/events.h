// Pointer and application events and the listener lists that receive them.
// Both clips and the stage are EventTargets. Listeners may add or remove
// listeners (their own included) while an event is being delivered: delivery
// works on a snapshot and skips listeners removed meanwhile.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace lk {

class Clip;

enum class EventType : uint8_t {
    Press,           // pointer down on the target
    Release,         // pointer up over the target (the stage always hears it)
    Click,           // press and release on the same target
    ReleaseOutside,  // pointer up elsewhere after a press on the target
    Move,            // pointer moved over the target (the stage always hears it)
    Leave,           // the pointer left the stage (stage only)
    Swipe,           // horizontal swipe; offsetX is +1 (rightwards) or -1 (leftwards)
    Activate,        // the application came to the front (stage only)
    Deactivate,      // the application went to the back (stage only)
};
constexpr int kEventTypeCount = 9;

struct Event {
    EventType type = EventType::Press;
    Clip* target = nullptr;         // innermost clip that took the pointer; null when only the stage did
    Clip* currentTarget = nullptr;  // clip whose listener runs now; null while the stage's listeners run
    Point stage;                    // pointer position in stage coordinates
    int offsetX = 0;                // Swipe only
    bool stopped = false;           // a listener may stop the bubbling
    Point local() const;            // stage position in currentTarget's coordinates (stage if none)
};

using Handler = std::function<void(Event&)>;

class EventTarget {
public:
    // Adds a listener. A non-empty `key` makes the subscription unique, as
    // subscribing the same handler twice would be: a second `on` with the same
    // type and key changes nothing. Returns an id for `off`.
    int on(EventType type, Handler handler, std::string key = {});
    void off(int id);
    void off(EventType type, const std::string& key);
    bool hasListener(EventType type) const;
    int listenerCount(EventType type) const;
    void dispatchHere(Event& e);  // runs this target's listeners of e.type in subscription order

private:
    struct Listener {
        int id;
        EventType type;
        std::string key;
        Handler handler;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace lk
