// Hit points, the hit flash, the death sequence by tag and the player's invulnerability.
#include "support/CombatFixture.hpp"

#include "bosses/Boss.hpp"
#include "combat/Score.hpp"
#include "core/PrefsManager.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "combat/Health.hpp"
#include "core/Upgrade.hpp"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace combat_test {
using testing_support::CombatFixture;
using testing_support::Journal;
namespace {

// Builds sprites with a collider and a Health component, damages them, and checks what follows in
// the component, the stored kill count and the journal of raised events. Destructible makes each
// target; a test then runs one frame, because the scaled or armor-based hit points are in place
// only after it. Journal checks compare whole lists in order, so an extra, missing or swapped
// event fails them. Take also empties the journal, which is why tests call it to drop start-up
// lines before the step they measure.
class HealthTest : public CombatFixture {
protected:
    /// A destructible entity with a sprite and a collider, tagged `tag`, with `health` as its
    /// template value (set before it goes live, as a template sets it).
    Health& Destructible(const std::string& name, const std::string& tag, float health = 2) {
        // The tag, components and hit points are all set between BeginBuilding and FinishBuilding,
        // so start-up sees the finished entity. Setting health after the first frame, as some
        // tests do, bypasses the difficulty scaling.
        scene().BeginBuilding();
        host::Entity& e = scene().CreateEntity(name);
        e.tag = tag;
        e.Add<host::SpriteRenderer>().SetSprite("enemy_fighter");
        e.Add<host::BoxCollider2D>();
        auto& h = e.Add<Health>();
        h.health = health;
        scene().FinishBuilding();
        return h;
    }
    static host::SpriteRenderer& Sprite(Health& h) { return *h.entity().Get<host::SpriteRenderer>(); }
    static host::Collider& Collider(Health& h) { return *h.entity().Get<host::Collider>(); }
};

TEST_F(HealthTest, AnInvulnerableEntityIgnoresDamage) {
    Health& player = Destructible("Ship", "Player");
    Frames(1);
    // Drops the "health 3" line of the ship's start, so the empty journal below speaks for the
    // ignored hit alone.
    journal.Take();
    player.isInvulnerable = true;
    player.TakeDamage(5);
    Frames(1);
    EXPECT_EQ(player.health, 3);  // the Armor level of a new profile
    EXPECT_THAT(journal.Take(), IsEmpty());
    EXPECT_TRUE(Collider(player).enabled());
    EXPECT_EQ(Sprite(player).color, host::Color::White());
}

// One row per stored difficulty: the hit points an enemy with base 2 must start with, and how many
// one-point hits kill it. PrintTo gives failures a readable parameter.
struct DifficultyCase {
    float difficulty;
    float hitPoints;
    int hitsToDie;
    friend void PrintTo(const DifficultyCase& c, std::ostream* os) { *os << "difficulty " << c.difficulty; }
};

class EnemyHitPoints : public HealthTest, public testing::WithParamInterface<DifficultyCase> {};

TEST_P(EnemyHitPoints, GrowWithTheStoredDifficultyAndStayPositive) {
    // The difficulty is stored before the enemy exists, since its hit points are worked out once,
    // at its start.
    engine.Service<PrefsManager>().SetDifficulty(GetParam().difficulty);
    Health& enemy = Destructible("Fighter", "Enemy", 2);
    Frames(1);
    EXPECT_FLOAT_EQ(enemy.baseHealth, 2);
    EXPECT_FLOAT_EQ(enemy.health, GetParam().hitPoints);
    // Lands all hits but the last, so the enemy must survive these and die on exactly the next
    // one. With 2.2 points it goes 1.2, 0.2, then dead on the third; with hitsToDie at 1 the loop
    // does not run.
    for (int i = 1; i < GetParam().hitsToDie; ++i) enemy.TakeDamage(1);
    EXPECT_TRUE(enemy.entity().activeSelf());
    enemy.TakeDamage(1);
    EXPECT_FALSE(enemy.entity().activeSelf());
    EXPECT_EQ(engine.Service<PrefsManager>().Kills(), 1);
}

// The expected values follow base * (1 + 10 * difficulty): 2 * 1.1 = 2.2 at 0.01, 2 * 6 = 12 at
// 0.5 and 2 * 0.5 = 1 at -0.05. At -0.1 the formula would give 0, so the floor of 0.2 applies.
INSTANTIATE_TEST_SUITE_P(Difficulties, EnemyHitPoints,
                         testing::Values(DifficultyCase{0.01f, 2.2f, 3}, DifficultyCase{0.5f, 12, 12},
                                         DifficultyCase{1, 22, 22}, DifficultyCase{-0.05f, 1, 1},
                                         // Below -0.09 a tenth of the base: never none, or less.
                                         DifficultyCase{-0.1f, 0.2f, 1}, DifficultyCase{-0.5f, 0.2f, 1},
                                         DifficultyCase{PrefsManager::kLowestDifficulty, 0.2f, 1}));

TEST_F(HealthTest, ADyingPlayerRaisesInOrderAndLosesTheLevel) {
    EffectTemplate("Ship Explosion");
    MakePools({"Ship Explosion"});
    Level& level = MakeLevel();
    Health& player = Destructible("Ship", "Player");
    player.effectOnDeath = "Ship Explosion";
    player.entity().Add<Score>().score = 7;
    Frames(1);
    EXPECT_THAT(journal.Take(), ElementsAre("health 3"));
    // Entering the waves makes the ship vulnerable; while it is invulnerable the hit below would
    // be ignored.
    level.SetState(LevelStates::waves);

    // Leaves one point, so a single hit is both the hit and the death, and the journal shows both
    // sequences joined.
    player.health = 1;
    player.TakeDamage(1);
    // The new health and the stronger shake belong to the hit; the 0.3 shake, also seen when
    // enemies die, opens the death. The effect and score must come before the level is told it was
    // lost.
    EXPECT_THAT(journal.Take(),
                ElementsAre("health 0", "shake 0.5", "shake 0.3", "effect Ship Explosion", "score 7", "finish false"));
    EXPECT_TRUE(player.playerHit());
    EXPECT_TRUE(player.isInvulnerable);  // the run's `end` reached it before it was switched off
    EXPECT_FALSE(player.entity().activeSelf());
    EXPECT_EQ(level.state, LevelStates::end);
    // Reaching the end state reports survival for a living ship, as PlayerByLevelState checks, so
    // a lost run must be told apart from a won one.
    EXPECT_EQ(Reported(Achievement::ACH_LEVEL_SURVIVED), 0);
    EXPECT_EQ(engine.Service<PrefsManager>().Kills(), 0);
}

TEST_F(HealthTest, KillsInARowScoreAtTheChainsMultiplierAndAHitOnTheShipEndsIt) {
    Level& level = MakeLevel();
    Health& player = Destructible("Ship", "Player", 3);
    Frames(1);
    level.SetState(LevelStates::waves);
    journal.Take();
    // Each kill uses a new enemy with its own score of 10, and 100 damage is far above its scaled
    // hit points. The kills are one frame apart, well inside the chain's two-second window.
    auto kill = [&](int n) {
        for (int i = 0; i < n; ++i) {
            Health& enemy = Destructible("Dart", "Enemy", 1);
            enemy.entity().Add<Score>().score = 10;
            Frames(1);
            enemy.TakeDamage(100);
        }
    };
    // Keeps only the score lines, as deaths also journal shakes and destructions. Taking the
    // journal empties it, so each call returns the scores since the call before.
    auto scores = [&] {
        std::vector<std::string> out;
        for (const std::string& line : journal.Take())
            if (line.rfind("score ", 0) == 0) out.push_back(line);
        return out;
    };
    kill(7);
    // The multiplier already counts the kill being scored: kills one to five give 10 each, while
    // the sixth and seventh give 10 * 2 = 20.
    EXPECT_THAT(scores(), ElementsAre("score 10", "score 10", "score 10", "score 10", "score 10", "score 20", "score 20"));
    player.TakeDamage(1);
    kill(1);
    EXPECT_THAT(scores(), ElementsAre("score 10")) << "the hit ended the chain";
}

TEST_F(HealthTest, ADeathEffectComesFromItsPoolToThePlaceOfDeath) {
    EffectTemplate("Explosion");
    // With a single copy in the pool, the front object checked below must be the one the death
    // brought out.
    Pools& pools = MakePools({"Explosion"}, 1);
    Health& enemy = Destructible("Fighter", "Enemy", 0.1f);
    enemy.entity().localPosition = {3, -2, 0};
    enemy.effectOnDeath = "Explosion";
    Frames(1);
    enemy.TakeDamage(1);
    host::Entity* effect = pools.poolsList().front()->pooledObjects.front().Get();
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->position(), (host::Vec3{3, -2, 0}));
}

