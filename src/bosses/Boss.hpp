#pragma once
// The shared part of every boss: its unlock difficulty, its movement state, its damage spots,
// the entry from the right and the timed moves its boss component builds its phases from.
//
// On creation it marks the entity's Health as a boss's (whose death also raises
// Service<LevelEvents>().BossDied). Before its first frame it starts the entry move `Spawn`: it raises
// Service<LevelEvents>().BossEntered (the HUD's boss bar and the music hear it) and plays `entrySound`;
// the boss flies at 2 world units per second to viewport (0.7, 0.5) while the camera shakes
// for 11 s, then `state` becomes Ready. When its Health's death deactivates it, it plays
// `deathSound`, which runs to its end. Both sounds come from a child "Boss_Sounds" that the
// boss makes before its first frame, under the sound-effect switch. Every frame, the damage spots are shown as the health falls:
// spot i once health × n / maximum drops below i (the last spot first; spot 0 only below 0).
//
// Timed moves are frame routines that a boss component's phase awaits as parts of its own
// routine (see BossPhase.hpp), one after another:
//   co_await boss.MoveToScreenPosition(0.8f, 0.8f, 4);
//   co_await boss.Wait(2);
// A move's first step runs at once, and the awaiting routine goes on in the step in which the
// move ends, so the next move takes its first step in that step too. Each sets `state` to
// Running first. Moves advance by the frame's game-time delta (nothing moves or runs down
// while the time scale is 0). No move checks its arguments or stops another; two moves at once
// (one started with StartRoutine beside the one awaited) both apply. All stop when the boss
// entity is deactivated.
#include "core/Event.hpp"
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace host {
class AudioSource;
class Camera;
class Entity;
}  // namespace host
class Health;

class Boss : public host::Component {
public:
    enum class States : int { Spawning = 0, Ready = 1, Running = 2, Dead = 3 };

    /// Difficulty from which this boss can be chosen.
    float unlockDifficulty = 0;
    States state = States::Spawning;
    /// Child entities shown one by one as the boss loses health (may be empty).
    std::vector<host::Entity*> damageSpots;
    /// The parts that take hits on their own, each with its own Health (the Gate's reactors,
    /// Shamash's plates, Marduk's sectors): the health bar shows a small bar for each, empty
    /// while the part is destroyed (its entity inactive). May be empty.
    std::vector<host::Entity*> parts;
    /// String-table key of the boss's name, shown over its health bar ("Boss_Gate").
    std::string nameKey;
    /// Sound-effect clips of the entry (an alarm as the boss comes in) and the death ("": none).
    std::string entrySound = "sfx_boss_entry";
    std::string deathSound = "sfx_boss_death";

    /// The diagnostic taps of this class, one set per engine: Service<Boss::Taps>().
    struct Taps {
        /// What each boss says of its fight as it goes: a phase begins ("phase TurretFire"), a part
        /// falls ("reactor top destroyed"). A diagnostic tap for the headless timeline and the
        /// practice report; no game rule listens to it.
        EventOf<void(host::Entity* boss, std::string_view what)> OnFightEvent;
    };
    void Announce(std::string_view what);

    void OnCreate() override;
    void OnFirstFrame() override;
    /// Plays the death sound when the Health's death is what deactivates the boss.
    void OnDeactivate() override;
    /// The damage-spot step (also during the entry).
    void OnFrame() override;
    Health* health() const { return health_; }

    /// The entry: to viewport (0.7, 0.5) at depth 0, 2 world units per second; then Ready.
    host::Routine Spawn();
    // The timed moves. A move "for d seconds" takes a step in each frame, the first one
    // included, until the frames' deltas add up to d: it ends in the step after that sum is
    // reached, so two moves of a and b seconds last a tick or two longer than one of a + b.
    /// To viewport (x, y) at depth 0 at `speed` world units per second; then Ready.
    host::Routine MoveToScreenPosition(float x, float y, float speed);
    /// Turns back to 0 degrees, each frame by the share 5 × Δt (at most all) of the angle left;
    /// `state` stays Running.
    host::Routine ResetRotation();
    /// For `duration` seconds turns the local +x axis away from the player, at most
    /// `rotationSpeed` degrees per second; `state` stays Running.
    host::Routine TrackPlayer(float duration, float rotationSpeed);
    /// Spins at `speed` degrees per second for `duration` seconds; then Ready.
    host::Routine RotateAroundSelf(float duration, float speed);
    /// A bouncing flight by the physics body for `duration` seconds, spinning 500 degrees per
    /// second; each frame outside the band x 0.2..0.9, y 0.3..0.8 of the screen turns the
    /// velocity back, multiplies it by `speed` and shakes the camera (0.3 s). Then the velocity
    /// becomes zero; `state` stays Running.
    host::Routine NoidMovement(float duration, float speed);
    /// Up and down between world y 1 and -1 at `speed` world units per second; then Ready.
    host::Routine TopDownMovement(float duration, float speed);
    /// From random point to random point on screen at `speed` world units per second, standing
    /// still for the step in which it draws the next one; then Ready.
    host::Routine FreeMovement(float duration, float speed);
    /// Lets `duration` seconds of game time pass; then Ready (0: ends in its first step).
    host::Routine Wait(float duration);

    /// The world point of a random viewport point in [0.12, 0.85]² at depth 10 (gameplay draws).
    host::Vec3 GetRandomWorldPosOnScreen() const;
    /// (value - min) / (max - min).
    static float map01(float value, float min, float max);
    /// (value - leftMin) × (rightMax - rightMin) / (leftMax - leftMin) + rightMin.
    static float map(float value, float leftMin, float leftMax, float rightMin, float rightMax);

private:
    /// The main camera, or null (logged once) when the scene has none.
    host::Camera* MainCamera() const;
    host::Vec3 ViewportToWorld(float x, float y, float depth) const;
    float DeltaTime() const;
    /// Rotates the entity by `degrees` about the view axis.
    void Rotate(float degrees);

    /// Plays `clip` once from the sound child (none before the first frame).
    void PlaySound(const std::string& clip);

    Health* health_ = nullptr;
    host::AudioSource* sounds_ = nullptr;
    bool firstFrameDone_ = false;
    mutable bool cameraMissingLogged_ = false;
};
