/*
 * Works out the multiplier on demand from a kill count and the time of the last kill or graze, so
 * a lapse needs no timer.
 */
#include "combat/ScoreChain.hpp"

#include "core/Saturating.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>

bool ScoreChain::Going() const { return lastAt_ >= 0 && scene_.clock().time - lastAt_ <= kWindow + host::kTimeTolerance; }

int ScoreChain::kills() const { return Going() ? kills_ : 0; }

// Kills 1 to 5 give x1, the 6th x2, the 36th and later x8.
int ScoreChain::multiplier() const { return std::min(kMost, 1 + std::max(kills() - 1, 0) / kKillsPerStep); }

int ScoreChain::Kill(int points) {
    // kills() must be read before lastAt_ moves, or a lapsed chain would resume its old count.
    kills_ = Saturating::Add(kills(), 1);
    lastAt_ = scene_.clock().time;
    return Saturating::Multiply(points, multiplier());
}

int ScoreChain::Graze(int points) {
    if (Going()) lastAt_ = scene_.clock().time;
    return AtMultiplier(points);
}

int ScoreChain::AtMultiplier(int points) const { return Saturating::Multiply(points, multiplier()); }

void ScoreChain::Hit() {
    kills_ = 0;
    lastAt_ = -1;
}
