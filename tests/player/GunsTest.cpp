// The guns' firing schedule by level state, overdrive, bursts, the blasters by upgrade level,
// and the bullets: launch, the hit table through the physics world, leaving the view.
#include "support/CombatFixture.hpp"

#include "constants/Layers.hpp"
#include "core/PrefsManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "player/Ammo.hpp"
#include "player/BlastersController.hpp"
#include "combat/Health.hpp"
#include "player/ProjectileAmmo.hpp"
#include "player/TurretControl.hpp"
#include "core/Upgrade.hpp"

#include <gmock/gmock.h>

namespace combat_test {
namespace {

using host::Entity;
using host::Vec3;
using testing::ElementsAre;

/// Notes the game time of every activation of its entity (a shot leaving a gun).
struct ShotLog : host::Component {
    // The vector belongs to the fixture and is only pointed to, so it must outlive every bullet
    // that carries this component.
    explicit ShotLog(std::vector<std::pair<std::string, double>>* s) : shots(s) {}
    std::vector<std::pair<std::string, double>>* shots;
    // A pooled bullet is logged again each time it is switched on, but not when a burst merely
    // moves one that is already active. Tests therefore count launches here and burst repetitions
    // by their sounds.
    void OnActivate() override { shots->emplace_back(entity().templateName(), clock().time); }
};

// Fixture with a camera, three kinds of pooled bullet and a log of shots. Tests add guns and a
// level themselves, because the order in which those two appear is part of what some of them
// check.
class GunsTest : public testing_support::CombatFixture {
protected:
    static constexpr float kBulletMass = 0.1f;

    void SetUp() override {
        MainCamera();
        physics().SetBulletLayer(k::Layers::AMMO, true);
        // Bullets never meet each other in the physics world; BulletsPassThroughBullets depends on
        // this line.
        physics().SetLayerCollision(k::Layers::AMMO, k::Layers::AMMO, false);
        BulletTemplate("Bolt", "Player_Ammo");
        // Same tag as "Bolt", so it hits the same things; only the template name tells an
        // overdrive shot from a normal one in the log.
        BulletTemplate("Hot Bolt", "Player_Ammo");
        BulletTemplate("Enemy Bolt", "Enemy_Ammo");
        EffectTemplate("Spark");
        // The templates must be registered before the pools that copy them. "Bolt" comes first
        // because several tests reach its pool through poolsList().front().
        pools = &MakePools({"Bolt", "Hot Bolt", "Enemy Bolt", "Spark"});
    }

    void BulletTemplate(const std::string& name, const std::string& tag) {
        // The tag is captured by value because the template function is kept and run later, after
        // this call's arguments are gone.
        engine.templates().Register(name, [this, tag](Entity& root) {
            root.tag = tag;
            root.layer = k::Layers::AMMO;
            auto& sprite = root.Add<host::SpriteRenderer>();
            sprite.SetSprite("player_bullet");
            sprite.size = {0.36f, 0.12f};
            root.Add<host::Rigidbody2D>().mass = kBulletMass;
            root.Add<host::BoxCollider2D>().size = {0.36f, 0.12f};
            root.Add<host::AudioSource>();
            auto& ammo = root.Add<Ammo>();
            // With mass 0.1 and a step of 0.02 s this gives 100 × 0.02 / 0.1 = 20 units per
            // second, the speed the flight tests count on.
            ammo.ammo_Speed = 100;
            ammo.ammo_Damage = 1;
            ammo.hitEffect = "Spark";
            ammo.hitSfxs = {"hit_a", "hit_b"};
            root.Add<ProjectileAmmo>();
            root.Add<ShotLog>(&shots);
        });
    }
    /// A gun at `at` with a muzzle 0.14 units ahead, firing "Bolt" (overdrive: "Hot Bolt").
    TurretControl& Gun(const std::string& name = "Gun", Vec3 at = {-5, 0, 0}, float rotation = 0) {
        // Everything up to FinishBuilding is one batch, so the turret has its muzzle and both ammo
        // names before it starts running.
        scene().BeginBuilding();
        Entity& gun = scene().CreateEntity(name);
        gun.localPosition = at;
        gun.localRotation = rotation;
        auto controller = std::make_shared<host::AnimatorController>();
        controller->parameters = {{"Shooting", host::AnimatorController::ParameterType::Trigger}};
        controller->states = {{.name = "Idle", .loop = true}};
        gun.Add<host::Animator>(controller);
        gun.Add<host::AudioSource>().clip = "shot";
        // As a child, the muzzle turns with the gun: at a rotation of 90 degrees it sits 0.14
        // units above the gun instead of to its right.
        Entity& muzzle = scene().CreateEntity("Muzzle", &gun);
        muzzle.localPosition = {0.14f, 0, 0};
        auto& turret = gun.Add<TurretControl>();
        turret.shootingPoint = &muzzle;
        turret.Ammo = "Bolt";
        turret.Overdrive_Ammo = "Hot Bolt";
        scene().FinishBuilding();
        return turret;
    }
    /// A gun at (-5, 0) firing bursts of three, 0.1 s apart, run to its first shot.
    TurretControl& FirstShotOfABurst(float rotation) {
        // The burst settings are changed after the gun is built but before the level reaches
        // waves, so they apply from the very first shot.
        TurretControl& gun = Gun("Gun", {-5, 0, 0}, rotation);
        gun.ammoPerShot = 3;
        gun.delayPerAmmo = 0.1f;
        // Keeps a second burst from starting within the fraction of a second that the burst tests
        // run.
        gun.RoF = 10;
        Level& level = MakeLevel();
        // One frame lets the gun and the level start up before the state change that the gun has
        // to react to.
        Frames(1);
        level.SetState(LevelStates::waves);
        Frames(1);
        return gun;
    }
    // Filters the log by template name, so normal and overdrive shots can be counted apart.
    std::vector<double> ShotTimes(const std::string& ammo = "Bolt") const {
        std::vector<double> out;
        for (auto& [name, t] : shots)
            if (name == ammo) out.push_back(t);
        return out;
    }
    /// Shot times as multiples of `rate` seconds after `from` (rounded to whole frames).
    static std::vector<int> Beats(const std::vector<double>& times, double from, double rate = 0.5) {
        std::vector<int> out;
        // Rounding absorbs the frame of delay: a shot 0.517 s after `from` gives 1.03 at the
        // default rate and counts as beat 1.
        for (double t : times) out.push_back(static_cast<int>(std::lround((t - from) / rate)));
        return out;
    }

