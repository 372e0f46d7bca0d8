#pragma once
// The level's rewards for kills, on one entity of the level scene. It listens to destruction
// reports: a kill by the player may leave a power-up (4 in 100, from the gameplay generator) and
// scatters pooled coins by the wreck's class (fighter 2, frigate 5, cruiser 10, turret 3); a
// boss sends 40 coins straight to the ship. Escapes drop nothing.
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <string>
#include <vector>

class Pools;

class Drop : public host::Component {
public:
    /// Coins a boss sends to the ship.
    static constexpr int kBossCoins = 40;

    bool bonusDropEnabled = true;
    bool coinsDropEnabled = true;
    /// The power-up templates; one is drawn per power-up drop.
    std::vector<std::string> bonuses;
    /// The coin template: names its pool; its circle collider's radius sizes the scatter.
    std::string coin;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;

    /// The drop for `destroyedObj`; `toSpawn` tells whether the player destroyed it.
    void SpawnDrop(host::Entity* destroyedObj, bool toSpawn);
    /// A random landing point in the square of side 2r around `pos` (r: the coin's radius).
    host::Vec3 GetNewCoinPosition(host::Vec3 pos);
    /// The coins a wreck is worth: 40 for a boss, by class for an enemy ship, else 0.
    static int CoinsFor(const host::Entity& destroyedObj);

private:
    void Find();
    float CoinRadius();

    Pools* pools_ = nullptr;
    host::EntityRef player_;
    bool found_ = false;
    float coinRadius_ = -1;
};
