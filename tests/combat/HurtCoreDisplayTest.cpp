// The hurt core's dot as the "HurtBox" option says: always shown, shown only while an enemy bullet
// is near (and a moment after), or never; in every mode the core hurts the same.
#include "core/ProfileOptions.hpp"
#include "support/CombatFixture.hpp"

#include "combat/Health.hpp"
#include "combat/HurtCoreDisplay.hpp"
#include "constants/Tags.hpp"
#include "content/EnemyBullets.hpp"
#include "content/PlayerAmmo.hpp"
#include "core/PlayerOptions.hpp"
#include "core/PrefsManager.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {

using host::Entity;
using HurtBox = PlayerOptions::HurtBox;

class HurtCoreDisplayTest : public testing_support::CombatFixture {
protected:
    /// The level's ship with the option set before it activates; its core's dot.
    host::SpriteRenderer& Dot(HurtBox mode) {
        engine.Service<PrefsManager>().SetOption(options::kHurtBox, static_cast<int>(mode));
        LoadLevelCombat();
        ship = scene().FindWithTag(k::Tags::PLAYER);
        core = ship ? ship->FindChild("Hurt Core") : nullptr;
        EXPECT_NE(core, nullptr);
        return *core->Get<host::SpriteRenderer>();
    }
    /// A bullet of `kind` `distance` units right of the core (out of the ship's way).
    Entity* BulletAt(std::string_view kind, float distance) {
        return scene().Instantiate(kind, core->position() + host::Vec3{distance, 0, 0});
    }
    Entity* ship = nullptr;
    Entity* core = nullptr;
};

TEST_F(HurtCoreDisplayTest, AlwaysShowsTheDotWithOrWithoutBullets) {
    host::SpriteRenderer& dot = Dot(HurtBox::Always);
    Frames(2);
    EXPECT_TRUE(dot.enabled());
    BulletAt(content::kBulletOrb, 1.0f);
    Frames(2);
    EXPECT_TRUE(dot.enabled());
}

TEST_F(HurtCoreDisplayTest, NearBulletsShowsTheDotWhileAnEnemyBulletIsCloseAndAMomentAfter) {
    host::SpriteRenderer& dot = Dot(HurtBox::NearBullets);
    auto& display = *core->Get<HurtCoreDisplay>();
    Frames(2);
    EXPECT_FALSE(dot.enabled()) << "no bullet near";
    Entity* far = BulletAt(content::kBulletPellet, display.nearDistance + 1.0f);
    Entity* own = BulletAt(content::kPlayerBullet, 0.5f);  // the player's shots do not count
    Frames(2);
    EXPECT_FALSE(dot.enabled()) << "only bullets out of reach or the player's own";
    far->SetActive(false);
    own->SetActive(false);

    Entity* near = BulletAt(content::kBulletPellet, display.nearDistance - 0.3f);
    Frames(1);
    EXPECT_TRUE(dot.enabled());
    near->SetActive(false);
    RunFor(display.holdSeconds * 0.5);
    EXPECT_TRUE(dot.enabled()) << "held a moment after the bullet";
    RunFor(display.holdSeconds);
    EXPECT_FALSE(dot.enabled());
}

TEST_F(HurtCoreDisplayTest, NeverHidesTheDotButTheCoreStillHurts) {
    host::SpriteRenderer& dot = Dot(HurtBox::Never);
    auto& health = *ship->Get<Health>();
    health.isInvulnerable = false;
    const float before = health.health;
    BulletAt(content::kBulletOrb, 0);
    Frames(3);
    EXPECT_FALSE(dot.enabled());
    EXPECT_LT(health.health, before);
}

}  // namespace
