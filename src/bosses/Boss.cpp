/*
 * Holds what bosses share: entrance, movement routines, damage display, sounds and screen-to-world
 * helpers. OnCreate finds the Health, and OnFirstFrame builds the sound source and starts Spawn,
 * which flies the boss in and then sets the state to Ready. The movement routines are coroutines
 * that do one step a frame and set the state to Running when they begin, so they share the
 * entity's position, rotation and state. OnFrame works beside them and turns health into visible
 * damage.
 */
#include "bosses/Boss.hpp"

#include "core/EventManager.hpp"
#include "core/GameRandom.hpp"
#include "core/LevelEvents.hpp"
#include "presentation/SFX.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clock.hpp"
#include "combat/Health.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float kEntrySpeed = 2;          // world units per second
constexpr float kEntryShake = 11;         // seconds
constexpr float kNoidSpin = 500;          // degrees per second
constexpr float kNoidShake = 0.3f;        // seconds
constexpr float kResetRotationRate = 5;   // share of the angle left, per second
constexpr float kRadToDeg = 57.29578f;

/// `degrees` as the signed shortest turn, in (-180, 180].
float SignedAngle(float degrees) {
    // fmod keeps the sign of its input, so both ends need a correction: 270 becomes -90, -190
    // becomes 170, and -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

/// `current` turned towards `target` by at most `maxDelta` degrees, the short way round.
float MoveTowardsAngle(float current, float target, float maxDelta) {
    // From 350 towards 10 the difference of -340 becomes a turn of 20; with a maxDelta of 5 the
    // result is 355. The result is not wrapped, so it may pass 360.
    float delta = SignedAngle(target - current);
    if (std::fabs(delta) <= maxDelta) return current + delta;
    return current + std::copysign(maxDelta, delta);
}

}  // namespace


void Boss::Announce(std::string_view what) { Service<Taps>().OnFightEvent.Raise(&entity(), what); }

void Boss::OnCreate() {
    health_ = entity().Get<Health>();
    if (health_) health_->MarkAsBoss();
}

void Boss::OnFirstFrame() {
    // Made while the boss is live, so the sound-effect switch takes hold of it at once.
    host::Entity& holder = scene().CreateEntity("Boss_Sounds", &entity());
    sounds_ = &holder.Add<host::AudioSource>();
    holder.Add<SFX>();
    firstFrameDone_ = true;
    StartRoutine(Spawn());
}

void Boss::OnDeactivate() {
    // Tells a death from any other deactivation: a boss switched off with health left makes no
    // sound.
    if (health_ && health_->health <= 0) PlaySound(deathSound);
}

void Boss::PlaySound(const std::string& clip) {
    // Sounds asked for before the first frame are dropped, because the source does not exist yet.
    if (!sounds_ || clip.empty()) return;
    sounds_->clip = clip;
    sounds_->Play();  // once; a sound already running goes on after the boss is deactivated
}

void Boss::OnFrame() {
    // A boss created during a frame gets its per-frame hook in that frame, before the first
    // frames of its components: its Health would still hold the template's base, which reads
    // as damage at any difficulty above 0.03.
    if (!firstFrameDone_ || !health_ || damageSpots.empty()) return;
    const float maximum = health_->GetHpBasedOnDifficulty();
    if (!(maximum > 0)) return;  // a boss without hit points has nothing to show
    const float n = static_cast<float>(damageSpots.size());
    // Scales health to the number of spots. With 4 spots and 40 of 100 health, f is 1.6, so the
    // spots at index 2 and 3 are on: the last in the list appear first. Nothing here turns a spot
    // off again.
    const float f = map(health_->health, 0, maximum, 0, n);
    for (std::size_t i = 0; i < damageSpots.size(); ++i) {
        host::Entity* spot = damageSpots[i];
        if (spot && f < static_cast<float>(i) && !spot->activeSelf()) spot->SetActive(true);
    }
}

// The shake, the event and the sound all start before the first step; the state becomes Ready only
// on arrival, however long the flight takes.
host::Routine Boss::Spawn() {
    const host::Vec3 target = ViewportToWorld(0.7f, 0.5f, 0);
    Service<EventManager>().BeginCameraShake(kEntryShake);
    Service<LevelEvents>().BossEntered(&entity());
    PlaySound(entrySound);
    while (!host::Arrived(entity().position(), target)) {
        entity().SetPosition(host::MoveTowards(entity().position(), target, kEntrySpeed * DeltaTime()));
        co_await host::NextFrame{};
    }
    state = States::Ready;
}

