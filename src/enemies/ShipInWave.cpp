/*
 * Counts a ship down to its release, switches it on and later retires it; a ship destroyed
 * meanwhile is skipped.
 */
#include "enemies/ShipInWave.hpp"

#include "enemies/Enemy.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clock.hpp"

ShipInWave::ShipInWave(host::Entity& ship, float timestamp, bool attack, host::Vec2 dir)
    : prefab(ship.ref()), shipSpawnTimestamp(timestamp), willAttack(attack), direction(dir),
      clock_(&ship.scene().clock()) {
    ship.SetActive(false);
}

bool ShipInWave::ReadyToSpawn() {
    if (isDead) return false;
    // Goes on falling after the release: 0.01 less a delta of 0.02 gives -0.01, and the answer
    // stays true until the record is dead.
    shipSpawnTimestamp -= clock_->deltaTime;
    return shipSpawnTimestamp <= 0;
}

void ShipInWave::Activate() {
    host::Entity* ship = prefab.Get();
    if (!ship) return;
    ship->SetActive(true);
    if (Enemy* enemy = ship->Get<Enemy>()) enemy->InitializeShip(willAttack, direction);
}

void ShipInWave::Deactivate() {
    isDead = true;
    if (host::Entity* ship = prefab.Get()) ship->SetActive(false);
}
