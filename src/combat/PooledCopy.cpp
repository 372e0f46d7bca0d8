/*
 * Forwards a copy's activation, deactivation and destruction to its pool, identified by the copy's
 * index.
 */
#include "combat/PooledCopy.hpp"

#include "combat/ObjectPooler.hpp"

ObjectPooler* PooledCopy::Pool() const {
    // An expired anchor gives null, so a copy that outlives its pool reports nothing.
    auto anchor = pool_.lock();
    return anchor ? *anchor : nullptr;
}

void PooledCopy::OnActivate() {
    if (ObjectPooler* pool = Pool()) pool->Taken(index_);
}

void PooledCopy::OnDeactivate() {
    if (ObjectPooler* pool = Pool()) pool->Freed(index_);
}

void PooledCopy::OnDestroy() {
    if (ObjectPooler* pool = Pool()) pool->Gone(index_);
}
