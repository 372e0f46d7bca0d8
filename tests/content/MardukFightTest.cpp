// Marduk from its template: listed as a boss with every part set, its cycle of barrage, lasers
// and swarm, what each sector's loss changes, the core shut until the last sector falls, the
// fortress's health on the boss entity, its death and achievement.
#include "support/CombatFixture.hpp"

#include "bosses/Boss.hpp"
#include "bosses/DroneSilo.hpp"
#include "bosses/LaserSilo.hpp"
#include "bosses/Marduk.hpp"
#include "bosses/MardukFight.hpp"
#include "bosses/MardukSector.hpp"
#include "constants/Resources.hpp"
#include "content/BossTestScene.hpp"
#include "content/bosses/Marduk/MardukTemplate.hpp"
#include "core/PrefsManager.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/render/Camera.hpp"
#include "combat/Health.hpp"
#include "combat/LaserTurretControl.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace marduk_fight_test {
using testing_support::CombatFixture;
using testing::ElementsAre;
namespace {

// What the tests watch of one sector, gathered by Parts. The pointers are borrowed from the scene
// and stay readable after the sector's destruction, which switches its entity off.
struct SectorParts {
    host::Entity* entity;
    Health* health;
    DroneSilo* drones;
    LaserSilo* laser;
    std::vector<host::PatternEmitter*> turrets;
};

// One point more than what is left kills at any difficulty. It does nothing to an invulnerable
// target, so the boss itself can be destroyed this way only after its three sectors.
void Destroy(Health* h) { h->TakeDamage(h->health + 1); }

class MardukFightTest : public CombatFixture {
protected:
    /// Marduk on its fighting position: the combat starts in the next frame.
    MardukFight& Spawn() {
        // Comes first, because the camera that gives the spawn position belongs to the loaded
        // level.
        LoadLevelCombat();
        host::Camera* camera = host::Camera::Main(scene());
        EXPECT_NE(camera, nullptr);
        host::Entity* e = scene().Instantiate(content::kMarduk, camera->ViewportToWorldPoint({0.7f, 0.5f, 0}));
        EXPECT_NE(e, nullptr);
        Frames(2);
        return *e->Get<MardukFight>();
    }
    // Index 0 is sector A, 1 is B and anything else is C. The silos are dereferenced unchecked, so
    // the template must have set them.
    static SectorParts Parts(const MardukFight& fight, int i) {
        const Marduk& m = *fight.entity().Get<Marduk>();
        host::Entity* e = i == 0 ? m.sectorA : i == 1 ? m.sectorB : m.sectorC;
        const MardukSector& s = *e->Get<MardukSector>();
        SectorParts p{e, e->Get<Health>(), s.droneSilo->Get<DroneSilo>(), s.laserSilo->Get<LaserSilo>(), {}};
        for (host::Entity* t : s.turrets) p.turrets.push_back(t->Get<host::PatternEmitter>());
        return p;
    }
    /// What fires now: "turret A1" (a sector's first), "laser A", "charge A", "core".
    static std::vector<std::string> Firing(const MardukFight& fight) {
        // Sectors are visited in order A to C, and a switched-off one is skipped whole, so a
        // destroyed sector adds no names. A laser shows as "charge" while it warms up and as
        // "laser" once its beam is on.
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i) {
            const SectorParts p = Parts(fight, i);
            const std::string name(1, static_cast<char>('A' + i));
            if (!p.entity->activeSelf()) continue;
            for (std::size_t t = 0; t < p.turrets.size(); ++t)
                if (!p.turrets[t]->Ended()) out.push_back("turret " + name + std::to_string(t + 1));
            if (p.laser->charging()) out.push_back("charge " + name);
            if (p.laser->firing()) out.push_back("laser " + name);
        }
        if (!fight.coreCannon->Ended()) out.push_back("core");
        return out;
    }
    // Runs up to a moment counted from MarkStart, not for a duration: with the start at 2 s and
    // the clock at 3 s, At(11.5) runs 10.5 s. Calls in one test must therefore go forward in time.
    void At(double seconds) { RunFor(start_ + seconds - engine.clock().time); }
    void MarkStart() { start_ = engine.clock().time; }

    double start_ = 0;
};

