#pragma once
// An asteroid area of the level scene, just beyond the right edge. At a stored difficulty above
// 0.3 it takes part in the level by chance (5 in 11) when it is activated; otherwise it switches
// its entity off for good. An area that takes part starts creating asteroids at the first
// `waves` (or `boss`) announcement: one at once, then one every `spawnRate` seconds, for the rest
// of the level. Each asteroid is a new copy of a random template at the area's x and a random y
// in [-3, 3], turned at random, scaled at random between 10 x minScale and 10 x maxScale, and
// pushed left (a force of 50 to 99 for one physics step).
// Random draws come from the gameplay generator.
#include "core/Event.hpp"
#include "core/GameTypes.hpp"
#include "platform/scene/Component.hpp"

#include <string>
#include <vector>

class AsteroidAreaControl : public host::Component {
public:
    /// The asteroid templates; each carries Obstacle, a body and a collider, tagged "Obstacle".
    std::vector<std::string> asteroidArray;
    /// Scale bounds of the asteroids, a tenth of the scale they get.
    float maxScale = 0.1f;
    float minScale = 0.1f;
    /// Seconds of game time between two asteroids.
    float spawnRate = 3;

    /// The diagnostic taps of this class, one set per engine: Service<AsteroidAreaControl::Taps>().
    struct Taps {
        /// Every asteroid made, with its area. A diagnostic tap for the headless timeline; no game
        /// rule listens to it.
        EventOf<void(host::Entity* area, host::Entity* asteroid)> OnAsteroidSpawned;
    };

    AsteroidAreaControl();
    void OnActivate() override;
    void OnDeactivate() override;

    void StartAsteroidSpawn(LevelStates state);
    /// Creates one asteroid; the schedule calls it by its name, "SpawnAsteroid".
    void SpawnAsteroid();

    bool isActive() const { return isActive_; }

private:
    bool isActive_ = false;
};
