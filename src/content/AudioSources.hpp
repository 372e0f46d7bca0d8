#pragma once
// Audio sources that follow the settings' switches. Every sound the game plays comes from one
// of these: the switch component goes on the entity before the source, so a source that plays
// on activation starts muted when its switch is off.
#include <string>

namespace host {
class AudioSource;
class Entity;
}  // namespace host

/// A sound-effect source (muted while "SFX" is off).
host::AudioSource& SoundEffectSource(host::Entity& e, std::string clip = {});
/// A looping music track that plays on activation (muted while "OST" is off).
host::AudioSource& MusicSource(host::Entity& e, std::string clip);
