// The spawner's formations. Ships fly straight left, so a shape is made of two things: the
// anchor points (where each ship starts, beyond the right edge) and the delay between ships,
// which the flight turns into distance (speed x delay: fighters fly 2 or 3 units a second,
// frigates and cruisers 0.5 to 0.9). Slow classes get their spacing from the anchors alone, so
// they keep their shape whatever their speed. The view is 10 units high (y -5 to 5); every ship
// stays within |y| <= 4.1 with its hull on screen, under the HUD's top row.
#include "content/Formations.hpp"

#include "enemies/EnemyPattern.hpp"
#include "level/EnemySpawner.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <string>

namespace {

using content::FormationSpec;
using T = Enemy::Types;

// name, class, spawnDelay, y, anchor points
const FormationSpec kFormations[] = {
    // Fighters (about 1 x 0.6 units).
    {"Fighter Line High", T::Fighter, 0.6f, 2.6f, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {"Fighter Line Low", T::Fighter, 0.6f, -2.6f, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {"Fighter Column", T::Fighter, 0, 0, {{0, 2.4f}, {0, 1.2f}, {0, 0}, {0, -1.2f}, {0, -2.4f}}},
    {"Fighter V", T::Fighter, 0, 0.4f, {{0, 0}, {1.2f, 1.1f}, {1.2f, -1.1f}, {2.4f, 2.2f}, {2.4f, -2.2f}}},
    {"Fighter Staggered Pairs", T::Fighter, 0, 0,
     {{0, 1.8f}, {0.7f, 0.8f}, {2.6f, -0.8f}, {3.3f, -1.8f}, {5.2f, 1.8f}, {5.9f, 0.8f}}},
    {"Fighter Sweep From Top", T::Fighter, 0.35f, 3.8f, {{0, 0}, {0, -1.1f}, {0, -2.2f}, {0, -3.3f}, {0, -4.4f}}},
    {"Fighter Sweep From Bottom", T::Fighter, 0.35f, -3.8f, {{0, 0}, {0, 1.1f}, {0, 2.2f}, {0, 3.3f}, {0, 4.4f}}},

    // Frigates (about 2 x 1 units).
    {"Frigate Pair", T::Frigate, 0, 0, {{0, 1.7f}, {0, -1.7f}}},
    {"Frigate Column", T::Frigate, 0, 0, {{0, 3.0f}, {0, 0}, {0, -3.0f}}},
    {"Frigate Line High", T::Frigate, 0, 2.4f, {{0, 0}, {3.2f, 0}}},
    {"Frigate Line Low", T::Frigate, 0, -2.4f, {{0, 0}, {3.2f, 0}}},
    {"Frigate V", T::Frigate, 0, 0, {{0, 0}, {2.6f, 1.9f}, {2.6f, -1.9f}}},
    {"Frigate Sweep From Top", T::Frigate, 0, 3.5f, {{0, 0}, {2.8f, -1.75f}, {5.6f, -3.5f}}},
    {"Frigate Sweep From Bottom", T::Frigate, 0, -3.5f, {{0, 0}, {2.8f, 1.75f}, {5.6f, 3.5f}}},

    // Cruisers (about 3 x 1.7 units).
    {"Cruiser Column", T::Cruiser, 0, 0, {{0, 2.2f}, {0, -2.2f}}},
    {"Cruiser Line", T::Cruiser, 0, 0.6f, {{0, 0}, {4.2f, 0}}},
    {"Cruiser Staggered Pair", T::Cruiser, 0, 0, {{0, 1.9f}, {3.8f, -1.9f}}},
    {"Cruiser Sweep From Top", T::Cruiser, 0, 3.1f, {{0, 0}, {4.2f, -3.1f}}},
    {"Cruiser Sweep From Bottom", T::Cruiser, 0, -3.1f, {{0, 0}, {4.2f, 3.1f}}},
};

}  // namespace

std::span<const FormationSpec> content::Formations() { return kFormations; }

void BuildFormations(host::Scene& scene, EnemySpawner& spawner) {
    host::Entity& root = scene.CreateEntity("Formations");
    for (const FormationSpec& spec : kFormations) {
        host::Entity& formation = scene.CreateEntity(std::string(spec.name), &root);
        formation.localPosition = {0, spec.y, 0};
        auto& pattern = formation.Add<EnemyPattern>();
        pattern.spawnDelay = spec.spawnDelay;
        pattern.anchorPoints = spec.anchors;
        switch (spec.type) {
            case T::Fighter: spawner.fighterPatterns.push_back(&formation); break;
            case T::Frigate: spawner.frigatePatterns.push_back(&formation); break;
            case T::Cruiser: spawner.cruisersPatterns.push_back(&formation); break;
            case T::Turret: break;  // the spawner sends no turrets
        }
    }
}
