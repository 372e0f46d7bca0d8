#pragma once
// A service of one scene that the frame loop calls at its phases (physics world, visibility,
// draw lists). Made on first use through Scene::System<T>() and ended after the scene's entities.
namespace host {

class Scene;

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    /// One fixed physics step, after the components' physics-step hooks.
    virtual void FixedStep(float /*dt*/) {}
    /// Every frame, after the components' per-frame hooks; `dt` is the frame's scaled game time.
    virtual void Frame(float /*dt*/) {}
    /// After destroys of the frame: visibility notifications and the like.
    virtual void LateFrame() {}
};

}  // namespace host
