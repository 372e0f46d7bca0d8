#pragma once
// A bullet: the player's shots ("Player_Ammo") and the enemies' pattern bullets ("Enemy_Ammo").
// When it touches something its hit table allows, it damages that entity's Health, shows its hit
// effect from a pool, plays one of its hit sounds and is spent: a player bullet is switched off,
// an enemy bullet is removed through the pattern engine (PatternBullet::Remove), whose destroy
// hook returns it to its pool. A player bullet that leaves every camera's view is parked at
// (0, 100) and returns to its pool; a pattern bullet is removed by the engine a margin beyond.
//
// Hit table (the other collider's tag, this bullet's tag): "Enemy" and "Player_Ammo";
// "Obstacle" and any; "Player" and "Enemy_Ammo"; "Defender" and "Enemy_Ammo". Anything else,
// bullets included, is passed through.
#include "platform/scene/Component.hpp"

#include <string>
#include <string_view>
#include <vector>

class Pools;

class Ammo : public host::Component {
public:
    /// Launch force along the bullet's facing (see ProjectileAmmo).
    float ammo_Speed = 1;
    /// Damage per hit.
    float ammo_Damage = 1;
    /// Template of the hit effect; its name selects the pool. "" for none.
    std::string hitEffect;
    /// Hit sounds (clip names); one is picked at random per hit.
    std::vector<std::string> hitSfxs;

    Ammo();
    void OnFirstFrame() override;
    void OnTriggerBegin(host::Collider& other) override;
    void OnBecameInvisible() override;
    void OnDeactivate() override;

    /// Whether a bullet tagged `bulletTag` hits a collider tagged `otherTag`.
    static bool Hits(std::string_view otherTag, std::string_view bulletTag);
    /// Damages `target` by ammo_Damage (the `dmg` argument plays no part), shows the hit effect
    /// at the bullet, spends the bullet and plays a hit sound.
    void DealDamage(float dmg, host::Entity& target);
    /// Parks the bullet at (0, 100); a player bullet is also switched off.
    void DeactivateMe();

private:
    void Spend();
    Pools* FindPools();

    host::Entity* transform_ = nullptr;
    Pools* pools_ = nullptr;
};
