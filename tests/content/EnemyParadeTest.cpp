// Every enemy template flown through the parade at the lowest and the highest difficulty: it
// appears, attacks, falls to the player's guns, and leaves no ship, beam or bullet behind.
#include "support/CombatFixture.hpp"

#include "constants/Tags.hpp"
#include "content/EnemyParade.hpp"
#include "content/EnemyParadeScene.hpp"
#include "content/EnemyShips.hpp"
#include "core/PrefsManager.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "combat/Health.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Param = std::tuple<std::string, float>;

class EnemyParadeTest : public testing_support::CombatFixture, public testing::WithParamInterface<Param> {
protected:
    void SetUp() override {
        engine.Service<PrefsManager>().SetDifficulty(std::get<1>(GetParam()));
        RegisterContent(engine);
        EnemyParadeSettings settings{{std::get<0>(GetParam())}, [this](std::string_view l) { lines.emplace_back(l); }};
        engine.RegisterScene(std::string(content::kEnemyParadeScene),
                             [settings](host::Scene& s) { BuildEnemyParadeScene(s, settings); });
        engine.LoadScene(content::kEnemyParadeScene);
        Frames(1);
        parade = scene().FindRoot("Enemy Parade")->Get<EnemyParade>();
    }
    bool Said(const std::string& tail) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.ends_with(tail); });
    }
    /// Runs until `tail` was said or `seconds` of game time have passed.
    bool RunUntil(const std::string& tail, double seconds) {
        const double end = engine.clock().time + seconds;
        while (!Said(tail) && engine.clock().time < end) engine.Frame(kFrame);
        return Said(tail);
    }

    EnemyParade* parade = nullptr;
    std::vector<std::string> lines;
};

TEST_P(EnemyParadeTest, AppearsAttacksFallsToTheGunsAndLeavesNothingBehind) {
    const std::string& name = std::get<0>(GetParam());
    ASSERT_TRUE(RunUntil(": visible", 10)) << testing::PrintToString(lines);
    host::Entity* ship = parade->current();
    ASSERT_NE(ship, nullptr);
    Health* health = ship->Get<Health>();
    EXPECT_GE(health->health, health->baseHealth * (1 + 10 * std::get<1>(GetParam())) - 1.01f);
    // Armoured for the test until it has fired: a light ship under fire at the lowest difficulty
    // may fall before its first attack.
    const float armour = 1000;
    health->health = armour;
    ASSERT_TRUE(RunUntil(": build-up", 5));
    ASSERT_TRUE(RunUntil(": patterns started", 1) || Said(": laser on"));
    EXPECT_LT(health->health, armour) << "the guns hit it";
    health->health = 1;  // near its end: the guns do the rest
    ASSERT_TRUE(RunUntil(" coins dropped", 6)) << testing::PrintToString(lines);
    EXPECT_FALSE(Said(": escaped"));
    for (const content::EnemyShipEntry& entry : content::EnemyShips())
        if (entry.spec->name == name) { EXPECT_EQ(lines.front(), name + ": enters (" + std::string(Enemy::TypeName(entry.type)) + ")"); }

    RunFor(12);  // the last bullets fly off the screen
    EXPECT_EQ(parade->current(), nullptr);
    EXPECT_TRUE(parade->over());
    EXPECT_TRUE(scene().FindAllWithTag(k::Tags::ENEMY).empty());
    EXPECT_TRUE(scene().FindAllWithTag(k::Tags::ENEMY_AMMO).empty());
    EXPECT_EQ(scene().System<host::PatternManager>().alive(), 0u);
    EXPECT_NE(scene().FindWithTag(k::Tags::PLAYER), nullptr) << "the parade keeps the ship alive";
}

// The beam is a stretched, flipped box: it must still touch the ship in the physics world.
class LaserParadeTest : public EnemyParadeTest {};

TEST_P(LaserParadeTest, TheBeamReachesAndHurtsTheShip) {
    ASSERT_TRUE(RunUntil(": visible", 10)) << testing::PrintToString(lines);
    parade->current()->Get<Health>()->health = 1000;  // it lives to fire and keeps firing under the guns
    ASSERT_TRUE(RunUntil(": laser on", 5)) << testing::PrintToString(lines);
    journal.Take();
    ASSERT_TRUE(RunUntil(": laser off", 3));
    const std::vector<std::string> heard = journal.Take();
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const std::string& l) { return l.starts_with("health "); }))
        << testing::PrintToString(heard);
}

INSTANTIATE_TEST_SUITE_P(LaserShips, LaserParadeTest,
                         testing::Values(Param{"Fighter Lancer", 0.01f}, Param{"Frigate Pike", 0.01f},
                                         Param{"Turret Beamer", 0.01f}),
                         [](const auto& p) {
                             std::string n = std::get<0>(p.param);
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

std::vector<Param> Cases() {
    std::vector<Param> out;
    for (const content::EnemyShipEntry& entry : content::EnemyShips())
        for (float difficulty : {0.01f, 1.0f}) out.emplace_back(std::string(entry.spec->name), difficulty);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, EnemyParadeTest, testing::ValuesIn(Cases()), [](const auto& p) {
    std::string n = std::get<0>(p.param) + (std::get<1>(p.param) > 0.5f ? "_hard" : "_easy");
    std::replace(n.begin(), n.end(), ' ', '_');
    return n;
});

}  // namespace
