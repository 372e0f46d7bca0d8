#include "bosses/Boss.hpp"

#include "platform/scene/Entity.hpp"
#include "player/Health.hpp"

void Boss::OnCreate() {
    health_ = entity().Get<Health>();
    if (health_) health_->MarkAsBoss();
}
