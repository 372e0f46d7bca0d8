/*
 * Turns a source's settings into one request to the sound output and keeps the returned voice,
 * through which later stops, queries and volume changes reach that sound. The output is looked up
 * at each use, not cached, so it can be withdrawn between calls. Setters store their value even in
 * silence, for the next play.
 */
#include "platform/audio/AudioSource.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"

#include <algorithm>
#include <atomic>

namespace host {

AudioBackend* AudioSource::Backend() const {
    AudioBackend* backend = engine().Find<AudioBackend>();
    if (!backend) {
        static std::atomic<bool> said = false;
        // The flag is shared by all sources, and the exchange lets just one caller log.
        if (!said.exchange(true)) Log::Warning("no audio back end is provided: sounds are off");
    }
    return backend;
}

void AudioSource::Play() {
    AudioBackend* backend = Backend();
    if (!backend) return;
    if (voice_) backend->Stop(voice_);
    // Cleared before the clip check, so an empty clip leaves no stale voice.
    voice_ = 0;
    if (clip.empty()) {
        if (!warnedNoClip_) Log::Warning("audio source on \"" + entity().name + "\" has no clip to play");
        warnedNoClip_ = true;
        return;
    }
    const bool active = isActiveAndEnabled();
    request_.clip = clip;
    request_.loop = loop && active;
    request_.volume = volume_ * level_;
    request_.muted = mute_;
    request_.music = music;
    voice_ = backend->Play(request_);
    // Fixed per play: changing loop or music later does not alter what deactivation does to this
    // sound.
    voiceStopsWithEntity_ = active && (loop || music);
}

void AudioSource::Stop() {
    if (!voice_) return;
    if (AudioBackend* backend = Backend()) backend->Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    if (!voice_) return false;
    AudioBackend* backend = engine().Find<AudioBackend>();
    return backend && backend->IsPlaying(voice_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Update();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Update();
}

void AudioSource::SetLevel(float level) {
    level_ = std::clamp(level, 0.0f, 1.0f);
    Update();
}

void AudioSource::Update() {
    // Volume 0.5 at level 0.5 is sent as 0.25.
    if (voice_)
        if (AudioBackend* backend = engine().Find<AudioBackend>()) backend->SetVolume(voice_, volume_ * level_, mute_);
}

void AudioSource::OnActivate() {
    if (playOnActivate) Play();
}

void AudioSource::OnDeactivate() {
    if (voice_ && voiceStopsWithEntity_) Stop();
}

}  // namespace host
