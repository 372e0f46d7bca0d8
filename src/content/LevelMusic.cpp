#include "content/LevelMusic.hpp"

#include "content/AudioSources.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

void BuildLevelMusic(host::Scene& scene) {
    host::Entity& music = scene.CreateEntity("Music");
    MusicSource(music, "music_level");
}
