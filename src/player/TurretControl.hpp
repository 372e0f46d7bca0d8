#pragma once
// One gun of the player's ship. While the level is in `waves` or `boss` it fires on its own:
// first `startDelay` seconds after firing starts, then every `RoF` seconds, one pooled bullet
// of its current ammunition per shot from its muzzle. Picking up an Overdrive drop swaps the
// ammunition for 10 seconds (a second pick-up restarts them).
#include "core/GameTypes.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"
#include "platform/time/Routine.hpp"

#include <string>

class Pools;
namespace host {
class Animator;
class AudioSource;
}  // namespace host

class TurretControl : public host::Component {
public:
    /// Muzzle: where each bullet starts (a child of the gun, set on the template).
    host::Entity* shootingPoint = nullptr;
    /// Template of the current ammunition; its name selects the pool.
    std::string Ammo;
    /// Template of the ammunition during overdrive.
    std::string Overdrive_Ammo;
    /// Seconds before the first shot after firing starts.
    float startDelay = 0;
    /// Seconds between shots.
    float RoF = 0.5f;
    /// Repetitions per shot (each moves the shot's one bullet back to the muzzle).
    int ammoPerShot = 1;
    /// Seconds between the repetitions of one shot; 0: all in the same frame.
    float delayPerAmmo = 0.1f;

    /// Seconds an overdrive lasts.
    static constexpr float kOverdriveTime = 10;

    TurretControl();
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;

    /// Starts firing in `waves` and `boss` (unless already firing), stops in the other states.
    void GetLevelState(LevelStates state);
    /// Overdrive swaps the ammunition and (re)starts its timer; other drops are not the gun's.
    void Pick_Up(DropType arg);
    /// One shot: takes a bullet from the pool of `Ammo` and fires the burst. A gun that is not
    /// active does not fire.
    void Shoot();

    /// The ammunition overdrive returns to: `Ammo` as it was before the first frame.
    const std::string& defaultAmmo() const { return defaultAmmo_; }

private:
    host::Routine Burst(host::EntityRef bullet, host::Entity* muzzle, int count, float delay);
    host::Routine Overdrive();
    void ScheduleShooting();

    host::Animator* animator_ = nullptr;
    host::AudioSource* audioSource_ = nullptr;
    std::string defaultAmmo_;
    Pools* pools_ = nullptr;
    host::RoutineHandle overdrive_;
    bool warnedNoAmmo_ = false;
};
