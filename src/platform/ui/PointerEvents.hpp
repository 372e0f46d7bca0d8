#pragma once
// Turns the primary pointer into taps on the interface (an engine system; add it after the
// input back ends, whose BeginFrame feeds Input). A tap is a press and a release of the
// pointer whose click targets are the same entity: the topmost element under the pointer
// (across canvases, the later drawn wins) that catches it, then the nearest entity from there
// up to its canvas that has a click handler. An element that catches the pointer but has no
// handler above it swallows the tap. Clicks run in the frame's first phase.
#include "platform/engine/Engine.hpp"
#include "platform/math/Vec.hpp"

namespace host {

class Entity;
class Scene;

class PointerEvents : public EngineSystem {
public:
    void BeginFrame(Engine& engine) override;

    /// The entity a tap at `screen` (pixels, (0, 0) bottom-left) would click, or null.
    static Entity* TargetAt(const Scene& scene, Vec2 screen);

private:
    static void SetPressed(Entity* entity, bool pressed);
};

}  // namespace host
