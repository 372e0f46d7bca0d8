// `--boss Gate`: the fight at once in the arena, told line by line: the practice's report (entry,
// arrival, death) and the boss's own account (phases, reactors, shield), as the timeline prints them.
#include "support/CombatFixture.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Gate.hpp"
#include "content/BossFightScene.hpp"
#include "content/bosses/Gate/GateTemplate.hpp"
#include "player/Health.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace boss_fight_test {
using testing_support::CombatFixture;
using testing::ElementsAre;
namespace {

class BossFightTest : public CombatFixture {
protected:
    void Load(std::string boss) {
        Boss::OnFightEvent.Subscribe<&BossFightTest::BossSaid>(this);
        RegisterContent(engine);
        engine.RegisterScene(std::string(content::kBossFightScene), [this, boss](host::Scene& s) {
            BuildBossFightScene(s, {boss, [this](std::string_view line) { lines.emplace_back(line); }});
        });
        engine.LoadScene(content::kBossFightScene);
        Frames(1);
    }
    void TearDown() override {
        Boss::OnFightEvent.Unsubscribe<&BossFightTest::BossSaid>(this);
        CombatFixture::TearDown();
    }
    void BossSaid(host::Entity* b, std::string_view what) { lines.push_back(b->name + " " + std::string(what)); }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
    std::vector<std::string> lines;
};

TEST_F(BossFightTest, TellsTheGatesFightFromEntryToDeath) {
    Load(std::string(content::kGate));
    EXPECT_THAT(Take(), ElementsAre("boss Gate enters"));
    RunFor(9);
    EXPECT_THAT(Take(), ElementsAre("boss Gate in position", "Gate phase TurretFire"));
    RunFor(24);
    EXPECT_THAT(Take(), ElementsAre("Gate phase ReactorFire"));

    host::Entity* gateEntity = scene().FindRoot("Gate");
    ASSERT_NE(gateEntity, nullptr);
    Gate& gate = *gateEntity->Get<Gate>();
    for (Health* reactor : {gate.reactorTopHealth, gate.reactorBotHealth}) reactor->TakeDamage(reactor->health + 1);
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("Gate reactor top destroyed", "Gate reactor bottom destroyed", "Gate shield down"));
    RunFor(gate.shieldDownTime + 0.1);
    EXPECT_THAT(Take(), ElementsAre("Gate shield up", "Gate reactor top back", "Gate reactor bottom back"));

    Health& health = *gateEntity->Get<Health>();
    health.TakeDamage(health.health + 1);
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("boss Gate destroyed"));
}

TEST_F(BossFightTest, AnUnknownBossIsToldAndNothingEnters) {
    Load("Nobody");
    EXPECT_THAT(Take(), ElementsAre("boss Nobody: no such template"));
    RunFor(1);
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace boss_fight_test
