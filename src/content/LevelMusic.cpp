#include "content/LevelMusic.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

void BuildLevelMusic(host::Scene& scene) {
    host::Entity& music = scene.CreateEntity("Music");
    auto& source = music.Add<host::AudioSource>();
    source.clip = "music_level";
    source.loop = true;
    source.music = true;
    source.playOnActivate = true;
}
