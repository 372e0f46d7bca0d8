#pragma once
// Slides the two cinematic bars of the intro and the outro in and out. The panel's animation
// controller calls the operations "SlideIn" and "SlideOut" from its states' events; the bars
// then move over `slideTime` seconds of game time (so they wait while the game is paused).
// Shown, each bar lies at its own local position as placed in the scene; hidden, it lies
// `travel` units further out (the top bar up, the bottom bar down).
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

class CinematicBars : public host::Component {
public:
    host::EntityRef barTop;
    host::EntityRef barBottom;
    /// How far each bar moves out, in the units of its parent (reference pixels on a canvas).
    float travel = 140;
    /// Seconds of game time a slide takes.
    float slideTime = 0.5f;
    /// Whether the bars start shown.
    bool startShown = true;

    CinematicBars();

    void OnCreate() override;
    void OnFrame() override;

    void SlideIn() { target_ = 1; }
    void SlideOut() { target_ = 0; }
    /// 1 when the bars are fully in, 0 when fully out.
    float shown() const { return shown_; }

private:
    void Place();

    float shown_ = 1, target_ = 1;
    host::Vec3 topHome_, bottomHome_;
};
