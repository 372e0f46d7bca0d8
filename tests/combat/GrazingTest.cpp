// Grazing: an enemy bullet that passes just outside the hurt core grazes once, scores at the
// chain and shows its spark; one that hits the core, or passes far away, does not graze.
#include "support/CombatFixture.hpp"

#include "combat/Grazing.hpp"
#include "combat/Health.hpp"
#include "combat/Pools.hpp"
#include "combat/ScoreChain.hpp"
#include "constants/Tags.hpp"
#include "content/Effects.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"

#include <algorithm>
#include <string>

namespace {

using host::Entity;

class GrazingTest : public testing_support::CombatFixture {
protected:
    void SetUp() override {
        LoadLevelCombat();
        ship = scene().FindWithTag(k::Tags::PLAYER);
        ASSERT_NE(ship, nullptr);
        core = ship->FindChild("Hurt Core");
        ring = ship->FindChild("Graze Ring");
        ASSERT_NE(core, nullptr);
        ASSERT_NE(ring, nullptr);
        ship->Get<Health>()->isInvulnerable = false;
        // The level's copies of the graze spark note their activations in the journal.
        for (const auto& pool : scene().FindWithTag(k::Tags::POOLS)->Get<Pools>()->poolsList())
            if (pool->GetPooledObjectName() == content::kGrazeSpark)
                for (const host::EntityRef& copy : pool->pooledObjects) copy.Get()->Add<testing_support::ActivationNote>(&journal);
        manager().Define("test/pellet", R"(<bulletml><action label="top"><fire>
            <direction type="absolute">180</direction><speed>2</speed>
            <bullet label="Bullet_Pellet"/></fire></action></bulletml>)");
    }
    host::PatternManager& manager() { return scene().System<host::PatternManager>(); }
    /// Fires one pellet leftwards (4 units a second) from 3 units right of the core, `dy` above
    /// its centre, and runs `frames` frames: it passes the core after 0.75 s.
    void Fly(float dy, int frames = 120) {
        Entity& e = scene().CreateEntity("Emitter");
        e.SetPosition({core->position().x + 3, core->position().y + dy, 0});
        auto& emitter = e.Add<host::PatternEmitter>();
        emitter.SetDocument("test/pellet");
        emitter.Restart();
        Frames(frames);
        emitter.Stop();
    }
    Grazing& grazing() { return *ring->Get<Grazing>(); }
    int Sparks() const {
        return static_cast<int>(std::count_if(journal.lines.begin(), journal.lines.end(), [](const std::string& line) {
            return line.starts_with("effect " + std::string(content::kGrazeSpark));
        }));
    }
    Entity* ship = nullptr;
    Entity* core = nullptr;
    Entity* ring = nullptr;
};

TEST_F(GrazingTest, APassJustOutsideTheCoreGrazesOnceAHitOrAFarPassDoesNot) {
    const struct {
        const char* name;
        float dy;  // the pellet's line above the core's centre (its radius is 0.05, the core's 0.06)
        int grazes;
        bool hurt;
    } cases[] = {
        {"through the core", 0.0f, 0, true},
        {"grazing the core's edge", 0.13f, 1, false},
        {"at the ring's edge", -0.27f, 1, false},
        {"far away", 1.0f, 0, false},
    };
    for (const auto& c : cases) {
        const float before = ship->Get<Health>()->health;
        const int grazesBefore = grazing().grazes();
        journal.lines.clear();
        Fly(c.dy);
        EXPECT_EQ(grazing().grazes() - grazesBefore, c.grazes) << c.name;
        EXPECT_EQ(ship->Get<Health>()->health < before, c.hurt) << c.name;
        const int scored = static_cast<int>(std::count(journal.lines.begin(), journal.lines.end(),
                                                       "score " + std::to_string(Grazing::kPoints)));
        EXPECT_EQ(scored, c.grazes) << c.name;
        EXPECT_EQ(Sparks(), c.grazes) << c.name;
        ship->Get<Health>()->health = before;
    }
}

TEST_F(GrazingTest, AGrazeScoresAtTheMultiplierAndKeepsTheChainWithoutRaisingIt) {
    auto& chain = scene().System<ScoreChain>();
    for (int i = 0; i < 6; ++i) chain.Kill(1);
    ASSERT_EQ(chain.multiplier(), 2);
    journal.lines.clear();
    // Grazes 0.75 s and 2.25 s after the kills: the chain (a 2 s window) lasts to the second only
    // if the first kept it going.
    Fly(0.15f, 90);
    EXPECT_EQ(chain.multiplier(), 2);
    Fly(-0.15f);
    EXPECT_EQ(chain.multiplier(), 2) << "the grazes kept the chain going";
    EXPECT_EQ(chain.kills(), 6) << "grazes are not kills";
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "score " + std::to_string(2 * Grazing::kPoints)), 2);
}

TEST_F(GrazingTest, ABulletThatCrossesTheRingAgainGrazesOnce) {
    // A pellet that turns back just past the core leaves the ring on both sides.
    manager().Define("test/turn", R"(<bulletml><action label="top"><fire>
        <direction type="absolute">180</direction><speed>2</speed><bullet label="Bullet_Pellet">
        <action><wait>52</wait><changeDirection><direction type="absolute">0</direction><term>1</term></changeDirection>
        </action></bullet></fire></action></bulletml>)");
    Entity& e = scene().CreateEntity("Emitter");
    e.SetPosition({core->position().x + 3, core->position().y + 0.15f, 0});
    auto& emitter = e.Add<host::PatternEmitter>();
    emitter.SetDocument("test/turn");
    emitter.Restart();
    Frames(120);
    ASSERT_EQ(manager().alive(), 1u);
    EXPECT_GT(manager().world().RecordAt(0).position.x, core->position().x + 0.3f) << "it came back past the core";
    EXPECT_EQ(grazing().grazes(), 1);
}

}  // namespace
