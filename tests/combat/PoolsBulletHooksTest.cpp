// Pools and the pattern engine: the bullet bank's pools, the spawn and destroy hooks, the
// player-position query, and hand-out order with many copies in use.
#include "combat/Pools.hpp"
#include "platform/bulletml/PatternBullet.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/scene/Scene.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Connects a Pools component, a two-entry bullet bank and a pattern emitter at (4, 1), then checks
// which pooled copy serves a spawn and what happens when it is given back. The constructor fills
// the bank and the pool list before its first frame, in which the pools are built. Tests either
// take copies straight from the pools or play a small BulletML document and read the resulting
// bullets from the manager's world. A copy counts as free while it is inactive in the hierarchy,
// so activating and deactivating copies is how tests use and return them.
class PoolsBulletHooks : public testing_support::EngineFixture {
protected:
    PoolsBulletHooks() {
        // The odd position (7, 7) lets tests tell a copy still where its template put it from one
        // that was moved.
        engine.templates().Register("Bullet_Orb", [](host::Entity& e) { e.localPosition = {7, 7, 0}; });
        engine.templates().Register("Bullet_Needle", [](host::Entity&) {});
        engine.templates().Register("Spark", [](host::Entity&) {});
        manager().SetBulletBank({{"Bullet_Orb", "Bullet_Orb"}, {"Bullet_Needle", "Bullet_Needle"}});
        host::Entity& holder = scene().CreateEntity("Pools");
        holder.tag = "Pools";
        pools = &holder.Add<Pools>();
        pools->prefabsToPool = {{"Spark", 2}};
        host::Entity& e = scene().CreateEntity("Emitter");
        e.SetPosition({4, 1, 0});
        emitter = &e.Add<host::PatternEmitter>();
        Frames(1);
    }
    host::PatternManager& manager() { return scene().System<host::PatternManager>(); }
    // Defines the document before the emitter is pointed at it; callers then run a frame before
    // they look for bullets.
    void Play(const std::string& body) {
        manager().Define("test/doc", "<bulletml>" + body + "</bulletml>");
        emitter->SetDocument("test/doc");
        emitter->Restart();
    }
    // The index follows build order: 0 is the scene's Spark pool, 1 and 2 are the bank's Orb and
    // Needle pools.
    ObjectPooler& Pool(std::size_t i) { return *pools->poolsList()[i]; }

    Pools* pools;
    host::PatternEmitter* emitter;
};

TEST_F(PoolsBulletHooks, EachBankEntryGetsAPoolOfFiftyAfterTheScenesPools) {
    ASSERT_EQ(pools->poolsList().size(), 3u);
    EXPECT_EQ(Pool(0).GetPooledObjectName(), "Spark");
    EXPECT_EQ(Pool(1).GetPooledObjectName(), "Bullet_Orb");
    EXPECT_EQ(Pool(2).GetPooledObjectName(), "Bullet_Needle");
    EXPECT_EQ(Pool(1).pooledObjects.size(), 50u);
    // The bank's copies come with their bullet component, so a spawn in play adds none.
    for (std::size_t pool : {1u, 2u})
        for (const host::EntityRef& copy : Pool(pool).pooledObjects) EXPECT_NE(copy.Get()->Get<host::PatternBullet>(), nullptr);
    EXPECT_EQ(Pool(0).pooledObjects[0].Get()->Get<host::PatternBullet>(), nullptr);
}

TEST_F(PoolsBulletHooks, ADryBulletPoolGrowsByOneCopyThatStartsOutOfSight) {
    // Without the activation the pool would hand out the same free copy again and never run dry.
    for (int i = 0; i < 50; ++i) pools->GetObjectFromPool("Bullet_Orb")->SetActive(true);
    host::Entity* extra = pools->GetObjectFromPool("Bullet_Orb");
    EXPECT_EQ(Pool(1).pooledObjects.size(), 51u);
    EXPECT_EQ(extra->position(), host::Vec3(0, 100, 0));
    EXPECT_EQ(Pool(1).pooledObjects[0].Get()->position(), host::Vec3(7, 7, 0)) << "the first 50 stay where the template put them";
}