host::Routine Boss::MoveToScreenPosition(float x, float y, float speed) {
    state = States::Running;
    // Worked out once, so a camera that moves during the flight does not shift the goal.
    const host::Vec3 desired = ViewportToWorld(x, y, 0);
    while (!host::Arrived(entity().position(), desired)) {
        entity().SetPosition(host::MoveTowards(entity().position(), desired, speed * DeltaTime()));
        co_await host::NextFrame{};
    }
    state = States::Ready;
}

host::Routine Boss::ResetRotation() {
    state = States::Running;
    for (;;) {
        // The angle left the short way round, written back as that, so a turn down from 330
        // degrees closes in on 0 instead of stalling a float step short of 360.
        const float left = SignedAngle(entity().rotation());
        if (left * left < 1e-10f) break;
        // Takes off a share of the angle, not a fixed step: with frames of 0.02 seconds t is 0.1,
        // and 90 goes to 81, then 72.9. The cap of 1 makes a frame longer than 0.2 seconds land on
        // 0 instead of swinging past it.
        const float t = std::min(kResetRotationRate * DeltaTime(), 1.0f);
        entity().SetRotation(left * (1 - t));
        co_await host::NextFrame{};
    }
}

// Without a player the routine still lasts its full duration, so an attack sequence built on it
// keeps its timing.
host::Routine Boss::TrackPlayer(float duration, float rotationSpeed) {
    state = States::Running;
    const host::Entity* player = scene().FindWithTag("Player");
    if (!player) host::Log::Warning("Boss '" + entity().name + "': no entity tagged Player to track");
    while (duration > 0) {
        const float dt = DeltaTime();
        duration -= dt;
        if (player) {
            // Points from the player to the boss, so it is the boss's local left side that turns
            // to the player: with the boss at (5, 0) and the player at (0, 0) the angle is 0.
            const host::Vec3 d = entity().position() - player->position();
            const float angle = std::atan2(d.y, d.x) * kRadToDeg;
            entity().SetRotation(MoveTowardsAngle(entity().rotation(), angle, dt * rotationSpeed));
        }
        co_await host::NextFrame{};
    }
}

host::Routine Boss::RotateAroundSelf(float duration, float speed) {
    state = States::Running;
    while (duration > 0) {
        const float dt = DeltaTime();
        duration -= dt;
        Rotate(dt * speed);
        co_await host::NextFrame{};
    }
    state = States::Ready;
}

host::Routine Boss::NoidMovement(float duration, float speed) {
    state = States::Running;
    auto* body = entity().Get<host::Rigidbody2D>();
    if (!body) host::Log::Warning("Boss '" + entity().name + "': NoidMovement needs a Rigidbody2D; the boss only spins");
    host::Random& random = GameRandom(engine());
    // Both parts are drawn between 1 and 2, x before y; another order would change the course that
    // the same generator state gives. The speed factor is not applied until the first bounce.
    const float a = random.Range(1.0f, 2.0f);
    const host::Vec2 saved{a, random.Range(1.0f, 2.0f)};
    if (body) body->velocity = saved;
    while (duration > 0) {
        const float dt = DeltaTime();
        Rotate(dt * kNoidSpin);
        const host::Camera* camera = MainCamera();
        if (body && camera) {
            const host::Vec3 v = camera->WorldToViewportPoint(entity().position());
            // A bounce turns the boss back in; ticks it spends beyond the edge afterwards (the
            // body moves only on physics steps) do not bounce it again.
            const host::Vec2 heading = body->velocity;
            // Sideways the boss turns at 0.2 and 0.9 of the screen, up and down at 0.3 and 0.8. A
            // heading of exactly 0 counts as outward, so a boss at rest beyond an edge is still
            // sent back.
            if ((v.x > 0.9f && heading.x >= 0) || (v.x < 0.2f && heading.x <= 0)) {
                const host::Vec2 c = body->velocity;
                // The saved parts are positive, so their sign alone sets the way back: with
                // saved.x at 1.5 and a speed of 2, the right edge gives -3 and the left edge 3.
                float nx = v.x > 0.9f ? -saved.x : c.x;
                if (v.x < 0.2f) nx = saved.x;
                body->velocity = host::Vec2{nx, c.y} * speed;
                Service<EventManager>().BeginCameraShake(kNoidShake);
            }
            if ((v.y > 0.8f && heading.y >= 0) || (v.y < 0.3f && heading.y <= 0)) {
                // Read anew, so that in a corner the sideways bounce made just above is kept.
                const host::Vec2 c = body->velocity;
                float ny = v.y > 0.8f ? -saved.y : c.y;
                if (v.y < 0.3f) ny = saved.y;
                body->velocity = host::Vec2{c.x, ny} * speed;
                Service<EventManager>().BeginCameraShake(kNoidShake);
            }
        }
        duration -= dt;
        co_await host::NextFrame{};
    }
    // The body would otherwise keep drifting with its last velocity after the routine ends.
    if (body) body->velocity = {};
}

