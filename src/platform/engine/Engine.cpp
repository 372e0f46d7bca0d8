/*
 * Runs the game one tick at a time and owns the current scene, the pending load and the services
 * made on demand. Frame advances the clock, then steps the scene between the systems' BeginFrame
 * and EndFrame. While inFrame_ is set, LoadScene only stores a request, which Frame passes to
 * DoLoad once the scene's destroys are done, so no scene is replaced while its own hooks run.
 */
#include "platform/engine/Engine.hpp"

#include "platform/log/Assert.hpp"
#include "platform/log/Log.hpp"

#include <algorithm>

namespace host {

Engine::Engine() = default;

Engine::~Engine() {
    if (scene_) scene_->Unload();
    scene_.reset();
    // Newest first, after the scene is gone. Entries are nulled before the service is destroyed,
    // so a Find from a destructor gives null instead of a dying object.
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) {
        for (auto& [type, service] : services_)
            if (service == it->first) service = nullptr;
        it->second(it->first);
    }
}

void* Engine::FindOrMake(ComponentTypeId type, service_detail::Make make, service_detail::Destroy destroy) {
    auto it = services_.find(type);
    if (it != services_.end() && it->second) return it->second;
    // Making a service may resolve others through this engine. Those enter owned_ first and so
    // outlive this one, and the map may have changed, which is why the iterator above is not
    // reused.
    void* made = make(*this);
    owned_.emplace_back(made, destroy);
    services_[type] = made;
    return made;
}

void* service_detail::Resolve(Engine& engine, ComponentTypeId type, Make make, Destroy destroy) {
    return engine.FindOrMake(type, make, destroy);
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    sceneList_.emplace_back(std::move(name), std::move(builder));
}

std::optional<int> Engine::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < sceneList_.size(); ++i)
        if (sceneList_[i].first == name) return static_cast<int>(i);
    return std::nullopt;
}

bool Engine::LoadScene(std::string_view name) {
    auto index = IndexOf(name);
    if (!index) {
        Log::Warning("no scene named \"" + std::string(name) + "\"");
        return false;
    }
    return LoadScene(*index);
}

bool Engine::LoadScene(int index) {
    if (index < 0 || index >= SceneCount()) {
        Log::Warning("no scene with index " + std::to_string(index));
        return false;
    }
    if (inFrame_)
        pendingLoad_ = PendingLoad{index, {}, clock_.frameCount};
    else
        DoLoad(index);
    return true;
}

void Engine::ReloadScene() {
    if (scene_) LoadScene(scene_->buildIndex());
}

void Engine::LoadSceneAsync(std::string_view name, std::function<void()> done) {
    auto index = IndexOf(name);
    if (!index) {
        Log::Warning("no scene named \"" + std::string(name) + "\"");
        return;
    }
    // Requested during frame 10 or right after it, the load waits for the end of frame 11. It
    // replaces any load still pending, along with that load's callback.
    pendingLoad_ = PendingLoad{*index, std::move(done), clock_.frameCount + 1};
}

void Engine::DoLoad(int index) {
    if (scene_) {
        // Indexing stays valid if a system adds another during the call, where iterators could be
        // invalidated.
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->SceneEnding(*this);
        scene_->Unload();
        scene_.reset();
    }
    physicsAccumulator_ = 0;
    pace_ = 1;
    const auto& [name, builder] = sceneList_[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->SceneBuilding(*this, name);
    Log::Info("loading scene \"" + name + "\"");
    scene_ = std::make_unique<Scene>(*this, clock_, templates_, name, index);
    ++sceneLoads_;
    scene_->BeginBuilding();
    builder(*scene_);
    scene_->FinishBuilding();
}

void Engine::SetFocus(bool focused) { focusChanges_.push_back(focused); }

void Engine::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Engine::Frame(float realDelta) {
    STARWAKE_ASSERT(!inFrame_, "Engine::Frame was called from inside a frame");
    if (inFrame_) return;
    inFrame_ = true;
    ++clock_.frameCount;
    // realTime takes the unclamped length, while game time is bounded, so a long stall cannot
    // demand an unlimited run of physics steps.
    const float unscaled = std::clamp(realDelta, 0.0f, clock_.maximumDeltaTime);
    clock_.realTime += realDelta;
    clock_.unscaledDeltaTime = unscaled;
    clock_.deltaTime = unscaled * clock_.timeScale;
    clock_.time += clock_.deltaTime;

    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame(*this);
    std::vector<bool> focus;
    // Swapped out first, so a change queued during delivery waits for the next frame.
    focus.swap(focusChanges_);
    for (bool f : focus) {
        focused_ = f;
        if (scene_) scene_->DeliverFocus(f);
    }

    if (scene_) {
        scene_->RunFirstFrames();
        const float frameDelta = clock_.deltaTime;
        // With steps of 0.02 s, a frame of 0.05 s runs two and carries 0.01 s over; the next such
        // frame then runs three.
        physicsAccumulator_ += frameDelta;
        // A small tolerance keeps 0.02 s steps from slipping a frame through rounding.
        while (physicsAccumulator_ >= clock_.fixedDeltaTime - 1e-6) {
            physicsAccumulator_ -= clock_.fixedDeltaTime;
            clock_.deltaTime = clock_.fixedDeltaTime;
            scene_->RunPhysicsStep(clock_.fixedDeltaTime);
        }
        clock_.deltaTime = frameDelta;
        scene_->RunFrameHooks();
        scene_->RunRoutinesAndCalls();
        scene_->ProcessDestroys();
    }
    if (pendingLoad_ && clock_.frameCount >= pendingLoad_->notBeforeFrame) {
        // Taken out before loading, so that a load requested by the builder or by done is kept for
        // a later frame.
        PendingLoad load = std::move(*pendingLoad_);
        pendingLoad_.reset();
        DoLoad(load.index);
        if (load.done) load.done();
    }
    if (scene_) scene_->RunLateFrame();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame(*this);
    inFrame_ = false;
}

}  // namespace host
