// Pattern bullets in the level's combat: a document's bullets are the bank's pooled copies, a
// hit on the ship's core removes the bullet through the pattern engine, and its copy goes back parked.
#include "support/CombatFixture.hpp"

#include "constants/Tags.hpp"
#include "platform/bulletml/PatternBullet.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "combat/Health.hpp"

namespace {

class PatternBulletsTest : public testing_support::CombatFixture {};

TEST_F(PatternBulletsTest, AnAimedNeedleHitsTheShipAndIsRemovedThroughTheEngine) {
    LoadLevelCombat();
    host::Entity* ship = scene().FindWithTag(k::Tags::PLAYER);
    ASSERT_NE(ship, nullptr);
    ship->Get<Health>()->isInvulnerable = false;
    const float before = ship->Get<Health>()->health;

    auto& manager = scene().System<host::PatternManager>();
    manager.Define("test/needle", R"(<bulletml><bullet label="Bullet_Needle.fast"><speed>4</speed></bullet>
        <action label="top"><fire><bulletRef label="Bullet_Needle.fast"/></fire></action></bulletml>)");
    host::Entity& e = scene().CreateEntity("Emitter");
    // Aimed fire aims at the hurt core, the only part of the ship it can hurt.
    host::Entity* core = ship->FindChild("Hurt Core");
    ASSERT_NE(core, nullptr);
    e.SetPosition({core->position().x + 4, core->position().y, 0});
    auto& emitter = e.Add<host::PatternEmitter>();
    emitter.SetDocument("test/needle");
    emitter.Restart();
    Frames(2);
    ASSERT_EQ(manager.alive(), 1u);
    host::Entity* needle = manager.world().RecordAt(0).entity;
    ASSERT_NE(needle, nullptr);
    EXPECT_EQ(needle->templateName(), "Bullet_Needle");
    EXPECT_NEAR(needle->rotation(), 180, 1e-3) << "drawn along its flight, towards the ship";

    for (int i = 0; i < 90 && manager.alive() > 0; ++i) Frames(1);
    EXPECT_EQ(manager.alive(), 0u);
    EXPECT_LT(ship->Get<Health>()->health, before);
    EXPECT_FALSE(needle->activeInHierarchy());
    EXPECT_FALSE(needle->Get<host::PatternBullet>()->bound());
    EXPECT_EQ(emitter.Fired(), 1u);
}

}  // namespace
