#pragma once
// On the damaging piece of a laser beam (tagged "Enemy_Ammo"): every physics step of contact
// with the player's ship it takes `ammo_Damage` hit points. Obstacles in the beam take nothing.
#include "platform/scene/Component.hpp"

class LaserControl : public host::Component {
public:
    /// Damage per physics step of contact.
    float ammo_Damage = 1;

    void OnTriggerStay(host::Collider& other) override;
};
