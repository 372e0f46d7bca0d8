// `--boss Gate`: the fight at once in the arena, told line by line: the practice's report (entry,
// arrival, death) and the boss's own account (phases, reactors, shield), as the timeline prints them.
#include "support/CombatFixture.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Gate.hpp"
#include "bosses/Marduk.hpp"
#include "content/BossFightScene.hpp"
#include "content/bosses/Gate/GateTemplate.hpp"
#include "content/bosses/Marduk/MardukTemplate.hpp"
#include "hud/BossHealthBar.hpp"
#include "combat/Health.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace boss_fight_test {
using testing_support::CombatFixture;
using testing::ElementsAre;
namespace {

// The practice's report comes through the callback given to the scene builder and the boss's
// account through the fight event, and both append to `lines`, so one list holds them in the order
// they were said. Take empties that list, so each check sees only what was said since the one
// before.
class BossFightTest : public CombatFixture {
protected:
    void Load(std::string boss) {
        // Subscribed before the scene loads, so a line said while it is being built is heard as
        // well. The event holds this fixture's address until TearDown unsubscribes it.
        engine.Service<Boss::Taps>().OnFightEvent.Subscribe<&BossFightTest::BossSaid>(this);
        RegisterContent(engine);
        engine.RegisterScene(std::string(content::kBossFightScene), [this, boss](host::Scene& s) {
            BuildBossFightScene(s, {boss, [this](std::string_view line) { lines.emplace_back(line); }});
        });
        engine.LoadScene(content::kBossFightScene);
        Frames(1);
    }
    void TearDown() override {
        engine.Service<Boss::Taps>().OnFightEvent.Unsubscribe<&BossFightTest::BossSaid>(this);
        CombatFixture::TearDown();
    }
    // The event's text does not name the speaker, so the entity's name goes in front: "phase
    // TurretFire" from the Gate becomes "Gate phase TurretFire".
    void BossSaid(host::Entity* b, std::string_view what) { lines.push_back(b->name + " " + std::string(what)); }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
    std::vector<std::string> Clips() const {
        std::vector<std::string> clips;
        for (const auto& p : audio.played()) clips.push_back(p.request.clip);
        return clips;
    }
    std::vector<std::string> lines;
};

TEST_F(BossFightTest, TellsTheGatesFightFromEntryToDeath) {
    Load(std::string(content::kGate));
    EXPECT_THAT(Take(), ElementsAre("boss Gate enters"));
    RunFor(9);
    EXPECT_THAT(Take(), ElementsAre("boss Gate in position", "Gate phase TurretFire"));
    // The list must match exactly, so a second phase change within these 24 seconds would fail the
    // test as surely as a missing one.
    RunFor(24);
    EXPECT_THAT(Take(), ElementsAre("Gate phase ReactorFire"));

    host::Entity* gateEntity = scene().FindRoot("Gate");
    ASSERT_NE(gateEntity, nullptr);
    Gate& gate = *gateEntity->Get<Gate>();
    // One more than the health left destroys a reactor in a single hit, whatever its hit points
    // are tuned to. The top one falls first, which sets the order of the lines expected below.
    for (Health* reactor : {gate.reactorTopHealth, gate.reactorBotHealth}) reactor->TakeDamage(reactor->health + 1);
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("Gate reactor top destroyed", "Gate reactor bottom destroyed", "Gate shield down"));
    // The wait is taken from the Gate's own field plus a tenth of a second, so retuning the shield
    // does not break the test.
    RunFor(gate.shieldDownTime + 0.1);
    EXPECT_THAT(Take(), ElementsAre("Gate shield up", "Gate reactor top back", "Gate reactor bottom back"));

    Health& health = *gateEntity->Get<Health>();
    health.TakeDamage(health.health + 1);
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("boss Gate destroyed"));
}

TEST_F(BossFightTest, TheEntryShakesAndSoundsTheBarNamesTheGateAndTheDeathSoundsAndClearsIt) {
    Load(std::string(content::kGate));
    // The entry's shake shows: the camera strays from its rest well beyond a pixel (0.01 units)
    // while the Gate comes in (its guns wait for the end of the entry, so nothing else shakes).
    const host::Camera& camera = *scene().FindWithTag("MainCamera")->Get<host::Camera>();
    // A shake swings back through its rest, so the largest offset over 300 frames is kept; a
    // single sample could land on a calm moment. The bound of 0.03 is three pixels of 0.01 units.
    float stray = 0;
    for (int i = 0; i < 5 * 60; ++i) {
        Frames(1);
        stray = std::max(stray, std::hypot(camera.drawOffset.x, camera.drawOffset.y));
    }
    EXPECT_GT(stray, 0.03f);
    EXPECT_THAT(Clips(), testing::Contains("sfx_boss_entry"));
    EXPECT_EQ(Clips().front(), "music_boss") << "the fight's music from the start";

    // The bar is found by its place, so it has to stay the first child of the HUD canvas.
    const BossHealthBar& bar = *scene().FindRoot("Canvas_HUD")->children().front()->Get<BossHealthBar>();
    host::Entity& gate = *scene().FindRoot("Gate");
    EXPECT_EQ(bar.boss(), &gate);
    EXPECT_EQ(bar.name(), "Gate");
    EXPECT_FLOAT_EQ(bar.shownFraction(), 1);

    // Forgets the entry's clips. No frame runs between the blow and the next check, so the death
    // sound must be requested within TakeDamage itself.
    audio.ClearPlayed();
    Health& health = *gate.Get<Health>();
    health.TakeDamage(health.health + 1);
    EXPECT_THAT(Clips(), testing::Contains("sfx_boss_death"));
    RunFor(3);
    EXPECT_FALSE(bar.showing());
}

void Kill(Health* h) { h->TakeDamage(h->health + 1); }

TEST_F(BossFightTest, TellsMarduksFightFromEntryThroughEachSectorsLossToDeath) {
    Load(std::string(content::kMarduk));
    EXPECT_THAT(Take(), ElementsAre("boss Marduk enters"));
    RunFor(9);
    EXPECT_THAT(Take(), ElementsAre("boss Marduk in position", "Marduk phase Barrage"));
    host::Entity* e = scene().FindRoot("Marduk");
    ASSERT_NE(e, nullptr);
    // The const covers Marduk's own fields only; the sectors behind its pointers can still be
    // damaged.
    const Marduk& m = *e->Get<Marduk>();
    // Sector B falls during Barrage and the phase does not change with it: one frame later only
    // the loss has been told, and Lasers follows in the next 12 seconds.
    Kill(m.sectorB->Get<Health>());
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Marduk sector B destroyed"));
    RunFor(12);
    EXPECT_THAT(Take(), ElementsAre("Marduk phase Lasers"));
    Kill(m.sectorA->Get<Health>());
    Frames(1);
    RunFor(9);
    EXPECT_THAT(Take(), ElementsAre("Marduk sector A destroyed", "Marduk phase Swarm"));
    // With the last sector gone nothing is waited for: the loss, the open core and the new phase
    // are all told within one frame.
    Kill(m.sectorC->Get<Health>());
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Marduk sector C destroyed", "Marduk core exposed", "Marduk phase Core"));
    RunFor(30);  // the guns of the practice on the open core
    EXPECT_THAT(Take(), ElementsAre("boss Marduk destroyed"));
}

TEST_F(BossFightTest, AnUnknownBossIsToldAndNothingEnters) {
    Load("Nobody");
    EXPECT_THAT(Take(), ElementsAre("boss Nobody: no such template"));
    RunFor(1);
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace boss_fight_test
