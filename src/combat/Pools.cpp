#include "combat/Pools.hpp"

#include "constants/Tags.hpp"
#include "core/PrefsManager.hpp"
#include "platform/bulletml/PatternBullet.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>

namespace {

constexpr host::Vec3 kBulletTemplateSpot{0, 100, 0};
constexpr host::Vec3 kBulletParking{0, 300, 0};

}  // namespace

host::PatternManager& Pools::Manager() {
    if (!bulletManager) bulletManager = &scene().System<host::PatternManager>();
    return *bulletManager;
}

void Pools::OnFirstFrame() {
    poolsList_.clear();
    host::PatternManager& manager = Manager();
    manager.SetSpawnHook([this](const host::PatternManager::BulletRecord& b, std::string_view name) {
        return HandleBulletSpawn(b, name);
    });
    manager.SetDestroyHook([this](const host::PatternManager::BulletRecord& b) { HandleBulletDestroyed(b); });
    manager.SetPlayerPositionQuery([this](host::Entity*) {
        // Aimed fire aims where it hurts: the ship's core, else the ship.
        host::Entity* player = scene().FindWithTag(k::Tags::PLAYER_CORE);
        if (!player || !player->activeInHierarchy()) player = scene().FindWithTag(k::Tags::PLAYER);
        return player ? player->position().xy() : host::Vec2{};
    });
    manager.SetStoredDifficulty([&profile = Service<PrefsManager>()] { return profile.Difficulty(); });
    hooked_ = true;

    std::size_t copies = 0;
    for (const PoolEntry& entry : prefabsToPool) {
        copies += static_cast<std::size_t>(std::max(entry.size, 0));
        auto pool = std::make_unique<ObjectPooler>(scene());
        pool->InitializePool(entry.prefab, entry.size);
        poolsList_.push_back(std::move(pool));
    }
    std::uint32_t bullets = 0;
    for (const auto& entry : manager.bulletBank()) {
        auto pool = std::make_unique<ObjectPooler>(scene());
        const auto sized = std::find_if(bulletPools.begin(), bulletPools.end(),
                                        [&](const PoolEntry& p) { return p.prefab == entry.templateName; });
        const int size = sized == bulletPools.end() ? kBulletPoolSize : sized->size;
        pool->InitializePool(entry.templateName, size);
        bullets += static_cast<std::uint32_t>(std::max(size, 0));
        // Each copy gets its bullet component now rather than at its first spawn in play.
        for (const host::EntityRef& ref : pool->pooledObjects)
            if (host::Entity* copy = ref.Get(); copy && !copy->Get<host::PatternBullet>()) copy->Add<host::PatternBullet>();
        // Copies made when the pool grows start out of sight, where the template was moved to.
        pool->grownCopyPosition = kBulletTemplateSpot;
        poolsList_.push_back(std::move(pool));
    }
    // The pattern engine's arrays get room for as many bullets as the pools hold.
    manager.world().Reserve(bullets);
    // The physics world gets room for every pooled copy switched on at once, on the bullet path
    // or as a box, besides the other bodies; a scene without one gets none.
    if (auto* physics = scene().FindSystem<host::PhysicsWorld>()) physics->Reserve(physicsBoxes + copies, bullets + copies);
}

void Pools::OnDestroy() {
    if (!hooked_) return;
    hooked_ = false;
    Manager().SetSpawnHook(nullptr);
    Manager().SetDestroyHook(nullptr);
    Manager().SetPlayerPositionQuery(nullptr);
}

host::Entity* Pools::GetObjectFromPool(std::string_view obj) {
    for (auto& pool : poolsList_)
        if (pool->GetPooledObjectName() == obj) return pool->GetPooledObject();
    return nullptr;
}

host::PatternBullet* Pools::HandleBulletSpawn(const host::PatternManager::BulletRecord& bullet, std::string_view bulletName) {
    host::Entity* e = GetObjectFromPool(bulletName);
    if (!e) return nullptr;
    auto* component = e->Get<host::PatternBullet>();
    if (!component) component = &e->Add<host::PatternBullet>();
    e->SetPosition({bullet.position.x, bullet.position.y, e->position().z});
    e->SetActive(true);
    return component;
}

void Pools::HandleBulletDestroyed(const host::PatternManager::BulletRecord& bullet) {
    host::Entity* e = bullet.entity;
    if (!e) return;  // a bullet without an entity (a record only)
    e->SetPosition(kBulletParking);
    e->SetActive(false);
}
