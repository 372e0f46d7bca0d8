#pragma once
// Launches its bullet on every activation: a force of the bullet's `ammo_Speed` along its facing
// (the entity's +x axis), as an ordinary force for one physics step. Needs an Ammo and a
// Rigidbody2D on the same entity.
#include "platform/scene/Component.hpp"

class Ammo;

class ProjectileAmmo : public host::Component {
public:
    void OnCreate() override;
    void OnActivate() override;

    Ammo* ammo_Parameters() const { return ammo_Parameters_; }

private:
    Ammo* ammo_Parameters_ = nullptr;
};
