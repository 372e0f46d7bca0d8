#pragma once
// A particle emitter (explosions, hit sparks, engine exhaust). While playing it emits for
// `duration` seconds of game time (again and again when `loop`): `rateOverTime` particles per
// second plus the `bursts` at their times in the cycle. Each particle starts at the emitter
// (within `shapeRadius`), flies along a direction within `shapeAngle` degrees around the
// emitter's +x axis, and lives `startLifetime` seconds; its size and colour follow the
// over-lifetime values linearly from birth to death. Random draws come from the visual
// generator (see VisualRandom), never the gameplay one.
//
// In `Local` space the particles move with the emitter (position and rotation); in `World`
// space they stay where they were emitted. Deactivation stops the system and clears its
// particles; activation plays it from the start when `playOnActivate` is set.
// Particles advance in the render world's late-frame pass, by game time.
#include "platform/math/Vec.hpp"
#include "platform/render/Color.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/SpriteId.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace host {

class ParticleSystem : public Renderer {
public:
    enum class SimulationSpace { Local, World };
    /// A value drawn uniformly from [min, max] for each particle.
    struct Range {
        float min = 0, max = 0;
    };
    /// `count` particles at `time` seconds into each cycle.
    struct Burst {
        float time = 0;
        int count = 0;
    };
    struct Particle {
        Vec2 position;  // world units; in the emitter's frame in Local space
        Vec2 velocity;  // world units per second, in the same frame
        float age = 0, lifetime = 0;
        float size = 0;      // world units at birth
        float rotation = 0;  // degrees
        Color color;         // at birth
    };

    ParticleSystem() : Renderer(true) {}

    // One emission cycle.
    float duration = 5;
    bool loop = true;
    bool playOnActivate = true;
    /// Emission beyond this many live particles is dropped.
    int maxParticles = 1000;
    // Each particle at birth.
    Range startLifetime{5, 5};
    Range startSpeed{5, 5};
    Range startSize{1, 1};
    Range startRotation{0, 0};
    Color startColor = Color::White();
    /// World units per second squared, in world directions.
    Vec2 gravity{0, 0};
    SimulationSpace simulationSpace = SimulationSpace::Local;
    // Emission.
    float rateOverTime = 10;
    std::vector<Burst> bursts;
    // Shape: the spread of directions (360 = all round) and the radius of the emitting disc.
    float shapeAngle = 360;
    float shapeRadius = 0;
    // Over the lifetime: size multiplier at birth and at death; colour multiplier likewise.
    Range sizeOverLifetime{1, 1};
    Color colorOverLifetimeStart = Color::White();
    Color colorOverLifetimeEnd = Color::White();
    /// Turns each particle along its flight direction (spark streaks).
    bool alignToDirection = false;

    /// The particles' picture; no sprite draws solid squares.
    void SetSprite(std::string_view name) { sprite_ = SpriteId::Of(name); }
    std::string_view sprite() const { return sprite_.name(); }

    /// Starts a cycle from its beginning; nothing when already emitting.
    void Play();
    /// Stops emitting; live particles live out their lifetime.
    void Stop();
    /// Removes every live particle.
    void Clear();
    /// Emits `count` particles now (also while stopped).
    void Emit(int count);

    /// From Play until Stop, or until a cycle that does not loop has ended and its last
    /// particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    /// Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }

    void OnActivate() override;
    void OnDeactivate() override;
    /// The world box around the live particles; empty without any.
    Rect Bounds() const override;
    void Draw(DrawContext& context) const override;

protected:
    void Advance(float dt) override;

private:
    void EmitBetween(float from, float to);
    Vec2 WorldPosition(const Particle& p, Vec2 origin, float cos, float sin) const;
    float LifeFraction(const Particle& p) const { return p.lifetime > 0 ? p.age / p.lifetime : 1; }

    SpriteId sprite_;
    std::vector<Particle> particles_;
    float time_ = 0;
    float pending_ = 0;  // fraction of a particle owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace host
