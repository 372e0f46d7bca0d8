/*
 * Links an armour part to the Shamash above it, then on the part's destruction reports the loss
 * and puts a pooled piece of debris in its place.
 */
#include "bosses/ShamashArmor.hpp"

#include "bosses/Shamash.hpp"
#include "constants/Tags.hpp"
#include "combat/Pools.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "combat/Health.hpp"

void ShamashArmor::OnFirstFrame() {
    health_ = entity().Get<Health>();
    for (host::Entity* e = &entity(); e && !shamash_; e = e->parent()) shamash_ = e->Get<Shamash>();
    if (!shamash_) host::Log::Warning("Armour part '" + entity().name + "': no Shamash on it or above it");
    if (health_) health_->isInvulnerable = false;
}

void ShamashArmor::OnDeactivate() {
    if (!health_ || health_->health > 0) return;
    // Comes before the debris checks, so a part without debris or a pool still counts as lost.
    if (shamash_) shamash_->ArmorDestroyed(&entity());
    if (debris.empty()) return;
    host::Entity* holder = scene().FindWithTag(k::Tags::POOLS);
    Pools* pools = holder ? holder->Get<Pools>() : nullptr;
    if (host::Entity* piece = pools ? pools->GetObjectFromPool(debris) : nullptr) {
        // Placed before it is activated, so the piece never appears at its former position.
        piece->SetPosition(entity().position());
        piece->SetRotation(entity().rotation());
        piece->SetActive(true);
    }
}
