#pragma once
// The autopilot's choice of where the ship goes next: a handful of short moves around the ship
// (and one straight at the goal), each scored by the threat model's danger along it and by how
// far it leaves the ship from its goal. The goal is a coin or power-up lying near, else a spot
// level with the enemy the guns are on, a few units to its left, near the left of the screen.
#include "app/autopilot/Glance.hpp"
#include "app/autopilot/ThreatModel.hpp"

#include <vector>

class Steering {
public:
    /// The finger's top speed, world units per second.
    float fingerSpeed = 15;
    /// How the ship follows the point it is steered to: the controls' interpolation rate per
    /// second at their physics step (seconds).
    float followRate = 10, physicsStep = 0.02f;
    /// Weights of the score: danger, being off the goal across (aim) and along the screen, and
    /// the length of the move (so the ship does not twitch for nothing).
    float dangerWeight = 12, aimWeight = 1, alongWeight = 1, moveWeight = 0.05f;
    /// Room kept to the left edge, and half as much to the top and the bottom (world units),
    /// and the weight of each unit less.
    float edgeRoom = 2.5f, cornerWeight = 2;
    /// Weight of ending the move among bullets (ThreatModel::Crowding).
    float crowdWeight = 0.6f;
    /// Where the ship waits, as a share of the screen's width from the left edge.
    float homeShare = 0.18f;
    /// The distance kept in front of the enemy the guns are on, and the most the ship backs
    /// off from its place for that (world units).
    float keepAway = 3.5f, backOff = 1;
    /// Coins and power-ups this near (world units) are fetched.
    float fetchRange = 4.5f;

    /// The ship's goal position for `seen`, which was seen `age` seconds ago, with the ship now
    /// at `ship` and the point it is steered to (the finger plus the controls' offset) at
    /// `steeredTo`. `threat` is prepared here.
    host::Vec2 Choose(const Glance& seen, float age, host::Vec2 ship, host::Vec2 steeredTo, ThreatModel& threat);
    /// Where the ship will be at the threat model's moments when the finger makes for `to`:
    /// the finger at its top speed, the ship following it as the controls make it.
    ThreatModel::Path PathTo(host::Vec2 ship, host::Vec2 steeredTo, host::Vec2 to, const ThreatModel& threat) const;
    /// Boxes that hold, at each moment, the ship's position on every path PathTo makes from
    /// `ship` and `steeredTo` to an end inside `ends` (a box holding `steeredTo`), up to the
    /// rounding of the path's steps.
    ThreatModel::Reach Reach(host::Vec2 ship, host::Vec2 steeredTo, const host::Bounds2D& ends,
                             const ThreatModel& threat) const;
    /// The goal Choose steered for last (for tests and the log).
    host::Vec2 goal() const { return goal_; }
    /// The danger of the chosen move.
    float danger() const { return danger_; }

private:
    host::Vec2 Goal(const Glance& seen, float age, host::Vec2 ship, bool& fetching) const;

    host::Vec2 goal_;
    float danger_ = 0;
    struct Scored {
        host::Vec2 to;
        float cost;
    };
    std::vector<host::Vec2> candidates_;
    std::vector<Scored> scored_;
};
