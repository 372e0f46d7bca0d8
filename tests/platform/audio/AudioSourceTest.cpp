#include "platform/audio/AudioSource.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/log/Log.hpp"
#include "support/CountingAllocator.hpp"
#include "support/EngineFixture.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using host::AudioSource;
using testing::ElementsAre;

namespace {

class AudioSourceTest : public testing_support::EngineFixture {
protected:
    AudioSourceTest() {
        engine.Provide<host::AudioBackend>(&audio);
        // The sink holds a pointer to the fixture, hence the old one is put back in the
        // destructor.
        oldSink = host::Log::SetSink([this](host::LogLevel level, std::string_view line) {
            if (level != host::LogLevel::Info) warnings.emplace_back(line);
        });
    }
    ~AudioSourceTest() override { host::Log::SetSink(oldSink); }

    AudioSource& Source(std::string clip, bool loop = false) {
        auto& s = scene().CreateEntity("speaker").Add<AudioSource>();
        s.clip = std::move(clip);
        s.loop = loop;
        return s;
    }
    // Lists the sounds in the order they were started, including those that have ended; looped
    // ones are marked.
    std::vector<std::string> Clips() const {
        std::vector<std::string> out;
        for (const auto& p : audio.played()) out.push_back(p.request.clip + (p.request.loop ? " loop" : ""));
        return out;
    }

