#pragma once
// An entity of a scene: name, tag, layer, its own activity, a parent and ordered children, a
// transform, and ordered components. Entities are made and owned by their Scene.
//
// Transform: position in world units (z is depth, kept for the camera's conversions), rotation
// about the view axis in degrees (counter-clockwise), scale (a negative x or y flips).
// An entity is active in the scene while it and every parent are active.
#include "platform/compat/Prefetch.hpp"
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/ComponentTypeId.hpp"
#include "platform/scene/EntityRef.hpp"
#include "platform/scene/Hooks.hpp"

#include <cstdint>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace host {

class Scene;

class Entity {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    ~Entity();

    Scene& scene() const { return *scene_; }
    EntityRef ref() const;
    /// The template this entity tree was made from ("" for hand-made entities); pools key on it.
    const std::string& templateName() const { return templateName_; }

    // Activity.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Marked for destruction at the end of the frame.
    bool destroyed() const { return destroyed_; }
    /// Counts the times the entity became active in the scene; a pooled copy's use number.
    std::uint32_t activations() const { return activations_; }

    // Pooling.
    /// Marks a pooled copy. Under AddressSanitizer the transform of a marked entity is poisoned
    /// while it is not active in the scene, so code that still holds a returned copy is caught
    /// when it moves or reads it. Other builds compile the poisoning away.
    void MarkPooled();
    /// Lifts the poisoning of a free pooled copy that is being handed out, so that its new user
    /// can place it before activating it; it returns when the copy next leaves the scene.
    void HandOut();

    // Hierarchy.
    Entity* parent() const { return parent_; }
    const std::vector<Entity*>& children() const { return children_; }
    /// Makes room for `count` children, so that entities parented later in play (effects that
    /// ride along) allocate nothing.
    void ReserveChildren(std::size_t count) { children_.reserve(count); }
    /// Re-parents; with `keepWorld` the world position, rotation and scale stay as they were.
    void SetParent(Entity* parent, bool keepWorld = true);
    /// The child (or descendant, by "a/b" path) with that name, active or not; null if none.
    Entity* FindChild(std::string_view path) const;
    /// This entity and its descendants, breadth first (parents before children).
    std::vector<Entity*> SelfAndDescendants();

    // Transform (local values are relative to the parent). The three fields stay together: a free
    // pooled copy has them poisoned as one region.
    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};

private:
    // Read with the transform by every step over thousands of entities (the physics step, the
    // trigger delivery): on the transform's cache line.
    Entity* parent_ = nullptr;
    std::uint32_t componentHooks_ = 0;

public:
    // Most entities that move are roots: their world values are the local ones, read inline.
    Vec3 position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }
    void SetPosition(Vec3 world);
    float rotation() const { return parent_ ? parent_->rotation() + localRotation : localRotation; }
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const { return parent_ ? ScaledByParents() : localScale; }
    /// Asks the cache for the fields that loops over thousands of entities read every step (the
    /// layer, the transform, the parent, the components' hooks), which lie together.
    void PrefetchStepFields() const { PrefetchFields(layer, componentHooks_); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// The world direction of the local +x axis (the ship's nose), unit length.
    Vec3 right() const;
    /// The world direction of the local +y axis, unit length.
    Vec3 up() const;

    // Components.
    /// Adds a component; on a live, active entity its OnCreate and OnActivate run at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        AddComponent(std::move(c), HookMaskOf<T>());
        return ref;
    }
    /// The first component of type T (or derived), or null. The answer for each class is kept
    /// until the next Add, so asking again every frame compares a few pointers.
    template <class T>
    T* Get() const {
        constexpr ComponentTypeId type = ComponentTypeIdOf<T>();
        if (recent_.type == type) [[likely]]
            return static_cast<T*>(recent_.component);
        for (std::size_t i = 0; i < lookupCount_; ++i)
            if (lookups_[i].type == type) {
                recent_ = lookups_[i];
                return static_cast<T*>(recent_.component);
            }
        return static_cast<T*>(Remember(type, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
    }
    /// The first T on this entity or its descendants (active ones unless includeInactive).
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_)
            if (auto* t = Get<T>()) return t;
        for (Entity* child : children_)
            if (auto* t = child->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every T on this entity and its descendants, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// As GetAllInChildren, appended to `out`: a caller that asks every frame keeps one buffer.
    template <class T>
    void AppendAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        CollectInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// The hooks (kHook... bits) that some component of this entity overrides: an event that
    /// none of them takes needs no walk over the components.
    std::uint32_t componentHooks() const { return componentHooks_; }
    /// Calls the named operation on every component that has it; false when none has. Stops
    /// early when an operation loaded a scene outside a frame (this entity is gone then).
    bool SendMessage(std::string_view operation);
    /// Whether some component of this entity exposes `operation`.
    bool HasOperation(std::string_view operation) const;

private:
    friend class Scene;
    Entity(Scene& scene, std::uint32_t index, std::uint32_t generation) : scene_(&scene), index_(index), generation_(generation) {}
    void AddComponent(std::unique_ptr<Component> c, std::uint32_t hooks);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        if (Get<T>())
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Entity* child : children_) child->CollectInChildren(out, includeInactive);
    }
    void PoisonTransform(bool poisoned);
    Vec3 ScaledByParents() const;
    Vec3 LocalToParent(Vec3 p) const;
    Vec3 ParentToLocal(Vec3 p) const;

    Scene* scene_;
    std::uint32_t index_;
    std::uint32_t generation_;
    std::string templateName_;
    std::vector<Entity*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// The first component that `is` accepts, kept under `type` for the next Get (out of line,
    /// so that the cached path stays small enough to inline everywhere).
    Component* Remember(ComponentTypeId type, bool (*is)(Component*)) const;
    struct Lookup {
        ComponentTypeId type;
        Component* component;  // null: the entity has none of that class
    };
    // The answers for the first classes asked about (an enemy ship is asked about a dozen) are
    // kept in the entity itself, so that a copy just made or spawned allocates nothing for them;
    // an entity asked about more classes (rare) keeps the rest in moreLookups_.
    static constexpr std::size_t kKeptLookups = 12;
    mutable std::array<Lookup, kKeptLookups> lookups_{};
    mutable std::uint8_t lookupCount_ = 0;
    mutable std::vector<Lookup> moreLookups_;
    mutable Lookup recent_{nullptr, nullptr};  // the last answer, asked again most often
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool live_ = false;  // false while a template builds it: no hooks run yet
    bool destroyed_ = false;
    bool pooled_ = false;
    std::uint32_t activations_ = 0;
};

}  // namespace host
