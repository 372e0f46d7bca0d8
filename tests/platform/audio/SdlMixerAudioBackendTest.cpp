/*
 * Runs the real mixer back end on SDL's dummy driver, with WAV files that the tests write into a
 * temporary assets folder. The driver is chosen through an environment variable, which has to be
 * set before a back end opens its device; SetUp does that, points the resources at the folder and
 * collects warnings, and TearDown undoes it. Playing returns a voice id, which the tests use to
 * ask about, change or stop that one sound. The mixer plays in real time, so some tests sleep.
 */
#include "platform/audio/SdlMixerAudioBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"
#include "support/TempDir.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// A mono 16-bit PCM WAV file of a quiet tone.
void WriteWav(const std::filesystem::path& file, double seconds, int rate = 22050) {
    // The cast drops a fraction: 0.05 s at 22050 Hz is 1102.5, so 1102 samples are written.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::int16_t> pcm(samples);
    for (std::uint32_t i = 0; i < samples; ++i)
        pcm[i] = static_cast<std::int16_t>(3000 * std::sin(i * 2 * 3.14159265 * 440 / rate));
    const std::uint32_t dataBytes = samples * 2, rate32 = static_cast<std::uint32_t>(rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size of what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the
    // data chunk's header make 36, plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // Size of the format fields that follow, up to the bits per sample.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate32);
    // Bytes per second: one channel of two-byte samples, so 22050 Hz gives 44100.
    u32(rate32 * 2);
    // Bytes per sample frame, followed by the bits per sample.
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), dataBytes);
}

class SdlMixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Left empty when the variable was not set, so that TearDown can remove it again and not
        // set it to an empty string.
        if (const char* d = std::getenv("SDL_AUDIODRIVER")) savedDriver = d;
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(dir / "assets/sounds");
        host::Resources::SetRoot(dir / "assets");
        oldSink = host::Log::SetSink([this](host::LogLevel level, std::string_view line) {
            if (level != host::LogLevel::Info) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        host::Log::SetSink(oldSink);
        host::Resources::SetRoot({});
        if (savedDriver)
            ::setenv("SDL_AUDIODRIVER", savedDriver->c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
    }
    // Waits (at most a few seconds of real time) for the mixer to finish a short sound.
    static bool EndsSoon(const host::SdlMixerAudioBackend& audio, host::AudioVoice voice) {
        // At most 300 waits of 10 ms, about 3 s; it returns as soon as the voice has ended.
        for (int i = 0; i < 300 && audio.IsPlaying(voice); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !audio.IsPlaying(voice);
    }

    testing_support::TempDir dir;
    std::optional<std::string> savedDriver;
    std::vector<std::string> warnings;
    host::Log::Sink oldSink;
};

TEST_F(SdlMixerAudioBackendTest, PlaysStopsAndLoopsEffectsOnTheDummyDevice) {
    WriteWav(dir / "assets/sounds/Blip.wav", 0.05);
    host::SdlMixerAudioBackend audio;
    ASSERT_TRUE(audio.Open());
    // The tolerance covers the dropped half sample and the mixer's conversion to the device's
    // format.
    EXPECT_NEAR(audio.ClipLength("Blip"), 0.05, 0.005);

    const auto once = audio.Play({"Blip"});
    // 0 is the id of a sound that did not start.
    ASSERT_NE(once, 0u);
    EXPECT_TRUE(audio.IsPlaying(once));
    EXPECT_TRUE(EndsSoon(audio, once));

    const auto looped = audio.Play({"Blip", true, 0.5f});
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // three lengths of the clip
    EXPECT_TRUE(audio.IsPlaying(looped));
    audio.SetVolume(looped, 1, true);
    EXPECT_TRUE(audio.IsPlaying(looped));
    audio.Stop(looped);
    EXPECT_FALSE(audio.IsPlaying(looped));
    audio.Stop(looped);  // stale: ignored
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SdlMixerAudioBackendTest, MusicIsOneTrackThatANewOneReplaces) {
    WriteWav(dir / "assets/sounds/Menu.wav", 1.0);
    WriteWav(dir / "assets/sounds/Level.wav", 1.0);
    host::SdlMixerAudioBackend audio;
    // The request's fields are clip, loop, volume, muted and music, in that order.
    const auto menu = audio.Play({"Menu", true, 1, false, true});  // opens the device on first use
    ASSERT_NE(menu, 0u);
    EXPECT_TRUE(audio.IsPlaying(menu));
    const auto level = audio.Play({"Level", true, 1, false, true});
    EXPECT_FALSE(audio.IsPlaying(menu));
    EXPECT_TRUE(audio.IsPlaying(level));
    // Both tracks share the one music channel, so a stop has to compare ids and not just halt
    // whatever is playing.
    audio.Stop(menu);  // the old id must not stop the new track
    EXPECT_TRUE(audio.IsPlaying(level));
    audio.Stop(level);
    EXPECT_FALSE(audio.IsPlaying(level));
}

TEST_F(SdlMixerAudioBackendTest, MissingOrRefusedClipsAreLoggedOnceAndPlayNothing) {
    // The file exists under a name the lookup accepts, so the failure comes from loading it. The
    // temporary stream closes at the end of the statement, which puts the text on disk before the
    // mixer reads it.
    std::ofstream(dir / "assets/sounds/Broken.wav") << "not a wave";
    host::SdlMixerAudioBackend audio;
    ASSERT_TRUE(audio.Open());
    EXPECT_EQ(audio.Play({"Nowhere"}), 0u);
    EXPECT_EQ(audio.Play({"Nowhere"}), 0u);
    // A name that climbs out of the sounds folder is turned down with a message of its own, not
    // reported as a missing file.
    EXPECT_EQ(audio.Play({"../../etc/passwd"}), 0u);
    EXPECT_EQ(audio.Play({"Broken"}), 0u);
    EXPECT_FALSE(audio.Preload("Broken"));
    // Five attempts but three faulty clips: the second Nowhere and the Preload after the failed
    // Play add nothing.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("sounds/Nowhere.wav or .ogg"));
    EXPECT_THAT(warnings[1], testing::HasSubstr("refused"));
    EXPECT_THAT(warnings[2], testing::HasSubstr("cannot load"));
}

TEST_F(SdlMixerAudioBackendTest, TheGamesSoundsPlayByNameWavAndOgg) {
    // Undoes the temporary root from SetUp, so this test depends on the two named clips being
    // among the game's assets.
    host::Resources::SetRoot({});  // the repository's assets
    host::SdlMixerAudioBackend audio;
    const auto music = audio.Play({"music_level", true, 1, false, true});
    const auto coin = audio.Play({"sfx_coin"});
    EXPECT_NE(music, 0u);
    EXPECT_NE(coin, 0u);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_GT(audio.ClipLength("sfx_coin"), 0);
    // The streamed message is evaluated only when the check fails, and then there is a first
    // warning to show.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(SdlMixerAudioBackendTest, WithoutADeviceOneWarningAndSilence) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // A valid clip, so that the silence below can only come from the missing device.
    WriteWav(dir / "assets/sounds/Blip.wav", 0.05);
    host::SdlMixerAudioBackend audio;
    EXPECT_FALSE(audio.Open());
    EXPECT_EQ(audio.Play({"Blip"}), 0u);
    EXPECT_EQ(audio.Play({"Blip", false, 1, false, true}), 0u);
    EXPECT_FALSE(audio.Open());
    EXPECT_FALSE(audio.IsPlaying(1));
    // Two calls to Open and two to Play, one of them for music, share a single warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("no audio device"));
}

}  // namespace