TEST_F(MardukFightTest, IsABossOfTheTopDifficultyWithEveryPartSet) {
    MardukFight& fight = Spawn();
    EXPECT_THAT(engine.templates().NamesOfKind(content::kBossKind), testing::Contains(std::string(content::kMarduk)));
    const Boss& boss = *fight.entity().Get<Boss>();
    EXPECT_FLOAT_EQ(boss.unlockDifficulty, 0.8f);
    EXPECT_EQ(boss.nameKey, "Boss_Marduk");
    EXPECT_EQ(boss.damageSpots.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        const Marduk& m = *fight.entity().Get<Marduk>();
        host::Entity* e = i == 0 ? m.sectorA : i == 1 ? m.sectorB : m.sectorC;
        ASSERT_NE(e, nullptr);
        const MardukSector* s = e->Get<MardukSector>();
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->droneSilo, nullptr);
        ASSERT_NE(s->laserSilo, nullptr);
        ASSERT_NE(s->laserCannon, nullptr);
        ASSERT_EQ(s->turrets.size(), 2u);
        // Parts follows the silo pointers, so it may be called only after the assertions above
        // have shown them set.
        const SectorParts p = Parts(fight, i);
        ASSERT_NE(p.health, nullptr);
        ASSERT_NE(p.drones, nullptr);
        EXPECT_TRUE(engine.templates().Has(p.drones->drone));
        ASSERT_NE(p.laser, nullptr);
        ASSERT_NE(p.laser->cannon, nullptr);
        EXPECT_EQ(p.laser->mount, s->laserCannon);
        EXPECT_FALSE(p.laser->cannon->laserMiddle.empty());
        for (host::PatternEmitter* t : p.turrets) {
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->document, "patterns/Marduk_Turret");
        }
    }
    ASSERT_NE(fight.coreCannon, nullptr);
    EXPECT_EQ(fight.coreCannon->document, "patterns/Marduk_Core");
    ASSERT_NE(fight.coreShutter, nullptr);
    const auto& library = k::Resources::PATTERNS;
    // Patterns are named by plain strings, so every stage's document is looked up in the resource
    // list here; a wrong name would otherwise show only once a fight reached that stage.
    for (const MardukStage& stage : fight.stages)
        EXPECT_THAT(library, testing::Contains(std::string_view(stage.turretDocument)));
    EXPECT_THAT(library, testing::Contains(std::string_view(fight.coreCannon->document)));
}

TEST_F(MardukFightTest, CyclesBarrageLasersAndSwarmWithTheirGuns) {
    MardukFight& fight = Spawn();
    ASSERT_EQ(fight.state, MardukFight::State::Combat);
    MarkStart();
    struct Sample {
        double at;  // seconds since the combat start
        const char* phase;
        std::vector<std::string> firing;
    };
    // One cycle lasts 27 s: barrage to 12, lasers to 21, swarm to 27. The lasers start 1.5 s apart
    // and charge for 1 s, so B charges from 13.5 and fires from 14.5; at 15.2 A and B fire while
    // C, begun at 15, still charges. The last sample repeats an earlier one a full cycle later.
    const std::vector<Sample> samples = {
        {1, "Barrage", {"turret A1", "turret B1", "turret C1"}},
        {11.5, "Barrage", {"turret A1", "turret B1", "turret C1"}},
        {12.5, "Lasers", {"charge A"}},
        {13.5, "Lasers", {"laser A", "charge B"}},
        {15.2, "Lasers", {"laser A", "laser B", "charge C"}},
        {16.5, "Lasers", {"laser A", "laser B", "laser C"}},
        {17.5, "Lasers", {"laser B", "laser C"}},
        {20.5, "Lasers", {}},
        {21.5, "Swarm", {}},
        {27.5, "Barrage", {"turret A1", "turret B1", "turret C1"}},
        {27.5 + 27, "Barrage", {"turret A1", "turret B1", "turret C1"}},
    };
    for (const Sample& s : samples) {
        At(s.at);
        EXPECT_EQ(fight.phaseName(), s.phase) << "at " << s.at << " s";
        EXPECT_THAT(Firing(fight), testing::UnorderedElementsAreArray(s.firing)) << "at " << s.at << " s";
    }
}

