#pragma once
// The hit points of every destructible entity: the player's ship, enemy ships, bosses and their
// pieces, defenders, obstacles. Whatever hurts an entity calls TakeDamage on it. A hit flashes
// the entity; a death shakes the camera, plays the death effect from its pool, raises the
// entity's score and deactivates it. The tag decides the rest: the player's ship ("Player")
// reports its health and loses the level when it dies, and is vulnerable only in `waves` and
// `boss`; an enemy ("Enemy") gets more hit points with the difficulty and is reported destroyed
// (and counted as a kill) when it dies.
#include "core/Event.hpp"
#include "core/GameTypes.hpp"
#include "platform/render/Color.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

#include <string>

class EventManager;
class Pools;
namespace host {
class SpriteRenderer;
}

class Health : public host::Component {
public:
    /// While true, TakeDamage does nothing.
    bool isInvulnerable = false;
    /// Current hit points; no lower bound (the last hit may take them below 0).
    float health = 2;
    /// The template's `health`, taken on creation: the base of the difficulty formula.
    float baseHealth = 0;
    /// Template of the death effect, which names its pool; "" for none.
    std::string effectOnDeath;

    /// The diagnostic taps of this class, one set per engine: Service<Health::Taps>().
    struct Taps {
        /// Every hit that took hit points, once it has been handled (a fatal one after the whole
        /// death sequence, the stored kill count included): the entity, the damage and the hit
        /// points left. A diagnostic tap for the headless timeline; no game rule listens to it.
        EventOf<void(host::Entity* entity, float damage, float healthLeft)> OnDamageTaken;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// baseHealth × (1 + 10 × stored difficulty): 1.1 times the base on a new profile, 11 at
    /// difficulty 1; never below a tenth of the base (from difficulty -0.09 down).
    float GetHpBasedOnDifficulty() const;
    void TakeDamage(float damage);
    /// The player's invulnerability by level state (other entities ignore it).
    void CheckForLevelState(LevelStates state);
    void SetInvulnerability(bool arg) { isInvulnerable = arg; }
    /// The hit flash, a frame routine: the sprite's overlay colour `blinkColor` at strength
    /// `density` (0 to 1) for `blinkTime` seconds of game time. A hit flashes white at half
    /// strength, or as a soft tint with reduced flashes chosen (options::kReduceFlashes), and
    /// an entity starts at most three flashes a second however fast it is hit, so a boss under
    /// fire does not strobe. The player's ship instead turns half transparent with its collider
    /// off for 2 seconds. The routine puts everything back at its end, also when deactivation
    /// cuts it short.
    host::Routine Blink(float blinkTime, host::Color blinkColor, float density);

    /// True once the player's ship was destroyed (never cleared).
    bool playerHit() const { return playerHit_; }
    /// Called by the Boss on the same entity when it is created: this entity's death also
    /// raises Service<LevelEvents>().BossDied.
    void MarkAsBoss() { boss_ = true; }
    bool isBoss() const { return boss_; }

private:
    void Die();
    host::SpriteRenderer* Sprite();
    /// The scene's pools, looked up until found; `report` logs their absence (once).
    Pools* FindPools(bool report);

    host::SpriteRenderer* sprite_ = nullptr;
    Pools* pools_ = nullptr;
    // The engine's hubs a hit raises on, resolved when the component is made.
    EventManager* events_ = nullptr;
    Taps* taps_ = nullptr;
    /// Game time of the last hit flash started (not the player's).
    double lastFlash_ = -1.0e9;
    bool playerHit_ = false;
    bool boss_ = false;
    bool warnedNoPools_ = false;
};
