#pragma once
// A component: behaviour attached to an entity, called by the scene at fixed points of a frame.
//
// Hooks, named after when they run (override only those you need; they must be public):
//   OnCreate        once, the first time the entity is active in the scene (after the
//                   template's fields were set)
//   OnActivate      each time the component becomes active (entity active in the scene and
//                   the component enabled)
//   OnFirstFrame    once, before the first frame the component is active in
//   OnPhysicsStep   every fixed physics step (clock().deltaTime is the step)
//   OnFrame         every frame
//   OnDeactivate    each time it stops being active (also before destruction)
//   OnTriggerBegin/Stay/End   trigger contacts of a collider on the same entity; Stay every
//                   physics step while touching. Safe to deactivate or destroy anything there.
//   OnBecameVisible/Invisible when a renderer on the entity enters or leaves every camera view
//   OnFocusChanged  the application gained (true) or lost (false) focus
//   OnDestroy       once, when the entity is destroyed (if OnCreate ran)
// Deactivating the entity stops the component's frame routines; scheduled calls go on.
#include "platform/scene/EngineService.hpp"
#include "platform/log/Assert.hpp"
#include "platform/scene/Hooks.hpp"
#include "platform/time/Routine.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

class Entity;
class Scene;
class Engine;
struct Clock;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDeactivate() {}
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnDestroy() {}

    /// The entity the component is on; a component made outside Entity::Add has none.
    Entity& entity() const {
        STARWAKE_ASSERT(entity_ != nullptr, "a component was used that is not on an entity");
        return *entity_;
    }
    Scene& scene() const;
    Engine& engine() const;
    /// The engine's service of type T (an event hub, the profile), made on first use: see
    /// Engine::Service.
    template <class T>
    T& Service() const { return service_detail::Resolve<T>(engine()); }
    const Clock& clock() const;

    bool enabled() const { return enabled_; }
    /// Enabling or disabling calls OnActivate/OnDeactivate when the entity is active.
    void SetEnabled(bool enabled);
    /// True while the entity is active in the scene and the component is enabled.
    bool isActiveAndEnabled() const { return active_; }
    std::uint32_t hookMask() const { return hooks_; }

    // Frame routines (see platform/time/Routine.hpp); they belong to this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Scheduled calls of this component's named operations, in seconds of game time.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float rate);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;

    /// Calls the public operation registered under `name`; false when there is none.
    bool CallOperation(std::string_view name);
    bool HasOperation(std::string_view name) const;

protected:
    /// Registers a public operation callable by name (scheduler, buttons, animation events).
    void ExposeOperation(std::string name, std::function<void()> operation);
    /// Shorthand: ExposeOperation("Pause", &PauseControl::Pause).
    template <class T>
    void Expose(std::string name, void (T::*method)()) {
        T* self = static_cast<T*>(this);
        ExposeOperation(std::move(name), [self, method] { (self->*method)(); });
    }

private:
    friend class Entity;
    friend class Scene;
    Entity* entity_ = nullptr;
    std::uint32_t hooks_ = 0;
    bool enabled_ = true;
    bool active_ = false;
    bool created_ = false;
    bool firstFrameDone_ = false;
    bool firstFrameQueued_ = false;
    int frameSlot_ = -1;
    int physicsSlot_ = -1;
    int focusSlot_ = -1;
    std::vector<std::pair<std::string, std::function<void()>>> operations_;
};

}  // namespace host