TEST_F(HealthTest, ABossReportsItsDeathBeforeItsDestructionAndCountsOnce) {
    Level& level = MakeLevel();
    level.SetState(LevelStates::boss);
    Health& boss = Destructible("Gate", "Enemy", 1);
    boss.entity().Add<Boss>();
    Frames(1);
    journal.Take();
    // One blow takes the boss from above zero to dead, so the list holds a single death. "boss
    // died" has to precede "destroyed Gate", and the level is won between the two.
    boss.TakeDamage(100);
    EXPECT_THAT(journal.Take(), ElementsAre("shake 0.3", "boss died", "finish true", "destroyed Gate"));
    // Health and Boss both take part in this death, yet the stored count may rise by one only.
    EXPECT_EQ(engine.Service<PrefsManager>().Kills(), 1);
}

TEST_F(HealthTest, ADeathOfNeitherPlayerNorEnemyRaisesNoLevelEventAndNoKill) {
    EffectTemplate("Rubble");
    MakePools({"Rubble"});
    Health& rock = Destructible("Asteroid", "Obstacle", 1);
    rock.effectOnDeath = "Rubble";
    rock.entity().Add<Score>().score = 20;
    Frames(1);
    EXPECT_FLOAT_EQ(rock.health, 1);  // only enemies scale with the difficulty
    rock.TakeDamage(1);
    // Shake, effect and score do not depend on the tag. Unlike an enemy's death, this one has no
    // "destroyed" line, and the list would fail if one appeared.
    EXPECT_THAT(journal.Take(), ElementsAre("shake 0.3", "effect Rubble", "score 20"));
    EXPECT_FALSE(rock.entity().activeSelf());
    EXPECT_EQ(engine.Service<PrefsManager>().Kills(), 0);
}

