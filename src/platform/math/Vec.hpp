#pragma once
// Small value types of the world: 2D and 3D vectors of 32-bit floats, in world units; and the
// factors between degrees (the world's angles) and radians (the maths library's).
#include <cmath>
#include <numbers>

namespace host {

inline constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};

/// Moves `current` towards `target` by at most `step`; the target itself when it is that close.
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float step) {
    Vec3 d = target - current;
    float sq = d.SqrMagnitude();
    if (sq == 0 || (step >= 0 && sq <= step * step)) return target;
    return current + d / std::sqrt(sq) * step;
}

/// a + (b - a) * t with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * std::fmin(std::fmax(t, 0.0f), 1.0f); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * std::fmin(std::fmax(t, 0.0f), 1.0f); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * std::fmin(std::fmax(t, 0.0f), 1.0f); }

/// Spherical interpolation of two vectors from the origin, t clamped to [0, 1]: the direction
/// turns from a's to b's by angle (about z when they are opposite), the length changes linearly.
/// A zero vector has no direction: then it is a straight interpolation.
inline Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    t = std::fmin(std::fmax(t, 0.0f), 1.0f);
    const float la = a.Magnitude(), lb = b.Magnitude();
    if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
    const Vec3 ua = a / la, ub = b / lb;
    const float cosine = std::fmin(std::fmax(ua.x * ub.x + ua.y * ub.y + ua.z * ub.z, -1.0f), 1.0f);
    const float angle = std::acos(cosine);
    const float length = la + (lb - la) * t;
    if (angle < 1e-4f) return Lerp(ua, ub, t) / Lerp(ua, ub, t).Magnitude() * length;
    // The direction at right angles to a's in the plane of both (a's turned about z when opposite).
    Vec3 side = ub - ua * cosine;
    if (side.SqrMagnitude() < 1e-12f) side = {-ua.y, ua.x, 0};
    if (side.SqrMagnitude() < 1e-12f) side = {0, -ua.z, ua.y};
    side = side / side.Magnitude();
    const float turn = angle * t;
    return (ua * std::cos(turn) + side * std::sin(turn)) * length;
}

/// Two positions count as arrived when their squared distance is below 1e-10.
inline bool Arrived(Vec3 a, Vec3 b) { return (a - b).SqrMagnitude() < 1e-10f; }

/// One step of an ease towards `target`: Lerp by `t`, except that a step too small to change
/// any coordinate in floats (a share of the rest rounds to nothing near 35.5 long before it is
/// within Arrived's 1e-5) lands on the target, so a loop "until Arrived" always ends. With t of
/// 0 (a paused game) it stays where it is.
inline Vec3 EaseTowards(Vec3 current, Vec3 target, float t) {
    const Vec3 next = Lerp(current, target, t);
    return next == current && t > 0 ? target : next;
}

}  // namespace host
