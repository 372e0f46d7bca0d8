// The enemy bullet bank's templates: each kind is drawn from its own art on the AMMO sorting
// layer, takes the level's bullet path, and hurts the player's ship by its damage when it
// touches it, after which it is spent.
#include "support/CombatFixture.hpp"

#include "constants/Layers.hpp"
#include "constants/SortingLayers.hpp"
#include "constants/Tags.hpp"
#include "content/EnemyBullets.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "player/Ammo.hpp"
#include "combat/Health.hpp"

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using host::Entity;

// Each test runs once for every name in the bullet bank, with the whole level loaded, since the
// tests need its ship and its pools. The fatal check in SetUp keeps a test's body from running
// without a ship.
class EnemyBulletsTest : public testing_support::CombatFixture, public testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override {
        LoadLevelCombat();
        ship = scene().FindWithTag(k::Tags::PLAYER);
        ASSERT_NE(ship, nullptr);
    }
    Entity* ship = nullptr;
};

TEST_P(EnemyBulletsTest, IsDrawnOnTheAmmoLayerAndTakesTheBulletPath) {
    Entity* bullet = scene().Instantiate(GetParam(), {3, 3, 0});
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->tag, k::Tags::ENEMY_AMMO);
    EXPECT_TRUE(physics().IsBulletLayer(bullet->layer));

    auto* sprite = bullet->Get<host::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sortingLayerName(), k::SortingLayers::AMMO);
    EXPECT_TRUE(std::filesystem::exists("assets/sprites/" + std::string(sprite->sprite()) + ".svg"));

    // The collider lies well inside the picture, whose outer part is glow.
    const float halfSmallest = std::min(sprite->size.x, sprite->size.y) / 2;
    // The radius is held against half the shorter side: a picture of 0.4 by 0.3 has a half of
    // 0.15, so the circle may reach 0.105.
    if (auto* circle = bullet->Get<host::CircleCollider2D>()) {
        EXPECT_GT(circle->radius, 0);
        EXPECT_LE(circle->radius, 0.7f * halfSmallest);
    } else {
        // A kind without a circle must have a box. Its full sides are compared with the picture's
        // full sides, so a picture 0.4 wide allows a box 0.3 wide.
        auto* box = bullet->Get<host::BoxCollider2D>();
        ASSERT_NE(box, nullptr) << "no collider";
        EXPECT_LE(box->size.x, 0.75f * sprite->size.x);
        EXPECT_LE(box->size.y, 0.75f * sprite->size.y);
    }
}

TEST_P(EnemyBulletsTest, HurtsTheShipAtItsCoreAndIsSpent) {
    // The ship has to be made vulnerable first, or the contact would leave its health as it was.
    ship->Get<Health>()->isInvulnerable = false;
    const float before = ship->Get<Health>()->health;
    Entity* core = ship->FindChild("Hurt Core");
    ASSERT_NE(core, nullptr);
    // Created right on the core, so the hit does not depend on the bullet's flight or aim.
    Entity* bullet = scene().Instantiate(GetParam(), core->position());
    ASSERT_NE(bullet, nullptr);
    // Read before the frames run, while the bullet has not yet been spent.
    const float damage = bullet->Get<Ammo>()->ammo_Damage;
    Frames(3);
    // Exactly one hit's damage over three frames: a bullet that struck again on the next frame
    // would take twice as much.
    EXPECT_FLOAT_EQ(ship->Get<Health>()->health, before - damage);
    EXPECT_FALSE(bullet->activeInHierarchy());
}

TEST_P(EnemyBulletsTest, PassesOverTheHullAwayFromTheCore) {
    // Vulnerable here as well, so that unchanged health shows a miss and not a ship that cannot be
    // hurt.
    ship->Get<Health>()->isInvulnerable = false;
    const float before = ship->Get<Health>()->health;
    // On the engine block at the tail: inside the hull's box, far from the cockpit.
    Entity* bullet = scene().Instantiate(GetParam(), ship->position() + host::Vec3{-0.42f, -0.05f, 0});
    ASSERT_NE(bullet, nullptr);
    Frames(3);
    EXPECT_FLOAT_EQ(ship->Get<Health>()->health, before);
    // The bullet must still be flying: one used up on the hull without doing damage would pass the
    // health check alone.
    EXPECT_TRUE(bullet->activeInHierarchy());
}

TEST_P(EnemyBulletsTest, TheLevelPoolsEachKindAtTheSizeADifficultyOneLevelNeeds) {
    // Patterns draw their bullets from these pools, which are matched to a kind by the name of the
    // pooled object.
    const auto& pools = scene().FindWithTag(k::Tags::POOLS)->Get<Pools>()->poolsList();
    const auto pool = std::find_if(pools.begin(), pools.end(),
                                   [](const auto& p) { return p->GetPooledObjectName() == GetParam(); });
    ASSERT_NE(pool, pools.end()) << "no pool: patterns could not fire this kind";
    // The bank and the pool sizes are parallel arrays: the third kind, at index 2, takes the size
    // at index 2. A kind added to or moved in one must be added or moved in the other.
    const auto kind = std::find(content::kBulletBank.begin(), content::kBulletBank.end(), GetParam());
    const auto size = content::kBulletPoolSizes[static_cast<std::size_t>(kind - content::kBulletBank.begin())];
    EXPECT_EQ((*pool)->pooledObjects.size(), static_cast<std::size_t>(size));
}

// The kinds serve as test names unchanged, and GoogleTest accepts only letters, digits and
// underscores there. A kind added to the bank gets all of these tests without further work.
INSTANTIATE_TEST_SUITE_P(Bank, EnemyBulletsTest, testing::ValuesIn(content::kBulletBank),
                         [](const testing::TestParamInfo<std::string_view>& p) { return std::string(p.param); });

}  // namespace
