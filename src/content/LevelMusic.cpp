/*
 * Puts a music source and a BossMusic that holds both track names on one entity.
 */
#include "content/LevelMusic.hpp"

#include "content/AudioSources.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "presentation/BossMusic.hpp"

void BuildLevelMusic(host::Scene& scene, bool bossFirst) {
    host::Entity& music = scene.CreateEntity("Music");
    MusicSource(music, bossFirst ? content::kBossTrack : content::kLevelTrack);
    auto& tracks = music.Add<BossMusic>();
    // Both clips are set whatever `bossFirst` is; it picks only the opening track.
    tracks.levelClip = content::kLevelTrack;
    tracks.bossClip = content::kBossTrack;
}
