// The level scene's waves and asteroid fields as the game loads them: the "Waves" entity with
// its driver and the ships it uses, the level area and the fields, and a first wave released in
// the real scene with the run's waves left in the banner.
#include "support/CombatFixture.hpp"

#include "constants/Scenes.hpp"
#include "constants/Tags.hpp"
#include "content/LevelWaves.hpp"
#include "core/PrefsManager.hpp"
#include "enemies/AsteroidAreaControl.hpp"
#include "enemies/LevelArea.hpp"
#include "enemies/WavesControl.hpp"
#include "enemies/WavesDriver.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace level_waves_test {
namespace {

class LevelWavesTest : public testing_support::CombatFixture {
protected:
    LevelWavesTest() {
        engine.Service<EventManager>().OnNotificationTextUpdate.Subscribe<&LevelWavesTest::Note>(this);
        engine.Service<PrefsManager>().SetControlsSelected(true);
        RegisterContent(engine);
        engine.LoadScene(k::Scenes::SCENE___TEST);
        Frames(1);
    }
    ~LevelWavesTest() override { engine.Service<EventManager>().OnNotificationTextUpdate.Unsubscribe<&LevelWavesTest::Note>(this); }
    void Note(std::string_view text) { banner.emplace_back(text); }
    std::vector<std::string> banner;
};

TEST_F(LevelWavesTest, TheSceneHasTheWavesTheLevelAreaAndThreeFields) {
    EXPECT_THAT(content::WaveShips(), testing::ElementsAre("Fighter Dart", "Frigate Warden", "Cruiser Dread"));
    host::Entity* waves = scene().FindRoot("Waves");
    ASSERT_NE(waves, nullptr);
    ASSERT_NE(waves->Get<WavesControl>(), nullptr);
    EXPECT_NE(waves->Get<WavesDriver>(), nullptr);
    EXPECT_EQ(waves->Get<WavesControl>()->npcs, content::WaveShips());

    host::Entity* area = scene().FindWithTag(k::Tags::LEVEL_AREA);
    ASSERT_NE(area, nullptr);
    EXPECT_NE(area->Get<LevelArea>(), nullptr);
    int fields = 0;
    for (host::Entity* e : scene().Roots()) fields += e->Get<AsteroidAreaControl>() != nullptr;
    EXPECT_EQ(fields, 3);  // at the stored 0.01 they all switched themselves off
}

TEST_F(LevelWavesTest, TheFirstWaveFliesInWithTheRunsWavesLeft) {
    RunFor(4);  // the intro leads into `waves`
    ASSERT_EQ(engine.Service<LevelEvents>().RequestLevelState(), LevelStates::waves);
    const int left = scene().FindRoot("LevelManager")->Get<LevelManager>()->level()->wavesLeft;
    ASSERT_THAT(banner, testing::Contains(testing::StartsWith("Waves left:")));
    const int shown = std::stoi(banner.front().substr(std::string("Waves left:").size()));
    EXPECT_GE(shown, left);
    EXPECT_LE(shown, 31);

    WavesControl& waves = *scene().FindRoot("Waves")->Get<WavesControl>();
    ASSERT_EQ(waves.shipsInWave().size(), 40u);  // 8 groups of 5 darts at 0.01
    int flying = 0;
    for (const ShipInWave& r : waves.shipsInWave()) flying += r.prefab.Get()->activeSelf();
    EXPECT_GE(flying, 1);
    EXPECT_LT(flying, 40);
}

}  // namespace
}  // namespace level_waves_test
