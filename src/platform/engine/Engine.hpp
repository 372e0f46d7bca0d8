#pragma once
// The host engine: the frame loop, the clock, the scene list and the current scene, the
// template registry, and the back ends (input, renderer, audio, preferences...) that the
// application provides.
//
// Engine::Frame runs one tick of the game: the application calls it through TickLoop, which
// gives every tick the same length whatever the display's rate, and draws after the ticks of a
// frame (TickInterpolation). "Frame" in the hooks' names means this tick.
//
// One tick, in order:
//   1. engine systems' BeginFrame (input is polled); focus changes are delivered;
//   2. first-frame hooks of components that became active since the last frame;
//   3. as many fixed physics steps as the scaled time allows (each: physics-step hooks, then
//      the scene systems' FixedStep: the physics world and its trigger contacts);
//   4. per-frame hooks;
//   5. frame routines, then scheduled calls, that are due;
//   6. destroys, then a scene load requested during the frame;
//   7. scene systems' LateFrame (visibility), then engine systems' EndFrame (drawing, saving).
#include "platform/scene/EngineService.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Template.hpp"
#include "platform/time/Clock.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

class Engine;

/// A back end called at the start and the end of every tick.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame(Engine& /*engine*/) {}
    virtual void EndFrame(Engine& /*engine*/) {}
    /// A scene load begins: the current scene is still whole (its last frame's destroys done).
    virtual void SceneEnding(Engine& /*engine*/) {}
    /// A scene load goes on: the old scene is gone and the one named `name` is about to be built.
    virtual void SceneBuilding(Engine& /*engine*/, const std::string& /*name*/) {}
};

class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Clock& clock() { return clock_; }
    /// Game time per second of real time, for a slower game (0.6: 60 %). The tick loop pays real
    /// time times this into its account, so every tick stays TickLoop::kTick of game time and a
    /// run plays the same in game time at any pace, only over more real time. Not game state (a
    /// replay's clock leaves it): a scene load sets it back to 1, and a scene played slower sets
    /// it as it is built. Values below 0 count as 0.
    float pace() const { return pace_; }
    void SetPace(float pace) { pace_ = pace > 0 ? pace : 0; }
    const Clock& clock() const { return clock_; }
    Templates& templates() { return templates_; }

    // The scene list: a scene's index is its place in the order of registration.
    void RegisterScene(std::string name, SceneBuilder builder);
    int SceneCount() const { return static_cast<int>(sceneList_.size()); }
    /// The current scene, or null before the first load.
    Scene* scene() const { return scene_.get(); }
    /// Counts the scene loads so far: tells a new scene from an old one at the same address.
    std::uint64_t sceneLoads() const { return sceneLoads_; }
    /// Loads a scene by name or index: at once outside a frame, at the end of the frame (phase 6)
    /// inside one. An unknown name or index is logged (one warning), changes nothing and gives
    /// false, so a caller that prepared the load (a paused level setting its time scale back)
    /// can undo what it did.
    bool LoadScene(std::string_view name);
    bool LoadScene(int index);
    void ReloadScene();
    /// Loads in the background: the scene replaces the current one at the end of the next frame,
    /// then `done` runs.
    void LoadSceneAsync(std::string_view name, std::function<void()> done = {});
    bool SceneLoadPending() const { return pendingLoad_.has_value(); }

    /// Runs one tick of `realDelta` seconds of real time (the game's own loop always passes
    /// TickLoop::kTick; tests may pass other lengths).
    void Frame(float realDelta);
    /// Queues a focus change, delivered at the start of the next frame.
    void SetFocus(bool focused);
    bool focused() const { return focused_; }
    /// Focus changes queued for delivery in this frame (or the next one, between frames).
    const std::vector<bool>& pendingFocusChanges() const { return focusChanges_; }
    /// True while a tick runs (Frame has begun and not yet returned).
    bool inFrame() const { return inFrame_; }
    void Quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    /// Back ends by type: the application provides them, components find them.
    template <class T>
    void Provide(T* service) { services_[ComponentTypeIdOf<T>()] = service; }
    template <class T>
    T* Find() const {
        auto it = services_.find(ComponentTypeIdOf<T>());
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }
    /// A service the engine owns (the game's event hubs, its profile): made on first use, from
    /// the engine when T can be made from one, and kept until the engine ends, after its scene,
    /// so each engine of a process has its own. A T provided with Provide is used instead.
    /// A hot path resolves it once (a map lookup, keyed by the class's address) and keeps the reference.
    template <class T>
    T& Service() { return service_detail::Resolve<T>(*this); }
    /// Resolve's work: the service found or provided, else one made by `make` and owned.
    void* FindOrMake(ComponentTypeId type, service_detail::Make make, service_detail::Destroy destroy);
    /// Adds a back end whose BeginFrame/EndFrame run every frame, in the order added.
    void AddSystem(EngineSystem* system) { systems_.push_back(system); }
    void RemoveSystem(EngineSystem* system);

private:
    struct PendingLoad {
        int index;
        std::function<void()> done;
        std::int64_t notBeforeFrame;
    };
    std::optional<int> IndexOf(std::string_view name) const;
    void DoLoad(int index);

    Clock clock_;
    Templates templates_;
    std::vector<std::pair<std::string, SceneBuilder>> sceneList_;
    std::unique_ptr<Scene> scene_;
    std::uint64_t sceneLoads_ = 0;
    std::optional<PendingLoad> pendingLoad_;
    std::vector<bool> focusChanges_;
    std::unordered_map<ComponentTypeId, void*> services_;
    // The services made by FindOrMake, ended in the reverse order of their making.
    std::vector<std::pair<void*, service_detail::Destroy>> owned_;
    std::vector<EngineSystem*> systems_;
    double physicsAccumulator_ = 0;
    bool inFrame_ = false;
    float pace_ = 1;
    bool focused_ = true;
    bool quit_ = false;
};

}  // namespace host
