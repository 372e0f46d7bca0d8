#pragma once
// The level scene's pools of short-lived entities (shots, effects, coins, pattern bullets), on the
// entity tagged "Pools". Users find it by tag before their first frame and ask by template name.
#include "enemies/ObjectPooler.hpp"
#include "platform/scene/Component.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Pools : public host::Component {
public:
    /// Templates that get a pool of their own (scene data).
    std::vector<std::string> prefabsToPool;
    /// size[i] copies are made in advance for prefabsToPool[i].
    std::vector<int> size;

    /// Builds the pools.
    void OnFirstFrame() override;

    /// A free copy from the first pool whose template is named `obj` (inactive, where it last
    /// was), or null when no pool has that template.
    host::Entity* GetObjectFromPool(std::string_view obj);

    const std::vector<std::unique_ptr<ObjectPooler>>& poolsList() const { return poolsList_; }

private:
    std::vector<std::unique_ptr<ObjectPooler>> poolsList_;
};