TEST_F(HealthTest, AHitFlashesAnEnemyWhiteAtHalfStrengthFor50Milliseconds) {
    Health& enemy = Destructible("Fighter", "Enemy", 5);
    Frames(1);
    enemy.TakeDamage(1);
    EXPECT_EQ(Sprite(enemy).overlayColor, (host::Color{1, 1, 1, 0.5f}));
    EXPECT_TRUE(Collider(enemy).enabled());
    // The two steps straddle the 50 ms limit: the flash is still at full strength after 30 ms and
    // gone after 60 ms.
    RunFor(0.03);
    EXPECT_EQ(Sprite(enemy).overlayColor.a, 0.5f);
    RunFor(0.03);
    EXPECT_EQ(Sprite(enemy).overlayColor, (host::Color{1, 1, 1, 0}));
    EXPECT_THAT(journal.Take(), IsEmpty());  // an enemy's hit shakes nothing
}

TEST_F(HealthTest, ReducedFlashesTintAHitSoftly) {
    prefs.SetInt("ReduceFlashes", 1);
    Health& enemy = Destructible("Fighter", "Enemy", 5);
    Frames(1);
    enemy.TakeDamage(1);
    // The reduced flash must stay visible, but at no more than 0.2 in place of the usual 0.5.
    EXPECT_GT(Sprite(enemy).overlayColor.a, 0);
    EXPECT_LE(Sprite(enemy).overlayColor.a, 0.2f);
    RunFor(0.06);
    EXPECT_EQ(Sprite(enemy).overlayColor.a, 0);
}

