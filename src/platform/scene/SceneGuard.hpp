#pragma once
// Tells a running call whether its scene still exists. A click or an operation may load a scene,
// which outside a frame happens at once and frees the scene with every entity and component
// in it; the code that made the call checks alive() before touching any of them again.
namespace host {

class Scene;

class SceneGuard {
public:
    explicit SceneGuard(Scene& scene);
    ~SceneGuard();
    SceneGuard(const SceneGuard&) = delete;
    SceneGuard& operator=(const SceneGuard&) = delete;

    bool alive() const { return watchers_ != nullptr; }

private:
    friend struct SceneGuardWatchers;
    struct SceneGuardWatchers* watchers_;
};

}  // namespace host
