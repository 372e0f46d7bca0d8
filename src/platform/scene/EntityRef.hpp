#pragma once
// A checkable reference to an entity: Get() turns null once the entity is destroyed, even when
// its slot holds a newer entity since (each slot carries a generation counter).
#include <cstdint>

namespace host {

class Entity;
class Scene;

class EntityRef {
public:
    EntityRef() = default;
    EntityRef(Scene* scene, std::uint32_t index, std::uint32_t generation)
        : scene_(scene), index_(index), generation_(generation) {}
    /// The entity, or null when it was destroyed (or the reference is empty).
    Entity* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const EntityRef&) const = default;

private:
    Scene* scene_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace host
