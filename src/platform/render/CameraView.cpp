/*
 * Works out the view's extents, rotation terms and pixel scale once in the constructor; the
 * conversions then only read them. World and screen points meet in viewport coordinates: one side
 * scales and turns about the camera's position, the other multiplies or divides by the screen
 * size.
 */
#include "platform/render/CameraView.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {
namespace {
constexpr float kMinSize = 1e-4f;
}

CameraView::CameraView(Vec3 position, float rotationDegrees, float orthographicSize, ScreenSize screen)
    : position_(position), rotation_(rotationDegrees), screen_(screen) {
    // A zero-sized window (minimised) still gives finite conversions.
    screen_.width = std::max(screen_.width, 1);
    screen_.height = std::max(screen_.height, 1);
    halfHeight_ = std::max(orthographicSize, kMinSize);
    // At 1920 by 1080 with size 5 the half width is about 8.89, and pixelsPerUnit_ becomes 1080 /
    // 10 = 108.
    halfWidth_ = halfHeight_ * static_cast<float>(screen_.width) / static_cast<float>(screen_.height);
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    cos_ = std::cos(radians);
    sin_ = std::sin(radians);
    pixelsPerUnit_ = static_cast<float>(screen_.height) / (2 * halfHeight_);
}

Rect CameraView::WorldBounds() const {
    // The absolute values keep both terms adding up at any angle; at 90 degrees the half width and
    // half height swap.
    const float ex = std::abs(halfWidth_ * cos_) + std::abs(halfHeight_ * sin_);
    const float ey = std::abs(halfWidth_ * sin_) + std::abs(halfHeight_ * cos_);
    return Rect::FromMinMax({position_.x - ex, position_.y - ey}, {position_.x + ex, position_.y + ey});
}

Vec3 CameraView::ViewportToWorldPoint(Vec3 v) const {
    const float ox = (v.x - 0.5f) * 2 * halfWidth_;
    const float oy = (v.y - 0.5f) * 2 * halfHeight_;
    return {position_.x + ox * cos_ - oy * sin_, position_.y + ox * sin_ + oy * cos_, position_.z + v.z};
}

Vec3 CameraView::WorldToViewportPoint(Vec3 w) const {
    const float dx = w.x - position_.x, dy = w.y - position_.y;
    // Turns by the opposite angle, undoing ViewportToWorldPoint; the two must change together.
    const float ox = dx * cos_ + dy * sin_;
    const float oy = -dx * sin_ + dy * cos_;
    return {ox / (2 * halfWidth_) + 0.5f, oy / (2 * halfHeight_) + 0.5f, w.z - position_.z};
}

Vec3 CameraView::ScreenToViewportPoint(Vec3 s) const {
    return {s.x / static_cast<float>(screen_.width), s.y / static_cast<float>(screen_.height), s.z};
}

Vec3 CameraView::ViewportToScreenPoint(Vec3 v) const {
    return {v.x * static_cast<float>(screen_.width), v.y * static_cast<float>(screen_.height), v.z};
}

}  // namespace host
