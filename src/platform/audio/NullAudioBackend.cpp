#include "platform/audio/NullAudioBackend.hpp"

#include <algorithm>
#include <iterator>

namespace host {

NullAudioBackend::NullAudioBackend(const Clock* clock) : clock_(clock) {
    // A table that reaches kKeptVoices is swept of the sounds that ended, and keeps that size
    // while no more than half of them still play (a crowded level's table peaks at 256): its
    // nodes are made here, as spares.
    voices_.reserve(kKeptVoices);
    spareVoices_.reserve(kKeptVoices);
    for (AudioVoice id = 0; id < kKeptVoices; ++id) {
        auto node = voices_.extract(voices_.try_emplace(id).first);
        node.mapped().request.clip.reserve(kClipNameRoom);
        spareVoices_.push_back(std::move(node));
    }
}

AudioVoice NullAudioBackend::Play(const AudioRequest& request) {
    // A long headless run plays many thousands of shots: forget the sounds that ended. Loops
    // never end, so the table can stay full: the next sweep waits until it has doubled, which
    // keeps a play's cost constant instead of a walk over every voice.
    if (voices_.size() >= sweepAt_) {
        // The forgotten voices' nodes are kept for the next plays, so that a long run stops
        // allocating once the table has reached its size.
        for (auto it = voices_.begin(); it != voices_.end();) {
            const auto next = std::next(it);
            if (!IsPlaying(it->first)) spareVoices_.push_back(voices_.extract(it));
            it = next;
        }
        sweepAt_ = std::max(kKeptVoices, 2 * voices_.size());
    }
    const AudioVoice id = next_++;
    if (request.music) {
        Stop(music_);
        music_ = id;
    }
    if (spareVoices_.empty()) {
        voices_[id] = {request, Now(), false};
    } else {
        auto node = std::move(spareVoices_.back());
        spareVoices_.pop_back();
        node.key() = id;
        node.mapped().request = request;  // into the node's own strings: no allocation
        node.mapped().at = Now();
        node.mapped().stopped = false;
        voices_.insert(std::move(node));
    }
    if (!recording) return id;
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
    if (v.request.music) return true;  // one track at a time, until stopped or replaced
    auto length = lengths_.find(v.request.clip);
    const double seconds = length == lengths_.end() ? kUndeclaredClipSeconds : length->second;
    return Now() < v.at + seconds - kTimeTolerance;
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
