#include "platform/scene/SceneGuard.hpp"

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneSystem.hpp"

#include <algorithm>
#include <vector>

namespace host {

// Lives as long as the scene (its systems end with it) and tells the guards when it goes.
struct SceneGuardWatchers : SceneSystem {
    explicit SceneGuardWatchers(Scene&) {}
    ~SceneGuardWatchers() override {
        for (SceneGuard* g : guards) g->watchers_ = nullptr;
    }
    std::vector<SceneGuard*> guards;
};

SceneGuard::SceneGuard(Scene& scene) : watchers_(&scene.System<SceneGuardWatchers>()) {
    watchers_->guards.push_back(this);
}

SceneGuard::~SceneGuard() {
    if (!watchers_) return;
    auto& g = watchers_->guards;
    g.erase(std::remove(g.begin(), g.end(), this), g.end());
}

}  // namespace host
