/*
 * Looks a ship name up in the shared enemy table and assembles the scene that flies the result.
 * The chosen names and the story callback travel in the settings and are copied into the parade
 * component.
 */
#include "content/EnemyParadeScene.hpp"

#include "content/Backgrounds.hpp"
#include "content/EnemyParade.hpp"
#include "content/EnemyShips.hpp"
#include "content/LevelScene.hpp"
#include "core/Difficulty.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "player/FirstStart.hpp"

// Names must match exactly. "all" keeps the table's order, so the Dart comes first; an unknown
// name leaves the list empty and returns nullopt.
std::optional<std::vector<std::string>> FindParadeTemplates(std::string_view name) {
    std::vector<std::string> out;
    for (const content::EnemyShipEntry& entry : content::EnemyShips())
        if (name == "all" || entry.spec->name == name) out.emplace_back(entry.spec->name);
    if (out.empty()) return std::nullopt;
    return out;
}

void BuildEnemyParadeScene(host::Scene& scene, const EnemyParadeSettings& settings) {
    scene.CreateEntity("FirstStart").Add<FirstStart>();  // seeds the upgrade records the ship reads
    scene.CreateEntity("Difficulty").Add<Difficulty>();  // the patterns' rank: the stored difficulty
    BuildShipArena(scene);
    BuildBackdrops(scene);
    auto& parade = scene.CreateEntity("Enemy Parade").Add<EnemyParade>();
    parade.templates = settings.templates;
    parade.say = settings.say;
}
