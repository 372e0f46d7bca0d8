/*
 * Clears the bound pattern bullets from the scene on a boss's death and pays for them in one score
 * update. BossDied first collects the bullets, then for each one places a pooled spark and removes
 * the bullet, and last adds to the count and the score. A missing pool or spark costs only the
 * effect: the bullet is still removed and counted.
 */
#include "enemies/BossBulletSparks.hpp"

#include "constants/Tags.hpp"
#include "combat/ScoreChain.hpp"
#include "core/EventManager.hpp"
#include "core/LevelEvents.hpp"
#include "core/Saturating.hpp"
#include "combat/Pools.hpp"
#include "platform/bulletml/PatternBullet.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <vector>

void BossBulletSparks::OnActivate() { Service<LevelEvents>().OnBossDeath.Subscribe<&BossBulletSparks::BossDied>(this); }

void BossBulletSparks::OnDeactivate() { Service<LevelEvents>().OnBossDeath.Unsubscribe<&BossBulletSparks::BossDied>(this); }

void BossBulletSparks::BossDied() {
    auto* manager = scene().FindSystem<host::PatternManager>();
    if (!manager) return;
    // Taken first: each removal changes the engine's list.
    std::vector<host::PatternBullet*> bullets;
    const host::bulletml::BulletWorld& world = manager->world();
    for (std::uint32_t i = 0, n = world.alive(); i < n; ++i)
        if (host::Entity* e = world.RecordAt(i).entity)
            if (auto* bullet = e->Get<host::PatternBullet>(); bullet && bullet->bound()) bullets.push_back(bullet);
    if (bullets.empty()) return;

    Pools* pools = nullptr;
    if (host::Entity* holder = scene().FindWithTag(k::Tags::POOLS)) pools = holder->Get<Pools>();
    for (host::PatternBullet* bullet : bullets) {
        if (!effect.empty() && pools)
            if (host::Entity* spark = pools->GetObjectFromPool(effect)) {
                // The position is read before the bullet is removed, and set before the spark is
                // switched on so that it does not start at its old place.
                spark->SetPosition(bullet->entity().position());
                spark->SetActive(true);
            }
        bullet->Remove();
    }
    const int count = static_cast<int>(bullets.size());
    sparked_ = Saturating::Add(sparked_, count);
    // Twelve bullets at 10 points pass 120 to AtMultiplier in a single call.
    Service<EventManager>().UpdateScore(scene().System<ScoreChain>().AtMultiplier(Saturating::Multiply(count, points)));
}
