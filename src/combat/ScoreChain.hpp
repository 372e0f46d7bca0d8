#pragma once
// The chain multiplier of one scene's run, x1 to x8. Kills in quick succession raise it: each
// kill (a ship, an asteroid, a boss part, the boss) within kWindow seconds of game time of the
// chain's last kill joins the chain, and every kKillsPerStep kills of a chain raise the
// multiplier by one, up to kMost. A hit on the ship ends the chain (x1), as does kWindow without
// a kill. A kill scores its points times the multiplier it raises the chain to; the
// score sparks of a boss's death score times the multiplier they find, without feeding it.
// A graze (Grazing.hpp) scores times the multiplier it finds and keeps a going chain alive (its
// kWindow starts again) without counting as a kill, so dodging close holds a chain but only
// kills raise it.
#include "platform/scene/SceneSystem.hpp"

namespace host {
class Scene;
}

class ScoreChain : public host::SceneSystem {
public:
    static constexpr double kWindow = 2.0;
    static constexpr int kKillsPerStep = 5;
    static constexpr int kMost = 8;

    explicit ScoreChain(host::Scene& scene) : scene_(scene) {}

    /// A kill worth `points`: it joins the chain; returns the points it scores.
    int Kill(int points);
    /// A graze worth `points`: a going chain lasts kWindow from now; returns the points it scores.
    int Graze(int points);
    /// Points scored at the multiplier as it stands (a boss's death sparks).
    int AtMultiplier(int points) const;
    /// The ship was hit: the chain ends.
    void Hit();

    /// The multiplier now (1 once the chain has lapsed).
    int multiplier() const;
    /// Kills in the chain now (0 once it has lapsed).
    int kills() const;

private:
    bool Going() const;

    host::Scene& scene_;
    int kills_ = 0;
    double lastAt_ = -1;
};
