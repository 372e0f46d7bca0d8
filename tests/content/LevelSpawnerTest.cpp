// The level's spawner with the real formations, templates and bosses: every ship of every
// formation starts and flies on screen height, and a whole level runs its waves down to the
// boss, which is the Gate.
#include "support/CombatFixture.hpp"

#include "content/Formations.hpp"
#include "content/bosses/Gate/GateTemplate.hpp"
#include "core/PrefsManager.hpp"
#include "level/EnemySpawner.hpp"
#include "combat/Health.hpp"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace {

using host::Entity;

// Half the height of the tallest ship of each class (the families' tables: fighters up to 0.7,
// frigates 1.1, cruisers 1.8 units).
float HalfHeight(Enemy::Types type) {
    switch (type) {
        case Enemy::Types::Fighter: return 0.35f;
        case Enemy::Types::Frigate: return 0.55f;
        default: return 0.9f;
    }
}

TEST(Formations, EveryClassHasFourOrMoreAndEveryShipsHullStaysOnScreenHeight) {
    std::map<Enemy::Types, int> perClass;
    for (const content::FormationSpec& f : content::Formations()) {
        ++perClass[f.type];
        EXPECT_NE(f.type, Enemy::Types::Turret) << f.name;
        EXPECT_FALSE(f.anchors.empty()) << f.name;
        EXPECT_GE(f.spawnDelay, 0) << f.name;
        for (host::Vec2 p : f.anchors) {
            // The view is 10 units high; the HUD's top row takes its upper half unit.
            EXPECT_LE(f.y + p.y + HalfHeight(f.type), 4.5f) << f.name;
            EXPECT_GE(f.y + p.y - HalfHeight(f.type), -5.0f) << f.name;
            EXPECT_GE(p.x, 0) << f.name << ": a ship would start on screen";
        }
    }
    for (Enemy::Types type : {Enemy::Types::Fighter, Enemy::Types::Frigate, Enemy::Types::Cruiser})
        EXPECT_GE(perClass[type], 4) << Enemy::TypeName(type);
}

// A whole level at a stored difficulty: its waves run down to the boss, the Gate, below 0 too
// (the difficulty window goes there), where the formula leaves no waves and no hit points: the
// run still has its wave, and the ships that fly through unhit are reported gone.
struct WholeLevel {
    const char* name;
    float difficulty;
    int waves;
};
class LevelSpawnerTest : public testing_support::CombatFixture, public testing::WithParamInterface<WholeLevel> {};

TEST_P(LevelSpawnerTest, AWholeLevelRunsItsWavesDownToTheGate) {
    engine.Service<PrefsManager>().SetDifficulty(GetParam().difficulty);
    LoadLevelCombat();
    Level* level = scene().FindRoot("LevelManager")->Get<LevelManager>()->level();
    ASSERT_NE(level, nullptr);
    const int waves = GetParam().waves;
    ASSERT_EQ(level->wavesLeft, waves);
    std::vector<std::string> formations;
    struct Tap {
        std::vector<std::string>* out;
        int escaped = 0;
        void Formation(Enemy::Types, Entity* f, std::string_view ship, int n) {
            out->push_back(f->name + ": " + std::to_string(n) + " x " + std::string(ship));
        }
        void Gone(Entity*, bool byPlayer) { escaped += byPlayer ? 0 : 1; }
    } tap{&formations};
    engine.Service<EnemySpawner::Taps>().OnFormationStart.Subscribe<&Tap::Formation>(&tap);
    engine.Service<EventManager>().OnObjectDestroyedByPlayer.Subscribe<&Tap::Gone>(&tap);

    level->SetState(LevelStates::waves);
    scene().FindWithTag("Player")->Get<Health>()->health = 1e6f;  // the run is about the spawner
    // A fighter formation a wave, one every 2 - d s, then the first ship gone after the last wave.
    RunFor(waves * 2.1 + 10);
    engine.Service<EnemySpawner::Taps>().OnFormationStart.Unsubscribe<&Tap::Formation>(&tap);
    engine.Service<EventManager>().OnObjectDestroyedByPlayer.Unsubscribe<&Tap::Gone>(&tap);
    EXPECT_GT(tap.escaped, 0) << "ships that fly through unhit are reported gone";

    EXPECT_EQ(level->wavesLeft, 0);
    EXPECT_EQ(level->state, LevelStates::boss);
    // The last pass removes the last wave before its wait; a ship gone during that wait brings
    // the boss, which stops the pass before its formation.
    EXPECT_GE(formations.size(), static_cast<std::size_t>(waves - 1));
    EXPECT_LE(formations.size(), static_cast<std::size_t>(waves));
    for (const std::string& f : formations) EXPECT_THAT(f, testing::HasSubstr("x Fighter Dart")) << "only Darts this low";
    for (std::size_t i = 1; i < formations.size(); ++i)
        EXPECT_NE(formations[i].substr(0, formations[i].find(':')), formations[i - 1].substr(0, formations[i - 1].find(':')))
            << "no formation twice in a row";
    Entity* gate = scene().FindRoot(content::kGate);
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, LevelSpawnerTest,
                         testing::Values(WholeLevel{"newProfile", 0.01f, 31}, WholeLevel{"belowZero", -0.05f, 25},
                                         WholeLevel{"farBelowZero", -0.5f, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