TEST_F(MardukFightTest, DronesComeInTheBarrageAndInABurstInTheSwarm) {
    MardukFight& fight = Spawn();
    MarkStart();
    const SectorParts a = Parts(fight, 0);
    // Just before the barrage ends at 12 s: the launch at 8 s has happened, and the next would be
    // due at 16 s.
    At(11.9);
    EXPECT_EQ(a.drones->launched(), 1) << "every 8 s in the barrage";
    At(20.9);
    // The count is cumulative, so the burst is measured as a difference from just before the swarm
    // starts at 21 s.
    const int before = a.drones->launched();
    // At 21.6 s the launches at 21 and 21.4 are out and the one at 21.8 is not, which gives
    // exactly two.
    At(21 + 0.4 + 0.2);
    EXPECT_EQ(a.drones->launched() - before, 2) << "the swarm's burst, 0.4 s apart";
}

// One order of losses and what the fortress must do after it. Expectations apply to the surviving
// sectors alone.
struct LossCase {
    std::vector<int> lost;  // sectors destroyed, in order
    float sweep;            // the survivors' laser sweep
    const char* turrets;    // the survivors' document while they fire
    int dronesPerLaunch;
    float droneInterval;
    std::size_t turretsFiring;  // of each surviving sector
};

class MardukLossTest : public MardukFightTest, public testing::WithParamInterface<LossCase> {};

TEST_P(MardukLossTest, EachLossMakesTheRestAngrierAtOnce) {
    const LossCase& c = GetParam();
    MardukFight& fight = Spawn();
    // Half a second or so into a 12 s barrage, so the phase checked below can only have changed
    // through the losses.
    Frames(30);  // into the barrage
    for (int i : c.lost) Destroy(Parts(fight, i).health);
    Frames(2);  // the loss seen, then the woken turrets started
    EXPECT_EQ(fight.lost(), static_cast<int>(c.lost.size()));
    EXPECT_EQ(fight.phaseName(), "Barrage");
    EXPECT_EQ(fight.stage().dronesPerLaunch, c.dronesPerLaunch);
    EXPECT_FLOAT_EQ(fight.stage().droneInterval, c.droneInterval);
    for (int i = 0; i < 3; ++i) {
        const SectorParts p = Parts(fight, i);
        if (!p.entity->activeSelf()) continue;
        EXPECT_FLOAT_EQ(p.laser->sweepAngle, c.sweep);
        std::size_t firing = 0;
        for (host::PatternEmitter* t : p.turrets) {
            if (t->Ended()) continue;
            ++firing;
            EXPECT_EQ(t->document, c.turrets) << "switched at once";
        }
        // A complete fortress fires one turret per sector; the first loss wakes the second turret
        // of each survivor.
        EXPECT_EQ(firing, c.turretsFiring);
    }
}

// Different sectors and orders share the same expectations, because the stage depends on how many
// are lost and not on which. Losing all three is left to the core's own test, since no sector
// would remain to check and the phase would no longer be the barrage.
INSTANTIATE_TEST_SUITE_P(Marduk, MardukLossTest,
                         testing::Values(LossCase{{}, 0, "patterns/Marduk_Turret", 1, 8, 1},
                                         LossCase{{0}, 12, "patterns/Marduk_Turret", 1, 6, 2},
                                         LossCase{{2}, 12, "patterns/Marduk_Turret", 1, 6, 2},
                                         LossCase{{0, 2}, 18, "patterns/Marduk_Turret_Rage", 2, 4.5f, 2},
                                         LossCase{{1, 0}, 18, "patterns/Marduk_Turret_Rage", 2, 4.5f, 2}),
                         [](const testing::TestParamInfo<LossCase>& p) {
                             // Keeps the order of destruction, so {1, 0} becomes "lostBA". Test
                             // names must be unique within the suite and free of punctuation.
                             std::string name = "lost";
                             for (int i : p.param.lost) name += static_cast<char>('A' + i);
                             return p.param.lost.empty() ? std::string("none_lost") : name;
                         });

TEST_F(MardukFightTest, ALaserOfAnAngrierFortressSweepsItsBeam) {
    MardukFight& fight = Spawn();
    MarkStart();
    Destroy(Parts(fight, 0).health);
    const SectorParts b = Parts(fight, 1);
    // The lasers begin at 12 s, B's turn comes 1.5 s later and its charge takes 1 s, so at 15.5 s
    // its beam is one second old. B keeps its turn although A is gone.
    At(12 + 1.5 + 1 + 1);  // B's beam a second in
    ASSERT_TRUE(b.laser->firing());
    EXPECT_GT(std::abs(b.laser->mount->localRotation), 6);
    // The swarm starts here, and the cannon must be back at exactly 0 so that the next sweep does
    // not start from a leftover angle.
    At(21);
    EXPECT_EQ(b.laser->mount->localRotation, 0);
}

