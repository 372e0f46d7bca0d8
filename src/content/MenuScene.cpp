#include "content/MenuScene.hpp"

#include "content/AudioSources.hpp"
#include "content/MenuParts.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "player/FirstStart.hpp"

void BuildMenuScene(host::Scene& scene) {
    // First-frame steps run in creation order: the upgrade records are seeded before the shop
    // reads them.
    scene.CreateEntity("FirstStart").Add<FirstStart>();
    BuildHangar(scene);
    BuildMenuInterface(scene);

    MusicSource(scene.CreateEntity("Music"), "music_menu");
}
