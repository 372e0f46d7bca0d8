/*
 * Answers each report of a player's kill with two independent rewards: a chance of a power-up
 * created from a template, then coins taken from a pool. Scattered coins get random points around
 * the wreck, sized by a radius measured from a pooled copy on first need, while a boss's coins are
 * handed the ship instead. The pool and the ship are looked up once and kept.
 */
#include "level/Drop.hpp"

#include "bosses/Boss.hpp"
#include "constants/Tags.hpp"
#include "core/EventManager.hpp"
#include "core/GameRandom.hpp"
#include "enemies/Coin.hpp"
#include "enemies/Enemy.hpp"
#include "combat/Pools.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

namespace {

/// A draw of 0 .. 99 at or above this leaves a power-up: 4 in 100.
constexpr int kBonusThreshold = 96;

}  // namespace

void Drop::OnActivate() { Service<EventManager>().OnObjectDestroyedByPlayer.Subscribe<&Drop::SpawnDrop>(this); }

void Drop::OnDeactivate() { Service<EventManager>().OnObjectDestroyedByPlayer.Unsubscribe<&Drop::SpawnDrop>(this); }

void Drop::OnFirstFrame() { Find(); }

// Runs from the first frame or from a kill reported before it, whichever comes first. `found_` is
// set before the lookups, so a failed one is not retried and its error is logged once.
void Drop::Find() {
    if (found_) return;
    found_ = true;
    if (host::Entity* holder = scene().FindWithTag(k::Tags::POOLS)) pools_ = holder->Get<Pools>();
    if (host::Entity* ship = scene().FindWithTag(k::Tags::PLAYER)) player_ = ship->ref();
    if (!pools_) host::Log::Error("Drop on '" + entity().name + "': no entity tagged Pools; kills drop no coins");
    if (bonusDropEnabled && bonuses.empty())
        host::Log::Error("Drop on '" + entity().name + "': power-ups are enabled but none is listed");
}

int Drop::CoinsFor(const host::Entity& destroyedObj) {
    // Tested before the enemy class, so a wreck carrying both components pays the boss's 40.
    if (destroyedObj.Get<Boss>()) return kBossCoins;
    const Enemy* enemy = destroyedObj.Get<Enemy>();
    if (!enemy) return 0;
    switch (enemy->type) {
    case Enemy::Types::Fighter: return 2;
    case Enemy::Types::Frigate: return 5;
    case Enemy::Types::Cruiser: return 10;
    case Enemy::Types::Turret: return 3;
    }
    return 0;
}

void Drop::SpawnDrop(host::Entity* destroyedObj, bool toSpawn) {
    if (!toSpawn || !destroyedObj) return;
    Find();
    const host::Vec3 at = destroyedObj->position();
    host::Random& random = GameRandom(engine());
    // The draw comes before the check for an empty list, so it is taken from the generator even
    // when no power-up is listed. Draws 96 to 99 pass.
    if (bonusDropEnabled && random.Range(0, 100) >= kBonusThreshold && !bonuses.empty()) {
        // The upper bound is exclusive: three templates give an index of 0, 1 or 2.
        const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(bonuses.size())));
        scene().Instantiate(bonuses[pick], at, entity().rotation());
    }
    if (!coinsDropEnabled || !pools_) return;

    const int count = CoinsFor(*destroyedObj);
    const bool fromBoss = destroyedObj->Get<Boss>() != nullptr;
    for (int i = 0; i < count; ++i) {
        host::Entity* copy = pools_->GetObjectFromPool(coin);
        if (!copy) {
            host::Log::Error("Drop on '" + entity().name + "': no pool for the coin template '" + coin + "'");
            // Gives up the remaining coins too, since they would ask for the same pool; the error
            // is then logged once per kill instead of once per coin.
            return;
        }
        copy->SetPosition(at);
        copy->SetActive(true);
        Coin* c = copy->Get<Coin>();
        if (!c) continue;
        if (fromBoss)
            c->DroppedFromBoss(player_.Get());
        else
            c->SetPos(GetNewCoinPosition(at));
    }
}

float Drop::CoinRadius() {
    // The initial -1 means not measured yet. A stored 0 counts as measured, so a template without
    // a circle collider is not looked up again.
    if (coinRadius_ >= 0) return coinRadius_;
    // Every copy in the pool is built by the template, so any copy carries its radius.
    host::Entity* copy = pools_ ? pools_->GetObjectFromPool(coin) : nullptr;
    auto* circle = copy ? copy->Get<host::CircleCollider2D>() : nullptr;
    if (!circle) {
        host::Log::Error("Drop on '" + entity().name + "': the coin template '" + coin + "' has no circle collider");
        coinRadius_ = 0;  // said once; the coins land where the wreck was
        return 0;
    }
    coinRadius_ = circle->radius;
    return coinRadius_;
}

host::Vec3 Drop::GetNewCoinPosition(host::Vec3 pos) {
    const float r = CoinRadius();
    host::Random& random = GameRandom(engine());
    // With r = 0.5 and a wreck at x = 3, the coin lands between 2.5 and 3.5. x is drawn before y
    // in its own statement, which fixes the order of the draws for a seeded run. The wreck's z is
    // dropped for 0.
    const float x = random.Range(pos.x - r, pos.x + r);
    const float y = random.Range(pos.y - r, pos.y + r);
    return {x, y, 0};
}
