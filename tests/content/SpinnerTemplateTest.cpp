// The Spinner's template: listed as a boss from difficulty 0.3, every reference set, its phases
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
#include <vector>

namespace spinner_template_test {
using testing_support::CombatFixture;
namespace {

class SpinnerTemplateTest : public CombatFixture {
protected:
    // The boss starts off screen to the right, at x 1.5 of a viewport that ends at 1, so the tests
    // see its whole entry. The level must be loaded first, as the main camera comes with it.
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
    host::PatternEmitter* top = spinner.cannons[Spinner::Top];
    host::PatternEmitter* bottom = spinner.cannons[Spinner::Bottom];
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_NE(top, bottom);
    EXPECT_GT(top->entity().localPosition.y, bottom->entity().localPosition.y);
    // Each phase fires from both cannons; a document that failed to load would leave the cannon
    // ended at once.
    std::vector<std::string> fired;
    for (const Spinner::Phase& phase : spinner.phases) {
        for (const PhaseShot& shot : phase.shots) {
            if (shot.cannon < 0) continue;
            fired.push_back(std::string(phase.name) + " " + std::to_string(shot.cannon) + " " + std::string(shot.document));
            top->SetDocument(std::string(shot.document));
            top->Restart();
            EXPECT_FALSE(top->Ended()) << shot.document;
        }
    }
    EXPECT_THAT(fired, testing::ElementsAre("TopDown 0 patterns/Spinner_TopDown", "TopDown 1 patterns/Spinner_TopDown",
                                            "FreeMovement 0 patterns/Spinner_FreeMovement", "FreeMovement 1 patterns/Spinner_FreeMovement",
                                            "HoldCenter 0 patterns/Spinner_HoldCenter_Top",
                                            "HoldCenter 1 patterns/Spinner_HoldCenter_Bot"));
}

TEST_F(SpinnerTemplateTest, EntersThenOpensFireAtTheUpperRight) {
    LoadLevelCombat();
    Spinner& spinner = Spawn();
    RunFor(5);
    EXPECT_EQ(spinner.state, Spinner::State::Idle) << "still entering";
    RunFor(5);
    ASSERT_EQ(spinner.state, Spinner::State::Combat);
    EXPECT_EQ(CurrentPhase(spinner), "TopDown");
    EXPECT_FALSE(spinner.cannons[Spinner::Top]->Ended());
    EXPECT_FALSE(spinner.cannons[Spinner::Bottom]->Ended());
    EXPECT_EQ(spinner.cannons[Spinner::Top]->document, "patterns/Spinner_TopDown");
}

}  // namespace
}  // namespace spinner_template_test
