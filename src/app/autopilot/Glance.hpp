#pragma once
// What the autopilot saw on the screen at one moment, as a player reads it: where things are and
// how they move. World units and seconds of game time; velocities in world units per second.
#include "platform/math/Vec.hpp"
#include "platform/physics/Bounds2D.hpp"

#include <cstddef>
#include <vector>

struct Glance {
    /// A round thing in flight: an enemy bullet.
    struct Shot {
        host::Vec2 position, velocity;
        float radius = 0;
    };
    /// A box that hurts on contact: an enemy's hull, an asteroid, a laser beam.
    struct Body {
        host::Bounds2D box;
        host::Vec2 velocity;
    };
    /// An enemy the guns can hurt.
    struct Target {
        host::Vec2 position, velocity;
        float halfHeight = 0;
    };

    double time = -1;  // game time it was seen; negative: nothing seen yet
    host::Vec2 ship;
    host::Bounds2D view;  // the visible world
    std::vector<Shot> shots;
    std::vector<Body> bodies;
    std::vector<Body> beams;
    /// Where a laser ship's beam would reach if it fired now (it has not yet).
    std::vector<host::Bounds2D> laserLanes;
    std::vector<Target> targets;
    /// Coins and power-ups lying in the view.
    std::vector<host::Vec2> pickups;

    /// Makes room for `bullets` shots and `things` of each other kind.
    void Reserve(std::size_t bullets, std::size_t things) {
        shots.reserve(bullets);
        bodies.reserve(things), beams.reserve(things), laserLanes.reserve(things), targets.reserve(things);
        pickups.reserve(things);
    }
    void Clear() {
        shots.clear(), bodies.clear(), beams.clear(), laserLanes.clear(), targets.clear(), pickups.clear();
        time = -1;
    }
};
