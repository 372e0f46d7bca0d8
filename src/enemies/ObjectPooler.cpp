#include "enemies/ObjectPooler.hpp"

#include "platform/scene/Scene.hpp"

void ObjectPooler::InitializePool(const std::string& poolObj, int poolSize) {
    pooledObject = poolObj;
    pooledObjects.clear();
    for (int i = 0; i < poolSize; ++i)
        if (host::Entity* copy = MakeCopy()) pooledObjects.push_back(copy);
}

host::Entity* ObjectPooler::MakeCopy() { return scene_.InstantiateAsBuilt(pooledObject, false); }

host::Entity* ObjectPooler::GetPooledObject() {
#if STARWAKE_POOLING
    for (host::Entity* copy : pooledObjects)
        if (!copy->activeInHierarchy()) return copy;
#else
    // No reuse: a returned copy is destroyed, so anything still holding it is caught.
    std::erase_if(pooledObjects, [this](host::Entity* copy) {
        if (copy->activeInHierarchy()) return false;
        scene_.Destroy(*copy);
        return true;
    });
#endif
    if (!willGrow_) return nullptr;
    host::Entity* copy = MakeCopy();
    if (copy) pooledObjects.push_back(copy);
    return copy;
}
