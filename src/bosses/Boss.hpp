#pragma once
// The shared part of every boss: its unlock difficulty, its movement state and its damage spots.
// On creation it marks the entity's Health as a boss's, whose death also raises
// LevelEvents::BossDied. The entry move and the timed moves are not built yet.
#include "platform/scene/Component.hpp"

#include <vector>

namespace host {
class Entity;
}
class Health;

class Boss : public host::Component {
public:
    enum class States : int { Spawning = 0, Ready = 1, Running = 2, Dead = 3 };

    /// Difficulty from which this boss can be chosen.
    float unlockDifficulty = 0;
    States state = States::Spawning;
    /// Child entities shown one by one as the boss loses health.
    std::vector<host::Entity*> damageSpots;

    void OnCreate() override;
    Health* health() const { return health_; }

private:
    Health* health_ = nullptr;
};
