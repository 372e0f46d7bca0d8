// The enemy ship templates: three or more per class with laser ships among them, each with its
// own art, a collider inside it, hit points and score, and guns that carry library documents of
// its own class; higher difficulty unlocks tougher ships.
#include "support/CombatFixture.hpp"

#include "constants/Tags.hpp"
#include "content/EnemyShips.hpp"
#include "core/PrefsManager.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "combat/Score.hpp"
#include "combat/Health.hpp"
#include "combat/LaserControl.hpp"
#include "combat/LaserTurretControl.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace {

using host::Entity;

// The level is loaded for its registered templates and its pattern manager; the tests then
// instantiate the ships directly instead of waiting for the level to send them.
class EnemyShipsTest : public testing_support::CombatFixture {
protected:
    void SetUp() override { LoadLevelCombat(); }
};

TEST_F(EnemyShipsTest, EveryTemplateIsACompleteShipOfItsClass) {
    // Counted by the class of each entry. The laser ships are in both maps, so they also count
    // towards the three that each class needs.
    std::map<Enemy::Types, int> perClass, lasers;
    std::set<std::string> sprites;
    for (const content::EnemyShipEntry& entry : content::EnemyShips()) {
        const std::string name(entry.spec->name);
        SCOPED_TRACE(name);
        Entity* ship = scene().Instantiate(name, {0, 0, 0});
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->tag, k::Tags::ENEMY);
        auto* enemy = ship->Get<Enemy>();
        ASSERT_NE(enemy, nullptr);
        // The type set on the ship itself must agree with the list's entry, since the class totals
        // and the pattern prefix below are taken from the entry.
        EXPECT_EQ(enemy->type, entry.type);
        ++perClass[entry.type];

        auto* sprite = ship->Get<host::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(std::filesystem::exists("assets/sprites/" + std::string(sprite->sprite()) + ".svg"));
        // Inserting fails if the name is already in the set, so two ships drawn from one picture
        // are caught at the second.
        EXPECT_TRUE(sprites.insert(std::string(sprite->sprite())).second) << "shares its art";
        auto* box = ship->Get<host::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_LT(box->size.x, sprite->size.x);
        EXPECT_LT(box->size.y, sprite->size.y);
        // Together with the two checks above this bounds the box on both sides: a picture of 2 by
        // 1 covers 2, so a box of 1 by 0.5 passes with 0.5 against the 0.4 required.
        EXPECT_GT(box->size.x * box->size.y, 0.2f * sprite->size.x * sprite->size.y) << "too small to hit";
        ASSERT_NE(ship->Get<Health>(), nullptr);
        EXPECT_GT(ship->Get<Health>()->baseHealth, 0);
        ASSERT_NE(ship->Get<Score>(), nullptr);
        EXPECT_GT(ship->Get<Score>()->score, 0);
        EXPECT_EQ(enemy->buildUpEffect, content::kBuildUp);

        // No bullet source marks a laser ship. It is checked for its turret and beam pieces
        // instead, and the `continue` keeps it from the gun checks, which would dereference the
        // missing list.
        if (!enemy->bulletSource) {
            ++lasers[entry.type];
            auto* turret = ship->GetInChildren<LaserTurretControl>();
            ASSERT_NE(turret, nullptr);
            for (const std::string& piece : {turret->laserStart, turret->laserMiddle, turret->laserEnd})
                EXPECT_TRUE(engine.templates().Has(piece)) << piece;
            continue;
        }
        ASSERT_FALSE(enemy->bulletSource->empty());
        // Gun i fires pattern i, so there must be at least as many patterns as guns. Spare
        // patterns are allowed but not looked at: three guns with five patterns have the first
        // three checked. Being fatal, this check also keeps the loop's index in range.
        ASSERT_GE(enemy->shootingPatterns.size(), enemy->bulletSource->size());
        const std::string prefix = "patterns/" + std::string(Enemy::TypeName(entry.type)) + "_";
        for (std::size_t i = 0; i < enemy->bulletSource->size(); ++i) {
            const std::string& doc = enemy->shootingPatterns[i];
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for the prefix: a document of another class fails even if the prefix turns up
            // later in its path.
            EXPECT_EQ(doc.rfind(prefix, 0), 0u) << doc;
            EXPECT_NE(scene().System<host::PatternManager>().Document(doc), nullptr) << doc;
            EXPECT_NE((*enemy->bulletSource)[i]->entity().parent(), nullptr);  // on a child
        }
    }
    // Indexing the map gives 0 for a class with no ship at all, so a missing class fails the count
    // like a thin one.
    for (Enemy::Types type : {Enemy::Types::Fighter, Enemy::Types::Frigate, Enemy::Types::Cruiser, Enemy::Types::Turret})
        EXPECT_GE(perClass[type], 3) << Enemy::TypeName(type);
    EXPECT_GE(lasers[Enemy::Types::Turret], 1);
    // One laser ship in either of the two classes is enough; the turrets need one of their own.
    EXPECT_GE(lasers[Enemy::Types::Fighter] + lasers[Enemy::Types::Frigate], 1);
}

TEST_F(EnemyShipsTest, UnlocksSpreadOverTheRangeAndLaterShipsOfAClassAreTougher) {
    // Each starts at the far end of the range, so the first unlock met can already move it.
    float lowest = 1, highest = 0;  // of the unlocks
    std::map<Enemy::Types, std::vector<const content::EnemyShipSpec*>> byClass;
    for (const content::EnemyShipEntry& entry : content::EnemyShips()) {
        EXPECT_GE(entry.spec->unlockDifficulty, PrefsManager::kLowestDifficulty);
        EXPECT_LE(entry.spec->unlockDifficulty, 1);
        lowest = std::min(lowest, entry.spec->unlockDifficulty);
        highest = std::max(highest, entry.spec->unlockDifficulty);
        byClass[entry.type].push_back(entry.spec);
    }
    // Exact equality of floats is meant: at least one ship has to carry this very constant, not a
    // value close to it.
    EXPECT_EQ(lowest, PrefsManager::kLowestDifficulty) << "every profile, below 0 too, must meet some ship";
    EXPECT_GE(highest, 0.85f);
    for (auto& [type, specs] : byClass) {
        // Sorted by unlock first, so that comparing neighbours is enough. Health must rise
        // strictly: 10, 20, 20 fails at the last pair.
        std::sort(specs.begin(), specs.end(), [](auto* a, auto* b) { return a->unlockDifficulty < b->unlockDifficulty; });
        for (std::size_t i = 1; i < specs.size(); ++i)
            EXPECT_GT(specs[i]->health, specs[i - 1]->health) << specs[i]->name << " after " << specs[i - 1]->name;
    }
}

// A beam is made of a start, a body and an end. Only the body carries the tag, the control and the
// box by which it hurts; a collider on either of the others would add a touch at the beam's tips.
TEST_F(EnemyShipsTest, TheLaserBodyHurtsAndItsOtherPiecesDoNot) {
    Entity* body = scene().Instantiate(content::kLaserBody, {20, 20, 0});
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->tag, k::Tags::ENEMY_AMMO);
    EXPECT_NE(body->Get<LaserControl>(), nullptr);
    EXPECT_NE(body->Get<host::BoxCollider2D>(), nullptr);
    for (std::string_view piece : {content::kLaserStart, content::kLaserEnd}) {
        Entity* e = scene().Instantiate(piece, {20, 20, 0});
        ASSERT_NE(e, nullptr);
        // Asks for the base type of the colliders, so a box or a circle would be found alike.
        EXPECT_EQ(e->Get<host::Collider>(), nullptr) << piece;
    }
}

}  // namespace
