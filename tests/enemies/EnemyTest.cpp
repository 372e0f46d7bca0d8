// The enemy ship's attack cycle (first delays by class and laser, build-up, patterns, the long
// cooldown), its turning along the path and its escape report.
#include "support/CombatFixture.hpp"
#include "platform/bulletml/PatternFixture.hpp"

#include "enemies/Enemy.hpp"
#include "enemies/ShootingPatternControl.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "combat/Health.hpp"
#include "combat/LaserTurretControl.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

namespace combat_test {
using testing_support::CombatFixture;
namespace {

using Step = Enemy::AttackStep;

/// Notes the game time when its ship first became visible.
struct VisibleSince : host::Component {
    // Points at a number owned by the fixture, which has to outlive the ship. A negative value
    // means not seen yet, so later appearances leave the first time in place.
    double* at;
    explicit VisibleSince(double* t) : at(t) {}
    void OnBecameVisible() override {
        if (*at < 0) *at = clock().time;
    }
};

class EnemyTest : public CombatFixture {
protected:
    // Puts in place what the ships refer to by name: the build-up effect and its pool, the laser's
    // beam and the timing patterns. They have to exist before a test lets a ship attack.
    EnemyTest() {
        MainCamera();
        EffectTemplate("Build Up");
        MakePools({"Build Up"});
        engine.templates().Register("Beam", [](host::Entity&) {});
        engine.Service<Enemy::Taps>().OnAttackStep.Subscribe<&EnemyTest::Noted>(this);
        // A pattern that waits `n` steps of 1/60 s and ends, for timing the cycle.
        for (int frames : {60, 180, 300})
            scene().System<host::PatternManager>().Define(
                "test/wait" + std::to_string(frames),
                testing_support::BulletmlDocument("<action label=\"top\"><wait>" + std::to_string(frames) + "</wait></action>"));
    }
    // The engine belongs to the base fixture and outlives this part of the object, so the
    // subscription to `this` has to be taken back here.
    ~EnemyTest() override { engine.Service<Enemy::Taps>().OnAttackStep.Unsubscribe<&EnemyTest::Noted>(this); }

    struct Noted_ {
        Step step;
        double time;
    };
    // Visible is left out, so an empty `steps` means that no ship began an attack, even if one was
    // seen.
    void Noted(host::Entity*, Step step) {
        if (step != Step::Visible) steps.push_back({step, engine.clock().time}); }
    // Finds the given occurrence of a step, counted from 0. The count goes down only on a matching
    // step: with BuildUp at 1.0, PatternsStarted at 1.5 and BuildUp at 106.5, TimeOf(BuildUp, 1)
    // skips the first and gives 106.5. A result of -1 means that it did not happen that often.
    double TimeOf(Step step, int occurrence = 0) const {
        for (const Noted_& n : steps)
            if (n.step == step && occurrence-- == 0) return n.time;
        return -1;
    }

    /// A ship at `at` with one emitter per document (none: a laser ship), made as a creator
    /// makes one: built, then InitializeShip.
    Enemy& Ship(Enemy::Types type, std::vector<std::string> documents, host::Vec3 at = {0, 0, 0},
                host::Vec2 velocity = {}, bool attack = true) {
        // The components get their fields after Add, so the whole ship is put together between
        // BeginBuilding and FinishBuilding. InitializeShip comes after that, when type, guns and
        // patterns are set.
        scene().BeginBuilding();
        host::Entity& e = scene().CreateEntity("Ship");
        e.tag = "Enemy";
        e.SetPosition(at);
        auto& sprite = e.Add<host::SpriteRenderer>();
        sprite.SetSprite("enemy_fighter");
        sprite.size = {1, 1};
        e.Add<host::Rigidbody2D>();
        e.Add<Health>().health = 2;
        e.Add<VisibleSince>(&visibleAt);
        auto& enemy = e.Add<Enemy>();
        enemy.type = type;
        enemy.buildUpEffect = "Build Up";
        if (documents.empty()) {
            auto& laser = e.Add<LaserTurretControl>();
            laser.laserStart = laser.laserMiddle = laser.laserEnd = "Beam";
        } else {
            // The two lists run in parallel: gun i plays pattern i. A laser ship never gets here,
            // so its bulletSource stays unset.
            enemy.bulletSource.emplace();
            for (std::size_t i = 0; i < documents.size(); ++i) {
                host::Entity& gun = scene().CreateEntity("Gun " + std::to_string(i), &e);
                // The guns sit 0.3 left of the ship's centre and 0.2 apart going up. The build-up
                // test relies on these offsets.
                gun.localPosition = {-0.3f, 0.2f * static_cast<float>(i), 0};
                enemy.bulletSource->push_back(&gun.Add<host::PatternEmitter>());
                enemy.shootingPatterns.push_back("test/" + documents[i]);
            }
        }
        scene().FinishBuilding();
        enemy.InitializeShip(attack, velocity);
        return enemy;
    }

