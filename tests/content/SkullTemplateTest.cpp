// The Skull's template: listed as a boss from difficulty 0.15 with every part set, its cannons on
// the Skull documents of the library, and a fight after its entry in which each cannon really
// fires its document and the mouth's frames show the jaw dropping.
#include "support/CombatFixture.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Skull.hpp"
#include "content/BossTestScene.hpp"
#include "content/bosses/Skull/SkullTemplate.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/render/Camera.hpp"
#include "combat/Health.hpp"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace skull_template_test {
using testing_support::CombatFixture;
namespace {

class SkullTemplateTest : public CombatFixture {
protected:
    Skull& Spawn() {
        host::Camera* camera = host::Camera::Main(scene());
        EXPECT_NE(camera, nullptr);
        host::Entity* e = scene().Instantiate(content::kSkull, camera->ViewportToWorldPoint({1.5f, 0.5f, 0}));
        EXPECT_NE(e, nullptr);
        return *e->Get<Skull>();
    }
    /// Runs until `cannon` fires (at most `limit` seconds); false when it never did.
    bool RunUntilFiring(const host::PatternEmitter& cannon, double limit) {
        const double end = engine.clock().time + limit;
        while (cannon.Ended() && engine.clock().time < end) Frames(1);
        return !cannon.Ended();
    }
};

TEST_F(SkullTemplateTest, IsABossFromDifficulty015WithEveryPartSet) {
    LoadLevelCombat();
    EXPECT_THAT(engine.templates().NamesOfKind(content::kBossKind), testing::Contains(std::string(content::kSkull)));
    Skull& skull = Spawn();
    const Boss& boss = *skull.entity().Get<Boss>();
    EXPECT_FLOAT_EQ(boss.unlockDifficulty, 0.15f);
    EXPECT_EQ(boss.nameKey, "Boss_Skull");
    EXPECT_EQ(boss.damageSpots.size(), 4u);
    for (const host::Entity* spot : boss.damageSpots) EXPECT_FALSE(spot->activeSelf()) << spot->name;
    EXPECT_EQ(CurrentPhase(skull), "HoldTop");
    const std::set<host::PatternEmitter*> cannons(skull.cannons.begin(), skull.cannons.end());
    EXPECT_EQ(cannons.size(), 3u);
    EXPECT_FALSE(cannons.contains(nullptr));
    std::vector<std::string> fired;
    for (const Skull::Phase& phase : skull.phases)
        for (const PhaseShot& shot : phase.shots)
            if (shot.cannon >= 0)
                fired.push_back(std::string(phase.name) + " " + std::to_string(shot.cannon) + " " + std::string(shot.document));
    EXPECT_THAT(fired, testing::ElementsAre("HoldTop 0 patterns/Skull_1", "FreeMovement 1 patterns/Skull_2",
                                            "HoldBot 2 patterns/Skull_3"));
    host::Animator* mouth = skull.entity().Get<host::Animator>();
    ASSERT_NE(mouth, nullptr);
    EXPECT_TRUE(mouth->HasParameter("OpenMouth"));
    EXPECT_TRUE(mouth->HasParameter("CloseMouth"));
}

TEST_F(SkullTemplateTest, EntersThenFiresEachDocumentWithTheMouthOpenForTheJaw) {
    LoadLevelCombat();
    Skull& skull = Spawn();
    const host::Animator& mouth = *skull.entity().Get<host::Animator>();
    RunFor(5);
    EXPECT_EQ(skull.state, Skull::State::Idle) << "still entering";
    EXPECT_TRUE(skull.cannons[Skull::Eyes]->Ended());
    // A document that failed to load would leave its cannon ended at once.
    ASSERT_TRUE(RunUntilFiring(*skull.cannons[Skull::Eyes], 10));
    EXPECT_EQ(skull.state, Skull::State::Combat);
    EXPECT_EQ(mouth.currentSpriteFrame(), "enemy_skull");
    ASSERT_TRUE(RunUntilFiring(*skull.cannons[Skull::Head], 12));
    ASSERT_TRUE(RunUntilFiring(*skull.cannons[Skull::Jaw], 20));
    RunFor(1);
    EXPECT_FALSE(skull.cannons[Skull::Jaw]->Ended());
    EXPECT_EQ(mouth.currentSpriteFrame(), "enemy_skull_mouth_2") << "the jaw has dropped";
    RunFor(7);
    EXPECT_EQ(CurrentPhase(skull), "HoldTop");
    EXPECT_EQ(mouth.currentSpriteFrame(), "enemy_skull") << "shut again";
}

}  // namespace
}  // namespace skull_template_test
