#pragma once
// The autopilot's eyes: reads the level's scene into a Glance the way a player reads the screen
// (enemy bullets from the pattern engine, laser beams and the lanes of laser ships, enemy hulls
// and asteroids, coins and power-ups). Velocities of ships and
// asteroids are told from where they were at the previous reading, as an eye tells them.
#include "app/autopilot/Glance.hpp"

#include <string>
#include <utility>
#include <vector>

namespace host {
class Camera;
class Entity;
class Scene;
}  // namespace host

class ScreenReader {
public:
    /// Half the height of the band in front of a laser ship that its beam would cover.
    float laserLaneHalfHeight = 0.35f;
    /// The hit radius assumed for an enemy bullet without a collider (the largest bullet's is
    /// 0.15).
    float shotRadius = 0.12f;

    /// Fills `out` with what `scene` shows now through `camera`, the ship at `ship`.
    void Read(host::Scene& scene, const host::Camera& camera, const host::Entity& ship, double time, Glance& out);
    /// Makes room for `things` enemies and asteroids read at once.
    void Reserve(std::size_t things);
    /// Forgets the previous reading (a new scene).
    void Reset() { seen_.clear(), seenNext_.clear(); }


private:
    host::Vec2 VelocityOf(const host::Entity* e, host::Vec2 now, double time) const;
    void ReadEnemy(host::Entity& enemy, double time, Glance& out);

    std::vector<std::pair<const host::Entity*, host::Vec2>> seen_, seenNext_;
    double seenAt_ = -1;
    std::vector<host::Entity*> enemies_, rocks_;  // kept from reading to reading
};
