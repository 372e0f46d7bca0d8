#pragma once
// One pool: inactive copies of one template, handed out when free (not active in the scene) and
// grown by one copy whenever every copy is in use. Copies live until the scene is unloaded,
// unless a user attaches one under an entity that is destroyed: then the copy goes with it and
// leaves the pool.
//
// A free copy is poisoned under AddressSanitizer (Entity::MarkPooled), so code that still uses a
// copy it has given back is caught; every build reuses copies the same way.
#include "platform/scene/EntityRef.hpp"

#include <string>
#include <vector>

namespace host {
class Entity;
class Scene;
}  // namespace host

class ObjectPooler {
public:
    enum class PoolType { No_Effect = 0, Explosion_Small = 1, Explosion_Medium = 2 };

    explicit ObjectPooler(host::Scene& scene) : scene_(scene) {}

    /// A label; no behaviour depends on it.
    PoolType type = PoolType::No_Effect;
    /// The template the pool holds copies of.
    std::string pooledObject;
    /// The copies, in the order they were made. A reference turns empty when its copy was
    /// destroyed; the next hand-out drops it.
    std::vector<host::EntityRef> pooledObjects;

    /// Makes `poolSize` inactive copies of `poolObj`.
    void InitializePool(const std::string& poolObj, int poolSize);
    /// The first free copy, else a new one (inactive either way; the caller activates it).
    host::Entity* GetPooledObject();
    const std::string& GetPooledObjectName() const { return pooledObject; }

private:
    host::Entity* MakeCopy();
    host::Entity* HandOut(host::Entity& copy);
    host::Scene& scene_;
    bool willGrow_ = true;
};
