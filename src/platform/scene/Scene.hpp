#pragma once
// A scene: owns its entities and everything they hold, runs their hooks in frame order, and owns
// the frame routines, scheduled calls and systems of its components.
#include "platform/math/Vec.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/SceneSystem.hpp"
#include "platform/time/RoutineRunner.hpp"
#include "platform/time/Scheduler.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

class Engine;
struct Clock;
class Templates;

class Scene {
public:
    /// A scene runs on the engine's clock and builds from its templates. `engine` is only handed
    /// on to components (Component::engine(), for the back ends); the scene itself uses none of it.
    Scene(Engine& engine, const Clock& clock, const Templates& templates, std::string name, int buildIndex = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return engine_; }
    const Clock& clock() const { return clock_; }

    /// A new entity, active, as a child of `parent` or at the root. Live at once unless its
    /// parent is still being built by a template.
    Entity& CreateEntity(std::string name, Entity* parent = nullptr);
    /// Builds the named template under `parent` at a world position and rotation; the root is
    /// active unless `active` is false. Null (and a warning) when there is no such template.
    Entity* Instantiate(std::string_view templateName, Vec3 position = {}, float rotation = 0,
                        Entity* parent = nullptr, bool active = true);
    /// Builds the named template where and as its builder placed it (a template's stored
    /// position), at the root, active or not. Null (and a warning) when there is no such template.
    Entity* InstantiateAsBuilt(std::string_view templateName, bool active = true);
    /// Marks the entity and its descendants for destruction at the end of the frame.
    void Destroy(Entity& entity);

    /// The first entity with `tag` that is active in the scene, or null.
    Entity* FindWithTag(std::string_view tag) const;
    std::vector<Entity*> FindAllWithTag(std::string_view tag) const;
    /// The same into `out` (cleared first), for callers that ask every frame with one buffer.
    void FindAllWithTag(std::string_view tag, std::vector<Entity*>& out) const;
    /// Two searches in one walk over the scene, for two different tags (callers that ask for
    /// both every frame): those with `firstTag` into `first`, those with `secondTag` into
    /// `second`, each cleared first and in the order FindAllWithTag gives.
    void FindAllWithTags(std::string_view firstTag, std::vector<Entity*>& first, std::string_view secondTag,
                         std::vector<Entity*>& second) const;
    /// The first root entity with `name` (active or not), or null.
    Entity* FindRoot(std::string_view name) const;
    /// The root entities in creation order. The list changes as roots are made and freed: a
    /// caller that does either while walking it walks a copy.
    const std::vector<Entity*>& Roots() const { return roots_; }
    Entity* Resolve(std::uint32_t index, std::uint32_t generation) const;
    std::size_t EntityCount() const { return liveCount_; }
    /// Templates built in this scene so far (spawns, pool copies): lets a measurement tell the
    /// frames that built something from the rest.
    std::uint64_t templatesBuilt() const { return templatesBuilt_; }

    /// The scene's system of type T, made on first use.
    template <class T>
    T& System() {
        for (auto& [type, sys] : systems_)
            if (type == ComponentTypeIdOf<T>()) return static_cast<T&>(*sys);
        auto sys = std::make_unique<T>(*this);
        T& ref = *sys;
        systems_.emplace_back(ComponentTypeIdOf<T>(), std::move(sys));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        for (auto& [type, sys] : systems_)
            if (type == ComponentTypeIdOf<T>()) return static_cast<T*>(sys.get());
        return nullptr;
    }

    RoutineRunner& routines() { return routines_; }
    Scheduler& scheduler() { return scheduler_; }

    // Frame phases, in the order the engine calls them.
    void RunFirstFrames();
    void RunPhysicsStep(float dt);
    void RunFrameHooks();
    void RunRoutinesAndCalls();
    void ProcessDestroys();
    void RunLateFrame();
    void DeliverFocus(bool focused);

    /// Deactivates and destroys every entity now (the scene is being unloaded).
    void Unload();

    /// While building, new entities are not live (no hooks run); FinishBuilding brings every
    /// root live in creation order, so fields set after Add<T>() are in place before OnCreate.
    void BeginBuilding() { ++building_; }
    void FinishBuilding();

private:
    friend class Entity;
    friend class Component;
    struct Slot {
        std::unique_ptr<Entity> entity;
        std::uint32_t generation = 1;
        // The entity is active in the scene and not destroyed: the tag searches read this
        // instead of touching every entity, most of which are inactive pooled copies.
        bool findable = false;
    };
    struct HookList {
        std::vector<Component*> items;
        bool holes = false;
        void Add(Component* c, int& slot);
        void Remove(int& slot);
        void Compact(int Component::*slotMember);
    };

    Entity& NewEntity(std::string name, Entity* parent);
    Entity* Build(std::string_view templateName, Entity* parent);
    void GoLive(Entity& root);
    void PropagateActivity(Entity& e, bool parentActive);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c, bool entityGoing);
    void FreeEntity(Entity& e);
    /// Buffers for walks that hooks may re-enter (activity, freeing): taken empty, given back
    /// cleared, so that a walk in steady play allocates nothing.
    std::vector<Entity*> TakeScratch();
    void GiveScratch(std::vector<Entity*>&& buffer);

    Engine& engine_;
    const Clock& clock_;
    const Templates& templates_;
    std::string name_;
    int buildIndex_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveCount_ = 0;
    std::vector<Entity*> roots_;
    HookList frameHooks_, physicsHooks_, focusHooks_;
    std::vector<Component*> firstFrameQueue_, firstFrameSpare_;
    std::vector<Entity*> pendingDestroy_;
    std::vector<EntityRef> destroyBatch_;
    std::vector<std::vector<Entity*>> scratch_;
    RoutineRunner routines_;
    Scheduler scheduler_;
    std::vector<std::pair<ComponentTypeId, std::unique_ptr<SceneSystem>>> systems_;
    bool unloading_ = false;
    int building_ = 0;
    std::uint64_t templatesBuilt_ = 0;
};

}  // namespace host
