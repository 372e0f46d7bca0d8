#pragma once
// Sound through SDL_mixer: effects on mixing channels, one streamed music track.
//
// The device is opened by Open() (or the first Play). Where there is no audio device, one
// warning is logged and every sound is silent from then on (Play returns 0). Clips are loaded
// on first use from assets/sounds/<clip>.wav, else .ogg (see Resources for the assets folder),
// and kept until the back end is destroyed; a missing clip is logged once and never retried.
// When every channel is busy a new effect is dropped (logged once).
#include "platform/audio/AudioBackend.hpp"

#include <SDL_mixer.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

class SdlMixerAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    SdlMixerAudioBackend() = default;
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    /// Opens the audio device; false (after one warning) where there is none.
    bool Open();
    bool isOpen() const { return open_; }
    /// Loads a clip ahead of its first play; false when it is missing or unreadable.
    bool Preload(std::string_view clip);
    /// The length of an effect clip in seconds (loading it); 0 when missing or not open.
    double ClipLength(std::string_view clip);

    AudioVoice Play(const AudioRequest& request) override;
    void Stop(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;
    void SetVolume(AudioVoice voice, float volume, bool muted) override;

private:
    std::string FileOf(std::string_view clip) const;
    Mix_Chunk* Chunk(std::string_view clip);
    Mix_Music* Music(std::string_view clip);
    int ChannelOf(AudioVoice voice) const;

    bool open_ = false;
    bool failed_ = false;
    bool warnedChannels_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: missing, not retried
    std::unordered_map<std::string, Mix_Music*> music_;
    std::vector<AudioVoice> channelVoice_;
    AudioVoice musicVoice_ = 0;
    AudioVoice next_ = 1;
};

}  // namespace host
