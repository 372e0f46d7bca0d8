/*
 * Checks the lines a Timeline writes when game events are raised by hand, with no level being
 * played. The fixture supplies the engine and scene; each test raises events on the engine's
 * services while a Timeline is alive, then searches the captured text for the expected wording.
 */
#include "app/Timeline.hpp"
#include "core/GUIEvents.hpp"
#include "core/PrefsManager.hpp"
#include "enemies/AsteroidAreaControl.hpp"
#include "level/EnemySpawner.hpp"
#include "enemies/WavesControl.hpp"
#include "core/Upgrade.hpp"
#include "support/GameFixture.hpp"

#include <cstdio>
#include <string>

namespace {

class TimelineTest : public testing_support::GameFixture {
protected:
    /// What the timeline printed while `run` ran.
    template <class F>
    std::string Printed(F run) {
        std::FILE* out = std::tmpfile();
        {
            // The Timeline must exist before `run` raises anything, and the inner scope ends it
            // before the file is read, so whatever it writes up to its destruction is in the text.
            Timeline timeline(engine, out);
            run();
        }
        std::string text;
        std::rewind(out);
        // `c` is an int so that EOF stays distinct from every byte value.
        for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
        std::fclose(out);
        return text;
    }
};

TEST_F(TimelineTest, APurchaseShowsTheShopsLevelsAndTheCoinsLeft) {
    // The first two numbers come back in the shop line as 3/10; the last two do not appear in it.
    // Four different pairs show that no upgrade is printed under another's name.
    Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::Armor).NewData(3, 10, 50, 5);
    Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::MainGun).NewData(1, 5, 150, 3);
    Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::Defenders).NewData(1, 4, 250, 3);
    Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::Drones).NewData(0, 5, 500, 2);
    engine.Service<PrefsManager>().SetCoins(50);
    // Levels and coins are stored before the Timeline exists, so this one event has to make it
    // print the current state.
    const std::string text = Printed([this] { engine.Service<GUIEvents>().ForceUpdateUI(); });
    EXPECT_NE(text.find("shop: Armor 3/10, MainGun 1/5, Defenders 1/4, Drones 0/5, coins 50"), std::string::npos) << text;
}

TEST_F(TimelineTest, TheSpawnersFormationsAndBossAreTold) {
    host::Entity& formation = scene().CreateEntity("Fighter V");
    host::Entity& boss = scene().CreateEntity("Gate");
    const std::string text = Printed([&] {
        // The entity's name is printed in quotes and the ship's name after the count, so the two
        // cannot be swapped unnoticed.
        engine.Service<EnemySpawner::Taps>().OnFormationStart.Raise(Enemy::Types::Frigate, &formation, "Frigate Warden", 3);
        engine.Service<EnemySpawner::Taps>().OnBossSpawned.Raise(&boss);
    });
    EXPECT_NE(text.find("formation: Frigate \"Fighter V\", 3 x Frigate Warden\n"), std::string::npos) << text;
    EXPECT_NE(text.find("boss Gate spawned\n"), std::string::npos) << text;
}

TEST_F(TimelineTest, WavesAndAsteroidsAreTold) {
    host::Entity& area = scene().CreateEntity("Asteroid Area 2");
    host::Entity& rock = scene().CreateEntity("Asteroid Large");
    const std::string text = Printed([&] {
        // The flag picks the wording: false announces 9 groups with 54 ships, true reports the
        // wave as finished and leaves the group count out.
        engine.Service<WavesControl::Taps>().OnWaveNews.Raise(false, 9, 54);
        engine.Service<WavesControl::Taps>().OnWaveNews.Raise(true, 0, 54);
        engine.Service<AsteroidAreaControl::Taps>().OnAsteroidSpawned.Raise(&area, &rock);
    });
    EXPECT_NE(text.find("wave: 9 groups, 54 ships\n"), std::string::npos) << text;
    EXPECT_NE(text.find("wave finished: all 54 ships flown\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Asteroid Large drifts in from Asteroid Area 2\n"), std::string::npos) << text;
}

}  // namespace
