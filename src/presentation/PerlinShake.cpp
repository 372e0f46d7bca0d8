/*
 * A shake request, or the manual trigger, starts a routine that moves the main camera a little
 * each frame along a noise curve. Only one such routine runs at a time, and it reads the shared
 * `duration` on every pass.
 */
#include "presentation/PerlinShake.hpp"

#include "core/EventManager.hpp"
#include "core/GameRandom.hpp"
#include "platform/random/SimplexNoise.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Entity.hpp"

#include <algorithm>

void PerlinShake::OnActivate() { EventManager::OnCameraShakeEvent.Subscribe<&PerlinShake::PlayShake>(this); }

void PerlinShake::OnDeactivate() { EventManager::OnCameraShakeEvent.Unsubscribe<&PerlinShake::PlayShake>(this); }

void PerlinShake::OnFrame() {
    if (!test) return;
    test = false;
    PlayShake(duration);
}

void PerlinShake::PlayShake(float arg) {
    duration = arg;
    // Two routines at once would both write the camera's position, and the older one would put its
    // own rest position back in the middle of the new shake.
    if (shake_) StopRoutine(shake_);
    shake_ = StartRoutine(Shake());
}

double PerlinShake::Noise(double x, double y, double z) {
    static const host::SimplexNoise noise;
    // Maps noise from -1..1 to 0..1; Shake maps it back with 2 * n - 1.
    return (noise.Noise(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)) + 1.0) / 2.0;
}

host::Routine PerlinShake::Shake() {
    host::Camera* camera = host::Camera::Main(scene());
    if (!camera) co_return;
    // The camera is another entity, which may go while the shake runs.
    const host::EntityRef view = camera->entity().ref();
    float elapsed = 0;
    const host::Vec3 rest = camera->entity().localPosition;
    // A random starting point on the curve makes successive shakes differ.
    const float randomStart = GameRandom(engine()).Range(-1000.0f, 1000.0f);

    // A duration of zero or less skips the loop, so the division below never sees it.
    while (elapsed < duration) {
        elapsed += clock().deltaTime;
        const float p = elapsed / duration;
        // At p = 0.75 the fade is 1 - 0.5 = 0.5; the clamp holds it at 0 when the last step
        // carries p past 1.
        const float fade = 1 - std::clamp(2 * p - 1, 0.0f, 1.0f);
        const double x = randomStart + p * speed;
        // The same x is fed to different noise axes, so the two offsets do not move in step.
        const double nx = Noise(x, 0, 0);
        const double ny = Noise(0, x, 0);
        // Looked up again on each pass, because the entity may have gone while the routine was
        // suspended.
        host::Entity* e = view.Get();
        if (!e) co_return;
        e->localPosition = {static_cast<float>((2 * nx - 1) * fade * magnitude),
                            static_cast<float>((2 * ny - 1) * fade * magnitude), rest.z};
        co_await host::NextFrame{};
    }
    if (host::Entity* e = view.Get()) e->localPosition = rest;
}
