// The level's asteroid fields as the scene builds them: the level area covers the widest view
// and the areas' spawn band while it travels, asteroids cross the view and are removed beyond
// its left edge, and shots break them for score.
#include "support/CombatFixture.hpp"

#include "constants/Layers.hpp"
#include "constants/Tags.hpp"
#include "content/Asteroids.hpp"
#include "core/PrefsManager.hpp"
#include "enemies/AsteroidAreaControl.hpp"
#include "enemies/Obstacle.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "combat/Health.hpp"

#include <gmock/gmock.h>

#include <utility>
#include <vector>
#include <string>

namespace asteroid_fields_test {
using testing_support::CombatFixture;
namespace {

// The widest screen the game supports, 21:9, shows x within +-11.67 at a height of 10.
constexpr float kWidestHalfWidth = 5.0f * 21.0f / 9.0f;
// The largest asteroid at its largest scale, across.
constexpr float kLargestAsteroid = 1.6f * 1.3f;

// Builds a scene with the ship arena and the asteroid fields, then checks the level area's reach,
// the life of the rocks and the score for breaking them. Load sets the difficulty and registers
// the content before it loads the scene, and reloads with new seeds until an area takes part. The
// tests then advance time and find rocks and the level area by tag, or place a rock themselves
// when they need one at a known spot.
class AsteroidFieldsTest : public CombatFixture {
protected:
    void Load(float difficulty) {
        engine.Service<PrefsManager>().SetDifficulty(difficulty);
        RegisterContent(engine);
        engine.RegisterScene("Fields", [](host::Scene& s) {
            BuildShipArena(s);
            BuildAsteroidFields(s);
        });
        // A seed with which at least one area takes part.
        for (std::uint32_t seed = 1; active() == 0; ++seed) {
            // Seeding comes before the load, so that the areas' choice to take part, read right
            // after it, depends on this seed.
            random.SetSeed(seed);
            engine.LoadScene("Fields");
        }
        Frames(1);
    }
    int active() {
        // Gives 0 until the Fields scene is up, so the loop in Load runs at least once, starting
        // with seed 1.
        if (!engine.scene() || engine.scene()->name() != "Fields") return 0;
        int n = 0;
        for (host::Entity* e : scene().Roots())
            if (auto* area = e->Get<AsteroidAreaControl>()) n += area->isActive();
        return n;
    }
    host::Entity& LevelArea() { return *scene().FindWithTag(k::Tags::LEVEL_AREA); }
};

TEST_F(AsteroidFieldsTest, TheLevelAreaCoversTheWidestViewAndTheSpawnBandWhileItTravels) {
    Load(1);
    for (double t : {0.0, 25.0, 60.0}) {
        // The listed times are points on the clock, not durations: from 25 the last pass runs 35 s
        // more.
        RunFor(t - engine.clock().time);
        const host::Bounds2D box = LevelArea().Get<host::BoxCollider2D>()->Bounds();
        // The half width is about 11.67 and the largest rock 2.08 across, so the area must reach
        // left of -13.75 and beyond 7.08 above and below. A rock that still touches the view's
        // edge then lies wholly inside it.
        EXPECT_LT(box.min.x, -kWidestHalfWidth - kLargestAsteroid) << t;
        EXPECT_LT(box.min.y, -5 - kLargestAsteroid) << t;
        EXPECT_GT(box.max.y, 5 + kLargestAsteroid) << t;
        for (host::Entity* e : scene().Roots())
            if (e->Get<AsteroidAreaControl>()) {
                // Half a rock is added because the position is its centre: beyond about 12.71 even
                // the largest appears out of view.
                EXPECT_GT(e->position().x, kWidestHalfWidth + kLargestAsteroid / 2) << "beyond the right edge";
                EXPECT_GT(box.max.x, e->position().x + kLargestAsteroid) << t;
                EXPECT_GT(box.max.y, 3 + kLargestAsteroid) << t;
            }
    }
}

TEST_F(AsteroidFieldsTest, AsteroidsCrossTheViewAndAreRemovedBeyondItsLeftEdge) {
    Load(1);
    engine.Service<LevelEvents>().UpdateLevelState(LevelStates::waves);
    int removed = 0, made = 0;
    std::vector<std::pair<host::EntityRef, float>> live;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        // Positions are noted before the frame runs, since a rock removed during it can no longer
        // be asked; the last x kept is therefore one frame old.
        for (host::Entity* rock : scene().FindAllWithTag(k::Tags::OBSTACLE)) {
            bool known = false;
            for (auto& [ref, x] : live)
                if (ref.Get() == rock) {
                    x = rock->position().x;
                    known = true;
                }
            if (!known) {
                ++made;
                live.emplace_back(rock->ref(), rock->position().x);
                EXPECT_TRUE(rock->Get<Obstacle>()->rotation);
                EXPECT_EQ(rock->layer, k::Layers::OBSTACLES);
                EXPECT_NE(rock->Get<Health>(), nullptr);
            }
        }
        Frames(1);
        std::erase_if(live, [&](const auto& r) {
            if (r.first.Get()) return false;
            ++removed;
            // The last centre seen must be left of about -12.07, which is 0.4 past the widest
            // view's edge.
            EXPECT_LT(r.second, -kWidestHalfWidth - 0.4f) << "removed while in view";
            return true;
        });
    }
    // These counts keep the checks inside the loop from passing merely because no rock came or
    // went.
    EXPECT_GT(made, 8);
    EXPECT_GT(removed, 2);
}

TEST_F(AsteroidFieldsTest, ShotsBreakAnAsteroidForScore) {
    Load(1);
    for (std::string_view name : {content::kAsteroidLarge, content::kAsteroidMedium, content::kAsteroidSmall}) {
        host::Entity* rock = scene().Instantiate(name, {0, 0, 0});
        Frames(1);
        Health& health = *rock->Get<Health>();
        // Earlier entries are dropped so that the score found below can come only from this kill.
        journal.Take();
        // Damage equal to the health left breaks a rock of any size in one hit.
        health.TakeDamage(health.health);
        EXPECT_FALSE(rock->activeSelf()) << name;
        EXPECT_THAT(journal.Take(), testing::Contains(testing::StartsWith("score "))) << name;
    }
}

}  // namespace
}  // namespace asteroid_fields_test
