/*
 * Simulates and draws a set of short-lived particles. Advance first ages and moves the live ones,
 * then emits those due in the elapsed slice of the cycle through EmitBetween and Emit, so a new
 * particle first moves on the following step. Positions are kept in the emitter's frame or in the
 * world's, depending on simulationSpace; WorldPosition hides the difference from Bounds and Draw.
 * The order of particles_ is not stable, because dead ones are replaced by the last.
 */
#include "platform/render/ParticleSystem.hpp"

#include "platform/log/Log.hpp"
#include "platform/render/DrawContext.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>
#include <cmath>

namespace host {
namespace {
// A cycle shorter than this would make a looping system spin; such durations count as this.
constexpr float kMinDuration = 0.01f;

// A range with equal ends takes nothing from the generator, so making a value constant shifts the
// draws that follow it.
float Pick(Random& random, ParticleSystem::Range r) { return r.min == r.max ? r.min : random.Range(r.min, r.max); }
}  // namespace

// Restarts the cycle clock and drops the owed fraction, but keeps particles still alive from an
// earlier run.
void ParticleSystem::Play() {
    if (emitting_) return;
    if (duration < kMinDuration)
        Log::Warning("particle system on \"" + entity().name + "\" has a duration below 0.01 s; using 0.01 s");
    playing_ = emitting_ = true;
    time_ = 0;
    pending_ = 0;
    particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
}

// particles_ is left alone: Advance goes on ageing and moving what is there, although isPlaying()
// is already false.
void ParticleSystem::Stop() {
    emitting_ = false;
    playing_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::OnActivate() {
    Renderer::OnActivate();
    if (playOnActivate) Play();
}

void ParticleSystem::OnDeactivate() {
    Renderer::OnDeactivate();
    Stop();
    Clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    Random& random = scene().System<RenderWorld>().visualRandom();
    const Vec3 origin = entity().position();
    const float emitterRotation = entity().rotation();
    const bool world = simulationSpace == SimulationSpace::World;
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        Particle p;
        p.lifetime = Pick(random, startLifetime);
        const float speed = Pick(random, startSpeed);
        p.size = Pick(random, startSize);
        p.rotation = Pick(random, startRotation);
        p.color = startColor;
        // The angle is the full width of the cone, so half goes to either side: 60 gives
        // directions from -30 to 30 degrees.
        const float spread = std::clamp(shapeAngle, 0.0f, 360.0f) * 0.5f;
        float angle = spread > 0 ? random.Range(-spread, spread) : 0.0f;
        // World particles take the emitter's rotation and position once, at birth. Local ones get
        // them when drawn, so adding them here too would apply them twice.
        if (world) angle += emitterRotation;
        const Vec2 dir{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
        // sqrt spreads the start points evenly over the disc's area.
        const float r = shapeRadius > 0 ? shapeRadius * std::sqrt(random.Value()) : 0.0f;
        p.position = dir * r;
        if (world) p.position += origin.xy();
        p.velocity = dir * speed;
        particles_.push_back(p);
    }
}

// The interval includes `from` but not `to`, so a burst on the border of two steps fires once. One
// set at or beyond the cycle's length does not fire.
void ParticleSystem::EmitBetween(float from, float to) {
    for (const Burst& b : bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
    // The fraction carries over between steps: at 10 per second, 0.25 s owes 2.5, so 2 are emitted
    // and 0.5 is kept; the next 0.25 s makes 3.
    pending_ += std::max(rateOverTime, 0.0f) * (to - from);
    const float whole = std::floor(pending_);
    pending_ -= whole;
    Emit(static_cast<int>(whole));
}

void ParticleSystem::Advance(float dt) {
    if (dt <= 0 && !emitting_) return;
    // Gravity is a world direction; Local particles keep their frame, so turn it into that.
    Vec2 g = gravity;
    if (simulationSpace == SimulationSpace::Local && (g.x != 0 || g.y != 0)) {
        // Turning by the negative rotation cancels the one applied when drawing. With the emitter
        // at 90 degrees, gravity (0, -10) becomes (-10, 0) in its frame.
        const float a = -entity().rotation() * kDegToRad;
        g = {g.x * std::cos(a) - g.y * std::sin(a), g.x * std::sin(a) + g.y * std::cos(a)};
    }
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime - static_cast<float>(kTimeTolerance)) {
            // The last particle fills the gap, which avoids shifting the rest. The index does not
            // move on, because the particle now in this place has not been advanced yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes first, so the move below already uses the new one.
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (emitting_) {
        const float cycle = std::max(duration, kMinDuration);
        float end = time_ + dt;
        // A step over the end of a cycle is split there. With a duration of 1, time 0.9 and dt
        // 0.25, this emits for [0.9, 1) and the loop below for [0, 0.15); a long step may run
        // through several cycles.
        EmitBetween(time_, std::min(end, cycle));
        if (end >= cycle) {
            if (loop) {
                while (end >= cycle) {
                    end -= cycle;
                    EmitBetween(0, std::min(end, cycle));
                }
            } else {
                emitting_ = false;
                // The clock rests at the end of the cycle, and no more is emitted until Play.
                end = cycle;
            }
        }
        time_ = end;
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

// c and s are the cosine and sine of the emitter's rotation, worked out once by the caller for all
// particles. World positions are returned as they are.
Vec2 ParticleSystem::WorldPosition(const Particle& p, Vec2 origin, float c, float s) const {
    if (simulationSpace == SimulationSpace::World) return p.position;
    return {origin.x + p.position.x * c - p.position.y * s, origin.y + p.position.x * s + p.position.y * c};
}

Rect ParticleSystem::Bounds() const {
    Rect box;
    if (particles_.empty()) return box;
    const Vec2 origin = entity().position().xy();
    const float a = entity().rotation() * kDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    // The multiplier runs linearly between its two ends, so its largest magnitude is at one of
    // them.
    const float grow = std::max(std::abs(sizeOverLifetime.min), std::abs(sizeOverLifetime.max));
    float largest = 0;
    for (const Particle& p : particles_) {
        box.Encapsulate(WorldPosition(p, origin, c, s));
        largest = std::max(largest, std::abs(p.size) * grow);
    }
    // The box so far holds only centres; it grows by half the largest possible particle size on
    // each side.
    const Vec2 half{largest * 0.5f, largest * 0.5f};
    return Rect::FromMinMax(box.min - half, box.max + half);
}

void ParticleSystem::Draw(DrawContext& ctx) const {
    if (particles_.empty() || !ctx.view) return;
    const CameraView& view = *ctx.view;
    const Vec2 origin = entity().position().xy();
    // Zero in World space, where positions and velocities already include the rotation from birth.
    const float emitterRotation = simulationSpace == SimulationSpace::Local ? entity().rotation() : 0.0f;
    const float c = std::cos(emitterRotation * kDegToRad), s = std::sin(emitterRotation * kDegToRad);
    ctx.particles.clear();
    for (const Particle& p : particles_) {
        const float t = LifeFraction(p);
        ParticleQuad q;
        q.center = view.WorldToScreen(WorldPosition(p, origin, c, s));
        // A particle of size 2 whose multiplier goes from 1 to 0 is 1.5 units wide a quarter into
        // its life, before scaling to pixels.
        q.size = std::abs(p.size * (sizeOverLifetime.min + (sizeOverLifetime.max - sizeOverLifetime.min) * t)) *
                 view.pixelsPerUnit();
        const float heading = alignToDirection ? std::atan2(p.velocity.y, p.velocity.x) * kRadToDeg : p.rotation;
        // The heading is in the particle's own frame: adding the emitter's rotation takes it to
        // the world, and subtracting the view's takes it to the screen.
        q.rotation = heading + emitterRotation - view.rotation();
        q.color = p.color * Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
        ctx.particles.push_back(q);
    }
    ctx.backend.DrawParticles(sprite_, ctx.particles);
}

}  // namespace host
