/*
 * One shown share moves towards a target at a rate set by `slideTime`, and both bars are placed
 * from it.
 */
#include "hud/CinematicBars.hpp"

#include "platform/math/Vec.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>

CinematicBars::CinematicBars() {
    Expose("SlideIn", &CinematicBars::SlideIn);
    Expose("SlideOut", &CinematicBars::SlideOut);
}

void CinematicBars::OnCreate() {
    // The home positions must be read before the first Place, which overwrites the local
    // positions.
    if (host::Entity* top = barTop.Get()) topHome_ = top->localPosition;
    if (host::Entity* bottom = barBottom.Get()) bottomHome_ = bottom->localPosition;
    shown_ = target_ = startShown ? 1.0f : 0.0f;
    Place();
}

void CinematicBars::OnFrame() {
    if (shown_ == target_) return;
    const float step = slideTime > 0 ? clock().deltaTime / slideTime : 1.0f;
    shown_ = shown_ < target_ ? std::min(target_, shown_ + step) : std::max(target_, shown_ - step);
    Place();
}

void CinematicBars::Place() {
    // At a share of 0.25 and a travel of 140, each bar lies 105 units out.
    const float out = (1 - shown_) * travel;
    if (host::Entity* top = barTop.Get()) top->localPosition = topHome_ + host::Vec3{0, out, 0};
    if (host::Entity* bottom = barBottom.Get()) bottom->localPosition = bottomHome_ - host::Vec3{0, out, 0};
}
