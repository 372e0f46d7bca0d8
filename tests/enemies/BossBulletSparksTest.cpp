// A boss's death turns the enemy bullets in flight into score sparks: the bullets go through
// the pattern engine, a spark plays at each, and each adds its points to the score.
#include "support/CombatFixture.hpp"

#include "constants/Tags.hpp"
#include "content/Effects.hpp"
#include "core/LevelEvents.hpp"
#include "enemies/BossBulletSparks.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

class BossBulletSparksTest : public testing_support::CombatFixture {};

TEST_F(BossBulletSparksTest, TheBulletsInFlightWhenTheBossDiesTurnIntoSparksWorthTheirPoints) {
    LoadLevelCombat();
    auto& manager = scene().System<host::PatternManager>();
    // Each shot's sequence direction is 10 degrees on from the one before, so the seven bullets
    // fan out. At a speed of 0.5 they are still in flight after the three frames below.
    manager.Define("test/fan", R"(<bulletml><action label="top"><repeat><times>7</times><action>
        <fire><direction type="sequence">10</direction><speed>0.5</speed><bullet label="Bullet_Orb"/></fire>
        </action></repeat></action></bulletml>)");
    host::Entity& e = scene().CreateEntity("Emitter");
    e.SetPosition({4, 0, 0});
    auto& emitter = e.Add<host::PatternEmitter>();
    emitter.SetDocument("test/fan");
    emitter.Restart();
    Frames(3);
    ASSERT_EQ(manager.alive(), 7u);
    // Drops what was noted while the bullets were fired, so the next Take holds just what the
    // boss's death causes.
    journal.Take();

    engine.Service<LevelEvents>().BossDied();
    EXPECT_EQ(manager.alive(), 0u) << "no bullet flies on";
    auto* sparks = scene().FindWithTag(k::Tags::POOLS)->Get<BossBulletSparks>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->sparked(), 7);
    // The expected entry carries the sum for the seven bullets: with 10 points a spark it would
    // read "score 70", not "score 10".
    EXPECT_THAT(journal.Take(), testing::Contains("score " + std::to_string(7 * sparks->points)));
    const auto& pools = scene().FindWithTag(k::Tags::POOLS)->Get<Pools>()->poolsList();
    const auto pool = std::find_if(pools.begin(), pools.end(),
                                   [](const auto& p) { return p->GetPooledObjectName() == content::kScoreSpark; });
    ASSERT_NE(pool, pools.end());
    // The pool may hold more copies than are in use, so the active ones are counted and not the
    // pool's size. Get() is tested first because a reference can come back null.
    const auto playing = std::count_if((*pool)->pooledObjects.begin(), (*pool)->pooledObjects.end(),
                                       [](const auto& ref) { return ref.Get() && ref.Get()->activeSelf(); });
    EXPECT_EQ(playing, 7);

    engine.Service<LevelEvents>().BossDied();  // nothing left: no score
    EXPECT_THAT(journal.Take(), testing::Not(testing::Contains(testing::StartsWith("score"))));
}

}  // namespace
