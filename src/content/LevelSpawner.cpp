// The level's enemy spawner: the fighter, frigate and cruiser templates of the enemy families,
// their formations, and every registered boss in ascending unlock difficulty.
#include "bosses/Boss.hpp"
#include "content/BossTestScene.hpp"
#include "content/EnemyShips.hpp"
#include "content/Formations.hpp"
#include "content/LevelScene.hpp"
#include "level/EnemySpawner.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/ReadTemplate.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

namespace {

void AddShips(std::vector<std::string>& to, std::span<const content::EnemyShipSpec> family) {
    for (const content::EnemyShipSpec& spec : family) to.emplace_back(spec.name);
}

/// The boss templates, lowest unlock difficulty first (ties in name order).
std::vector<std::string> BossesByUnlock(host::Scene& scene) {
    std::vector<std::pair<float, std::string>> bosses;
    for (std::string& name : scene.engine().templates().NamesOfKind(content::kBossKind)) {
        const auto unlock = host::ReadTemplate<Boss>(scene, name, [](const Boss& b) { return b.unlockDifficulty; });
        if (unlock) bosses.emplace_back(*unlock, std::move(name));
    }
    std::stable_sort(bosses.begin(), bosses.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (auto& [unlock, name] : bosses) out.push_back(std::move(name));
    return out;
}

}  // namespace

void BuildEnemySpawner(host::Scene& scene) {
    auto& spawner = scene.CreateEntity("EnemySpawner").Add<EnemySpawner>();
    AddShips(spawner.fighters, content::FighterShips());
    AddShips(spawner.frigates, content::FrigateShips());
    AddShips(spawner.cruisers, content::CruiserShips());
    spawner.bosses = BossesByUnlock(scene);
    BuildFormations(scene, spawner);
}
