// The music follows the run: the boss track for the `boss` state, once however often it is
// announced, and the level track back when the run ends, won or lost.
#include "core/LevelEvents.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "presentation/BossMusic.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BossMusicTest : public testing_support::EngineFixture {
protected:
    BossMusicTest() { engine.Provide<host::AudioBackend>(&audio); }
    // `audio` is a member and dies before the base fixture does. The scene with its sources is
    // therefore unloaded first, and the engine's pointer cleared while the back end still exists.
    ~BossMusicTest() override {
        if (engine.scene()) engine.scene()->Unload();
        engine.Provide<host::AudioBackend>(nullptr);
    }
    // A clip played without looping gets " once" appended, so comparing the names checks the loop
    // setting too.
    std::vector<std::string> Tracks() const {
        std::vector<std::string> tracks;
        for (const auto& p : audio.played()) tracks.push_back(p.request.clip + (p.request.loop ? "" : " once"));
        return tracks;
    }
    host::NullAudioBackend audio;
};

TEST_F(BossMusicTest, TheBossTrackPlaysThroughTheBossStateAndTheLevelTrackComesBackAfterIt) {
    host::Entity& e = scene().CreateEntity("Music");
    auto& source = e.Add<host::AudioSource>();
    source.clip = "level";
    source.loop = source.music = true;
    auto& music = e.Add<BossMusic>();
    music.levelClip = "level";
    music.bossClip = "boss";
    source.Play();
    // Seven announcements cause four switches. `start` and `waves` keep the level track, the first
    // `boss` changes it, the second does nothing, and `end` brings the level track back; the last
    // two repeat the round trip. With the initial Play() that makes five entries.
    for (LevelStates s : {LevelStates::start, LevelStates::waves, LevelStates::boss, LevelStates::boss,
                          LevelStates::end, LevelStates::boss, LevelStates::end})
        engine.Service<LevelEvents>().UpdateLevelState(s);
    EXPECT_EQ(Tracks(), (std::vector<std::string>{"level", "boss", "level", "boss", "level"}))
        << "each switch once, looped; a repeated state leaves the track running";
}

}  // namespace
