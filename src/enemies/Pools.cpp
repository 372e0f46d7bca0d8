/*
 * Builds one ObjectPooler per listed template on the first frame and serves requests by searching
 * the pools for the template's name.
 */
#include "enemies/Pools.hpp"

#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"

void Pools::OnFirstFrame() {
    poolsList_.clear();
    for (std::size_t i = 0; i < prefabsToPool.size(); ++i) {
        int count = 0;
        if (i < size.size())
            count = size[i];
        else
            host::Log::Warning("pool \"" + prefabsToPool[i] + "\" has no size: it starts empty and grows on demand");
        auto pool = std::make_unique<ObjectPooler>(scene());
        pool->InitializePool(prefabsToPool[i], count);
        poolsList_.push_back(std::move(pool));
    }
}

host::Entity* Pools::GetObjectFromPool(std::string_view obj) {
    // The first match answers, even with null, so a second pool of the same template is never
    // asked.
    for (auto& pool : poolsList_)
        if (pool->GetPooledObjectName() == obj) return pool->GetPooledObject();
    return nullptr;
}