TEST_F(HealthTest, AnEntityUnderSteadyFireFlashesAtMostThreeTimesASecondInEitherMode) {
    for (int reduced : {0, 1}) {
        SCOPED_TRACE(reduced);
        prefs.SetInt("ReduceFlashes", reduced);
        // Enough hit points to outlast the 60 hits of each pass, so death never cuts the count
        // short.
        Health& boss = Destructible("Boss", "Enemy", 1000);
        Frames(1);
        // Twenty hits a second for three seconds; a flash starts where the overlay lights up.
        int flashes = 0;
        bool lit = false;
        for (int frame = 0; frame < 180; ++frame) {
            if (frame % 3 == 0) boss.TakeDamage(1);
            const bool now = Sprite(boss).overlayColor.a > 0;
            // Counts only the change from dark to lit, so a flash spanning several frames counts
            // once. The overlay is read right after the hit and before the frame runs, which
            // catches a flash as it starts.
            if (now && !lit) ++flashes;
            lit = now;
            Frames(1);
        }
        EXPECT_GE(flashes, 7);  // still a flash for hits, a third of a second apart
        // Three a second over 180 frames, or three seconds, makes nine at most.
        EXPECT_LE(flashes, 9);
        // Takes this boss out of play before the next pass builds another with the other setting.
        boss.entity().SetActive(false);
    }
}

