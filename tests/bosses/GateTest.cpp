// The Gate playing its template's phase table: the cycle and its turrets, the shield that falls when both reactors are gone and
// returns after shieldDownTime, the reactors' health on return, and its achievement.
#include "support/CombatFixture.hpp"
#include "platform/bulletml/PatternFixture.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Gate.hpp"
#include "content/bosses/Gate/GateTemplate.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "combat/Health.hpp"
#include "services/Achievements.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace gate_test {
using testing_support::CombatFixture;
namespace {

// The fixture builds a Gate by hand from bare entities but gives it the phase table from the
// template, so the tests follow the real schedule with turrets that shoot nothing. As their
// documents only wait, a turret that has ended was ended by the Gate.
class GateTest : public CombatFixture {
protected:
    GateTest() : camera(MainCamera()) {
        // Fire nothing and never end by themselves, so Ended() tells whether a turret was stopped:
        // the core's and the body's document, and the phase table's in place of the library's.
        for (const char* doc : {"test/hold", "patterns/Gate_Turret_Top", "patterns/Gate_Turret_Bot", "patterns/Gate_Reactor",
                                "patterns/Gate_Turret_Top_2", "patterns/Gate_Turret_Bot_2"})
            scene().System<host::PatternManager>().Define(
                doc, testing_support::BulletmlDocument("<action label=\"top\"><wait>1000000</wait></action>"));
    }

    // The document must be one the constructor defined. The entity's name matters as well, because
    // Firing() reports turrets by it.
    host::PatternEmitter* Turret(host::Entity& parent, const char* name) {
        host::Entity& e = scene().CreateEntity(name, &parent);
        auto& emitter = e.Add<host::PatternEmitter>();
        emitter.document = "test/hold";
        return &emitter;
    }
    // Reactors start out invulnerable, so a test that later finds the flag cleared knows the Gate
    // cleared it.
    Health* Reactor(host::Entity& parent, const char* name, float hp) {
        host::Entity& e = scene().CreateEntity(name, &parent);
        auto& health = e.Add<Health>();
        health.health = hp;
        health.isInvulnerable = true;
        return &health;
    }
    /// A Gate standing on its entry point, so the combat starts in the first frame.
    Gate& MakeGate(float topReactorHp = 30, float botReactorHp = 30) {
        // The phases and all the part pointers are set between BeginBuilding and FinishBuilding,
        // before any frame runs, so the Gate's first frame finds itself complete.
        scene().BeginBuilding();
        host::Entity& e = scene().CreateEntity("Gate");
        e.tag = "Enemy";
        e.SetPosition(camera.ViewportToWorldPoint({0.7f, 0.5f, 0}));
        e.Add<Health>().health = 500;
        e.Add<Boss>();
        auto& gate = e.Add<Gate>();
        const auto table = gate_parts::Phases();
        gate.phases.assign(table.begin(), table.end());
        gate.cannons[Gate::Top] = Turret(e, "Top 1");
        gate.cannons[Gate::TopAimed] = Turret(e, "Top 2");
        gate.cannons[Gate::Bottom] = Turret(e, "Bot 1");
        gate.cannons[Gate::BottomAimed] = Turret(e, "Bot 2");
        gate.cannons[Gate::ReactorTop] = Turret(e, "Reactor Top Turret");
        gate.cannons[Gate::ReactorBottom] = Turret(e, "Reactor Bot Turret");
        gate.coreTurret = Turret(e, "Core");
        gate.bodyTurrets = {Turret(e, "Body 1"), Turret(e, "Body 2")};
        host::Entity& outline = scene().CreateEntity("Outline", &e);
        gate.coreOutline = &outline.Add<host::SpriteRenderer>();
        // The outline starts fully transparent but with a tint of its own, which lets a test tell
        // a fade of the alpha from one that also changes the colour.
        gate.coreOutline->color = {1, 0.5f, 0.25f, 0};
        gate.reactorTopHealth = Reactor(e, "Reactor Top", topReactorHp);
        gate.reactorBotHealth = Reactor(e, "Reactor Bot", botReactorHp);
        gate.shield = &scene().CreateEntity("Shield", &e);
        scene().FinishBuilding();
        Frames(1);
        return gate;
    }
    /// The turrets firing now, by entity name.
    static std::vector<std::string> Firing(const Gate& g) {
        // The result follows slot order, then the core, then the two body turrets. Callers compare
        // it without regard to order. Every cannon slot has to be filled, since each pointer is
        // dereferenced.
        std::vector<std::string> out;
        std::vector<host::PatternEmitter*> turrets(g.cannons.begin(), g.cannons.end());
        turrets.insert(turrets.end(), {g.coreTurret, g.bodyTurrets[0], g.bodyTurrets[1]});
        for (host::PatternEmitter* t : turrets)
            if (!t->Ended()) out.push_back(t->entity().name);
        return out;
    }
    // Switches the reactor's entity off and leaves its health as it was, so the Gate has to notice
    // the loss from the active flag and not from hit points.
    void Destroy(Health* reactor) { reactor->entity().SetActive(false); }

