// The Gate's template: listed as a boss, every reference set, its turrets on the Gate documents
// of the library, reactors' health by difficulty, and a fight that starts after its entry.
#include "support/CombatFixture.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Gate.hpp"
#include "content/BossTestScene.hpp"
#include "content/bosses/Gate/GateTemplate.hpp"
#include "core/GameTypes.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "combat/Health.hpp"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace gate_template_test {
using testing_support::CombatFixture;
namespace {

// Checks the Gate's template by building it inside the loaded level scene and reading the
// component's references, phases and state directly. Each test calls LoadLevelCombat first,
// because the spawn point comes from that scene's main camera. Three tests place a Gate themselves
// through Spawn; the last lets the level's boss state bring one, so that the ship's guns fire at
// it. Time advances just through Frames and RunFor, so what a test reads depends on how far it has
// run the clock.
class GateTemplateTest : public CombatFixture {
protected:
    // Viewport x runs from 0 to 1 across the view, so 1.5 puts the Gate half a view width past the
    // right edge, at mid height. The checks are EXPECT because gtest's ASSERT macros can't be used
    // in a function that returns a value.
    Gate& Spawn() {
        host::Camera* camera = host::Camera::Main(scene());
        EXPECT_NE(camera, nullptr);
        host::Entity* e = scene().Instantiate(content::kGate, camera->ViewportToWorldPoint({1.5f, 0.5f, 0}));
        EXPECT_NE(e, nullptr);
        return *e->Get<Gate>();
    }
    static std::vector<host::PatternEmitter*> Emitters(const Gate& g) {
        std::vector<host::PatternEmitter*> out(g.cannons.begin(), g.cannons.end());
        out.insert(out.end(), {g.coreTurret, g.bodyTurrets[0], g.bodyTurrets[1]});
        return out;
    }
};

TEST_F(GateTemplateTest, IsABossWithEveryPartSetOnTheGateDocuments) {
    LoadLevelCombat();
    EXPECT_THAT(engine.templates().NamesOfKind(content::kBossKind), testing::Contains(std::string(content::kGate)));
    Gate& gate = Spawn();
    std::set<host::PatternEmitter*> distinct;
    for (host::PatternEmitter* e : Emitters(gate)) {
        ASSERT_NE(e, nullptr);
        distinct.insert(e);
    }
    // The set drops repeats, so two references to one emitter would lower the count: nine means
    // six different cannons plus the core turret and two body turrets.
    EXPECT_EQ(distinct.size(), 9u);
    EXPECT_EQ(gate.coreTurret->document, "patterns/Gate_Turret_Core");
    EXPECT_EQ(gate.bodyTurrets[0]->document, "patterns/Gate_Turret_Body");
    EXPECT_EQ(gate.bodyTurrets[1]->document, "patterns/Gate_Turret_Body");
    std::vector<std::string> fired;
    // Lists the shots in phase order, then shot order, resolving each cannon index to its entity's
    // name. Shots with a negative index name no cannon and are skipped.
    for (const Gate::Phase& phase : gate.phases)
        for (const PhaseShot& shot : phase.shots)
            if (shot.cannon >= 0)
                fired.push_back(std::string(phase.name) + " " + gate.cannons.at(static_cast<std::size_t>(shot.cannon))->entity().name + " " +
                                std::string(shot.document));
    EXPECT_THAT(fired, testing::ElementsAre("TurretFire Turret_Top patterns/Gate_Turret_Top",
                                            "TurretFire Turret_Bot patterns/Gate_Turret_Bot",
                                            "ReactorFire Turret patterns/Gate_Reactor", "ReactorFire Turret patterns/Gate_Reactor",
                                            "TurretFireAimed Aimed patterns/Gate_Turret_Top_2",
                                            "TurretFireAimed Aimed patterns/Gate_Turret_Bot_2"));
    ASSERT_NE(gate.shield, nullptr);
    ASSERT_NE(gate.coreOutline, nullptr);
    EXPECT_EQ(gate.coreOutline->color.a, 0) << "the outline starts hidden";
    ASSERT_NE(gate.reactorTopHealth, nullptr);
    ASSERT_NE(gate.reactorBotHealth, nullptr);
    EXPECT_EQ(gate.entity().Get<Boss>()->damageSpots.size(), 4u);
}

TEST_F(GateTemplateTest, ReactorsHealthGrowsWithDifficulty) {
    LoadLevelCombat();
    engine.Service<PrefsManager>().SetDifficulty(0.01f);
    Gate& easy = Spawn();
    Frames(1);
    const float low = easy.reactorHP;
    // The first Gate is switched off so that it takes no part in the frame the second one runs.
    easy.entity().SetActive(false);
    engine.Service<PrefsManager>().SetDifficulty(1.0f);
    Gate& hard = Spawn();
    Frames(1);
    EXPECT_GT(low, 0);
    // Comparing a ratio cancels the base health. A factor of 1 + 10 × difficulty gives 1.1 at 0.01
    // and 11 at 1.0, so the expected ratio is 10.
    EXPECT_FLOAT_EQ(hard.reactorHP / low, 11.0f / 1.1f);
}

TEST_F(GateTemplateTest, EntersThenFightsWithTheLibrarysPatterns) {
    LoadLevelCombat();
    Gate& gate = Spawn();
    // The two runs bracket the entry: still Idle at 5 s, in Combat by 10 s, with the reactors'
    // invulnerability ending in between.
    RunFor(5);
    EXPECT_EQ(gate.state, Gate::State::Idle) << "still entering";
    EXPECT_TRUE(gate.reactorTopHealth->isInvulnerable);
    RunFor(5);
    ASSERT_EQ(gate.state, Gate::State::Combat);
    EXPECT_FALSE(gate.reactorTopHealth->isInvulnerable);
    // A document that failed to load would leave its emitter ended at once.
    for (host::PatternEmitter* e : {gate.cannons[Gate::Top], gate.cannons[Gate::Bottom], gate.bodyTurrets[0], gate.bodyTurrets[1]})
        EXPECT_FALSE(e->Ended()) << e->document;
}

TEST_F(GateTemplateTest, TheShieldKeepsShotsFromTheCoreAndTheReactorsTakeThem) {
    LoadLevelCombat();
    engine.Service<LevelEvents>().UpdateLevelState(LevelStates::boss);  // the guns fire and the level's spawner brings the Gate
    // Looked up with no frame in between, so the spawner has to create the Gate within the state
    // change itself.
    host::Entity* spawned = scene().FindRoot(content::kGate);
    ASSERT_NE(spawned, nullptr);
    Gate& gate = *spawned->Get<Gate>();
    RunFor(9);
    ASSERT_EQ(gate.state, Gate::State::Combat);
    host::Entity* ship = scene().FindWithTag("Player");
    ASSERT_NE(ship, nullptr);
    Health& core = *gate.entity().Get<Health>();
    const float coreBefore = core.health;
    // Puts the ship back before every frame, so nothing that moves it during a frame can carry it
    // off the line of fire. The height is read once, when the call is made.
    const auto holdShipAt = [&](float y, double seconds) {
        const double end = engine.clock().time + seconds;
        while (engine.clock().time < end) {
            ship->SetPosition({-6, y, ship->position().z});
            Frames(1);
        }
    };
    holdShipAt(gate.entity().position().y, 3);
    EXPECT_EQ(core.health, coreBefore) << "the shield stands in front of the core";
    // Read after the first hold, so the drop below comes from shots aimed at the reactor's height.
    // That drop also shows the guns do hit, which gives the core's unchanged health its meaning.
    const float reactorBefore = gate.reactorTopHealth->health;
    holdShipAt(gate.reactorTopHealth->entity().position().y, 3);
    EXPECT_LT(gate.reactorTopHealth->health, reactorBefore);
}

}  // namespace
}  // namespace gate_template_test
