// Shamash playing its template's phase table: the cycle with the cannons started and stopped per
// phase and the moves of each phase, the animator trigger at every change, the armour that keeps it invulnerable until the
// last part is destroyed, and its achievement.
#include "support/CombatFixture.hpp"
#include "platform/bulletml/PatternFixture.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Shamash.hpp"
#include "bosses/ShamashArmor.hpp"
#include "content/bosses/Shamash/ShamashTemplate.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "combat/Health.hpp"
#include "services/Achievements.hpp"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shamash_test {
using testing_support::CombatFixture;
namespace {

// The fixture builds Shamash from bare entities with the template's phase table and records what
// the boss tells of its fight. The tests read the state from three sides: which cannons run, which
// animator state is current and what was told.
class ShamashTest : public CombatFixture {
protected:
    ShamashTest() : camera(MainCamera()) {
        // The subscription holds a pointer to this fixture, which is why TearDown has to take it
        // off again.
        engine.Service<Boss::Taps>().OnFightEvent.Subscribe<&ShamashTest::Said>(this);
        // In place of the template's documents: they fire nothing and never end by themselves, so
        // Ended() tells whether a cannon was stopped.
        for (const char* name : {"patterns/Shamash_1", "patterns/Shamash_2"})
            scene().System<host::PatternManager>().Define(
                name, testing_support::BulletmlDocument("<action label=\"top\"><wait>1000000</wait></action>"));
    }

    void TearDown() override {
        // Comes before the base class's teardown, so nothing done there can still call into this
        // fixture.
        engine.Service<Boss::Taps>().OnFightEvent.Unsubscribe<&ShamashTest::Said>(this);
        CombatFixture::TearDown();
    }

    /// Shamash with `plates` armour parts, standing on the entry point (its combat starts in the
    /// first frame) or, with `entering`, off screen to the right; one frame in.
    Shamash& MakeShamash(int plates = 3, bool entering = false) {
        scene().BeginBuilding();
        host::Entity& e = scene().CreateEntity("Shamash");
        e.tag = "Enemy";
        e.SetPosition(camera.ViewportToWorldPoint({entering ? 1.5f : 0.7f, 0.5f, 0}));
        auto& health = e.Add<Health>();
        health.health = 100;
        // Set here by hand, so a test that finds the flag cleared knows that the loss of the
        // armour did it.
        health.isInvulnerable = true;
        e.Add<host::Animator>(Controller());
        e.Add<host::Rigidbody2D>().isKinematic = true;
        e.Add<Boss>();
        auto& shamash = e.Add<Shamash>();
        const auto table = shamash_parts::Phases();
        shamash.phases.assign(table.begin(), table.end());
        // The cannons get no document here. It has to come from the phase table, and the cycle
        // test checks at its end that it did.
        shamash.cannons[Shamash::Core] = &scene().CreateEntity("Core", &e).Add<host::PatternEmitter>();
        shamash.cannons[Shamash::Barrel] = &scene().CreateEntity("Barrel", &e).Add<host::PatternEmitter>();
        for (int i = 0; i < plates; ++i) {
            // The plate's name turns up in the told lines, as in "armour Plate 0 destroyed", so
            // the tests depend on this numbering from 0.
            host::Entity& plate = scene().CreateEntity("Plate " + std::to_string(i), &e);
            auto& h = plate.Add<Health>();
            h.health = 5;
            h.isInvulnerable = true;  // the armour clears it itself
            plate.Add<ShamashArmor>();
            // The list keeps plain pointers to entities of the scene, and the index in it is the
            // slot that is emptied when the part is destroyed.
            shamash.armorParts.push_back(&plate);
        }
        scene().FinishBuilding();
        // From the entry point this frame starts the combat, so the times in the tests count from
        // its end.
        Frames(1);
        return shamash;
    }
    /// Three states in a ring, each left on "NextState", so the state tells how often it was set.
    static std::shared_ptr<const host::AnimatorController> Controller() {
        using C = host::AnimatorController;
        auto c = std::make_shared<C>();
        c->parameters = {{"NextState", C::ParameterType::Trigger}};
        const auto state = [](const char* name, const char* next) {
            return C::State{.name = name, .duration = 1, .loop = true,
                            .transitions = {{.to = next, .conditions = {C::Trigger("NextState")}}}};
        };
        // The ring has as many states as the cycle has phases. A trigger that is missed or set
        // twice leaves the state out of step with the phase, and the samples show it.
        c->states = {state("Roam", "Bounce"), state("Bounce", "Aim"), state("Aim", "Roam")};
        return c;
    }
    static std::vector<std::string> Firing(const Shamash& s) {
        std::vector<std::string> out;
        for (host::PatternEmitter* c : s.cannons)
            if (!c->Ended()) out.push_back(c->entity().name);
        return out;
    }
    // Deals exactly the health that is left, so the part dies by damage and is not just switched
    // off. The part must be vulnerable by then, which the armour sees to during MakeShamash.
    static void Destroy(host::Entity* plate) {
        Health& h = *plate->Get<Health>();
        h.TakeDamage(h.health);
    }
    static Health& HealthOf(Shamash& s) { return *s.entity().Get<Health>(); }
    /// What the boss told of its fight ("phase Arkanoid"), since the last call.
    std::vector<std::string> Told() {
        // Swapping with an empty vector hands the lines over and clears the record in one step, so
        // the next call returns only what came later.
        std::vector<std::string> out;
        out.swap(told_);
        return out;
    }

