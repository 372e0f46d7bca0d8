#pragma once
// The sound output the application provides to the engine (engine.Provide<AudioBackend>()):
// SDL_mixer on a device, or the null back end for tests and headless runs. Audio sources find
// it there; provide it for as long as the engine has a scene (sources stop their sounds when
// the scene unloads), or withdraw it (Provide<AudioBackend>(nullptr)) before destroying it.
//
// Clips are named like the files under assets/sounds/ without the extension ("Laser_1" for
// sounds/Laser_1.wav or .ogg). Sounds run on real time: pausing the game does not pause them.
#include <cstdint>
#include <string>

namespace host {

/// One playing sound; 0 is none. Ids are never reused, so a stale one is simply not playing.
using AudioVoice = std::uint64_t;

struct AudioRequest {
    std::string clip;
    bool loop = false;
    /// 0 (silent) to 1 (full).
    float volume = 1;
    bool muted = false;
    /// Streamed as the music track: one at a time, a new one replaces the old.
    bool music = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Starts a sound. Returns 0 when it cannot play (an unknown clip is logged once, a
    /// device that is missing once for all).
    virtual AudioVoice Play(const AudioRequest& request) = 0;
    /// Stops a sound; a voice that already ended is ignored.
    virtual void Stop(AudioVoice voice) = 0;
    virtual bool IsPlaying(AudioVoice voice) const = 0;
    /// Changes the loudness of a sound in progress (muted keeps it running silently).
    virtual void SetVolume(AudioVoice voice, float volume, bool muted) = 0;
};

}  // namespace host
