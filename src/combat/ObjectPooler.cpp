#include "combat/ObjectPooler.hpp"

#include "combat/PooledCopy.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>
#include <bit>

namespace {
constexpr std::uint32_t kNoCopy = 0xffffffffu;
}

ObjectPooler::ObjectPooler(host::Scene& scene) : scene_(scene), anchor_(std::make_shared<ObjectPooler*>(this)) {}

// The copies' watchers hold the anchor weakly: they fall silent with the pool.
ObjectPooler::~ObjectPooler() = default;

void ObjectPooler::InitializePool(const std::string& poolObj, int poolSize) {
    pooledObject = poolObj;
    pooledObjects.clear();
    free_.clear();
    firstWord_ = 0;
    for (int i = 0; i < poolSize; ++i) MakeCopy(false);
}

host::Entity* ObjectPooler::MakeCopy(bool grown) {
    host::Entity* copy = scene_.InstantiateAsBuilt(pooledObject, false);
    if (!copy) return nullptr;
    if (grown && grownCopyPosition) copy->SetPosition(*grownCopyPosition);
    auto& watcher = copy->Add<PooledCopy>();
    watcher.pool_ = anchor_;
    watcher.index_ = static_cast<std::uint32_t>(pooledObjects.size());
    pooledObjects.push_back(copy->ref());
    SetFree(watcher.index_, !copy->activeInHierarchy());
    copy->MarkPooled();
    // Its animators resolve their controllers now, not in play at the copy's first use.
    for (host::Entity* e : copy->SelfAndDescendants())
        if (auto* animator = e->Get<host::Animator>()) animator->Prepare();
    return copy;
}

void ObjectPooler::SetFree(std::uint32_t index, bool free) {
    const std::size_t word = index / 64;
    if (word >= free_.size()) free_.resize(word + 1, 0);
    const std::uint64_t bit = std::uint64_t{1} << (index % 64);
    if (free) {
        free_[word] |= bit;
        firstWord_ = std::min(firstWord_, word);
    } else {
        free_[word] &= ~bit;
    }
}

void ObjectPooler::Freed(std::uint32_t index) {
    if (index < pooledObjects.size()) SetFree(index, true);
}

// Called while the copy is being destroyed (perhaps while the scene unloads): only marks it.
void ObjectPooler::Gone(std::uint32_t index) {
    if (index >= pooledObjects.size()) return;
    SetFree(index, false);
    hasGone_ = true;
}

std::uint32_t ObjectPooler::FirstFree() {
    for (std::size_t w = firstWord_; w < free_.size(); ++w)
        if (free_[w]) {
            firstWord_ = w;
            return static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(free_[w])));
        }
    firstWord_ = free_.size();
    return kNoCopy;
}

// Drops the copies destroyed since the last hand-out and renumbers the rest.
void ObjectPooler::DropGone() {
    hasGone_ = false;
    std::erase_if(pooledObjects, [](const host::EntityRef& ref) {
        const host::Entity* copy = ref.Get();
        return !copy || copy->destroyed();
    });
    free_.assign((pooledObjects.size() + 63) / 64, 0);
    firstWord_ = 0;
    for (std::uint32_t i = 0; i < pooledObjects.size(); ++i) {
        host::Entity* copy = pooledObjects[i].Get();
        if (auto* watcher = copy->Get<PooledCopy>()) watcher->index_ = i;
        SetFree(i, !copy->activeInHierarchy());
    }
}

host::Entity* ObjectPooler::HandOut(host::Entity& copy) {
    copy.HandOut();
    return &copy;
}

host::Entity* ObjectPooler::GetPooledObject() {
    if (hasGone_) DropGone();
    for (std::uint32_t i = FirstFree(); i != kNoCopy; i = FirstFree()) {
        host::Entity* copy = pooledObjects[i].Get();
        // Destroyed together with a parent it was attached under (or about to be, at the end of
        // this frame): it is no longer the pool's.
        if (!copy || copy->destroyed() || copy->activeInHierarchy()) {
            SetFree(i, false);
            if (!copy || copy->destroyed()) hasGone_ = true;
            continue;
        }
        return HandOut(*copy);
    }
    if (!willGrow_) return nullptr;
    host::Entity* copy = MakeCopy(true);
    return copy ? HandOut(*copy) : nullptr;
}
