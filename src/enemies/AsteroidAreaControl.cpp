/*
 * Decides on activation whether an asteroid area joins the level, then creates asteroids on a
 * repeating timer. An area that joins waits for LevelEvents to announce a state; the first waves
 * or boss state starts the timer, which calls SpawnAsteroid by its exposed name. isActive_ also
 * records whether the subscription was made, so that deactivation undoes just what activation did.
 */
#include "enemies/AsteroidAreaControl.hpp"

#include "core/GameRandom.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"


namespace {
constexpr std::string_view kSpawnAsteroid = "SpawnAsteroid";
// Asteroids appear within this band of heights, world units (absolute).
constexpr float kSpawnHeight = 3;
}  // namespace

AsteroidAreaControl::AsteroidAreaControl() { Expose(std::string(kSpawnAsteroid), &AsteroidAreaControl::SpawnAsteroid); }

void AsteroidAreaControl::OnActivate() {
    // Range leaves out its upper bound for integers, so the draws are 0 to 10, and 6 to 10 let the
    // area join.
    if (Service<PrefsManager>().Difficulty() > 0.3f) isActive_ = GameRandom(engine()).Range(0, 11) > 5;
    if (!isActive_) {
        entity().SetActive(false);
        return;
    }
    Service<LevelEvents>().OnStateUpdate.Subscribe<&AsteroidAreaControl::StartAsteroidSpawn>(this);
}

void AsteroidAreaControl::OnDeactivate() {
    if (isActive_) Service<LevelEvents>().OnStateUpdate.Unsubscribe<&AsteroidAreaControl::StartAsteroidSpawn>(this);
}

void AsteroidAreaControl::StartAsteroidSpawn(LevelStates state) {
    if (state != LevelStates::waves && state != LevelStates::boss) return;
    // Without the IsInvoking test, a boss state after waves would create an extra asteroid and
    // schedule the timer again.
    if (IsInvoking(kSpawnAsteroid) || asteroidArray.empty()) return;
    // At once, then every spawnRate seconds.
    InvokeRepeating(kSpawnAsteroid, spawnRate, spawnRate);
    SpawnAsteroid();
}

void AsteroidAreaControl::SpawnAsteroid() {
    if (asteroidArray.empty()) return;
    host::Random& random = GameRandom(engine());
    const std::string& shape = random.Pick(asteroidArray);
    const host::Vec3 at{entity().position().x, random.Range(-kSpawnHeight, kSpawnHeight), 0};
    const float turn = random.Range(-360.0f, 360.0f);
    host::Entity* asteroid = scene().Instantiate(shape, at, turn);
    if (!asteroid) return;  // an unknown template (logged by the scene)
    // With both bounds at 0.1 the factor is 1 and the asteroid keeps its template's size.
    const float scale = random.Range(10 * minScale, 10 * maxScale);
    asteroid->localScale = {asteroid->localScale.x * scale, asteroid->localScale.y * scale, asteroid->localScale.z};
    const int push = random.Range(50, 100);
    if (auto* body = asteroid->Get<host::Rigidbody2D>()) body->AddForce({-static_cast<float>(push), 0});
    Service<Taps>().OnAsteroidSpawned.Raise(&entity(), asteroid);
}