    // Steps of all ships go into this one list without the ship's identity, so a test that times a
    // ship must fly one at a time or clear the list between ships.
    std::vector<Noted_> steps;
    double visibleAt = -1;
};

TEST_F(EnemyTest, FirstDelayByClassAndArmament) {
    struct Case {
        Enemy::Types type;
        bool laser;
        double minDelay, maxDelay;  // from visible to the build-up
    };
    const Case cases[] = {
        {Enemy::Types::Fighter, false, 1.0, 1.5},
        {Enemy::Types::Frigate, false, 1.0, 1.0},
        {Enemy::Types::Cruiser, false, 1.0, 1.0},
        {Enemy::Types::Turret, false, 1.0, 1.0},
        {Enemy::Types::Fighter, true, 0.0, 2.0},
        {Enemy::Types::Cruiser, true, 0.0, 2.0},
    };
    // Steps happen on frame boundaries, so one may come up to a whole 60 Hz frame after its exact
    // time. The small extra absorbs rounding.
    constexpr double kFrame = 1.0 / 60 + 1e-6;
    for (const Case& c : cases) {
        // The start values lie outside any possible delay, so the first ship replaces both.
        double lowest = 1e9, highest = -1;
        for (int seed = 1; seed <= 12; ++seed) {
            // A new seed for each ship varies the random delay over the twelve runs yet keeps
            // every run repeatable.
            random = host::Random(static_cast<std::uint64_t>(seed));
            steps.clear();
            visibleAt = -1;
            Enemy& ship = Ship(c.type, c.laser ? std::vector<std::string>{} : std::vector<std::string>{"wait60"});
            // Long enough for the slowest case, a laser ship: up to 2.0 s of delay, 0.5 s of
            // build-up and 2.0 s of beam make 4.5 s, which leaves 0.1 s for frame rounding.
            RunFor(4.6);
            SCOPED_TRACE(std::string(Enemy::TypeName(c.type)) + (c.laser ? " laser" : " emitters"));
            ASSERT_GE(visibleAt, 0);
            const double delay = TimeOf(Step::BuildUp) - visibleAt;
            EXPECT_GE(delay, c.minDelay - 1e-6);
            EXPECT_LE(delay, c.maxDelay + kFrame);
            lowest = std::min(lowest, delay);
            highest = std::max(highest, delay);
            // Both armaments share the 0.5 s build-up and differ in the step that ends it.
            const Step fires = c.laser ? Step::LaserOn : Step::PatternsStarted;
            EXPECT_NEAR(TimeOf(fires) - TimeOf(Step::BuildUp), 0.5, kFrame);
            if (c.laser) { EXPECT_NEAR(TimeOf(Step::LaserOff) - TimeOf(Step::LaserOn), 2.0, kFrame); }
            scene().Destroy(ship.entity());
            Frames(1);
        }
        // The random delays really spread over their range.
        if (c.maxDelay > c.minDelay) { EXPECT_GT(highest - lowest, (c.maxDelay - c.minDelay) / 4); }
    }
}

TEST_F(EnemyTest, BuildUpShowsAnEffectUnderTheShipAtEachEmitter) {
    Enemy& ship = Ship(Enemy::Types::Frigate, {"wait60", "wait60"}, {1, 1, 0});
    // The build-up begins 1.0 s after the ship is seen and the patterns start at 1.5 s, so 1.2 s
    // falls while the effects are showing.
    RunFor(1.2);
    std::vector<host::Entity*> effects;
    for (host::Entity* child : ship.entity().children())
        if (child->templateName() == "Build Up" && child->activeInHierarchy()) effects.push_back(child);
    ASSERT_EQ(effects.size(), 2u);
    // The ship is at (1, 1) and its guns at (-0.3, 0) and (-0.3, 0.2) from it, which puts the
    // effects at (0.7, 1.0) and (0.7, 1.2).
    EXPECT_NEAR(effects[0]->position().y, 1.0f, 1e-4);
    EXPECT_NEAR(effects[1]->position().y, 1.2f, 1e-4);
    EXPECT_NEAR(effects[0]->position().x, 0.7f, 1e-4);
}

TEST_F(EnemyTest, CooldownStartsAfterTheLongerPatternAndTheNextAttackComes100Point5sLater) {
    Ship(Enemy::Types::Cruiser, {"wait180", "wait300"});
    // Covers the whole cycle: patterns at about 1.5 s, the longer one over at 6.5 s, build-up
    // again at 106.5 s and the second patterns at 107 s.
    RunFor(110);
    const double started = TimeOf(Step::PatternsStarted);
    ASSERT_GE(started, 0);
    // 300 steps of 1/60 s are 5 s. Had the shorter pattern ended the attack, this would be 3 s.
    EXPECT_NEAR(TimeOf(Step::PatternsEnded) - started, 5.0, 0.05);
    EXPECT_NEAR(TimeOf(Step::PatternsStarted, 1) - TimeOf(Step::PatternsEnded), 100.5, 0.05);
    EXPECT_NEAR(TimeOf(Step::BuildUp, 1) - TimeOf(Step::PatternsEnded), 100.0, 0.05);
}

TEST_F(EnemyTest, AShipThatMayNotAttackFliesThroughHarmless) {
    // Two separate switches are tried: the attack argument of InitializeShip for one ship, and the
    // allowedToAttack field, cleared after initialization, for the other. Either is enough to keep
    // a ship quiet.
    Enemy& notWilling = Ship(Enemy::Types::Frigate, {"wait60"}, {0, 0, 0}, {}, false);
    Enemy& notAllowed = Ship(Enemy::Types::Frigate, {"wait60"}, {1, 0, 0});
    notAllowed.allowedToAttack = false;
    RunFor(5);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(notWilling.entity().activeSelf());
}

TEST_F(EnemyTest, TurnsAlongItsPath) {
    struct Case {
        host::Vec2 velocity;
        float rotation;
    };
    // The ship faces left at rotation 0 and turns counter-clockwise, so the rotation is the
    // velocity's angle less 180 degrees. For (0, -3) that is -90 - 180 = -270, the same as 90.
    const Case cases[] = {{{-3, 0}, 0}, {{0, -3}, 90}, {{3, 0}, 180}, {{-3, -3}, 45}};
    for (const Case& c : cases) {
        Enemy& ship = Ship(Enemy::Types::Fighter, {"wait60"}, {0, 0, 0}, c.velocity, false);
        RunFor(0.2);
        // Brings a negative angle into 0 to 360, as -270 becomes 90, so that equal headings
        // compare equal.
        float r = std::fmod(ship.entity().rotation() + 360.0f, 360.0f);
        EXPECT_NEAR(r, c.rotation, 0.01) << c.velocity.x << "," << c.velocity.y;
        scene().Destroy(ship.entity());
        Frames(1);
    }
}

TEST_F(EnemyTest, LeavingTheViewAliveIsReportedAsAnEscape) {
    Enemy& ship = Ship(Enemy::Types::Fighter, {"wait60"}, {0, 0, 0}, {-40, 0});
    // The ship spends its first moments in view, and those entries are dropped. Another 0.6 s at
    // 40 units per second then takes it 24 units further left, so what is left in the journal
    // comes from its leaving.
    RunFor(0.1);
    journal.Take();
    RunFor(0.6);
    EXPECT_THAT(journal.Take(), testing::ElementsAre("destroyed Ship (escaped)"));
    EXPECT_FALSE(ship.entity().activeSelf());
}

TEST_F(EnemyTest, AShakeAtTheEdgeIsNoEscapeForAShipFlyingIn) {
    // Just above the view, coming down at 1 unit per second; the camera shakes up and back.
    Enemy& ship = Ship(Enemy::Types::Fighter, {"wait60"}, {0, 5.7f, 0}, {0, -1});
    host::Entity& camera = host::Camera::Main(scene())->entity();
    Frames(1);
    // The ship's lower edge is near 5.7 - 0.5 = 5.2. Raising the camera by 0.3 brings that edge
    // into view and lowering it takes the edge out again, so the ship goes unseen without having
    // flown through.
    camera.localPosition.y = 0.3f;
    Frames(1);
    ASSERT_GE(visibleAt, 0);
    camera.localPosition.y = 0;
    Frames(1);
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_TRUE(ship.entity().activeSelf());

    // It comes into view for good, attacks once, and leaves at the bottom as an escape.
    RunFor(3);
    EXPECT_GE(TimeOf(Step::BuildUp), 0);
    // TimeOf gives -1 for a step that did not happen, so a negative time here means there was no
    // second build-up.
    EXPECT_LT(TimeOf(Step::BuildUp, 1), 0);
    journal.Take();
    RunFor(10);
    EXPECT_THAT(journal.Take(), testing::ElementsAre("destroyed Ship (escaped)"));
}

TEST_F(EnemyTest, AShipWithNoHealthLeftRaisesNothingWhenItLeavesTheView) {
    Enemy& ship = Ship(Enemy::Types::Fighter, {"wait60"}, {0, 0, 0}, {-40, 0});
    RunFor(0.1);
    // The health is set directly, which reports no death by itself. An entry in the journal could
    // then come only from the ship's leaving.
    ship.entity().Get<Health>()->health = 0;
    journal.Take();
    RunFor(0.6);
    EXPECT_TRUE(journal.Take().empty());
}

}  // namespace
}  // namespace combat_test

