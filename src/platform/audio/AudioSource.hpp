#pragma once
// A sound on an entity: a clip, played on request or on every activation, looped or once, at a
// volume, muted or not. It plays through the engine's AudioBackend.
//
// Play restarts the clip (the source's previous sound stops). When the entity is deactivated,
// a looped sound (and music) stops with it while a sound that plays once runs to its end, so a
// shot's or a pick-up's sound is heard after its entity went back to a pool. Play on an
// inactive source therefore plays the clip once, never looped.
#include "platform/audio/AudioBackend.hpp"
#include "platform/scene/Component.hpp"

#include <string>

namespace host {

class AudioSource : public Component {
public:
    /// The clip's name (see AudioBackend); changing it affects the next Play.
    std::string clip;
    /// Read by Play.
    bool loop = false;
    bool playOnActivate = false;
    /// Streams the clip as the music track (one for the whole game; a new one replaces it).
    bool music = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    bool mute() const { return mute_; }
    /// Applies at once to the sound in progress (it keeps running, silently).
    void SetMute(bool mute);
    float volume() const { return volume_; }
    /// 0 to 1 (clamped); applies at once.
    void SetVolume(float volume);
    /// The player's fader over the volume (a group's level: music, effects), 0 to 1 (clamped):
    /// the sound is played at volume() x level(). Applies at once.
    float level() const { return level_; }
    void SetLevel(float level);

    void OnActivate() override;
    void OnDeactivate() override;

private:
    AudioBackend* Backend() const;

    /// Sends the volume, level and mute to the sound in progress.
    void Update();

    float volume_ = 1;
    float level_ = 1;
    bool mute_ = false;
    AudioVoice voice_ = 0;
    bool voiceStopsWithEntity_ = false;
    bool warnedNoClip_ = false;
    AudioRequest request_;  // kept from play to play, so that its copy of the clip's name is made once
};

}  // namespace host
