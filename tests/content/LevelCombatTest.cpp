// The level scene's combat with the real templates: the scene's pieces, and a played stretch in
// which the autopilot steers the ship and its guns destroy the spawner's ships.
#include "support/CombatFixture.hpp"

#include "app/Autopilot.hpp"
#include "constants/Scenes.hpp"
#include "combat/ScoreChain.hpp"
#include "content/Content.hpp"
#include "content/Effects.hpp"
#include "content/LevelScene.hpp"
#include "core/PrefsManager.hpp"
#include "enemies/Enemy.hpp"
#include "level/EnemySpawner.hpp"
#include "core/LevelManager.hpp"
#include "combat/Score.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/ReadTemplate.hpp"
#include "player/BlastersController.hpp"
#include "player/Controls.hpp"
#include "player/FirstStart.hpp"
#include "combat/Health.hpp"
#include "player/PlayerParts.hpp"
#include "player/TurretControl.hpp"
#include "presentation/PerlinShake.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using host::Entity;
using testing::Contains;

class LevelCombatTest : public testing_support::CombatFixture {
protected:
    void SetUp() override {
        LoadLevelCombat();
        level = scene().FindRoot("LevelManager")->Get<LevelManager>()->level();
        ASSERT_NE(level, nullptr);
        ship = scene().FindWithTag("Player");
        ASSERT_NE(ship, nullptr);
    }
    Level* level = nullptr;
    Entity* ship = nullptr;
};

TEST_F(LevelCombatTest, TheSceneHoldsPoolsCameraShipAndSpawner) {
    Entity* pools = scene().FindWithTag("Pools");
    ASSERT_NE(pools, nullptr);
    EXPECT_NE(pools->Get<Pools>(), nullptr);

    Entity* camera = scene().FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Get<host::Camera>()->orthographicSize, 5);
    EXPECT_NE(camera->Get<PerlinShake>(), nullptr);

    EXPECT_NE(ship->Get<Health>(), nullptr);
    EXPECT_NE(ship->Get<Controls>(), nullptr);
    EXPECT_NE(ship->Get<PlayerParts>(), nullptr);
    EXPECT_TRUE(ship->Get<host::Animator>()->HasParameter("Speed"));
    EXPECT_EQ(ship->Get<Health>()->health, 3);  // seeded Armor level, read after FirstStart
    auto* blasters = ship->Get<BlastersController>();
    ASSERT_EQ(blasters->blasters.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(blasters->blasters[i]->Get<TurretControl>()->Ammo, "Player Bullet");
        EXPECT_EQ(blasters->blasters[i]->activeSelf(), i == 0) << "a new profile has one gun";
    }
    EXPECT_TRUE(ship->Get<Health>()->isInvulnerable);  // until `waves`

    // The spawner sends the three classes of the families, never turrets, and every boss.
    auto* spawner = scene().FindRoot("EnemySpawner")->Get<EnemySpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_THAT(spawner->fighters, testing::ElementsAre("Fighter Dart", "Fighter Hornet", "Fighter Lancer"));
    EXPECT_THAT(spawner->frigates, testing::ElementsAre("Frigate Warden", "Frigate Bastion", "Frigate Pike"));
    EXPECT_THAT(spawner->cruisers, testing::ElementsAre("Cruiser Dread", "Cruiser Tyrant", "Cruiser Monolith"));
    EXPECT_THAT(spawner->bosses, Contains("Gate"));
    for (const auto* patterns : {&spawner->fighterPatterns, &spawner->frigatePatterns, &spawner->cruisersPatterns})
        EXPECT_GE(patterns->size(), 4u);
    EXPECT_FLOAT_EQ(spawner->gameDifficulty, 0.01f);
}

// A boss is many times a ship's size: it dies in blasts that break out over its hull in turn for
// about a second, not in a ship's puff, and the effect goes back to its pool.
TEST_F(LevelCombatTest, EveryBossDiesInTheBossExplosionWhoseBlastsBurstInTurnAndEnd) {
    auto* spawner = scene().FindRoot("EnemySpawner")->Get<EnemySpawner>();
    ASSERT_GE(spawner->bosses.size(), 5u);
    for (const std::string& boss : spawner->bosses)
        EXPECT_EQ(host::ReadTemplate<Health>(scene(), boss, [](const Health& h) { return h.effectOnDeath; }),
                  std::string(content::kBossExplosion))
            << boss;

    Entity* blast = scene().FindWithTag("Pools")->Get<Pools>()->GetObjectFromPool(std::string(content::kBossExplosion));
    ASSERT_NE(blast, nullptr);
    blast->SetActive(true);
    // Seen every 0.1 s: how many of its blasts show a frame.
    std::vector<int> showing;
    for (int step = 0; step < 14; ++step) {
        int n = 0;
        for (Entity* part : blast->children())
            if (part->activeInHierarchy() && part->Get<host::SpriteRenderer>()->shownSprite()) ++n;
        showing.push_back(n);
        RunFor(0.1);
    }
    EXPECT_GE(showing.front(), 1);
    EXPECT_LT(showing.front(), static_cast<int>(blast->children().size())) << "the later blasts wait their turn";
    EXPECT_GE(*std::max_element(showing.begin(), showing.end()), 2) << "blasts overlap";
    EXPECT_GE(std::count_if(showing.begin(), showing.begin() + 9, [](int n) { return n > 0; }), 8)
        << "some blast shows for most of a second";
    EXPECT_FALSE(blast->activeSelf()) << "back in its pool";
}

