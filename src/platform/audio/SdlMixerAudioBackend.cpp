/*
 * Turns play requests into SDL_mixer calls and hands out voice numbers by which later calls find
 * the sound again. Play opens the device if needed, takes the clip from a cache (file lookup and
 * load on a miss), starts it and notes the voice against its channel, or as the current music.
 * Stop, IsPlaying and SetVolume go back from voice to channel, and a number that owns nothing any
 * more is ignored. Voice 0 stands for no sound.
 */
#include "platform/audio/SdlMixerAudioBackend.hpp"

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace host {
namespace {

// Maps 0..1 to the mixer's 0..128, rounded to nearest: 0.3 gives 38.4, so 38. Values outside are
// clamped first.
int MixVolume(float volume, bool muted) {
    if (muted) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Case matters: "shot.WAV" counts as having no extension, so FileOf looks for "shot.WAV.wav".
bool HasSoundExtension(std::string_view clip) {
    return clip.ends_with(".wav") || clip.ends_with(".ogg");
}

}  // namespace

// Playback is halted before the clips are freed, and they are freed before the device closes.
// After a failed Open there is nothing to undo here, as Open released what it had started.
SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [name, music] : music_)
        if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudioBackend::Open() {
    // A failure is remembered, so later plays return at once instead of probing the device and
    // warning again.
    if (open_ || failed_) return open_;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failed_ = true;
        Log::Warning(std::string("no audio device (") + SDL_GetError() + "): sound is off");
        return false;
    }
    // A buffer of 1024 frames at 44100 Hz is about 23 ms of sound.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        failed_ = true;
        Log::Warning(std::string("no audio device (") + Mix_GetError() + "): sound is off");
        // Undone here because the destructor skips its clean-up while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // OGG clips need the decoder; WAV needs none, so its absence is only noted.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Info(std::string("no OGG decoder (") + Mix_GetError() + "): only WAV clips play");
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
    open_ = true;
    return true;
}

// Gives the path of the first candidate that exists, or an empty string, which the loaders treat
// as a failed load.
std::string SdlMixerAudioBackend::FileOf(std::string_view clip) const {
    std::vector<std::string> names;
    if (HasSoundExtension(clip))
        names.push_back("sounds/" + std::string(clip));
    else
        names = {"sounds/" + std::string(clip) + ".wav", "sounds/" + std::string(clip) + ".ogg"};
    for (const std::string& name : names) {
        auto file = Resources::FileOf(name);
        if (!file) {
            Log::Warning("sound \"" + std::string(clip) + "\": refused, not a name inside the assets folder");
            return {};
        }
        // With an error code the test does not throw; an unreadable path counts as no file.
        std::error_code ec;
        if (std::filesystem::is_regular_file(*file, ec)) return file->string();
    }
    Log::Warning("sound \"" + std::string(clip) + "\": no file " + names.front() +
                 (names.size() > 1 ? " or .ogg" : "") + " in " + Resources::Root().string());
    return {};
}

// The key is the name as requested, so "shot" and "shot.wav" are cached as two entries even when
// they lead to the same file.
Mix_Chunk* SdlMixerAudioBackend::Chunk(std::string_view clip) {
    auto it = chunks_.find(std::string(clip));
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (std::string file = FileOf(clip); !file.empty()) {
        // The file is closed here, not by the loader: SDL_mixer leaks it when decoding fails.
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            chunk = Mix_LoadWAV_RW(rw, 0);
            SDL_RWclose(rw);
        }
        if (!chunk) Log::Warning("sound \"" + std::string(clip) + "\": cannot load " + file + " (" + Mix_GetError() + ")");
    }
    chunks_.emplace(std::string(clip), chunk);
    return chunk;
}

Mix_Music* SdlMixerAudioBackend::Music(std::string_view clip) {
    auto it = music_.find(std::string(clip));
    if (it != music_.end()) return it->second;
    Mix_Music* music = nullptr;
    if (std::string file = FileOf(clip); !file.empty()) {
        // Music is streamed, so SDL_mixer opens the file itself and keeps it until Mix_FreeMusic.
        music = Mix_LoadMUS(file.c_str());
        if (!music) Log::Warning("music \"" + std::string(clip) + "\": cannot load " + file + " (" + Mix_GetError() + ")");
    }
    music_.emplace(std::string(clip), music);
    return music;
}

bool SdlMixerAudioBackend::Preload(std::string_view clip) { return Open() && Chunk(clip) != nullptr; }

// Loading converts a chunk to the device's format, so its bytes are divided by the device's byte
// rate: 44100 Hz, 2 channels, 16 bits is 176400 bytes a second, and 88200 bytes last 0.5 s.
double SdlMixerAudioBackend::ClipLength(std::string_view clip) {
    Mix_Chunk* chunk = Open() ? Chunk(clip) : nullptr;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
}

AudioVoice SdlMixerAudioBackend::Play(const AudioRequest& request) {
    if (!Open()) return 0;
    if (request.music) {
        Mix_Music* music = Music(request.clip);
        // Mix_PlayMusic takes the number of plays; 0 and 1 both mean once.
        if (!music || Mix_PlayMusic(music, request.loop ? -1 : 1) != 0) return 0;
        Mix_VolumeMusic(MixVolume(request.volume, request.muted));
        // The new number replaces the old one, so the holder of the previous music voice can no
        // longer stop or change this track.
        return musicVoice_ = next_++;
    }
    Mix_Chunk* chunk = Chunk(request.clip);
    if (!chunk) return 0;
    // Here the last argument counts the repeats after the first play, so 0 means once, unlike for
    // music. Channel -1 asks for a free one.
    const int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        if (!warnedChannels_) Log::Warning(std::string("sound \"") + request.clip + "\" dropped: every channel is busy");
        warnedChannels_ = true;
        return 0;
    }
    Mix_Volume(channel, MixVolume(request.volume, request.muted));
    const AudioVoice voice = next_++;
    // Overwrites the voice of the sound that ended on this channel; its old number then finds
    // nothing and cannot affect the new sound.
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlMixerAudioBackend::ChannelOf(AudioVoice voice) const {
    // 0 also marks unused channels in the table, so searching for it would return one of those.
    if (voice == 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void SdlMixerAudioBackend::Stop(AudioVoice voice) {
    if (!open_ || voice == 0) return;
    if (voice == musicVoice_) {
        Mix_HaltMusic();
        musicVoice_ = 0;
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<std::size_t>(channel)] = 0;
}

bool SdlMixerAudioBackend::IsPlaying(AudioVoice voice) const {
    if (!open_ || voice == 0) return false;
    if (voice == musicVoice_) return Mix_PlayingMusic() != 0;
    const int channel = ChannelOf(voice);
    // A voice stays in the table after its sound ran out, so the mixer has to be asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerAudioBackend::SetVolume(AudioVoice voice, float volume, bool muted) {
    if (!open_ || voice == 0) return;
    if (voice == musicVoice_) {
        Mix_VolumeMusic(MixVolume(volume, muted));
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel >= 0 && Mix_Playing(channel)) Mix_Volume(channel, MixVolume(volume, muted));
}

}  // namespace host