    host::Camera& camera;
};

// The samples lie well inside a phase, away from the moment of change, so a frame more or less
// does not matter. At 21 s and 45 s the phase still holds but its cannons are already silent,
// while the body turrets fire on. 75 s is 74 + 1, the same point of the cycle as the first sample,
// and 149 s is that point one round later.
TEST_F(GateTest, PhasesCycleEvery74SecondsWithTheirTurrets) {
    Gate& gate = MakeGate();
    EXPECT_EQ(gate.state, Gate::State::Combat);
    struct Sample {
        double at;  // seconds since the combat start
        const char* phase;
        std::vector<std::string> firing;
    };
    const std::vector<Sample> samples = {
        {1, "TurretFire", {"Top 1", "Bot 1", "Body 1", "Body 2"}},
        {21, "TurretFire", {"Body 1", "Body 2"}},
        {25, "ReactorFire", {"Reactor Top Turret", "Reactor Bot Turret", "Body 1", "Body 2"}},
        {45, "ReactorFire", {"Body 1", "Body 2"}},
        {49, "TurretFireAimed", {"Top 2", "Bot 2", "Body 1", "Body 2"}},
        {73, "TurretFireAimed", {"Top 2", "Bot 2", "Body 1", "Body 2"}},
        {75, "TurretFire", {"Top 1", "Bot 1", "Body 1", "Body 2"}},
        {75 + 74, "TurretFire", {"Top 1", "Bot 1", "Body 1", "Body 2"}},
    };
    const double start = engine.clock().time;
    for (const Sample& s : samples) {
        // Runs only the time still missing, for example 20 s between the samples at 1 s and 21 s.
        // Measuring from the start each time keeps frame rounding from adding up over the list,
        // and it needs the samples in ascending order.
        RunFor(start + s.at - engine.clock().time);
        EXPECT_EQ(CurrentPhase(gate), s.phase) << "at " << s.at << " s";
        EXPECT_THAT(Firing(gate), testing::UnorderedElementsAreArray(s.firing)) << "at " << s.at << " s";
    }
}

// MakeGate sets both flags and runs one frame, so finding them cleared here shows that the first
// frame of combat did it.
TEST_F(GateTest, ReactorsBecomeVulnerableOnlyTogetherAtTheCombatStart) {
    Gate& gate = MakeGate();
    EXPECT_FALSE(gate.reactorTopHealth->isInvulnerable);
    EXPECT_FALSE(gate.reactorBotHealth->isInvulnerable);
}

TEST_F(GateTest, OneReactorLeavesTheShieldUp) {
    Gate& gate = MakeGate();
    Destroy(gate.reactorTopHealth);
    // Thirty seconds take in the change from TurretFire to ReactorFire, so the test also shows
    // that a new phase does not bring the lost reactor back.
    RunFor(30);
    EXPECT_TRUE(gate.shieldUp());
    EXPECT_TRUE(gate.shield->activeSelf());
    EXPECT_FALSE(gate.reactorTopHealth->entity().activeSelf()) << "stays down until the other one falls too";
    EXPECT_TRUE(gate.coreTurret->Ended());
}

TEST_F(GateTest, ShieldFallsWhenBothReactorsDieAndReturnsAfterShieldDownTime) {
    // The reactors get different values, 30 and 80, so that taking the wrong one would show.
    // "Lower" in the messages means the bottom reactor, which here has the larger value.
    Gate& gate = MakeGate(30, 80);
    // Copied before anything is destroyed, so the checks after the shield's return compare with
    // the value from the start of the fight.
    const float reactorHP = gate.reactorHP;
    EXPECT_FLOAT_EQ(reactorHP, gate.reactorBotHealth->GetHpBasedOnDifficulty()) << "the lower reactor's maximum";
    Destroy(gate.reactorTopHealth);
    Destroy(gate.reactorBotHealth);
    Frames(1);
    EXPECT_FALSE(gate.shieldUp());
    EXPECT_FALSE(gate.shield->activeSelf());
    EXPECT_FALSE(gate.coreTurret->Ended()) << "the core fires while the shield is down";

    // This run and the 0.2 s one below bracket the return: the reactors are still gone 0.1 s
    // before shieldDownTime and back 0.1 s after it.
    RunFor(gate.shieldDownTime - 0.1);
    EXPECT_FALSE(gate.reactorTopHealth->entity().activeSelf());
    EXPECT_FALSE(gate.reactorBotHealth->entity().activeSelf());
    EXPECT_GT(gate.coreOutline->color.a, 0.99f) << "the outline faded in";
    // Red keeps its starting value, so the fade has worked on the alpha alone.
    EXPECT_FLOAT_EQ(gate.coreOutline->color.r, 1);

    RunFor(0.2);
    EXPECT_TRUE(gate.shieldUp());
    EXPECT_TRUE(gate.shield->activeSelf());
    EXPECT_TRUE(gate.coreTurret->Ended());
    EXPECT_FLOAT_EQ(gate.reactorTopHealth->health, reactorHP) << "both get the lower reactor's maximum";
    EXPECT_FLOAT_EQ(gate.reactorBotHealth->health, reactorHP);
    EXPECT_TRUE(gate.reactorTopHealth->entity().activeSelf());
    // At 0.5 per second the scale has covered about 0.05 of its path in 0.1 s, roughly 0.035 on
    // each axis, well under the limit.
    EXPECT_LT(gate.shield->localScale.x, 0.2f) << "the shield grows back from nothing";
    // Move-towards on the whole scale: x and y together cover √2 at 0.5 per second.
    RunFor(2.9);
    // √2 / 0.5 is about 2.83 s, and some 3 s have passed since the return. The exact comparison
    // holds because a move-towards step ends on its target and does not merely approach it.
    EXPECT_EQ(gate.shield->localScale, (host::Vec3{1, 1, 1}));
    RunFor(5);
    EXPECT_EQ(gate.coreOutline->color.a, 0) << "the outline faded out";

    // The next drop needs both reactors again.
    Destroy(gate.reactorBotHealth);
    // This time the bottom reactor falls first and the top one is left, the reverse of the
    // single-reactor test above.
    RunFor(1);
    EXPECT_TRUE(gate.shieldUp());
    Destroy(gate.reactorTopHealth);
    Frames(1);
    EXPECT_FALSE(gate.shieldUp());
}

TEST_F(GateTest, TheLaterFadeOfTheOutlineWins) {
    // Both reactors fall again while the outline is still fading out after the shield's return:
    // the outline fades in for the new drop, and out again after it.
    Gate& gate = MakeGate();
    Destroy(gate.reactorTopHealth);
    Destroy(gate.reactorBotHealth);
    // Half a second past the return the fade-out has begun but is far from done, which is the
    // overlap this test needs.
    RunFor(gate.shieldDownTime + 0.5);
    ASSERT_TRUE(gate.shieldUp());
    ASSERT_GT(gate.coreOutline->color.a, 0.2f) << "still fading out";
    Destroy(gate.reactorTopHealth);
    Destroy(gate.reactorBotHealth);
    // Stops half a second before the second return, so the shield is still down and the new
    // fade-in has had time to finish.
    RunFor(gate.shieldDownTime - 0.5);
    ASSERT_FALSE(gate.shieldUp());
    EXPECT_GT(gate.coreOutline->color.a, 0.99f) << "the outline stays half-faded with the shield down";
    // Half a second of this is left of the drop, and the other 5.5 s give the outline time to fade
    // out completely.
    RunFor(6);
    ASSERT_TRUE(gate.shieldUp());
    EXPECT_EQ(gate.coreOutline->color.a, 0) << "the outline stays half-faded with the shield up";
}

TEST_F(GateTest, ReportsItsAchievementOnlyWhenDestroyed) {
    Gate& gate = MakeGate();
    // Going inactive is also what death leads to, so this step proves that the report depends on
    // the health being gone and not on the entity being off.
    gate.entity().SetActive(false);
    EXPECT_EQ(Reported(Achievement::ACH_GATE_DEFEATED), 0) << "switched off with health left";
    gate.entity().SetActive(true);
    Frames(1);
    Health& health = *gate.entity().Get<Health>();
    // One point more than is left, so the blow kills whatever health the Gate has at this moment.
    health.TakeDamage(health.health + 1);
    Frames(1);
    EXPECT_FALSE(gate.entity().activeSelf());
    EXPECT_EQ(Reported(Achievement::ACH_GATE_DEFEATED), 1);
    EXPECT_THAT(journal.Take(), testing::Contains("boss died"));
}

}  // namespace
}  // namespace gate_test
