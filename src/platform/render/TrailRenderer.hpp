#pragma once
// A trail behind a moving entity: the entity drops a point whenever it has moved
// `minVertexDistance` world units from the last one, and each point lives `time` seconds of
// game time. The strip runs from the entity (width `startWidth`, colour `startColor`) to the
// oldest point (`endWidth`, `endColor`), linearly by the points' age. Activation clears it, so
// a pooled copy does not drag a line from where it was last.
#include "platform/math/Vec.hpp"
#include "platform/render/Color.hpp"
#include "platform/render/Renderer.hpp"

#include <span>
#include <vector>

namespace host {

class TrailRenderer : public Renderer {
public:
    struct Point {
        Vec2 position;  // world units
        float age = 0;  // seconds
    };

    TrailRenderer() : Renderer(true) {}

    /// Seconds of game time a point lives.
    float time = 5;
    /// World units at the entity and at the oldest point.
    float startWidth = 1, endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color::White();
    float minVertexDistance = 0.1f;
    /// While false the entity drops no points; the old ones still age away.
    bool emitting = true;
    /// Points beyond this many drop the oldest.
    int maxPoints = 256;

    void Clear() { points_.clear(); }
    /// The dropped points, oldest first (the entity's own position is not among them).
    std::span<const Point> points() const { return points_; }

    void OnActivate() override;
    /// The world box around the strip; empty before any point was dropped.
    Rect Bounds() const override;
    void Draw(DrawContext& context) const override;

protected:
    void Advance(float dt) override;

private:
    float WidthAt(float age) const;
    std::vector<Point> points_;
};

}  // namespace host
