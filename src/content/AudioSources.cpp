/*
 * Puts a settings switch and an audio source on an entity and returns the source for further
 * setup.
 */
#include "content/AudioSources.hpp"

#include "presentation/OST.hpp"
#include "presentation/SFX.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/scene/Entity.hpp"

host::AudioSource& SoundEffectSource(host::Entity& e, std::string clip) {
    e.Add<SFX>();
    auto& source = e.Add<host::AudioSource>();
    // Only the clip is set; looping and play on activation keep the component's defaults unless
    // the caller changes them.
    source.clip = std::move(clip);
    return source;
}

host::AudioSource& MusicSource(host::Entity& e, std::string clip) {
    e.Add<OST>();
    auto& source = e.Add<host::AudioSource>();
    source.clip = std::move(clip);
    source.loop = true;
    source.music = true;
    source.playOnActivate = true;
    return source;
}
