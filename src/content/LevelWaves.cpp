#include "content/LevelWaves.hpp"

#include "content/EnemyShips.hpp"
#include "enemies/WavesControl.hpp"
#include "enemies/WavesDriver.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

namespace {
// The difficulty from which the wave builder allows each class (it tests "above" for the last
// two; a template unlocked at that difficulty is one a player meets there anyway).
constexpr float kClassGate[] = {0.0f, 0.1f, 0.2f};  // Fighter, Frigate, Cruiser
}  // namespace

std::vector<std::string> content::WaveShips() {
    std::vector<std::string> out;
    for (const EnemyShipEntry& entry : EnemyShips()) {
        const auto cls = static_cast<std::size_t>(entry.type);
        if (cls < std::size(kClassGate) && entry.spec->unlockDifficulty <= kClassGate[cls])
            out.emplace_back(entry.spec->name);
    }
    return out;
}

void BuildLevelWaves(host::Scene& scene) {
    host::Entity& root = scene.CreateEntity("Waves");
    root.Add<WavesControl>().npcs = content::WaveShips();
    root.Add<WavesDriver>().breather = 4;
}
