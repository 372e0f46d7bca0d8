/*
 * Answers each shake request with a routine that writes a new drawing offset to the main camera
 * every frame. The routine remembers the camera's entity in view_, and writes go through Offset(),
 * which looks the camera up again each time and does nothing if it has gone. Stopping a routine
 * does not clear the offset by itself, so deactivation does that explicitly.
 */
#include "presentation/PerlinShake.hpp"

#include "core/EventManager.hpp"
#include "core/GameRandom.hpp"
#include "core/PrefsManager.hpp"
#include "core/ProfileOptions.hpp"
#include "platform/random/SimplexNoise.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Entity.hpp"

#include <algorithm>

void PerlinShake::OnActivate() { Service<EventManager>().OnCameraShakeEvent.Subscribe<&PerlinShake::PlayShake>(this); }

void PerlinShake::OnDeactivate() {
    Service<EventManager>().OnCameraShakeEvent.Unsubscribe<&PerlinShake::PlayShake>(this);
    Offset({});
}

void PerlinShake::OnFrame() {
    if (!test) return;
    test = false;
    PlayShake(duration);
}

void PerlinShake::PlayShake(float arg) {
    // Stored in the field because the running routine reads its length from there on every step.
    duration = arg;
    // Both draws come from the game's generator, in this order, whatever the scale, so that a
    // setting that calms the camera leaves the game itself as it is.
    host::Random& random = GameRandom(engine());
    const float randomStart = random.Range(-1000.0f, 1000.0f);
    const float kick = random.Range(5.0f, 10.0f) / 100;
    // Two routines at once would overwrite each other's offsets, and the older one would zero the
    // offset when it ended.
    if (shake_) StopRoutine(shake_);
    shake_ = StartRoutine(Shake(randomStart, kick, ScaleFor(Service<PrefsManager>().Option(options::kReduceMotion))));
}

float PerlinShake::ScaleFor(int reduceMotion) {
    switch (reduceMotion) {
    case 1: return 0.5f;
    case 2: return 0;
    default: return 1;
    }
}

double PerlinShake::Noise(double x, double y, double z) {
    static const host::SimplexNoise noise;
    // Maps -1 to 0, 0 to 0.5 and 1 to 1; Shake turns this back into a signed value with 2n - 1.
    return (noise.Noise(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)) + 1.0) / 2.0;
}

void PerlinShake::Offset(host::Vec3 offset) {
    if (host::Entity* e = view_.Get())
        if (auto* camera = e->Get<host::Camera>()) camera->drawOffset = offset;
}

host::Routine PerlinShake::Shake(float randomStart, float kick, float scale) {
    host::Camera* camera = host::Camera::Main(scene());
    if (!camera) co_return;
    if (view_.Get() != &camera->entity()) {
        // Offset() still reaches the previous camera here, so this must come before view_ changes.
        Offset({});
        view_ = camera->entity().ref();  // another entity, which may go while the shake runs
    }
    float elapsed = 0;
    // A duration of zero or less never enters the loop, which also keeps the division below from
    // dividing by zero.
    while (elapsed < duration) {
        elapsed += clock().deltaTime;
        const float p = elapsed / duration;
        // Gives 1 up to p = 0.5, 0.5 at p = 0.75 and 0 at p = 1; the clamp holds it at 0 if the
        // last step overshoots.
        const float fade = 1 - std::clamp(2 * p - 1, 0.0f, 1.0f);
        const double x = randomStart + p * speed;
        const float nx = static_cast<float>((2 * Noise(x, 0, 0) - 1) * fade * magnitude);
        const float ny = static_cast<float>((2 * Noise(0, x, 0) - 1) * fade * magnitude);
        Offset(host::Vec3{nx, ny + kick, 0} * scale);
        kick = 0;  // the kick is the request's step only
        co_await host::NextFrame{};
    }
    Offset({});
}
