#pragma once
// Audio that makes no sound: records every play for tests and headless runs, and reports a
// sound as playing until it is stopped, replaced (music) or its clip's length in real time has
// passed: the length declared with SetClipLength, else kUndeclaredClipSeconds (longer than any
// of the game's effects), so that a long headless run forgets its sounds. Looped sounds and
// music play until stopped.
#include "platform/audio/AudioBackend.hpp"
#include "platform/time/Clock.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace host {

class NullAudioBackend : public AudioBackend {
public:
    struct Played {
        AudioVoice voice;
        AudioRequest request;
        /// Real time of the start.
        double at;
    };
    struct VoiceState {
        AudioRequest request;
        double at = 0;
        bool stopped = false;
    };

    /// How long a sound of a clip without a declared length plays, in seconds.
    static constexpr double kUndeclaredClipSeconds = 10;

    /// Without a clock, lengths are not tracked: sounds play until stopped. The table of voices
    /// is made at its full size here, so that playing allocates nothing.
    explicit NullAudioBackend(const Clock* clock = nullptr);

    /// When false, plays are not kept in played() (headless runs, where nobody reads them).
    bool recording = true;

    /// Declares a clip's length in seconds, so that sounds of it end.
    void SetClipLength(const std::string& clip, double seconds) { lengths_[clip] = seconds; }

    /// The plays so far, in order; a long run keeps only the last few thousand.
    const std::vector<Played>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    /// A voice's current settings (volume and mute follow SetVolume); null for an unknown id
    /// (sounds that ended are forgotten once many are kept).
    const VoiceState* voice(AudioVoice voice) const;
    /// The voices playing now.
    std::vector<AudioVoice> Playing() const;

    AudioVoice Play(const AudioRequest& request) override;
    void Stop(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;
    void SetVolume(AudioVoice voice, float volume, bool muted) override;

private:
    static constexpr std::size_t kKeptVoices = 256;
    // Room for a clip's name in each voice made up front (the game's names are shorter).
    static constexpr std::size_t kClipNameRoom = 32;
    static constexpr std::size_t kKeptPlays = 8192;
    double Now() const { return clock_ ? clock_->realTime : 0; }

    const Clock* clock_;
    std::unordered_map<std::string, double> lengths_;
    std::unordered_map<AudioVoice, VoiceState> voices_;
    std::vector<std::unordered_map<AudioVoice, VoiceState>::node_type> spareVoices_;
    std::size_t sweepAt_ = kKeptVoices;  // the table size at which ended sounds are forgotten
    std::vector<Played> played_;
    AudioVoice next_ = 1;
    AudioVoice music_ = 0;
};

}  // namespace host
