/*
 * Checks how Pools makes copies of templates in advance and hands them out by name. The fixture
 * registers two templates, lists them with a size at the same index and runs a frame, after which
 * the pools are filled. A copy is free while it is not active in the hierarchy, so a caller
 * activates what it gets and gives it back by deactivating it. The checks on reuse are compiled
 * only when STARWAKE_POOLING is on.
 */
#include "enemies/Pools.hpp"
#include "platform/scene/Scene.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

namespace {

class PoolsTest : public testing_support::EngineFixture {
protected:
    PoolsTest() {
        engine.templates().Register("Shot", [](host::Entity& e) { e.localPosition = {3, 4, 0}; });
        engine.templates().Register("Spark", [](host::Entity&) {});
        host::Entity& holder = scene().CreateEntity("Pools");
        holder.tag = "Pools";
        pools = &holder.Add<Pools>();
        // "Shot" is listed twice, with sizes 3 and 5, so that a test can tell which of two pools
        // with the same name serves a request.
        pools->prefabsToPool = {"Shot", "Spark", "Shot"};
        pools->size = {3, 1, 5};
        Frames(1);
    }
    Pools* pools;
};

TEST_F(PoolsTest, CopiesAreMadeInAdvanceInactiveWhereTheTemplatePutsThem) {
    ASSERT_EQ(pools->poolsList().size(), 3u);
    const auto& shots = pools->poolsList()[0]->pooledObjects;
    ASSERT_EQ(shots.size(), 3u);
    for (host::Entity* e : shots) {
        EXPECT_FALSE(e->activeSelf());
        EXPECT_EQ(e->templateName(), "Shot");
        EXPECT_EQ(e->position(), host::Vec3(3, 4, 0));
    }
}

TEST_F(PoolsTest, HandsOutFreeCopiesAndADryPoolGrowsByOne) {
    std::vector<host::Entity*> out;
    for (int i = 0; i < 3; ++i) {
        host::Entity* e = pools->GetObjectFromPool("Shot");
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(e->activeSelf());  // the caller activates it
        e->SetActive(true);
        out.push_back(e);
    }
    host::Entity* extra = pools->GetObjectFromPool("Shot");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(pools->poolsList()[0]->pooledObjects.size(), 4u);  // the first pool, never the later "Shot" one
    EXPECT_EQ(pools->poolsList()[2]->pooledObjects.size(), 5u);
#if STARWAKE_POOLING
    out[1]->SetActive(false);  // returned by deactivation
    // The extra copy was never activated and is free as well, so getting out[1] shows that the
    // search starts at the front.
    EXPECT_EQ(pools->GetObjectFromPool("Shot"), out[1]);
#endif
}

TEST_F(PoolsTest, AnActiveCopyUnderAnInactiveParentCountsAsFree) {
    host::Entity* e = pools->GetObjectFromPool("Spark");
    host::Entity& parent = scene().CreateEntity("parent");
    e->SetParent(&parent);
    e->SetActive(true);
    // The one "Spark" copy is in use, so the pool has to grow to answer this request.
    EXPECT_NE(pools->GetObjectFromPool("Spark"), e);
    parent.SetActive(false);
#if STARWAKE_POOLING
    EXPECT_EQ(pools->GetObjectFromPool("Spark"), e);
#endif
}

TEST_F(PoolsTest, AnUnknownNameGetsNothingAndCreatesNothing) {
    const std::size_t before = scene().EntityCount();
    EXPECT_EQ(pools->GetObjectFromPool("shot"), nullptr);  // names compare exactly
    EXPECT_EQ(pools->GetObjectFromPool("Missing"), nullptr);
    // The entity count would show a copy made for a name that has no pool.
    EXPECT_EQ(scene().EntityCount(), before);
}

}  // namespace
