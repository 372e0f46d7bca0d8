#pragma once
// Added by a pool to each copy it makes: tells the pool when the copy becomes free (inactive in
// the scene, also through a parent), is taken (active again) or is destroyed, so the pool finds
// its first free copy without walking the copies in use.
#include "platform/scene/Component.hpp"

#include <cstdint>
#include <memory>

class ObjectPooler;

class PooledCopy : public host::Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    friend class ObjectPooler;
    ObjectPooler* Pool() const;
    /// Empty once the pool is gone (the scene is being unloaded).
    std::weak_ptr<ObjectPooler*> pool_;
    std::uint32_t index_ = 0;
};