    Pools* pools = nullptr;
    std::vector<std::pair<std::string, double>> shots;
};

TEST_F(GunsTest, FiresEveryHalfSecondFromWavesAtOnce) {
    Gun();
    Level& level = MakeLevel();
    Frames(1);
    RunFor(1);
    EXPECT_TRUE(shots.empty());  // no firing before `waves`
    const double t0 = engine.clock().time;
    level.SetState(LevelStates::waves);
    // Shots fall due at 0, 0.5, 1, 1.5 and 2 s; the extra 0.01 s takes the run past the fifth.
    RunFor(2.01);
    EXPECT_THAT(Beats(ShotTimes(), t0), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_NEAR(ShotTimes().front() - t0, kFrame, 1e-6);  // in the first frame after the announcement
    EXPECT_EQ(audio.played().size(), 5u);
}

TEST_F(GunsTest, KeepsItsBeatIntoBossAndStopsAtEnd) {
    Gun();
    Level& level = MakeLevel();
    Frames(1);
    const double t0 = engine.clock().time;
    level.SetState(LevelStates::waves);
    RunFor(0.7);
    level.SetState(LevelStates::boss);  // no restart: the next shot is still due at 1.0 s
    RunFor(0.8);
    level.SetState(LevelStates::end);
    RunFor(2);
    // Beats 0 and 1 come before the boss state, 2 and 3 after it. A restart at 0.7 s would have
    // fired at 0.7 and 1.2 s, giving 0, 1, 1, 2.
    EXPECT_THAT(Beats(ShotTimes(), t0), ElementsAre(0, 1, 2, 3));
}

TEST_F(GunsTest, AGunSwitchedOnDuringWavesFiresAtOnceAndOnlyOnce) {
    Level& level = MakeLevel();
    // The state is set before the gun exists, so the gun cannot hear the announcement and has to
    // look at the level's current state when it is switched on.
    level.SetState(LevelStates::waves);
    TurretControl& gun = Gun();
    engine.Service<LevelEvents>().UpdateLevelState(LevelStates::boss);  // already firing: not scheduled twice
    RunFor(1.01);
    // Shots at 0, 0.5 and 1 s. A second schedule started by the boss announcement would add shots
    // of its own.
    EXPECT_EQ(ShotTimes().size(), 3u);
    gun.entity().SetActive(false);  // a switched-off gun holds its fire
    RunFor(1);
    EXPECT_EQ(ShotTimes().size(), 3u);
}

TEST_F(GunsTest, OverdriveLastsTenSecondsFromTheLastPickUpOnEveryGun) {
    TurretControl& a = Gun("A", {-5, 1, 0});
    TurretControl& b = Gun("B", {-5, -1, 0});
    Level& level = MakeLevel();
    Frames(1);
    level.SetState(LevelStates::waves);
    RunFor(1);
    engine.Service<EventManager>().PickUpDrop(DropType::Fireblast);  // not the guns' drop
    EXPECT_EQ(a.Ammo, "Bolt");
    engine.Service<EventManager>().PickUpDrop(DropType::Overdrive);
    EXPECT_EQ(a.Ammo, "Hot Bolt");
    EXPECT_EQ(b.Ammo, "Hot Bolt");
    RunFor(6);
    // The second pick-up, 6 s after the first, moves the end from 10 s to 16 s: at 15.9 s the guns
    // still fire overdrive ammo, at 16.1 s they do not.
    engine.Service<EventManager>().PickUpDrop(DropType::Overdrive);
    RunFor(9.9);
    EXPECT_EQ(a.Ammo, "Hot Bolt");
    RunFor(0.2);
    EXPECT_EQ(a.Ammo, "Bolt");
    EXPECT_EQ(b.Ammo, "Bolt");
    // The second pick-up came while "Hot Bolt" was loaded. Had it been remembered as the default,
    // the guns could never return to "Bolt".
    EXPECT_EQ(a.defaultAmmo(), "Bolt");
}

TEST_F(GunsTest, AnOverdriveEndingAfterTheLevelEndedStartsTheGunsAgain) {
    Gun();
    Level& level = MakeLevel();
    Frames(1);
    level.SetState(LevelStates::waves);
    // Picked up before any frame has run, so even the first shot is overdrive ammo and a "Bolt" in
    // the log can only come from after the overdrive.
    engine.Service<EventManager>().PickUpDrop(DropType::Overdrive);
    RunFor(5);
    level.SetState(LevelStates::end);
    // This brings the overdrive to 9.9 s, just short of its end, with the guns silent since the
    // end state at 5 s.
    RunFor(4.9);
    const std::size_t atEnd = shots.size();
    RunFor(0.2);  // the overdrive runs out: firing is scheduled anew, whatever the state
    RunFor(1);
    EXPECT_GT(shots.size(), atEnd);
    // No third kind of bullet may have been fired.
    EXPECT_EQ(ShotTimes("Bolt").size(), shots.size() - ShotTimes("Hot Bolt").size());
    EXPECT_FALSE(ShotTimes("Bolt").empty());
}

TEST_F(GunsTest, ABurstMovesItsOneBulletBackToTheMuzzle) {
    TurretControl& gun = FirstShotOfABurst(30);
    ASSERT_EQ(shots.size(), 1u);
    // The first copy in the first pool, which is the one the gun has just taken.
    Entity* bullet = pools->poolsList().front()->pooledObjects.front().Get();
    const Vec3 muzzle = gun.shootingPoint->position();
    EXPECT_EQ(bullet->position(), muzzle);
    RunFor(0.05);
    EXPECT_NE(bullet->position(), muzzle);  // in flight
    Frames(3);  // 0.1 s after the shot: the second repetition, before any physics step moves it
    EXPECT_EQ(bullet->position(), muzzle);
    // A shot may leave up to 2 degrees off the gun's facing; the small extra allows for float
    // rounding.
    EXPECT_NEAR(bullet->rotation(), 30, 2 + 1e-4);
    RunFor(0.1);
    EXPECT_EQ(shots.size(), 1u);  // one bullet in flight, activated once
    // Each of the three repetitions plays the shot sound, although the bullet was activated only
    // once.
    EXPECT_EQ(audio.played().size(), 3u);
}

TEST_F(GunsTest, ABurstEndsWhenItsBulletIsBackInThePool) {
    FirstShotOfABurst(0);
    Entity* bullet = pools->poolsList().front()->pooledObjects.front().Get();
    ASSERT_TRUE(bullet->activeSelf());
    bullet->SetActive(false);  // spent before the second repetition
    // The pool hands out a copy that is switched off and leaves it so; the taker places and
    // activates it. This stands for another gun claiming the bullet in the middle of the burst.
    Entity* reused = pools->GetObjectFromPool("Bolt");
    ASSERT_EQ(reused, bullet);  // someone else's now
    reused->SetPosition({2, 3, 0});
    // Long enough for both remaining repetitions, due 0.1 and 0.2 s after the shot, to show that
    // neither moves or wakes the bullet.
    RunFor(0.3);
    EXPECT_EQ(reused->position(), (Vec3{2, 3, 0}));
    EXPECT_FALSE(reused->activeSelf());
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(GunsTest, ABulletIsLaunchedAlongItsFacing) {
    Gun("Gun", {0, 0, 0}, 90);
    Level& level = MakeLevel();
    Frames(1);
    level.SetState(LevelStates::waves);
    Frames(1);
    // Physics steps are needed here because the launch is a force, which becomes velocity only
    // when the world is stepped.
    Frames(2, kStep);
    Entity* bullet = pools->poolsList().front()->pooledObjects.front().Get();
    const host::Vec2 v = bullet->Get<host::Rigidbody2D>()->velocity;
    // A force of ammo_Speed for one step of 0.02 s on a body of mass 0.1: 20 units per second.
    const float angle = bullet->rotation() * 3.14159265f / 180;
    // The expected direction comes from the bullet's own rotation rather than the gun's 90
    // degrees, since a shot may be slightly off.
    EXPECT_NEAR(v.x, 20 * std::cos(angle), 1e-3);
    EXPECT_NEAR(v.y, 20 * std::sin(angle), 1e-3);
    // Still mostly upward: at 2 degrees off, 20 × cos 2° is about 19.99.
    EXPECT_GT(v.y, 19.9f);
}

TEST_F(GunsTest, ABulletThatLeavesTheViewIsParkedAndReturned) {
    Gun("Gun", {8, 0, 0});
    Level& level = MakeLevel();
    Frames(1);
    level.SetState(LevelStates::waves);
    Frames(1);
    Entity* bullet = pools->poolsList().front()->pooledObjects.front().Get();
    ASSERT_TRUE(bullet->activeSelf());
    RunFor(0.4);  // 20 units per second: out of the view (x > 8.9) within a few frames
    EXPECT_FALSE(bullet->activeSelf());
    ASSERT_EQ(pools->GetObjectFromPool("Bolt"), bullet);  // handed out again, from the parking place
    // The parking place is far above the view, so a returned bullet touches nothing there. Whoever
    // takes it next must set its position before activating it.
    EXPECT_EQ(bullet->position(), (Vec3{0, 100, 0}));
}

// One row of the hit table. The name becomes part of the test's name, so it may hold only letters
// and digits.
struct HitCase {
    const char* name;
    const char* targetTag;
    const char* bullet;  // template
    bool hits;
};

class HitTable : public GunsTest, public testing::WithParamInterface<HitCase> {};

TEST_P(HitTable, DecidesWhatABulletDamagesThroughTheContact) {
    scene().BeginBuilding();
    Entity& target = scene().CreateEntity("Target");
    target.tag = GetParam().targetTag;
    // Every target sits on the ENEMY layer whatever its tag, so the tag alone decides the outcome.
    // This holds for the rows with ammo tags too, which the rule between ammo layers would
    // otherwise keep from touching at all.
    target.layer = k::Layers::ENEMY;
    target.localPosition = {2, 0, 0};
    target.Add<host::BoxCollider2D>().size = {1, 1};
    auto& health = target.Add<Health>();
    health.health = 10;
    scene().FinishBuilding();
    Frames(1);
    // Read after the first frame, so the check measures the change made by the bullet and does not
    // rely on the 10 set above.
    const float before = health.health;

    Entity* bullet = pools->GetObjectFromPool(GetParam().bullet);
    // The bullet is 0.36 long and so reaches from 1.42 to 1.78, already overlapping the target's
    // left edge at 1.5. One physics step is enough to begin the contact.
    bullet->SetPosition({1.6f, 0, 0});
    bullet->SetActive(true);
    Frames(1, kStep);

    EXPECT_EQ(health.health, GetParam().hits ? before - 1 : before);
    EXPECT_EQ(bullet->activeSelf(), !GetParam().hits);  // a hit spends the bullet
    Entity* spark = pools->GetObjectFromPool("Spark");
    EXPECT_EQ(spark->activeSelf(), false);  // a free copy: the one used (if any) is in use
    // The journal keeps the effect's start, which proves that a spark was used even though the
    // pool just returned a free one.
    const bool sparked = std::any_of(journal.lines.begin(), journal.lines.end(),
                                     [](const std::string& l) { return l == "effect Spark"; });
    EXPECT_EQ(sparked, GetParam().hits);
    EXPECT_EQ(audio.played().size(), GetParam().hits ? 1u : 0u);
    if (GetParam().hits) {
        // The bullet has two hit sounds and may play either of them.
        EXPECT_THAT(audio.played().front().request.clip, testing::AnyOf("hit_a", "hit_b"));
        // A spent bullet goes back to the pool at rest, so leftover speed does not add to its next
        // launch.
        EXPECT_EQ(bullet->Get<host::Rigidbody2D>()->velocity, (host::Vec2{0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HitTable,
    testing::Values(HitCase{"PlayerBoltOnEnemy", "Enemy", "Bolt", true},
                    HitCase{"EnemyBoltOnEnemy", "Enemy", "Enemy Bolt", false},
                    HitCase{"PlayerBoltOnObstacle", "Obstacle", "Bolt", true},
                    HitCase{"EnemyBoltOnObstacle", "Obstacle", "Enemy Bolt", true},
                    HitCase{"EnemyBoltOnPlayerHull", "Player", "Enemy Bolt", false},
                    HitCase{"EnemyBoltOnPlayerCore", "PlayerCore", "Enemy Bolt", true},
                    HitCase{"PlayerBoltOnPlayer", "Player", "Bolt", false},
                    HitCase{"PlayerBoltOnPlayerCore", "PlayerCore", "Bolt", false},
                    HitCase{"EnemyBoltOnDefender", "Defender", "Enemy Bolt", true},
                    HitCase{"PlayerBoltOnDefender", "Defender", "Bolt", false},
                    HitCase{"PlayerBoltOnPlayerBolt", "Player_Ammo", "Bolt", false},
                    HitCase{"PlayerBoltOnEnemyBolt", "Enemy_Ammo", "Bolt", false},
                    HitCase{"PlayerBoltOnUntagged", "Untagged", "Bolt", false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(GunsTest, BulletsPassThroughBullets) {
    Frames(1);  // the pools are built
    Entity* mine = pools->GetObjectFromPool("Bolt");
    mine->SetPosition({-2, 0, 0});
    mine->SetActive(true);
    Entity* theirs = pools->GetObjectFromPool("Enemy Bolt");
    theirs->SetPosition({2, 0, 0});
    // Bullets fly along their facing, so half a turn sends this one to the left, head-on towards
    // the other.
    theirs->SetRotation(180);
    theirs->SetActive(true);
    // Twenty steps are 0.4 s, or about 8 units: each bullet passes the other near x = 0 and ends
    // around 6 units out, before the edge of the view at 8.9 would switch it off.
    Frames(20, kStep);  // they cross at 20 units per second each
    EXPECT_TRUE(mine->activeSelf());
    EXPECT_TRUE(theirs->activeSelf());
    EXPECT_GT(mine->position().x, 2);
    EXPECT_LT(theirs->position().x, -2);
}

// One row: the stored main gun record and how many of the five blasters should be on afterwards.
struct BlasterCase {
    int currentLevel, maxLevel;
    int active;
    friend void PrintTo(const BlasterCase& c, std::ostream* os) { *os << "level " << c.currentLevel << " of " << c.maxLevel; }
};

class BlastersByLevel : public testing_support::CombatFixture, public testing::WithParamInterface<BlasterCase> {};

TEST_P(BlastersByLevel, SwitchOnAsManyGunsAsTheMainGunLevel) {
    Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::MainGun).NewData(GetParam().currentLevel, GetParam().maxLevel, 150, 3);
    scene().BeginBuilding();
    Entity& ship = scene().CreateEntity("Ship");
    auto& controller = ship.Add<BlastersController>();
    // The blasters start switched on, so a controller that leaves them alone shows as all five
    // active; that is why the level 0 rows expect 5.
    for (int i = 0; i < 5; ++i) controller.blasters.push_back(&scene().CreateEntity("Blaster " + std::to_string(i), &ship));
    scene().FinishBuilding();
    Frames(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(controller.blasters[i]->activeSelf(), i < GetParam().active) << "blaster " << i;
}

// Level 0, or a top level below 1, leaves the guns as they are (a record whose level is above its
// top level is never used).
INSTANTIATE_TEST_SUITE_P(Levels, BlastersByLevel,
                         testing::Values(BlasterCase{1, 5, 1}, BlasterCase{3, 5, 3}, BlasterCase{5, 5, 5},
                                         BlasterCase{0, 5, 5}, BlasterCase{0, 0, 5}));

// No upgrade record is written here, so the controller works from the defaults of an empty
// profile, which must amount to level 1.
TEST_F(GunsTest, ANewProfileHasOneGun) {
    scene().BeginBuilding();
    Entity& ship = scene().CreateEntity("Ship");
    auto& controller = ship.Add<BlastersController>();
    for (int i = 0; i < 5; ++i) controller.blasters.push_back(&scene().CreateEntity("Blaster", &ship));
    scene().FinishBuilding();
    Frames(1);
    EXPECT_TRUE(controller.blasters[0]->activeSelf());
    EXPECT_FALSE(controller.blasters[1]->activeSelf());
}

}  // namespace
}  // namespace combat_test
