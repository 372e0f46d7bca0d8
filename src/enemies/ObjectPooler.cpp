#include "enemies/ObjectPooler.hpp"

#include "platform/scene/Scene.hpp"

void ObjectPooler::InitializePool(const std::string& poolObj, int poolSize) {
    pooledObject = poolObj;
    pooledObjects.clear();
    for (int i = 0; i < poolSize; ++i)
        if (host::Entity* copy = MakeCopy()) pooledObjects.push_back(copy->ref());
}

host::Entity* ObjectPooler::MakeCopy() {
    host::Entity* copy = scene_.InstantiateAsBuilt(pooledObject, false);
    if (copy) copy->MarkPooled();
    return copy;
}

host::Entity* ObjectPooler::HandOut(host::Entity& copy) {
    copy.HandOut();
    return &copy;
}

host::Entity* ObjectPooler::GetPooledObject() {
    for (std::size_t i = 0; i < pooledObjects.size();) {
        host::Entity* copy = pooledObjects[i].Get();
        // Destroyed together with a parent it was attached under (or about to be, at the end of
        // this frame): it is no longer the pool's.
        if (!copy || copy->destroyed()) {
            pooledObjects.erase(pooledObjects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!copy->activeInHierarchy()) return HandOut(*copy);
        ++i;
    }
    if (!willGrow_) return nullptr;
    host::Entity* copy = MakeCopy();
    if (!copy) return nullptr;
    pooledObjects.push_back(copy->ref());
    return HandOut(*copy);
}
