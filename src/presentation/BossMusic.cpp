/*
 * Maps each announced state to one of two clips and restarts the source only when the clip
 * changes.
 */
#include "presentation/BossMusic.hpp"

#include "core/LevelEvents.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/scene/Entity.hpp"

void BossMusic::OnActivate() { Service<LevelEvents>().OnStateUpdate.Subscribe<&BossMusic::StateChanged>(this); }

void BossMusic::OnDeactivate() { Service<LevelEvents>().OnStateUpdate.Unsubscribe<&BossMusic::StateChanged>(this); }

void BossMusic::StateChanged(LevelStates state) { Switch(state == LevelStates::boss ? bossClip : levelClip); }

void BossMusic::Switch(const std::string& clip) {
    auto* source = entity().Get<host::AudioSource>();
    // Successive states outside the boss fight ask for the same clip; an empty clip name leaves
    // the current track playing.
    if (!source || clip.empty() || source->clip == clip) return;  // the track goes on unbroken
    source->clip = clip;
    source->Play();
}
