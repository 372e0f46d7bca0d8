#pragma once
// Vibrates the device when the player's ship is hit, harder when it is destroyed, while the
// vibration switch ("Vibration") is on. It follows EventManager.OnPlayerHealthChangeEvent: a
// health below the last one heard is a hit; the first report (the ship's start) only sets the
// level. Uses the engine's Haptics back end; without one nothing happens.
#include "platform/scene/Component.hpp"

class HitRumble : public host::Component {
public:
    float hitStrength = 0.55f;  // 0 to 1
    int hitMilliseconds = 140;
    float deathStrength = 1.0f;
    int deathMilliseconds = 450;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnPlayerHealthChange(float health);

private:
    bool heard_ = false;
    float last_ = 0;
};
