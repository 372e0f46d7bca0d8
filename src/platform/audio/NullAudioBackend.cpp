#include "platform/audio/NullAudioBackend.hpp"

#include <algorithm>

namespace host {

AudioVoice NullAudioBackend::Play(const AudioRequest& request) {
    // A long headless run plays many thousands of shots: forget the sounds that ended. Sounds
    // of unknown length never end, so the table can stay full: the next sweep waits until it
    // has doubled, which keeps a play's cost constant instead of a walk over every voice.
    if (voices_.size() >= sweepAt_) {
        std::erase_if(voices_, [this](const auto& v) { return !IsPlaying(v.first); });
        sweepAt_ = std::max(kKeptVoices, 2 * voices_.size());
    }
    const AudioVoice id = next_++;
    if (request.music) {
        Stop(music_);
        music_ = id;
    }
    voices_[id] = {request, Now(), false};
    if (played_.size() >= kKeptPlays)
        played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(kKeptPlays / 2));
    played_.push_back({id, request, Now()});
    return id;
}

void NullAudioBackend::Stop(AudioVoice voice) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.stopped = true;
}

bool NullAudioBackend::IsPlaying(AudioVoice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.stopped) return false;
    const VoiceState& v = it->second;
    if (v.request.loop || !clock_) return true;
    auto length = lengths_.find(v.request.clip);
    return length == lengths_.end() || Now() < v.at + length->second - kTimeTolerance;
}

void NullAudioBackend::SetVolume(AudioVoice voice, float volume, bool muted) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.request.volume = volume;
    it->second.request.muted = muted;
}

const NullAudioBackend::VoiceState* NullAudioBackend::voice(AudioVoice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

std::vector<AudioVoice> NullAudioBackend::Playing() const {
    std::vector<AudioVoice> out;
    for (const auto& [id, v] : voices_)
        if (IsPlaying(id)) out.push_back(id);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace host
