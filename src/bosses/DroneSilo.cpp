/*
 * Launches drones from a list of references that serves as both reuse pool and head count. A
 * launch first looks for an inactive drone, then drops dead references, and builds a new one only
 * while the list is below the limit. Bursts are launches spread over time by a routine.
 */
#include "bosses/DroneSilo.hpp"

#include "bosses/MardukDrone.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "combat/Health.hpp"

#include <algorithm>

bool DroneSilo::Launch() {
    const host::Vec3 at = entity().position();
    for (host::EntityRef& ref : drones_) {
        host::Entity* idle = ref.Get();
        if (!idle || idle->activeSelf()) continue;
        // A drone that flies again gets back what it lost the last time.
        if (Health* health = idle->Get<Health>()) health->health = health->GetHpBasedOnDifficulty();
        // Placed before it is activated, so that its activation already happens at the silo.
        idle->SetPosition(at);
        idle->SetActive(true);
        ++launched_;
        return true;
    }
    // References to destroyed drones go before the count, or they would use up places under
    // maxDrones for good.
    std::erase_if(drones_, [](const host::EntityRef& ref) { return !ref.Get(); });
    if (static_cast<int>(drones_.size()) >= maxDrones) return false;
    host::Entity* fresh = scene().Instantiate(drone, at);
    if (!fresh) return false;
    drones_.push_back(fresh->ref());
    ++launched_;
    return true;
}

void DroneSilo::Burst(int count, float spacing) { StartRoutine(BurstRoutine(count, spacing)); }

host::Routine DroneSilo::BurstRoutine(int count, float spacing) {
    for (int i = 0; i < count; ++i) {
        // Three drones at spacing 0.5 leave at 0, 0.5 and 1 s; a launch that fails is not made up
        // for.
        if (i > 0) co_await host::WaitForSeconds{spacing};
        Launch();
    }
}

void DroneSilo::Recall() {
    for (host::EntityRef& ref : drones_)
        if (host::Entity* e = ref.Get(); e && e->activeSelf())
            if (MardukDrone* d = e->Get<MardukDrone>()) d->Expire();
}

int DroneSilo::flying() const {
    return static_cast<int>(std::count_if(drones_.begin(), drones_.end(), [](const host::EntityRef& ref) {
        const host::Entity* e = ref.Get();
        return e && e->activeSelf();
    }));
}
