// The "BulletStyle" option picks the art of every enemy bullet the level makes (and, in the
// colour-vision palette, of the player's overdrive bolt); colliders and damage stay the same.
#include "core/ProfileOptions.hpp"
#include "support/CombatFixture.hpp"

#include "content/EnemyBullets.hpp"
#include "content/PlayerAmmo.hpp"
#include "core/PlayerOptions.hpp"
#include "core/PrefsManager.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "player/Ammo.hpp"

#include <filesystem>
#include <string>

namespace {

using Style = PlayerOptions::BulletStyle;

// No level is loaded here: the test registers the content itself and makes its bullets one at a
// time in the fixture's scene.
class BulletStylesTest : public testing_support::CombatFixture {};

// A missing entity gives an empty name, so the comparison fails with a message instead of the test
// crashing on a null pointer.
std::string SpriteOf(host::Entity* e) { return e ? std::string(e->Get<host::SpriteRenderer>()->sprite()) : ""; }

TEST_F(BulletStylesTest, EachStyleDrawsEveryBulletFromItsOwnArtAndHitsTheSame) {
    struct Case {
        Style style;
        const char* suffix;
        const char* overdrive;
    };
    // The suffix is what the style adds to the enemy bullets' art; the last column is the whole
    // name of the overdrive bolt's art, which differs only for ColourVision.
    const Case cases[] = {{Style::Standard, "", "player_bullet_overdrive"},
                          {Style::HighContrast, "_contrast", "player_bullet_overdrive"},
                          {Style::ColourVision, "_colourvision", "player_bullet_overdrive_colourvision"}};
    RegisterContent(engine);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        // Set before any bullet of this case is made, since the art is picked when the template is
        // instantiated.
        engine.Service<PrefsManager>().SetOption(options::kBulletStyle, static_cast<int>(c.style));
        for (std::string_view kind : content::kBulletBank) {
            host::Entity* standard = nullptr;
            host::Entity* bullet = scene().Instantiate(kind, {3, 3, 0});
            ASSERT_NE(bullet, nullptr) << kind;
            // Copied before the option is switched below, so it is certain to be the art of this
            // case's style.
            const std::string sprite = SpriteOf(bullet);
            EXPECT_TRUE(sprite.ends_with(c.suffix) && sprite.starts_with("enemy_bullet_")) << sprite;
            // The path is relative, so the tests have to run from the directory that holds
            // `assets`.
            EXPECT_TRUE(std::filesystem::exists("assets/sprites/" + sprite + ".svg")) << sprite;
            // Makes the same kind once more under option 0 as the measure for damage and radius,
            // then restores the case's style. Without the restore, the next kind and the overdrive
            // bolt would be drawn in the wrong style.
            engine.Service<PrefsManager>().SetOption(options::kBulletStyle, 0);
            standard = scene().Instantiate(kind, {3, 3, 0});
            engine.Service<PrefsManager>().SetOption(options::kBulletStyle, static_cast<int>(c.style));
            EXPECT_EQ(bullet->Get<Ammo>()->ammo_Damage, standard->Get<Ammo>()->ammo_Damage);
            if (auto* circle = bullet->Get<host::CircleCollider2D>()) {
                EXPECT_EQ(circle->radius, standard->Get<host::CircleCollider2D>()->radius);
            }
        }
        // The bolt follows the palette, while the plain player bullet must keep the same art under
        // each of the three styles.
        EXPECT_EQ(SpriteOf(scene().Instantiate(content::kPlayerBulletOverdrive, {0, 0, 0})), c.overdrive);
        EXPECT_EQ(SpriteOf(scene().Instantiate(content::kPlayerBullet, {0, 0, 0})), "player_bullet");
    }
}

}  // namespace