TEST_F(PoolsBulletHooks, FiredBulletsArePooledCopiesAndTheDestroyHookParksThem) {
    Play(R"(<action label="top"><fire><direction type="absolute">0</direction><bullet/></fire></action>)");
    Frames(1);
    ASSERT_EQ(manager().alive(), 1u);
    host::Entity* copy = manager().world().RecordAt(0).entity;
    ASSERT_NE(copy, nullptr);
    // The unlabelled bullet is served by Bullet_Orb, the bank's first entry, from the first copy
    // of its pool.
    EXPECT_EQ(copy, Pool(1).pooledObjects[0].Get());
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_NEAR(copy->position().x, 4, 1e-5) << "placed where the pattern fired it";
    copy->Get<host::PatternBullet>()->Remove();  // a hit
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(manager().alive(), 0u);
    EXPECT_EQ(pools->GetObjectFromPool("Bullet_Orb"), copy) << "free again, first in line";
    // The position is read after the hand-out above because free copies are poisoned under
    // AddressSanitizer.
    EXPECT_EQ(copy->position(), host::Vec3(0, 300, 0));
}

TEST_F(PoolsBulletHooks, AimedFiresAimAtThePlayerOrAtTheOriginWithoutOne) {
    Play(R"(<action label="top"><fire><bullet/></fire></action>)");
    Frames(1);
    // Angles grow clockwise from the right: the offset to the origin is (-4, -1), which gives 180
    // - 14.036 = 165.964, and straight down is 90.
    EXPECT_NEAR(manager().world().RecordAt(0).direction, 165.964f, 1e-2) << "from (4, 1) left and a little down to (0, 0)";
    host::Entity& ship = scene().CreateEntity("Ship");
    ship.tag = "Player";
    ship.SetPosition({4, -5, 0});
    emitter->Restart();
    Frames(1);
    // The first bullet is still alive as record 0, so the restarted pattern's shot is record 1.
    EXPECT_NEAR(manager().world().RecordAt(1).direction, 90, 1e-3) << "straight down to the ship";
}

TEST_F(PoolsBulletHooks, ABulletNameWithoutAPoolIsWarnedOnceAndItsFiresSkipped) {
    // The pools were built in the constructor, so a name that joins the bank now has none.
    manager().SetBulletBank({{"Bullet_Orb", "Bullet_Orb"}, {"Bullet_Ghost", "Bullet_Ghost"}});
    testing_support::LogCapture log;
    Play(R"(<bullet label="Bullet_Ghost"/><action label="top"><repeat><times>4</times><action>
            <fire><bulletRef label="Bullet_Ghost"/></fire><fire><bullet/></fire></action></repeat></action>)");
    Frames(1);
    // Each of the four rounds fires one ghost and one plain bullet; the four plain ones still
    // appear.
    EXPECT_EQ(manager().alive(), 4u);
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"Bullet_Ghost"}), 1);
}

TEST_F(PoolsBulletHooks, AScenePoolWithABankTemplatesNameServesFirst) {
    Pools* other = &scene().CreateEntity("Pools 2").Add<Pools>();
    other->prefabsToPool = {{"Bullet_Orb", 1}};
    Frames(1);
    // Its own pool of one comes first, then the bank's two, so two pools here share the name
    // Bullet_Orb.
    ASSERT_EQ(other->poolsList().size(), 3u);
    EXPECT_EQ(other->GetObjectFromPool("Bullet_Orb"), other->poolsList()[0]->pooledObjects[0].Get());
}

TEST_F(PoolsBulletHooks, HandOutKeepsCreationOrderWithManyCopiesInUse) {
    std::vector<host::Entity*> out;
    // The pool starts with 2 copies, so the other 298 are grown one at a time and appended in
    // order.
    for (int i = 0; i < 300; ++i) {
        out.push_back(pools->GetObjectFromPool("Spark"));
        out.back()->SetActive(true);
    }
    out[250]->SetActive(false);
    out[70]->SetActive(false);
    host::Entity& parent = scene().CreateEntity("parent");
    out[200]->SetParent(&parent);
    parent.SetActive(false);  // free through its parent
    // Copies 70, 200 and 250 are all free; the earliest made wins, although 250 was returned
    // first.
    EXPECT_EQ(pools->GetObjectFromPool("Spark"), out[70]);
    out[70]->SetActive(true);
    EXPECT_EQ(pools->GetObjectFromPool("Spark"), out[200]);
    parent.SetActive(true);
    // With its parent active again copy 200 is back in use, which leaves 250 as the one free copy.
    EXPECT_EQ(pools->GetObjectFromPool("Spark"), out[250]);
    out[250]->SetActive(true);
    host::Entity* grown = pools->GetObjectFromPool("Spark");
    EXPECT_EQ(grown, Pool(0).pooledObjects.back().Get());
    EXPECT_EQ(Pool(0).pooledObjects.size(), 301u);
}

}  // namespace
