#pragma once
// The camera shake, the one owner of the main camera's (the camera tagged "MainCamera") shake
// offset. On every camera-shake request it plays smooth noise offsets of up to `magnitude`
// world units, at full strength for the first half of the shake and fading to nothing by its
// end, plus an upward kick of 0.05 to 0.1 units in the request's own step. The latest request
// wins: it restarts the shake.
//
// The offset is the camera's drawing offset (host::Camera::drawOffset): it adds to wherever the
// camera is placed, for the picture only, so what the game sees of the view (which enemies are
// in sight, where a finger points) never shakes. It is back at zero once the shake has run out
// or this component is deactivated. Its strength is the player's (options::kReduceMotion: full,
// half or none), taken at each request: ScaleFor() is the one place it is decided. The shake
// runs on game time, so a paused game holds it.
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"
#include "platform/time/Routine.hpp"

class PerlinShake : public host::Component {
public:
    /// Seconds of the current shake; each request overwrites it.
    float duration = 0.5f;
    /// Noise units travelled over one whole shake.
    float speed = 1;
    /// Largest noise offset in world units.
    float magnitude = 0.1f;
    /// A manual trigger: the next frame plays a shake of `duration` and clears it.
    bool test = false;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    void PlayShake(float arg);
    host::Routine Shake(float randomStart, float kick, float scale);

    /// The strength of every offset for a stored reduce-motion value: 1, 0.5 or 0.
    static float ScaleFor(int reduceMotion);


    /// The smooth noise of the shake: deterministic, about [0, 1] with 0.5 at lattice points.
    static double Noise(double x, double y, double z);

private:
    /// Gives the shaken camera the drawing offset `offset`.
    void Offset(host::Vec3 offset);

    host::RoutineHandle shake_;
    host::EntityRef view_;
};
