#pragma once
// The view of an orthographic camera at one moment, as a value: the conversions between
// screen pixels ((0, 0) bottom-left), viewport coordinates ((0, 0) bottom-left, (1, 1)
// top-right) and world units. The camera looks along +z; a point "at depth d" lies d units in
// front of it, at world z = camera z + d. The view turns with the camera's rotation.
#include "platform/math/Vec.hpp"
#include "platform/render/Rect.hpp"
#include "platform/render/RenderBackend.hpp"

namespace host {

class CameraView {
public:
    /// `orthographicSize` is half the view height in world units; the width follows the
    /// screen's aspect ratio. Sizes at or below zero are raised to a tiny positive value.
    CameraView(Vec3 position, float rotationDegrees, float orthographicSize, ScreenSize screen);

    Vec3 position() const { return position_; }
    float rotation() const { return rotation_; }
    ScreenSize screen() const { return screen_; }
    /// Width over height of the screen.
    float aspect() const { return halfWidth_ / halfHeight_; }
    /// Half the view's width and height in world units.
    Vec2 halfExtents() const { return {halfWidth_, halfHeight_}; }
    /// Screen pixels per world unit.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// The world box the view covers (the box around it when the camera is turned).
    Rect WorldBounds() const;

    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// x, y in viewport coordinates; z the distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    /// World x, y to screen pixels (the draw pass's fast path; inline, as it runs for every
    /// sprite drawn).
    Vec2 WorldToScreen(Vec2 world) const {
        const float dx = world.x - position_.x, dy = world.y - position_.y;
        const float ox = dx * cos_ + dy * sin_;
        const float oy = -dx * sin_ + dy * cos_;
        return {ox * pixelsPerUnit_ + static_cast<float>(screen_.width) * 0.5f,
                oy * pixelsPerUnit_ + static_cast<float>(screen_.height) * 0.5f};
    }

private:
    Vec3 position_;
    float rotation_;
    ScreenSize screen_;
    float halfWidth_, halfHeight_;
    float cos_, sin_;
    float pixelsPerUnit_;
};

}  // namespace host
