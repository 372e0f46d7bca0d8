// The Spinner's template: listed as a boss from difficulty 0.3, every reference set, its cannons
// on the Spinner documents of the library, and a fight that opens fire after its entry.
#include "support/CombatFixture.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Spinner.hpp"
#include "content/BossTestScene.hpp"
#include "content/bosses/Spinner/SpinnerTemplate.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/render/Camera.hpp"
#include "combat/Health.hpp"

#include <gmock/gmock.h>

#include <string>

namespace spinner_template_test {
using testing_support::CombatFixture;
namespace {

class SpinnerTemplateTest : public CombatFixture {
protected:
    Spinner& Spawn() {
        host::Camera* camera = host::Camera::Main(scene());
        EXPECT_NE(camera, nullptr);
        host::Entity* e = scene().Instantiate(content::kSpinner, camera->ViewportToWorldPoint({1.5f, 0.5f, 0}));
        EXPECT_NE(e, nullptr);
        return *e->Get<Spinner>();
    }
};

TEST_F(SpinnerTemplateTest, IsABossFromDifficultyPointThreeWithEveryPartSet) {
    LoadLevelCombat();
    EXPECT_THAT(engine.templates().NamesOfKind(content::kBossKind), testing::Contains(std::string(content::kSpinner)));
    Spinner& spinner = Spawn();
    const Boss& boss = *spinner.entity().Get<Boss>();
    EXPECT_FLOAT_EQ(boss.unlockDifficulty, 0.3f);
    EXPECT_EQ(boss.nameKey, "Boss_Spinner");
    EXPECT_EQ(boss.damageSpots.size(), 4u);
    EXPECT_GT(spinner.entity().Get<Health>()->health, 0);
    ASSERT_NE(spinner.cannonTop, nullptr);
    ASSERT_NE(spinner.cannonBot, nullptr);
    EXPECT_NE(spinner.cannonTop, spinner.cannonBot);
    EXPECT_GT(spinner.cannonTop->entity().localPosition.y, spinner.cannonBot->entity().localPosition.y);
    EXPECT_EQ(spinner.spinnerAttack_1, "patterns/Spinner_Attack_1");
    EXPECT_EQ(spinner.spinnerTopDown, "patterns/Spinner_TopDown");
    EXPECT_EQ(spinner.spinnerFreeMovementTop, "patterns/Spinner_FreeMovement_Top");
    EXPECT_EQ(spinner.spinnerFreeMovementBot, "patterns/Spinner_FreeMovement_Bot");
    // A document that failed to load would leave the cannon ended at once.
    for (const std::string* doc : {&spinner.spinnerAttack_1, &spinner.spinnerTopDown, &spinner.spinnerFreeMovementTop,
                                   &spinner.spinnerFreeMovementBot}) {
        spinner.cannonTop->SetDocument(*doc);
        spinner.cannonTop->Restart();
        EXPECT_FALSE(spinner.cannonTop->Ended()) << *doc;
    }
}

TEST_F(SpinnerTemplateTest, EntersThenOpensFireAtTheUpperRight) {
    LoadLevelCombat();
    Spinner& spinner = Spawn();
    RunFor(5);
    EXPECT_EQ(spinner.state, Spinner::State::Idle) << "still entering";
    RunFor(5);
    ASSERT_EQ(spinner.state, Spinner::State::Combat);
    EXPECT_EQ(spinner.phase, Spinner::Phase::TopDown);
    EXPECT_FALSE(spinner.cannonTop->Ended());
    EXPECT_FALSE(spinner.cannonBot->Ended());
    EXPECT_EQ(spinner.cannonTop->document, "patterns/Spinner_Attack_1");
}

}  // namespace
}  // namespace spinner_template_test