namespace combat_test {
namespace {

class ShootingPatternControlTest : public CombatFixture {};

/// A shot that counts its activations and is spent (switched off) at its next frame.
struct SpentShot : host::Component {
    int* shots;
    explicit SpentShot(int* n) : shots(n) {}
    // Counts changes from off to on. Activating a shot that is already on adds nothing.
    void OnActivate() override { ++*shots; }
    void OnFrame() override { entity().SetActive(false); }
};

TEST_F(ShootingPatternControlTest, FiresTheSameEntityTimesFromThePointWithinTwoDegrees) {
    host::Entity& ship = scene().CreateEntity("Ship");
    ship.localRotation = 30;
    auto& control = ship.Add<ShootingPatternControl>();
    host::Entity& point = scene().CreateEntity("Muzzle", &ship);
    point.localPosition = {-0.5f, 0.25f, 0};
    int shots = 0;
    host::Entity& ammo = scene().CreateEntity("Shot");
    // Switched off before the counter is added, so that setting up the shot does not count as an
    // activation.
    ammo.SetActive(false);
    ammo.Add<SpentShot>(&shots);
    Frames(1);

    // Starting the routine runs it up to its first wait, so the first shot is out before any frame
    // passes.
    control.StartRoutine(control.ShootBullets(&ammo, &point, 3, 0.1f));
    EXPECT_EQ(shots, 1);  // the first shot in the starting call
    EXPECT_NEAR(ammo.position().x, point.position().x, 1e-5);
    EXPECT_NEAR(ammo.position().y, point.position().y, 1e-5);
    // The shot takes the ship's 30 degrees plus a random spread of up to 2 degrees either way. The
    // last digit allows for rounding.
    EXPECT_NEAR(ammo.rotation(), 30, 2.0001);
    // The other two shots follow 0.1 s apart. The shot switches itself off in between, so each one
    // is a fresh activation and the count reaches 3.
    RunFor(0.5);
    EXPECT_EQ(shots, 3);

    control.StartRoutine(control.ShootBullets(&ammo, &point, 4, 0));  // rate 0: the whole volley at once
    EXPECT_EQ(shots, 4);  // one entity, already on for the later three
    // Frames pass here to show that no shot of the volley was put off until later.
    RunFor(0.5);
    EXPECT_EQ(shots, 4);
}

}  // namespace
}  // namespace combat_test
