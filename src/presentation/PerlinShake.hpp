#pragma once
// Shakes the main camera (the camera tagged "MainCamera") on every camera-shake request: smooth
// noise offsets of up to `magnitude` world units, at full strength for the first half of the
// shake and fading to nothing by its end, then the camera goes back to where it rested. The
// latest request wins: it restarts the shake from where the camera is at that moment.
//
// During a shake the camera's local x and y are the offsets themselves (not added to the rest
// position). The shake runs on game time, so a paused game holds it.
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

#include <cstdint>

class PerlinShake : public host::Component {
public:
    /// Seconds of the current shake; each request overwrites it.
    float duration = 0.5f;
    /// Noise units travelled over one whole shake.
    float speed = 1;
    /// Largest offset in world units.
    float magnitude = 0.1f;
    /// A manual trigger: the next frame plays a shake of `duration` and clears it.
    bool test = false;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    void PlayShake(float arg);
    host::Routine Shake();

    /// The smooth noise of the shake: deterministic, about [0, 1] with 0.5 at lattice points.
    static double Noise(double x, double y, double z);

private:
    host::RoutineHandle shake_;
};
