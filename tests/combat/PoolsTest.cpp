#include "combat/ObjectPooler.hpp"
#include "combat/Pools.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/scene/Scene.hpp"
#include "support/CountingAllocator.hpp"
#include "support/EngineFixture.hpp"
#include "support/Sanitizers.hpp"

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
        pools->prefabsToPool = {{"Shot", 3}, {"Spark", 1}, {"Shot", 5}};
        Frames(1);
    }
    Pools* pools;
};

TEST_F(PoolsTest, CopiesAreMadeInAdvanceInactiveWhereTheTemplatePutsThem) {
    ASSERT_EQ(pools->poolsList().size(), 3u);
    const auto& shots = pools->poolsList()[0]->pooledObjects;
    ASSERT_EQ(shots.size(), 3u);
    for (host::EntityRef ref : shots) {
        host::Entity* e = ref.Get();
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(e->activeSelf());
        EXPECT_EQ(e->templateName(), "Shot");
        e->HandOut();  // as the pool does before a user places it; free copies are poisoned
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
    out[1]->SetActive(false);  // returned by deactivation
    EXPECT_EQ(pools->GetObjectFromPool("Shot"), out[1]);
}

TEST_F(PoolsTest, AnActiveCopyUnderAnInactiveParentCountsAsFree) {
    host::Entity* e = pools->GetObjectFromPool("Spark");
    host::Entity& parent = scene().CreateEntity("parent");
    e->SetParent(&parent);
    e->SetActive(true);
    EXPECT_NE(pools->GetObjectFromPool("Spark"), e);
    parent.SetActive(false);
    EXPECT_EQ(pools->GetObjectFromPool("Spark"), e);
}

TEST_F(PoolsTest, ACopyDestroyedWithItsParentLeavesThePool) {
    host::Entity& ship = scene().CreateEntity("ship");
    std::vector<host::Entity*> attached;
    for (int i = 0; i < 2; ++i) {
        host::Entity* e = pools->GetObjectFromPool("Shot");
        e->SetParent(&ship);
        e->SetActive(true);
        attached.push_back(e);
    }
    const host::EntityRef gone = attached[0]->ref();
    scene().Destroy(ship);
    // Still there until the end of the frame, but no longer the pool's to hand out.
    ship.SetActive(false);
    host::Entity* next = pools->GetObjectFromPool("Shot");
    EXPECT_NE(next, attached[0]);
    EXPECT_NE(next, attached[1]);
    Frames(1);
    EXPECT_FALSE(gone);
    for (int i = 0; i < 4; ++i) {
        host::Entity* e = pools->GetObjectFromPool("Shot");
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(e->destroyed());
        e->SetActive(true);
    }
    const auto& shots = pools->poolsList()[0]->pooledObjects;
    EXPECT_EQ(shots.size(), 4u);  // 3 made, 2 destroyed with the ship, 3 grown
    for (host::EntityRef ref : shots) EXPECT_TRUE(ref);
}

// A free copy is poisoned: code that keeps using a copy it gave back is caught at once.
TEST_F(PoolsTest, UsingAReturnedCopyIsCaughtUnderTheAddressSanitizer) {
#if STARWAKE_ASAN
    host::Entity* e = pools->GetObjectFromPool("Spark");
    e->SetPosition({1, 2, 0});  // handed out: the caller places it
    e->SetActive(true);
    e->SetActive(false);  // given back
    EXPECT_DEATH(e->SetPosition({5, 5, 0}), "use-after-poison");
    EXPECT_DEATH((void)e->position(), "use-after-poison");
    e->SetActive(true);  // in the scene again (say, through its parent): usable
    EXPECT_EQ(e->position(), host::Vec3(1, 2, 0));
#else
    GTEST_SKIP() << "built without AddressSanitizer";
#endif
}

TEST_F(PoolsTest, ACopysAnimatorsAreResolvedWhenItIsMadeSoItsFirstUseAllocatesNothing) {
    using C = host::AnimatorController;
    auto flash = std::make_shared<C>();
    flash->name = "Flash";
    flash->parameters = {{"Again", C::ParameterType::Trigger}};
    flash->states = {{.name = "Glow", .duration = 0.2f, .transitions = {{.to = "Glow", .conditions = {C::Trigger("Again")}}}}};
    engine.templates().Register("Flash", [flash](host::Entity& e) {
        e.Add<host::Animator>(flash);
        e.scene().CreateEntity("Halo", &e).Add<host::Animator>(flash);
    });
    ObjectPooler pool(scene());
    pool.InitializePool("Flash", 2);
    host::Entity* first = pool.pooledObjects[0].Get();
    host::Entity* copy = pool.pooledObjects[1].Get();
    ASSERT_TRUE(first && copy);
    first->HandOut(), copy->HandOut();  // as the pool does (free copies are poisoned)
    first->SetActive(true);  // the scene's lists get their room
    Frames(1);
    first->SetActive(false);
    Frames(1);
    const std::size_t before = testing_support::AllocationCount();
    copy->SetActive(true);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u) << "the second copy's first use";
    EXPECT_EQ(copy->Get<host::Animator>()->currentStateName(), "Glow");
}

TEST_F(PoolsTest, AnUnknownNameGetsNothingAndCreatesNothing) {
    const std::size_t before = scene().EntityCount();
    EXPECT_EQ(pools->GetObjectFromPool("shot"), nullptr);  // names compare exactly
    EXPECT_EQ(pools->GetObjectFromPool("Missing"), nullptr);
    EXPECT_EQ(scene().EntityCount(), before);
}

}  // namespace
