#pragma once
// The level scene's pools of short-lived entities (shots, effects, coins, pattern bullets), on the
// entity tagged "Pools". Users find it by tag before their first frame and ask by template name.
//
// It also joins the pattern engine to the pools: before its first frame it gives the pattern
// manager its spawn hook (a bullet becomes a pooled copy of its bank entry's template), its
// destroy hook (the copy is parked at (0, 300) and switched off) and the player-position query
// (the entity tagged "Player", else (0, 0)), and makes a pool for each bullet-bank entry: of the
// size `bulletPools` names for its template, else of 50, each copy with its bullet component,
// and has the pattern engine make room for as many live bullets as those pools hold.
#include "combat/ObjectPooler.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/scene/Component.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class PatternBullet;
}

class Pools : public host::Component {
public:
    /// A template that gets a pool of its own, with the copies made in advance.
    struct PoolEntry {
        std::string prefab;
        int size = 0;
    };
    /// The copies made in advance for each bullet-bank entry.
    static constexpr int kBulletPoolSize = 50;

    /// The scene's pattern manager; the scene's own when not set.
    host::PatternManager* bulletManager = nullptr;
    /// The pools of the scene data, searched in this order before the bullet bank's.
    std::vector<PoolEntry> prefabsToPool;
    /// The copies made in advance for bullet-bank entries of these templates (the others get
    /// kBulletPoolSize), so that a pool does not grow in the middle of a level.
    std::vector<PoolEntry> bulletPools;
    /// Room the scene's physics world makes for entities with colliders at once (beyond the
    /// pooled copies, which get room of their own).
    std::size_t physicsBoxes = 0;

    /// Builds the pools and registers the pattern hooks.
    void OnFirstFrame() override;
    /// Takes the hooks back from the pattern manager.
    void OnDestroy() override;

    /// A free copy from the first pool whose template is named `obj` (inactive, where it last
    /// was), or null when no pool has that template.
    host::Entity* GetObjectFromPool(std::string_view obj);
    /// The spawn hook: a copy from the pool of `bulletName`, placed where the bullet starts and
    /// switched on, with its bullet component; null when no pool has that name.
    host::PatternBullet* HandleBulletSpawn(const host::PatternManager::BulletRecord& bullet, std::string_view bulletName);
    /// The destroy hook: a bullet's entity is parked at (0, 300) and switched off.
    void HandleBulletDestroyed(const host::PatternManager::BulletRecord& bullet);

    const std::vector<std::unique_ptr<ObjectPooler>>& poolsList() const { return poolsList_; }

private:
    host::PatternManager& Manager();
    std::vector<std::unique_ptr<ObjectPooler>> poolsList_;
    bool hooked_ = false;
};
