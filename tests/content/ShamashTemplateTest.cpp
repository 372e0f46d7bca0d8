// Shamash's template: listed as a boss with every part set, its cannons on the Shamash documents
// of the library, plates that take the player's shots from the start while the body does not,
// and a fight that starts after its entry.
#include "support/CombatFixture.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Shamash.hpp"
#include "bosses/ShamashArmor.hpp"
#include "content/BossTestScene.hpp"
#include "content/bosses/Shamash/ShamashTemplate.hpp"
#include "core/GameTypes.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "combat/Health.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace shamash_template_test {
using testing_support::CombatFixture;
namespace {

// The tests spawn the boss beyond the right edge and let its entry play in real frames, so their
// waits depend on its length: still Idle after 5 s, in Combat after 10 s.
class ShamashTemplateTest : public CombatFixture {
protected:
    Shamash& Spawn() {
        // Viewport x 1.5 is half a screen width past the right edge, and y 0.5 is mid-height. The
        // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
        host::Camera* camera = host::Camera::Main(scene());
        EXPECT_NE(camera, nullptr);
        host::Entity* e = scene().Instantiate(content::kShamash, camera->ViewportToWorldPoint({1.5f, 0.5f, 0}));
        EXPECT_NE(e, nullptr);
        return *e->Get<Shamash>();
    }
    /// Holds the ship 5 units left of `target` and `dy` above it for `seconds`, its guns firing
    /// (their shots fly about 8 units).
    void HoldShipLevelWith(const host::Entity& target, float dy, double seconds) {
        host::Entity* ship = scene().FindWithTag("Player");
        ASSERT_NE(ship, nullptr);
        const double end = engine.clock().time + seconds;
        while (engine.clock().time < end) {
            // Set again before every frame, so the ship keeps its offset while the target moves;
            // its own z is kept.
            ship->SetPosition({target.position().x - 5, target.position().y + dy, ship->position().z});
            Frames(1);
        }
    }
};

TEST_F(ShamashTemplateTest, IsABossWithEveryPartSetOnTheShamashDocuments) {
    LoadLevelCombat();
    EXPECT_THAT(engine.templates().NamesOfKind(content::kBossKind), testing::Contains(std::string(content::kShamash)));
    Shamash& shamash = Spawn();
    host::Entity& e = shamash.entity();
    ASSERT_NE(shamash.cannons[Shamash::Core], nullptr);
    ASSERT_NE(shamash.cannons[Shamash::Barrel], nullptr);
    EXPECT_NE(shamash.cannons[Shamash::Core], shamash.cannons[Shamash::Barrel]);
    // Flattens the phases to "phase cannon document" lines, such as "Aiming 1 patterns/Shamash_2".
    // Shots with a negative cannon index are left out. ElementsAre then fixes the order and the
    // number of the shots as well as their documents.
    std::vector<std::string> fired;
    for (const Shamash::Phase& phase : shamash.phases)
        for (const PhaseShot& shot : phase.shots)
            if (shot.cannon >= 0)
                fired.push_back(std::string(phase.name) + " " + std::to_string(shot.cannon) + " " + std::string(shot.document));
    EXPECT_THAT(fired, testing::ElementsAre("FreeMovement 0 patterns/Shamash_1", "Aiming 1 patterns/Shamash_2"));
    ASSERT_NE(e.Get<host::Animator>(), nullptr);
    EXPECT_TRUE(e.Get<host::Animator>()->HasParameter("NextState"));
    EXPECT_NE(e.Get<host::Rigidbody2D>(), nullptr) << "the bouncing flies by the body";
    // The body starts closed to damage; the plate test below shows it opening when the last plate
    // goes.
    EXPECT_TRUE(e.Get<Health>()->isInvulnerable);
    EXPECT_EQ(shamash.armorParts.size(), 6u);
    for (host::Entity* plate : shamash.armorParts) {
        ASSERT_NE(plate, nullptr);
        // As children of the boss, the plates move with it.
        EXPECT_EQ(plate->parent(), &e);
        EXPECT_NE(plate->Get<ShamashArmor>(), nullptr);
        EXPECT_NE(plate->Get<Health>(), nullptr);
    }
    const Boss& boss = *e.Get<Boss>();
    // An exact comparison works because 0.5 has an exact float value.
    EXPECT_EQ(boss.unlockDifficulty, 0.5f);
    EXPECT_EQ(boss.nameKey, "Boss_Shamash");
    EXPECT_EQ(boss.damageSpots.size(), 4u);
}

TEST_F(ShamashTemplateTest, EntersThenFightsWithTheLibrarysPatterns) {
    LoadLevelCombat();
    Shamash& shamash = Spawn();
    RunFor(5);
    EXPECT_EQ(shamash.state, Shamash::State::Idle) << "still entering";
    RunFor(5);
    // Must be an ASSERT: before combat the state of a cannon says nothing about its document.
    ASSERT_EQ(shamash.state, Shamash::State::Combat);
    // A document that failed to load would leave its cannon ended at once.
    EXPECT_FALSE(shamash.cannons[Shamash::Core]->Ended()) << shamash.cannons[Shamash::Core]->document;
    // At most 1800 frames, taken singly so that the loop stops right as Aiming begins and the
    // barrel's pattern has no time to run out before it is checked.
    for (int i = 0; i < 30 * 60 && CurrentPhase(shamash) != "Aiming"; ++i) Frames(1);
    ASSERT_EQ(CurrentPhase(shamash), "Aiming");
    // Gives the barrel a frame to start, as the phase may only just have been entered.
    Frames(1);
    EXPECT_FALSE(shamash.cannons[Shamash::Barrel]->Ended()) << shamash.cannons[Shamash::Barrel]->document;
}

TEST_F(ShamashTemplateTest, ThePlatesTakeTheShotsAndTheBodyOnlyOnceTheyAreGone) {
    LoadLevelCombat();
    engine.Service<LevelEvents>().UpdateLevelState(LevelStates::boss);  // the guns fire
    scene().FindWithTag("Player")->Get<Health>()->isInvulnerable = true;  // and go on firing
    Shamash& shamash = Spawn();
    Frames(1);
    Health& body = *shamash.entity().Get<Health>();
    // Read while the boss is still off screen, before a shot can have reached it; both later body
    // checks compare with this value.
    const float full = body.health;
    // During the entry (it comes on screen after about 3 s), at the height of the lower front plate.
    HoldShipLevelWith(shamash.entity(), -0.55f, 6.5);
    // Still Idle after 7.5 s in all, so the hits counted next were made during the entry and not
    // in the fight.
    ASSERT_EQ(shamash.state, Shamash::State::Idle);
    int hit = 0;
    // A null entry counts as a hit, being a plate already shot away. The others are compared with
    // their full health at the current difficulty.
    for (host::Entity* plate : shamash.armorParts)
        if (!plate || plate->Get<Health>()->health < plate->Get<Health>()->GetHpBasedOnDifficulty()) ++hit;
    EXPECT_GT(hit, 0) << "the plates can be shot from the start";
    // Level with the boss's centre now, so the shots fly at the body's height.
    HoldShipLevelWith(shamash.entity(), 0, 3);
    EXPECT_EQ(body.health, full) << "the body takes nothing while armour remains";

    // Loops over a copy, since destroying a plate may change armorParts during the loop.
    for (host::Entity* plate : std::vector<host::Entity*>(shamash.armorParts))
        if (plate) plate->Get<Health>()->TakeDamage(1e6f);
    // No frame passes after the last plate falls: its destruction itself must open the body to
    // damage.
    ASSERT_FALSE(body.isInvulnerable);
    HoldShipLevelWith(shamash.entity(), 0, 2);
    EXPECT_LT(body.health, full);
}

TEST_F(ShamashTemplateTest, ADestroyedPlateBreaksAwayOutwardsFadingAndGoesBackToItsPool) {
    LoadLevelCombat();
    Shamash& shamash = Spawn();
    RunFor(9);  // in position
    host::Entity* plate = shamash.armorParts[0];
    // Both positions are copied before the hit, because the boss moves on and the plate may be
    // gone afterwards.
    const host::Vec3 centre = shamash.entity().position();
    const host::Vec3 at = plate->position();
    plate->Get<Health>()->TakeDamage(1e6f);
    host::Entity* piece = nullptr;
    // Pieces are found by the start of their name, and parked ones are skipped as inactive. The
    // search follows the hit without a frame between, so the piece must be thrown within
    // TakeDamage.
    for (host::Entity* r : scene().Roots())
        if (r->name.starts_with(content::kShamashDebris) && r->activeSelf()) piece = r;
    ASSERT_NE(piece, nullptr) << "a pooled piece is thrown off";
    // Exact equality holds only because no frame has moved the piece yet.
    EXPECT_EQ(piece->position(), at);
    RunFor(0.6);
    const auto* sprite = piece->Get<host::SpriteRenderer>();
    // Measured from the centre saved at the hit, so the boss's own movement cannot pass for the
    // piece's flight. It must gain more than 1 unit in 0.6 s.
    EXPECT_GT((piece->position() - centre).Magnitude(), (at - centre).Magnitude() + 1) << "away from the sun";
    EXPECT_LT(sprite->color.a, 0.7f) << "fading";
    RunFor(1);
    // 1.6 s after the hit the piece is switched off but not destroyed, so the pointer can still be
    // read.
    EXPECT_FALSE(piece->activeSelf()) << "back in its pool";
}

}  // namespace
}  // namespace shamash_template_test
