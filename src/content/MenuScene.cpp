#include "content/MenuScene.hpp"

#include "content/MenuParts.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

void BuildMenuScene(host::Scene& scene) {
    BuildHangar(scene);
    BuildMenuInterface(scene);

    host::Entity& music = scene.CreateEntity("Music");
    auto& source = music.Add<host::AudioSource>();
    source.clip = "music_menu";
    source.loop = true;
    source.music = true;
    source.playOnActivate = true;
}
