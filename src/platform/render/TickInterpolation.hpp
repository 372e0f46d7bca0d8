#pragma once
// Draws the world between its last two ticks, so motion stays smooth on a display faster than
// the tick (120 or 144 Hz against 60 ticks a second).
//
// As an engine system it notes, at the start of every tick, where each active renderer's
// entity and each camera's entity stand. Draw(alpha) then moves those entities to the point
// `alpha` of the way from that note to where they stand now, draws, and puts every local
// position back exactly, so the game's state never sees the drawing. Only positions are
// interpolated (rotations and scales are drawn as they are). A renderer activated during the
// last tick, or moved to another slot of the render world, is drawn where it is.
#include "platform/engine/Engine.hpp"
#include "platform/math/Vec.hpp"

#include <cstdint>
#include <vector>

namespace host {

class Camera;
class DrawPass;
class Entity;

class TickInterpolation : public EngineSystem {
public:
    explicit TickInterpolation(DrawPass& draw) : draw_(draw) {}

    void BeginFrame(Engine& engine) override;
    /// Draws the current scene at `alpha` in [0, 1] between the last two ticks (0: the one
    /// before the last, 1: the last).
    void Draw(Engine& engine, float alpha);

private:
    struct Noted {
        std::uint64_t activation;
        Vec3 position;
    };
    struct NotedCamera {
        const Camera* camera;
        Vec3 position;
    };
    struct Moved {
        Entity* entity;
        int depth;
        Vec3 local;   // as the game left it
        Vec3 target;  // world position drawn
    };
    void Note(Entity& entity, Vec3 from, float alpha);

    DrawPass& draw_;
    std::uint64_t scene_ = 0;      // the scene load the notes belong to
    std::int64_t notedTick_ = -1;  // the tick that began with these notes
    std::vector<Noted> renderers_;  // by render-world slot
    std::vector<NotedCamera> cameras_;
    std::vector<Moved> moved_;
};

}  // namespace host