    host::Camera& camera;

private:
    // The text is copied into a string, because a view does not keep alive the characters it
    // points at.
    void Said(host::Entity*, std::string_view what) { told_.emplace_back(what); }
    std::vector<std::string> told_;
};

// The samples lie half a second either side of the changes at 14, 26 and 35 s, so the phases last
// 14, 12 and 9 s. The later samples repeat this one and two rounds on: 35 + 49.5 is 84.5 s, which
// is 14.5 s into the third round.
TEST_F(ShamashTest, PhasesCycleEvery35SecondsWithTheirCannons) {
    Shamash& shamash = MakeShamash();
    ASSERT_EQ(shamash.state, Shamash::State::Combat);
    const auto& animator = *shamash.entity().Get<host::Animator>();
    struct Sample {
        double at;  // seconds since the combat start
        const char* phase;
        std::vector<std::string> firing;
        const char* animatorState;
    };
    const std::vector<Sample> samples = {
        {1, "FreeMovement", {"Core"}, "Roam"},
        {13.5, "FreeMovement", {"Core"}, "Roam"},  // the hold after the roam
        {14.5, "Arkanoid", {}, "Bounce"},
        {25.5, "Arkanoid", {}, "Bounce"},          // the rest after the bounces
        {26.5, "Aiming", {"Barrel"}, "Aim"},
        {33.5, "Aiming", {"Barrel"}, "Aim"},
        {34.5, "Aiming", {}, "Aim"},               // a beat of silence
        {35.5, "FreeMovement", {"Core"}, "Roam"},
        {35 + 35.5, "FreeMovement", {"Core"}, "Roam"},
        {35 + 49.5, "Arkanoid", {}, "Bounce"},
    };
    const double start = engine.clock().time;
    for (const Sample& s : samples) {
        // The time to run is worked out afresh from the start, so rounding to whole frames does
        // not pile up over more than 80 s.
        RunFor(start + s.at - engine.clock().time);
        EXPECT_EQ(CurrentPhase(shamash), s.phase) << "at " << s.at << " s";
        // Checked at this one sample because the first round has just closed: three phases were
        // told and then the first again. Told() empties the record, so asking earlier would split
        // the list.
        if (s.at == 35.5) {
            EXPECT_THAT(Told(), testing::ElementsAre("phase FreeMovement", "phase Arkanoid", "phase Aiming",
                                                     "phase FreeMovement"));
        }
        EXPECT_THAT(Firing(shamash), testing::UnorderedElementsAreArray(s.firing)) << "at " << s.at << " s";
        EXPECT_EQ(animator.currentStateName(), s.animatorState) << "at " << s.at << " s";
    }
    EXPECT_EQ(shamash.cannons[Shamash::Core]->document, "patterns/Shamash_1");
    EXPECT_EQ(shamash.cannons[Shamash::Barrel]->document, "patterns/Shamash_2");
}

// Follows one round of the cycle and compares positions and rotations taken on the way. The times
// are sums from the start of combat, written as differences: 14.5 - 5 goes on from 5 s to 14.5 s.
TEST_F(ShamashTest, RoamsThenBouncesSpinningThenHoldsStillWhereTheBouncesLeftIt) {
    Shamash& shamash = MakeShamash();
    host::Entity& e = shamash.entity();
    const auto& body = *e.Get<host::Rigidbody2D>();
    const host::Vec3 entry = e.position();
    RunFor(5);
    EXPECT_GT((e.position() - entry).Magnitude(), 1) << "roams at 1 unit per second";
    EXPECT_EQ(e.rotation(), 0) << "roaming does not turn";

    RunFor(14.5 - 5);
    ASSERT_EQ(CurrentPhase(shamash), "Arkanoid");
    // A velocity on the body shows that physics carries the bounces; the check further down
    // expects it to be zero again in the rest that follows.
    EXPECT_NE(body.velocity, (host::Vec2{})) << "the bounces fly by the body";
    const float turned = e.rotation();
    RunFor(0.5);
    // Half a second at 500 degrees per second is 250, and the 5 degrees allowed are worth 0.01 s
    // of spin.
    EXPECT_NEAR(e.rotation() - turned, 250, 5) << "a spin of 500 degrees per second";

    // The clock stands at 15 s, so this goes on to 24.5 s, inside the rest that ends the phase.
    RunFor(24.5 - 15);
    EXPECT_EQ(body.velocity, (host::Vec2{})) << "at rest after the bounces";
    const float kept = e.rotation();
    RunFor(26.5 - 24.5);
    ASSERT_EQ(CurrentPhase(shamash), "Aiming");
    const host::Vec3 held = e.position();
    // Ends at 32.5 s, still within Aiming, so a move belonging to the next phase cannot disturb
    // the comparison.
    RunFor(6);
    EXPECT_EQ(e.position(), held) << "aims from where the bounces left it";
    EXPECT_EQ(e.rotation(), kept) << "at the rotation the spin reached";
}

TEST_F(ShamashTest, InvulnerableUntilTheLastArmourPartIsDestroyed) {
    Shamash& shamash = MakeShamash(3);
    Health& health = HealthOf(shamash);
    const float full = health.health;
    // A copy, because the boss nulls its own slots as the parts fall and the loops below still
    // need the pointers.
    std::vector<host::Entity*> plates = shamash.armorParts;
    for (host::Entity* plate : plates)
        EXPECT_FALSE(plate->Get<Health>()->isInvulnerable) << "armour can be hit from the start";

    for (std::size_t i = 0; i < plates.size(); ++i) {
        // Hits the boss before each part goes. With three parts the blows at i = 0, 1 and 2 all
        // have to leave the health full.
        health.TakeDamage(10);
        EXPECT_EQ(health.health, full) << "no damage with " << plates.size() - i << " part(s) standing";
        Destroy(plates[i]);
        EXPECT_EQ(shamash.armorParts[i], nullptr) << "a destroyed part's slot is emptied";
        // For three parts the flag stays set after the first and the second and clears after the
        // third, with no frame run in between.
        EXPECT_EQ(health.isInvulnerable, i + 1 < plates.size());
    }
    health.TakeDamage(10);
    EXPECT_EQ(health.health, full - 10);
    EXPECT_THAT(Told(), testing::IsSupersetOf({"armour Plate 0 destroyed", "armour Plate 2 destroyed", "armour gone"}));
    // Longer than the 35 s cycle, so every phase has started again by the end of it.
    RunFor(40);
    EXPECT_FALSE(health.isInvulnerable) << "nothing makes it invulnerable again";
}

// A part counts as lost only when its health is gone. The first part is merely off and keeps its
// slot, so destroying the second does not open the armour.
TEST_F(ShamashTest, APartSwitchedOffWithHealthLeftKeepsItsSlot) {
    Shamash& shamash = MakeShamash(2);
    host::Entity* first = shamash.armorParts[0];
    host::Entity* second = shamash.armorParts[1];
    first->SetActive(false);
    Destroy(second);
    EXPECT_EQ(shamash.armorParts[0], first);
    EXPECT_TRUE(HealthOf(shamash).isInvulnerable);
}

// An empty list must not pass for armour that is all gone: what clears the flag is the destruction
// of a last part, and here there is none to destroy.
TEST_F(ShamashTest, WithoutArmourPartsItIsNeverMadeVulnerable) {
    Shamash& shamash = MakeShamash(0);
    RunFor(40);
    EXPECT_TRUE(HealthOf(shamash).isInvulnerable);
}

TEST_F(ShamashTest, TheLastPartDestroyedDuringTheEntryMakesItVulnerableAtOnce) {
    Shamash& shamash = MakeShamash(2, /*entering=*/true);
    ASSERT_EQ(shamash.entity().Get<Boss>()->state, Boss::States::Spawning);
    // Loops over a copy, since each destroyed part changes the boss's own list during the loop.
    for (host::Entity* plate : std::vector<host::Entity*>(shamash.armorParts)) Destroy(plate);
    EXPECT_FALSE(HealthOf(shamash).isInvulnerable);
    // The armour works on its own, apart from the fight: the flag is cleared although the phases
    // have not begun.
    EXPECT_EQ(shamash.state, Shamash::State::Idle) << "still entering";
}

TEST_F(ShamashTest, ReportsItsAchievementOnlyWhenDestroyed) {
    Shamash& shamash = MakeShamash(1);
    shamash.entity().SetActive(false);
    EXPECT_EQ(Reported(Achievement::ACH_SHAMASH_DEFEATED), 0) << "switched off with health left";
    shamash.entity().SetActive(true);
    Frames(1);
    // The armour has to go first; while a part stands the boss takes no damage and the blow below
    // would do nothing.
    Destroy(shamash.armorParts[0]);
    Health& health = HealthOf(shamash);
    health.TakeDamage(health.health + 1);
    // Lets a frame pass after the fatal blow before the checks that the boss is off, the
    // achievement is reported once and the journal has its line.
    Frames(1);
    EXPECT_FALSE(shamash.entity().activeSelf());
    EXPECT_EQ(Reported(Achievement::ACH_SHAMASH_DEFEATED), 1);
    EXPECT_THAT(journal.Take(), testing::Contains("boss died"));
}

}  // namespace
}  // namespace shamash_test
