#pragma once
// One pool: inactive copies of one template, handed out when free (not active in the scene) and
// grown by one copy whenever every copy is in use. Copies live until the scene is unloaded,
// unless a user attaches one under an entity that is destroyed: then the copy goes with it and
// leaves the pool.
//
// The answer is always the first free copy in creation order, found through a bit per copy that
// each copy's PooledCopy keeps up to date as it is activated and deactivated, so a hand-out
// costs about one machine word per 64 copies in use ahead of the first free one.
//
// A free copy is poisoned under AddressSanitizer (Entity::MarkPooled), so code that still uses a
// copy it has given back is caught; every build reuses copies the same way.
#include "platform/math/Vec.hpp"
#include "platform/scene/EntityRef.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class Entity;
class Scene;
}  // namespace host

class ObjectPooler {
public:
    enum class PoolType { No_Effect = 0, Explosion_Small = 1, Explosion_Medium = 2 };

    explicit ObjectPooler(host::Scene& scene);
    ~ObjectPooler();
    ObjectPooler(const ObjectPooler&) = delete;
    ObjectPooler& operator=(const ObjectPooler&) = delete;

    /// A label; no behaviour depends on it.
    PoolType type = PoolType::No_Effect;
    /// The template the pool holds copies of.
    std::string pooledObject;
    /// The copies, in the order they were made. A reference turns empty when its copy was
    /// destroyed; the next hand-out drops it.
    std::vector<host::EntityRef> pooledObjects;
    /// Where copies made by growing start (world units); unset: where the template puts them.
    std::optional<host::Vec3> grownCopyPosition;

    /// Makes `poolSize` inactive copies of `poolObj`.
    void InitializePool(const std::string& poolObj, int poolSize);
    /// The first free copy, else a new one (inactive either way; the caller activates it).
    host::Entity* GetPooledObject();
    const std::string& GetPooledObjectName() const { return pooledObject; }

private:
    friend class PooledCopy;
    void Taken(std::uint32_t index) { SetFree(index, false); }
    void Freed(std::uint32_t index);
    void Gone(std::uint32_t index);
    void SetFree(std::uint32_t index, bool free);
    std::uint32_t FirstFree();
    void DropGone();
    host::Entity* MakeCopy(bool grown);
    host::Entity* HandOut(host::Entity& copy);

    host::Scene& scene_;
    bool willGrow_ = true;
    std::vector<std::uint64_t> free_;  // bit i: pooledObjects[i] is free
    std::size_t firstWord_ = 0;        // no free bit lies in a word before it
    bool hasGone_ = false;
    std::shared_ptr<ObjectPooler*> anchor_;
};