    host::NullAudioBackend audio{&engine.clock()};
    std::vector<std::string> warnings;
    host::Log::Sink oldSink;
};

TEST_F(AudioSourceTest, PlayRestartsStopEndsAndAKnownLengthRunsOutOnRealTime) {
    audio.SetClipLength("Shot", 0.1);
    AudioSource& s = Source("Shot");
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    const auto first = audio.Playing();
    s.Play();  // restarts: the first sound stops
    ASSERT_EQ(audio.Playing().size(), 1u);
    // Still one voice, but a different one: the restart got a new voice and did not carry on the
    // old.
    EXPECT_NE(audio.Playing(), first);
    engine.clock().timeScale = 0;  // a pause does not hold sounds back
    // 4 * 0.02 = 0.08 s, short of the clip's 0.1 s; the fifth frame reaches it although game time
    // stands still.
    Frames(4, 0.02f);
    EXPECT_TRUE(s.isPlaying());
    Frames(1, 0.02f);  // 0.1 s after the start
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_THAT(Clips(), ElementsAre("Shot", "Shot", "Shot"));
}

TEST_F(AudioSourceTest, MuteAndVolumeApplyToTheSoundInProgressAndTheNextOne) {
    AudioSource& s = Source("Theme", true);
    s.music = true;
    s.Play();
    const auto voice = audio.played().back().voice;
    s.SetMute(true);
    EXPECT_TRUE(audio.voice(voice)->request.muted);
    EXPECT_TRUE(s.isPlaying());  // muted, not stopped
    s.SetVolume(2);
    // The volume is clamped: 2 arrives as 1.
    EXPECT_FLOAT_EQ(audio.voice(voice)->request.volume, 1);
    s.SetVolume(0.25f);
    // A new request is built from the source's remembered mute and volume, so settings made during
    // the last sound are not lost.
    s.Play();
    const auto& again = audio.played().back().request;
    EXPECT_TRUE(again.muted);
    EXPECT_FLOAT_EQ(again.volume, 0.25f);
    EXPECT_TRUE(again.music);
    s.SetMute(false);
    EXPECT_FALSE(audio.voice(audio.played().back().voice)->request.muted);
}

TEST_F(AudioSourceTest, DeactivationStopsLoopsAndMusicWhileOneShotsPlayOn) {
    AudioSource& hum = Source("Hum", true);
    AudioSource& shot = Source("Shot");
    AudioSource& theme = Source("Theme");
    theme.music = true;
    hum.Play();
    shot.Play();
    theme.Play();
    hum.entity().SetActive(false);
    shot.entity().SetActive(false);
    theme.entity().SetActive(false);
    EXPECT_FALSE(hum.isPlaying());
    EXPECT_TRUE(shot.isPlaying());
    // This clip does not loop; being music is enough to stop it.
    EXPECT_FALSE(theme.isPlaying());
    // A pooled bullet plays its hit sound after it was put away: once, never looped.
    hum.Play();
    EXPECT_TRUE(hum.isPlaying());
    // The source's loop field is still true, but a loop started on an inactive entity would have
    // no deactivation left to stop it.
    EXPECT_FALSE(audio.played().back().request.loop);
    hum.entity().SetActive(true);
    EXPECT_TRUE(hum.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnActivatePlaysOnEveryActivation) {
    auto& e = scene().CreateEntity("coin");
    // Switched off before the source is added, so only the two activations below can start the
    // clip.
    e.SetActive(false);
    auto& s = e.Add<AudioSource>();
    s.clip = "Coin";
    s.playOnActivate = true;
    e.SetActive(true);
    e.SetActive(false);
    e.SetActive(true);
    EXPECT_THAT(Clips(), ElementsAre("Coin", "Coin"));
}

TEST_F(AudioSourceTest, ANewMusicTrackReplacesTheOld) {
    AudioSource& menu = Source("Menu", true);
    AudioSource& level = Source("Level", true);
    // The sources sit on different entities, yet only one music track can play at a time, so
    // starting one ends the other.
    menu.music = level.music = true;
    menu.Play();
    level.Play();
    EXPECT_FALSE(menu.isPlaying());
    EXPECT_TRUE(level.isPlaying());
}

TEST_F(AudioSourceTest, MissingClipOrBackEndIsReportedAndPlaysNothing) {
    AudioSource& s = Source("");
    s.Play();
    s.Play();
    EXPECT_TRUE(audio.played().empty());
    // Two attempts, one warning: a source without a clip does not repeat itself on each Play.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("\"speaker\" has no clip"));
    engine.Provide<host::AudioBackend>(nullptr);
    s.clip = "Shot";
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    s.SetMute(true);  // no back end: only remembered
    EXPECT_TRUE(s.mute());
}

// A long headless run: sounds of unknown length play on however many come after them, while
// the sounds that ended are forgotten.
TEST_F(AudioSourceTest, TheNullBackEndKeepsEverySoundThatPlaysAndForgetsTheEndedOnes) {
    audio.SetClipLength("Shot", 0.1);
    std::vector<host::AudioVoice> hums, shots, booms;
    for (int i = 0; i < 1000; ++i) {
        hums.push_back(audio.Play({"Hum", true}));
        shots.push_back(audio.Play({"Shot"}));
        booms.push_back(audio.Play({"Boom"}));  // no declared length
        Frames(1, 0.02f);
    }
    for (host::AudioVoice v : hums) ASSERT_TRUE(audio.IsPlaying(v)) << v;
    EXPECT_EQ(audio.voice(shots.front()), nullptr);
    EXPECT_TRUE(audio.IsPlaying(shots.back()));
    // A clip of unknown length ends too, after a while: a long headless run does not keep
    // every sound it ever played.
    EXPECT_TRUE(audio.IsPlaying(booms[booms.size() - 10]));
    EXPECT_FALSE(audio.IsPlaying(booms.front()));
    for (int i = 0; i < 600; ++i) {
        audio.Play({"Boom"});
        Frames(1, 0.02f);
    }
    EXPECT_LT(audio.Playing().size(), 2000u) << "played 1600 booms over 32 s";
    EXPECT_EQ(audio.voice(booms.front()), nullptr);
}

}  // namespace

TEST_F(AudioSourceTest, AHeadlessRunOfShotsAndLoopsAllocatesNothing) {
    audio.recording = false;  // as headless runs have it
    audio.SetClipLength("sfx_explosion_large", 0.5);
    // Names longer than a string keeps in itself, so a copy of one would allocate.
    AudioSource& blast = Source("sfx_explosion_large");
    AudioSource& hum = Source("sfx_laser_hum_of_the_gate", true);
    blast.Play(), hum.Play();  // each source makes its copy of its clip's name once
    const std::size_t before = testing_support::AllocationCount();
    for (int f = 0; f < 3000; ++f) {  // some thousand sounds: the voices' table is swept many times
        blast.Play();
        if (f % 300 == 0) hum.Play();
        Frames(1);
    }
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    EXPECT_TRUE(blast.isPlaying() && hum.isPlaying());
    EXPECT_TRUE(audio.played().empty());
}
