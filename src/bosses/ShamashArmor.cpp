#include "bosses/ShamashArmor.hpp"

#include "bosses/Shamash.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "player/Health.hpp"

void ShamashArmor::OnFirstFrame() {
    health_ = entity().Get<Health>();
    for (host::Entity* e = &entity(); e && !shamash_; e = e->parent()) shamash_ = e->Get<Shamash>();
    if (!shamash_) host::Log::Warning("Armour part '" + entity().name + "': no Shamash on it or above it");
    if (health_) health_->isInvulnerable = false;
}

void ShamashArmor::OnDeactivate() {
    if (health_ && shamash_ && health_->health <= 0) shamash_->ArmorDestroyed(&entity());
}
