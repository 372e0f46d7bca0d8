#pragma once
// The render side of one scene: the active renderers, cameras and screen overlays (they add
// and remove themselves as they become active and inactive), the late-frame pass that advances
// particles and trails and sends visibility notifications, and the main camera.
// Made on first use through scene.System<RenderWorld>().
#include "platform/render/Camera.hpp"
#include "platform/render/Rect.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/ScreenOverlay.hpp"
#include "platform/render/VisualRandom.hpp"
#include "platform/scene/EntityRef.hpp"
#include "platform/scene/SceneSystem.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace host {

class Scene;

class RenderWorld : public SceneSystem {
public:
    explicit RenderWorld(Scene& scene) : scene_(scene) {}

    /// Advances particles and trails by the frame's game time, then tests visibility and
    /// notifies the entities whose visibility changed.
    void LateFrame() override;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(ScreenOverlay& overlay);
    void Remove(ScreenOverlay& overlay);

    /// Active renderers, in no particular order.
    std::span<Renderer* const> renderers() const { return renderers_; }
    /// Active cameras, in the order they became active.
    std::span<Camera* const> cameras() const { return cameras_; }
    /// Active overlays, in the order they became active.
    std::span<ScreenOverlay* const> overlays() const { return overlays_; }
    /// The first active camera on an entity tagged "MainCamera", or null.
    Camera* MainCamera() const;
    /// The engine's visual generator, or this world's own when the engine has none.
    Random& visualRandom();

private:
    struct Notice {
        EntityRef entity;  // empty: nothing to tell
        bool visible;
        Renderer* shared;  // a renderer with others on its entity, settled after the walk
    };
    void UpdateVisibility();
    static bool MarkAlone(const Entity& e, const Renderer* except = nullptr);
    void Deliver(Entity& entity, bool visible);

    Scene& scene_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<ScreenOverlay*> overlays_;
    std::vector<Rect> views_;
    std::vector<Notice> notices_;
    std::vector<EntityRef> hidden_;  // entities whose last visible renderer was switched off
    std::uint64_t sequence_ = 0;
    VisualRandom ownRandom_;
};

}  // namespace host