TEST_F(HealthTest, ThePlayerHasTwoSecondsOfGraceAfterAHitOnItsHullAndItsCore) {
    Health& player = Destructible("Ship", "Player");
    // The core is a child entity with its own tag and collider, so the grace period has to switch
    // off both colliders, not just the one beside Health.
    host::Entity& core = scene().CreateEntity("Hurt Core", &player.entity());
    core.tag = "PlayerCore";
    host::Collider& coreCollider = core.Add<host::BoxCollider2D>();
    Frames(1);
    player.isInvulnerable = false;
    player.TakeDamage(1);
    EXPECT_EQ(player.health, 2);
    EXPECT_FALSE(Collider(player).enabled());
    EXPECT_FALSE(coreCollider.enabled());
    // The ship shows its hit by turning half transparent; the white overlay used for enemies stays
    // off.
    EXPECT_EQ(Sprite(player).color, (host::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(Sprite(player).overlayColor.a, 0);
    // Checks at 1.95 s and 2.05 s bracket the two seconds of grace.
    RunFor(1.95);
    EXPECT_FALSE(Collider(player).enabled());
    EXPECT_FALSE(coreCollider.enabled());
    RunFor(0.1);
    EXPECT_TRUE(Collider(player).enabled());
    EXPECT_TRUE(coreCollider.enabled());
    EXPECT_EQ(Sprite(player).color, host::Color::White());
}

TEST_F(HealthTest, AFlashCutShortByDeactivationIsUndone) {
    Health& player = Destructible("Ship", "Player");
    Health& enemy = Destructible("Fighter", "Enemy", 5);
    Frames(1);
    player.isInvulnerable = false;
    player.TakeDamage(1);
    enemy.TakeDamage(1);
    // Both are switched off in the middle of their flash and on again with no frame in between.
    // The checks therefore need the undoing to happen in the switch itself, not in a later update.
    player.entity().SetActive(false);
    enemy.entity().SetActive(false);
    player.entity().SetActive(true);
    enemy.entity().SetActive(true);
    EXPECT_TRUE(Collider(player).enabled());
    EXPECT_EQ(Sprite(player).color, host::Color::White());
    EXPECT_EQ(Sprite(enemy).overlayColor.a, 0);
    // The base of 5 starts as 5 * 1.1 = 5.5 at the default difficulty, and the one hit leaves 4.5.
    // Scaling again on re-activation would give another value.
    EXPECT_FLOAT_EQ(enemy.health, 4.5f);  // hit points are not restored on re-activation
}

TEST_F(HealthTest, DamageToAnInactiveEntitySkipsOnlyTheFlash) {
    Health& enemy = Destructible("Fighter", "Enemy", 1);
    Frames(1);
    enemy.entity().SetActive(false);
    // The entity is off, but the damage still counts: 5 exceeds its scaled 1.1, so the death is
    // journaled as usual.
    enemy.TakeDamage(5);
    EXPECT_EQ(Sprite(enemy).overlayColor.a, 0);
    EXPECT_THAT(journal.Take(), ElementsAre("shake 0.3", "destroyed Fighter"));
}

// A level state sent to the ship, its invulnerability before and after, and the survival reports
// expected. Most rows start from the opposite of the expected flag, so a state that changed
// nothing would fail.
struct StateCase {
    LevelStates state;
    bool invulnerableBefore;
    bool invulnerableAfter;
    int survivedReports;
    friend void PrintTo(const StateCase& c, std::ostream* os) {
        *os << "state " << static_cast<int>(c.state) << (c.invulnerableBefore ? " invulnerable" : " vulnerable");
    }
};

class PlayerByLevelState : public HealthTest, public testing::WithParamInterface<StateCase> {};

TEST_P(PlayerByLevelState, SetsInvulnerabilityOrReportsSurvival) {
    Health& player = Destructible("Ship", "Player");
    Health& enemy = Destructible("Fighter", "Enemy");
    Frames(1);
    player.isInvulnerable = GetParam().invulnerableBefore;
    // Raises the event directly, with no Level built, so only Health's own response to the state
    // is measured.
    engine.Service<LevelEvents>().UpdateLevelState(GetParam().state);
    EXPECT_EQ(player.isInvulnerable, GetParam().invulnerableAfter);
    EXPECT_FALSE(enemy.isInvulnerable);
    EXPECT_EQ(Reported(Achievement::ACH_LEVEL_SURVIVED), GetParam().survivedReports);
}

INSTANTIATE_TEST_SUITE_P(States, PlayerByLevelState,
                         testing::Values(StateCase{LevelStates::initializing, false, true, 0},
                                         StateCase{LevelStates::start, false, true, 0},
                                         StateCase{LevelStates::waves, true, false, 0},
                                         StateCase{LevelStates::boss, true, false, 0},
                                         StateCase{LevelStates::end, false, true, 1},  // a won run keeps the ship safe
                                         StateCase{LevelStates::end, true, true, 1}));

TEST_F(HealthTest, ThePlayerStartsWithTheArmorLevel) {
    Upgrade armor(engine.Service<PrefsManager>(), Upgrade::Type::Armor);
    // The first number is the armor level, which becomes the ship's hit points. It must be stored
    // before the ship starts, as the start reads it and announces "health 7".
    armor.NewData(7, 10, 50, 5);
    Health& player = Destructible("Ship", "Player");
    Frames(1);
    EXPECT_EQ(player.health, 7);
    EXPECT_THAT(journal.Take(), ElementsAre("health 7"));
}

TEST_F(HealthTest, AKillCountAtTheTopOfItsRangeStaysThere) {
    // This is the largest 32-bit signed integer, so counting one more kill would overflow it.
    prefs.SetInt("Kills", 2147483647);
    Health& enemy = Destructible("Fighter", "Enemy", 1);
    Frames(1);
    enemy.TakeDamage(100);
    EXPECT_EQ(engine.Service<PrefsManager>().Kills(), 2147483647);
}

// Armor 0 or below would give a ship without hit points: the record is set aside, the seed used.
TEST_F(HealthTest, APlayerWithAnArmorRecordOutOfRangeGetsTheSeedsHitPoints) {
    // Covers zero, a plain negative and the lowest 32-bit integer. In each case the ship gets 3
    // points and the stored record is replaced by the seed, whose first field is that 3.
    for (const char* record : {"<0><10><50><5>", "<-5><10><50><5>", "<-2147483648><10><50><5>"}) {
        prefs.SetString("Armor", record);
        Health& player = Destructible("Ship", "Player");
        Frames(1);
        EXPECT_EQ(player.health, 3) << record;
        EXPECT_EQ(prefs.GetString("Armor"), "<3><10><50><5>");
        // Removes the ship and clears the preferences, so each record is tried with a new ship and
        // nothing left over from the pass before.
        scene().Destroy(player.entity());
        prefs.DeleteAll();
    }
}

}  // namespace
}  // namespace combat_test