host::Routine Boss::TopDownMovement(float duration, float speed) {
    state = States::Running;
    const host::Vec3 start = entity().position();
    host::Vec3 target{start.x, 1, start.z};
    while (duration > 0) {
        const float y = entity().position().y;
        // An exact comparison, so the turn depends on MoveTowards ending on 1 or -1 itself; a
        // height one rounding step off would not flip the target.
        if (y == 1 || y == -1) target.y = -target.y;
        entity().SetPosition(host::MoveTowards(entity().position(), target, speed * DeltaTime()));
        duration -= DeltaTime();
        co_await host::NextFrame{};
    }
    state = States::Ready;
}

host::Routine Boss::FreeMovement(float duration, float speed) {
    state = States::Running;
    host::Vec3 target = GetRandomWorldPosOnScreen();
    while (duration > 0) {
        const float dt = DeltaTime();
        if (!host::Arrived(entity().position(), target))
            entity().SetPosition(host::MoveTowards(entity().position(), target, dt * speed));
        else
            target = GetRandomWorldPosOnScreen();
        duration -= dt;
        co_await host::NextFrame{};
    }
    state = States::Ready;
}

host::Routine Boss::Wait(float duration) {
    state = States::Running;
    // Counts game time, so a frame with a delta of 0 does not shorten the wait. A duration of 0 or
    // less ends without waiting a frame.
    while (duration > 0) {
        duration -= DeltaTime();
        co_await host::NextFrame{};
    }
    state = States::Ready;
}

host::Vec3 Boss::GetRandomWorldPosOnScreen() const {
    host::Random& random = GameRandom(engine());
    // Gives 0.12 to 0.85 of the screen on each axis, which keeps the target's point away from the
    // borders.
    const float x = random.Range(1.2f, 8.5f) / 10;
    const float y = random.Range(1.2f, 8.5f) / 10;
    return ViewportToWorld(x, y, 10);
}

float Boss::map01(float value, float min, float max) { return (value - min) / (max - min); }

float Boss::map(float value, float leftMin, float leftMax, float rightMin, float rightMax) {
    // Linear and not clamped: 40 in 0 to 100 maps to 1.6 in 0 to 4, and 120 maps to 4.8. The left
    // range must not be empty, since its width is the divisor.
    return (value - leftMin) * (rightMax - rightMin) / (leftMax - leftMin) + rightMin;
}

host::Camera* Boss::MainCamera() const {
    host::Camera* camera = host::Camera::Main(scene());
    // Looked up on each call, so a camera that appears later is found, while the warning comes
    // once per boss.
    if (!camera && !cameraMissingLogged_) {
        cameraMissingLogged_ = true;
        host::Log::Warning("Boss '" + entity().name + "': the scene has no main camera; screen points fall on the world origin");
    }
    return camera;
}

host::Vec3 Boss::ViewportToWorld(float x, float y, float depth) const {
    const host::Camera* camera = MainCamera();
    return camera ? camera->ViewportToWorldPoint({x, y, depth}) : host::Vec3{};
}

float Boss::DeltaTime() const { return clock().deltaTime; }

void Boss::Rotate(float degrees) { entity().SetRotation(entity().rotation() + degrees); }
