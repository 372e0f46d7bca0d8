#pragma once
// The click listeners of a button, called in the order they were added. A listener added or
// removed while the event is being invoked takes effect from the next click.
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/EntityRef.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace host {

class Scene;

class ClickEvent {
public:
    using Listener = std::function<void()>;
    using Id = std::uint64_t;

    Id AddListener(Listener listener);
    /// Calls the named operation on every component of `target` that has it, as scene data
    /// binds a button to a component's public operation. A target that is gone by then is
    /// skipped; one without the operation logs a warning.
    Id AddCall(EntityRef target, std::string operation);
    /// Calls `Method` (`&Component::Operation`) on the first component of its class on `target`:
    /// bound by type, so a misspelt or missing operation fails to build. A target that is gone by
    /// then is skipped; one without that component logs a warning.
    template <auto Method>
    Id AddCall(EntityRef target) {
        using T = typename MethodClass<decltype(Method)>::type;
        return AddListener([target] {
            Entity* e = target.Get();
            if (!e) return;
            if (T* c = e->template Get<T>())
                (c->*Method)();
            else
                Log::Warning("click bound to a component that entity \"" + e->name + "\" does not have");
        });
    }
    void RemoveListener(Id id);
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    /// Calls the listeners in order. With `owner`, it stops once that scene is gone (a
    /// listener loaded another scene at once), since the other listeners belong to it.
    void Invoke(Scene* owner = nullptr) const;

private:
    template <class M>
    struct MethodClass;
    template <class T>
    struct MethodClass<void (T::*)()> {
        using type = T;
    };

    struct Entry {
        Id id;
        Listener call;
    };
    std::vector<Entry> listeners_;
    Id nextId_ = 1;
};

}  // namespace host