// A returning player's ship, with every gun and full armour.
class ArmedLevelCombatTest : public LevelCombatTest {
protected:
    void SetUp() override {
        prefs.SetString("Armor", "<10><10><50><5>");
        prefs.SetString("MainGun", "<5><5><150><3>");
        LevelCombatTest::SetUp();
    }
};

TEST_F(ArmedLevelCombatTest, TheAutopilotsGunsDestroyTheSpawnersShips) {
    host::InputSystem inputs(engine);
    Autopilot autopilot;
    inputs.AddBackend(&autopilot);
    int destroyed = 0;
    struct Counter {
        int* n;
        void Destroyed(Entity* e, bool byPlayer) { *n += e->Get<Enemy>() != nullptr && byPlayer; }
    } counter{&destroyed};
    engine.Service<EventManager>().OnObjectDestroyedByPlayer.Subscribe<&Counter::Destroyed>(&counter);

    level->SetState(LevelStates::waves);
    RunFor(30);
    engine.Service<EventManager>().OnObjectDestroyedByPlayer.Unsubscribe<&Counter::Destroyed>(&counter);

    EXPECT_GE(destroyed, 3) << "ship at " << ship->position().x << ", " << ship->position().y;
    EXPECT_EQ(engine.Service<PrefsManager>().Kills(), destroyed);
    EXPECT_GE(level->enemiesDestroyed, destroyed);  // and the ones that escaped
    EXPECT_THAT(journal.lines, Contains("score 100"));
    EXPECT_THAT(journal.lines, Contains("shake 0.3"));
    // Darts only at 0.01, each worth 100 at the chain's multiplier.
    const auto darts = std::count_if(journal.lines.begin(), journal.lines.end(), [](const std::string& line) {
        for (int m = 1; m <= ScoreChain::kMost; ++m)
            if (line == "score " + std::to_string(100 * m)) return true;
        return false;
    });
    EXPECT_EQ(darts, destroyed);
    EXPECT_GE(level->enemiesSpawned, level->enemiesDestroyed);
    // Fighters alone at 0.01: a wave as `waves` came, then one every 2 s.
    EXPECT_GE(level->wavesLeft, 31 - 16);
    EXPECT_LE(level->wavesLeft, 31 - 15);

    // Hit sparks and explosions go back to their pools at the end of their animation (bullets,
    // coins and the charges of ships still flying may be about after the end).
    level->SetState(LevelStates::end);
    RunFor(2);
    for (auto& pool : scene().FindWithTag("Pools")->Get<Pools>()->poolsList()) {
        const std::string& name = pool->GetPooledObjectName();
        if (name != content::kHitSpark && name != content::kExplosion && name != content::kExplosionMedium &&
            name != content::kShipExplosion && name != content::kBossExplosion)
            continue;
        for (host::EntityRef copy : pool->pooledObjects) EXPECT_FALSE(copy.Get()->activeSelf()) << name;
    }
}

}  // namespace

namespace {

class ShipStartTest : public testing_support::CombatFixture {};

// The ship starts whole in view on the narrowest play area (4:3; narrower windows get bars), and
// where it always did on a wider one.
TEST_F(ShipStartTest, TheShipStartsWholeInViewFromFourThirdsOn) {
    for (host::ScreenSize screen : {host::ScreenSize{1280, 720}, host::ScreenSize{1024, 768}, host::ScreenSize{2520, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        backend.SetScreenSize(screen);
        LoadLevelCombat();
        Entity* ship = scene().FindWithTag("Player");
        ASSERT_NE(ship, nullptr);
        const host::Rect view = host::Camera::Main(scene())->View().WorldBounds();
        for (const Entity* part : ship->SelfAndDescendants())
            if (const auto* sprite = part->Get<host::SpriteRenderer>(); sprite && part->activeInHierarchy()) {
                const host::Rect r = sprite->Bounds();
                EXPECT_GE(r.min.x, view.min.x) << part->name;
                EXPECT_LE(r.max.x, view.max.x) << part->name;
            }
        if (screen.width * 9 >= screen.height * 16) {
            EXPECT_EQ(ship->position().x, -6.0f);
        }
    }
}

}  // namespace
