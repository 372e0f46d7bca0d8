#include "combat/Grazing.hpp"

#include "combat/Pools.hpp"
#include "combat/ScoreChain.hpp"
#include "constants/Tags.hpp"
#include "core/EventManager.hpp"
#include "platform/bulletml/PatternBullet.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>

namespace {
// Grazed bullets remembered before the ones no longer in flight are forgotten.
constexpr std::size_t kRemembered = 64;
}  // namespace

void Grazing::OnTriggerEnd(host::Collider& other) {
    host::Entity& bullet = other.entity();
    // A spent bullet (a hit) has left the scene; a ring switched off with its ship grazes nothing.
    if (bullet.tag != k::Tags::ENEMY_AMMO || !bullet.activeInHierarchy() || !entity().activeInHierarchy()) return;
    // A pattern bullet's handle names it for its flight only (its pooled copy flies again under
    // another); a bullet no pattern moves flies straight and crosses the ring once anyway.
    if (const auto* pattern = bullet.Get<host::PatternBullet>(); pattern && pattern->bound() && !FirstTime(pattern->handle()))
        return;
    ++grazes_;
    Service<EventManager>().UpdateScore(scene().System<ScoreChain>().Graze(kPoints));
    ShowSpark(bullet.position());
}

bool Grazing::FirstTime(host::bulletml::Handle bullet) {
    if (std::find(grazed_.begin(), grazed_.end(), bullet) != grazed_.end()) return false;
    if (grazed_.size() >= kRemembered) {
        if (auto* patterns = scene().FindSystem<host::PatternManager>()) {
            host::bulletml::BulletRecord record;
            std::erase_if(grazed_, [&](host::bulletml::Handle h) { return !patterns->world().Find(h, record); });
        }
        if (grazed_.size() >= kRemembered) grazed_.erase(grazed_.begin());
    }
    grazed_.push_back(bullet);
    return true;
}

void Grazing::ShowSpark(host::Vec3 where) {
    if (spark.empty()) return;
    const host::Entity* poolsEntity = scene().FindWithTag(k::Tags::POOLS);
    Pools* pools = poolsEntity ? poolsEntity->Get<Pools>() : nullptr;
    if (host::Entity* effect = pools ? pools->GetObjectFromPool(spark) : nullptr) {
        effect->SetPosition(where);
        effect->SetActive(true);
    }
}
