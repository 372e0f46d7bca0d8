#pragma once
// When a boss dies its fire dies with it: every enemy bullet still in flight turns into a score
// spark. The bullet is removed through the pattern engine, the spark effect `effect` (from the
// pools) plays where it was, and each one adds `points` to the score (one score event for all).
// Hears Service<LevelEvents>().OnBossDeath while active.
#include "platform/scene/Component.hpp"

#include <string>

class BossBulletSparks : public host::Component {
public:
    /// Score of each spark.
    int points = 10;
    /// Pooled template of the spark effect ("" for none; the points count all the same).
    std::string effect;

    void OnActivate() override;
    void OnDeactivate() override;

    /// Handler of LevelEvents.OnBossDeath.
    void BossDied();
    /// Bullets turned into sparks so far.
    int sparked() const { return sparked_; }

private:
    int sparked_ = 0;
};
