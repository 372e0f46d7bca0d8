/*
 * Passes a component's requests on to the scene of its entity, which gives access to the clock,
 * the routines and the scheduler. The way there is entity_, set by Entity::AddComponent, so these
 * calls need an attached component; SetEnabled tests for one first. Named operations are kept in
 * operations_: ExposeOperation fills it, scheduling checks it and CallOperation runs an entry.
 */
#include "platform/scene/Component.hpp"

#include "platform/log/Assert.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

namespace host {

Scene& Component::scene() const { return entity_->scene(); }
Engine& Component::engine() const { return entity_->scene().engine(); }
const Clock& Component::clock() const { return entity_->scene().clock(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already written, so whatever the scene calls below reads the new value. Without
    // an active entity only the flag changes.
    if (!entity_ || !entity_->activeInHierarchy()) return;
    if (enabled)
        scene().ActivateComponent(*this);
    else
        scene().DeactivateComponent(*this, false);
}

// On an inactive entity the routine is dropped and the handle comes back empty. Only the entity's
// activity is tested here, not enabled_.
RoutineHandle Component::StartRoutine(Routine routine) {
    if (!entity_->activeInHierarchy()) return {};  // an inactive owner could never resume it
    return scene().routines().Start(this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) { scene().routines().Stop(handle); }
void Component::StopAllRoutines() { scene().routines().StopAll(this); }

// A component schedules only its own operations, so a name it does not have is a typo: caught
// where it is scheduled, not as a warning when it falls due.
void Component::Invoke(std::string_view operation, float delay) {
    STARWAKE_ASSERT(HasOperation(operation), "Invoke of \"" + std::string(operation) + "\", which this component does not expose");
    scene().scheduler().Schedule(this, operation, delay);
}
void Component::InvokeRepeating(std::string_view operation, float delay, float rate) {
    STARWAKE_ASSERT(HasOperation(operation),
                    "InvokeRepeating of \"" + std::string(operation) + "\", which this component does not expose");
    scene().scheduler().ScheduleRepeating(this, operation, delay, rate);
}
void Component::CancelInvoke(std::string_view operation) { scene().scheduler().Cancel(this, operation); }
void Component::CancelInvoke() { scene().scheduler().CancelAll(this); }
bool Component::IsInvoking(std::string_view operation) const { return scene().scheduler().IsScheduled(this, operation); }

bool Component::CallOperation(std::string_view name) {
    for (auto& [opName, op] : operations_)
        if (opName == name) {
            // No member is touched after this call, because an operation may load a scene and so
            // free this component.
            op();
            return true;
        }
    return false;
}

bool Component::HasOperation(std::string_view name) const {
    for (auto& entry : operations_)
        if (entry.first == name) return true;
    return false;
}

void Component::ExposeOperation(std::string name, std::function<void()> operation) {
    for (auto& entry : operations_)
        if (entry.first == name) {
            // Exposing a name again replaces its operation, so names stay unique and a search can
            // stop at the first match.
            entry.second = std::move(operation);
            return;
        }
    operations_.emplace_back(std::move(name), std::move(operation));
}

}  // namespace host
