/*
 * Stores click listeners under growing ids and calls them in order. AddCall wraps a named
 * operation as an ordinary listener, so Invoke treats both kinds alike. Invoke works from local
 * state alone once its copy is made.
 */
#include "platform/ui/ClickEvent.hpp"

#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/SceneGuard.hpp"

#include <algorithm>

namespace host {

ClickEvent::Id ClickEvent::AddListener(Listener listener) {
    const Id id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

ClickEvent::Id ClickEvent::AddCall(EntityRef target, std::string operation) {
    // Holds a reference that is looked up at each click, not an entity pointer that could dangle.
    return AddListener([target, operation = std::move(operation)] {
        Entity* e = target.Get();
        if (!e) return;
        if (!e->SendMessage(operation))
            Log::Warning("click bound to \"" + operation + "\", which no component of entity \"" + e->name + "\" has");
    });
}

void ClickEvent::RemoveListener(Id id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; }),
                     listeners_.end());
}

void ClickEvent::Invoke(Scene* owner) const {
    // A copy: a listener may change the list, or free the button that owns this event.
    const std::vector<Entry> snapshot = listeners_;
    if (!owner) {
        for (const Entry& e : snapshot)
            if (e.call) e.call();
        return;
    }
    // Made before the first call, while the scene still exists, and asked again before each
    // listener.
    const SceneGuard guard(*owner);
    for (const Entry& e : snapshot) {
        if (!guard.alive()) return;
        if (e.call) e.call();
    }
}

}  // namespace host