TEST_F(MardukFightTest, TheCoreIsShutUntilTheLastSectorFallsAndTheBarTellsTheFortress) {
    MardukFight& fight = Spawn();
    Health& marduk = *fight.entity().Get<Health>();
    const float full = marduk.GetHpBasedOnDifficulty();
    const SectorParts a = Parts(fight, 0), b = Parts(fight, 1), c = Parts(fight, 2);
    const float sector = a.health->GetHpBasedOnDifficulty();
    // The boss's full health counts the whole fortress, so the core's share is what remains
    // without the three sectors. With a full 100 and sectors of 20, for example, the core has 40
    // and the bar reads 60 while one sector stands.
    const float core = full - 3 * sector;
    EXPECT_GT(core, 0);
    EXPECT_FLOAT_EQ(marduk.health, full);
    EXPECT_TRUE(marduk.isInvulnerable);
    EXPECT_FALSE(a.health->isInvulnerable);
    marduk.TakeDamage(1000);
    Frames(1);
    EXPECT_FLOAT_EQ(marduk.health, full) << "shots at the shut core do nothing";

    a.health->TakeDamage(5);
    Frames(1);
    EXPECT_FLOAT_EQ(marduk.health, full - 5) << "the bar falls with the sectors";
    Destroy(a.health);
    Destroy(b.health);
    Frames(1);
    // The 5 points shot off A earlier do not matter now, as its whole share is gone. The tolerance
    // absorbs rounding from the sums.
    EXPECT_NEAR(marduk.health, core + sector, 1e-3);
    EXPECT_TRUE(marduk.isInvulnerable) << "one sector still stands";
    EXPECT_TRUE(fight.coreShutter->activeSelf());
    EXPECT_TRUE(fight.sectorWrecks[0]->activeSelf()) << "a wreck in the fallen sector's place";

    Destroy(c.health);
    Frames(1);
    EXPECT_EQ(fight.phaseName(), "Core");
    EXPECT_FALSE(marduk.isInvulnerable);
    EXPECT_FALSE(fight.coreShutter->activeSelf());
    EXPECT_NEAR(marduk.health, core, 1e-3);
    EXPECT_THAT(Firing(fight), ElementsAre("core"));
    // Longer than two 27 s cycles, so a barrage, laser or swarm phase that still came round would
    // have had time to return.
    RunFor(60);
    EXPECT_EQ(fight.phaseName(), "Core") << "the cycle is over";
    EXPECT_THAT(Firing(fight), ElementsAre("core")) << "restarted as each run ends";
    // With the core open, damage goes straight to the boss's own health, so no frame is needed
    // before the check.
    marduk.TakeDamage(10);
    EXPECT_NEAR(marduk.health, core - 10, 1e-3);
}

TEST_F(MardukFightTest, ItsDeathWinsReportsItsAchievementAndBurnsOutItsDrones) {
    MardukFight& fight = Spawn();
    RunFor(9);  // drones out
    const SectorParts a = Parts(fight, 0);
    // Without a drone in the air the final check for none flying would pass with nothing to burn
    // out.
    ASSERT_GT(a.drones->flying(), 0);
    // The sectors go first, and a frame follows, because the core stays invulnerable until the
    // fight has seen the last one fall.
    for (int i = 0; i < 3; ++i) Destroy(Parts(fight, i).health);
    Frames(1);
    journal.Take();
    Health& marduk = *fight.entity().Get<Health>();
    Destroy(&marduk);
    EXPECT_THAT(journal.lines, testing::Contains("boss died"));
    EXPECT_EQ(Reported(Achievement::ACH_MARDUK_DEFEATED), 1);
    // Checked without running a frame: the drones go within the same call that kills the boss,
    // even though their own sector fell earlier.
    EXPECT_EQ(a.drones->flying(), 0);
}

// Being switched off is not a defeat, so the achievement must hang on the boss's death and not on
// its entity becoming inactive.
TEST_F(MardukFightTest, SwitchedOffAliveItReportsNothing) {
    MardukFight& fight = Spawn();
    fight.entity().SetActive(false);
    EXPECT_EQ(Reported(Achievement::ACH_MARDUK_DEFEATED), 0);
}

}  // namespace
}  // namespace marduk_fight_test
