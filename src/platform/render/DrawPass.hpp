#pragma once
// Draws the current scene at the end of every frame (an engine system; add it after the
// systems that move things in EndFrame):
//   1. the world through the main camera (or, without one, the first active camera): every
//      active renderer whose bounds meet the view, back to front by sorting layer, order in
//      the layer, depth (larger z first) and the order in which they became active;
//   2. the screen overlays (canvases) over it, by their order.
// The screen is cleared to the drawing camera's background colour (black without one).
// A back end that does not draw frames (drawsFrames() false) gets only BeginFrame and EndFrame.
// The pass keeps its lists from frame to frame and allocates nothing once warmed up.
#include "platform/engine/Engine.hpp"
#include "platform/render/DrawCommands.hpp"
#include "platform/render/RenderBackend.hpp"

#include <cstdint>
#include <vector>

namespace host {

class Renderer;
class Scene;
class ScreenOverlay;

class DrawPass : public EngineSystem {
public:
    explicit DrawPass(RenderBackend& backend) : backend_(backend) {}

    void EndFrame(Engine& engine) override { Draw(engine.scene()); }
    /// Draws one frame of `scene` (null: a cleared screen).
    void Draw(Scene* scene);

private:
    struct Item {
        int layer;
        int order;
        float depth;
        std::uint64_t sequence;
        const Renderer* renderer;
        std::uint32_t lastRank;  // its place in the last sort, or kUnranked
    };
    static constexpr std::uint32_t kUnranked = UINT32_MAX;
    static bool Before(const Item& a, const Item& b);
    /// Sorts items_ back to front, starting from the order of the last pass.
    void Sort();

    RenderBackend& backend_;
    std::vector<Item> items_;
    // Scratch lists of Sort, kept for their capacity.
    std::vector<Item> drawnBefore_, fresh_;
    std::vector<std::uint32_t> byRank_;
    std::uint64_t pass_ = 0;          // sorts so far
    std::uint32_t lastCount_ = 0;     // items ranked by the last sort
    std::vector<ScreenOverlay*> overlays_;
    std::vector<ParticleQuad> particles_;
    std::vector<TrailVertex> trail_;
};

}  // namespace host
