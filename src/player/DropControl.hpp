#pragma once
// A power-up pick-up that a kill left behind. It is pushed left once, turns like a coin about its
// vertical axis (in real time, so also while paused) and, at the first touch of the player's ship,
// announces its type on EventManager (the listeners act on it and the type's name is shown as a
// notice), plays its sound, flies into the ship and is destroyed 0.241 s later.
#include "core/GameTypes.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

class DropControl : public host::Component {
public:
    using DropTypes = DropType;
    /// Seconds between the pick-up and the pick-up's removal.
    static constexpr float kVanishDelay = 0.241f;

    DropTypes dropType = DropTypes::PlasmaSpiral;
    bool spinBonus = true;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerBegin(host::Collider& other) override;

    bool isTriggered() const { return isTriggered_; }

private:
    host::Routine Vanish(float seconds);

    bool isTriggered_ = false;
    host::EntityRef player_;
};
