// The bullet path: what it must never do (bullets meeting bullets), what its grid must handle
// (large colliders, long bullets, many cells), and a crowded scene that must give exactly the
// contacts Box2D gives for it.
#include "PhysicsFixture.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <random>

using host::BoxCollider2D;
using host::CircleCollider2D;
using host::Collider;
using host::Entity;
using host::Rigidbody2D;
using host::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace physics_test {
namespace {

class BulletPathTest : public PhysicsFixture {};

TEST_F(BulletPathTest, BulletsNeverTouchBulletsWhateverTheLayers) {
    world().SetBulletLayer(kMoverLayer, true);
    Mover(Path::BulletLayer, "A", {0, 0});
    Mover(Path::BulletFlag, "B", {0.2f, 0}).layer = kTargetLayer;  // flagged, on an ordinary layer
    Mover(Path::BulletLayer, "C", {0.4f, 0});
    ASSERT_TRUE(world().LayersCollide(kMoverLayer, kMoverLayer));
    Step(3);
    EXPECT_THAT(journal.Take(), IsEmpty());
    EXPECT_EQ(world().BulletCount(), 3u);
    EXPECT_EQ(world().Box2DBodyCount(), 0u);
}

TEST_F(BulletPathTest, ABulletDoesNotTouchOrdinaryCollidersOfItsOwnEntity) {
    Entity& e = Mover(Path::BulletFlag, "A", {0, 0});
    e.Add<CircleCollider2D>();  // ordinary, on the same entity, like two fixtures of one body
    Target("B", {0.8f, 0});
    Step();
    // The bullet collider meets B, the ordinary one meets B, and they never meet each other.
    EXPECT_THAT(journal.Take(), ElementsAre("A begin B", "B begin A", "A begin B", "B begin A"));
}

TEST_F(BulletPathTest, LargeCollidersMeetEveryBulletInside) {
    Entity& area = Make("Area", {0, 0}, 3);
    world().SetLayerCollision(3, kTargetLayer, false);
    area.Add<TriggerLog>(&journal);
    area.Add<BoxCollider2D>().size = {400, 400};
    for (int i = 0; i < 30; ++i) Target("t" + std::to_string(i), {static_cast<float>(i), 50}, 0.3f);
    Entity& inside = Mover(Path::BulletFlag, "in", {150, -150}, 0.1f);
    Mover(Path::BulletFlag, "out", {250, 0}, 0.1f);
    Step();
    EXPECT_THAT(journal.Take(), UnorderedElementsAre("Area begin in", "in begin Area"));
    MoveTo(inside, {210, 0});
    Step();
    EXPECT_THAT(journal.Take(), UnorderedElementsAre("Area end in", "in end Area"));
}

TEST_F(BulletPathTest, ALongBulletMeetsEachTargetOnceAcrossManyCells) {
    for (int i = 0; i < 10; ++i) Target("t" + std::to_string(i), {-static_cast<float>(2 * i), 0.1f * static_cast<float>(i % 3)}, 0.2f);
    BoxMover(Path::BulletFlag, "laser", {-10, 0}, {21, 0.2f});
    Step();
    const auto lines = journal.Take();
    EXPECT_EQ(lines.size(), 20u);
    std::set<std::string> unique(lines.begin(), lines.end());
    EXPECT_EQ(unique.size(), 20u);
    EXPECT_EQ(world().ContactCount(), 10u);
}

// Hundreds of contacts a step, found in an order unlike their ids' (bullets switched on in a
// shuffled order, several targets each): each begins once, stays while it touches, ends once.
TEST_F(BulletPathTest, HundredsOfContactsBeginStayAndEndOnceEach) {
    world().SetLayerCollision(kTargetLayer, kTargetLayer, false);  // only bullet contacts
    std::vector<Entity*> targets, bullets;
    for (int t = 0; t < 3; ++t) targets.push_back(&Target("T" + std::to_string(t), {static_cast<float>(t), 0}, 2.0f));
    std::vector<int> order(120);
    for (int i = 0; i < 120; ++i) order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(3));
    for (int i : order) bullets.push_back(&Mover(Path::BulletFlag, "b" + std::to_string(i), {1.0f, 0.01f * static_cast<float>(i)}, 0.1f));
    Step();
    const std::vector<std::string> first = journal.Take();
    EXPECT_EQ(std::count_if(first.begin(), first.end(), [](const std::string& l) { return l.find(" begin ") != std::string::npos; }),
              2 * 3 * 120);
    Step();
    const std::vector<std::string> second = journal.Take();
    EXPECT_EQ(std::count_if(second.begin(), second.end(), [](const std::string& l) { return l.find(" stay ") != std::string::npos; }),
              2 * 3 * 120);  // both sides take stays here
    EXPECT_EQ(second.size(), 2u * 3u * 120u);
    for (std::size_t k = 0; k < bullets.size(); k += 2) MoveTo(*bullets[k], {40, 0});
    Step();
    const std::vector<std::string> third = journal.Take();
    EXPECT_EQ(std::count_if(third.begin(), third.end(), [](const std::string& l) { return l.find(" end ") != std::string::npos; }),
              2 * 3 * 60);
    EXPECT_EQ(std::count_if(third.begin(), third.end(), [](const std::string& l) { return l.find(" stay ") != std::string::npos; }),
              2 * 3 * 60);
    EXPECT_EQ(third.size(), 2u * 3u * 120u);
}

// The grid sorts bullets into cells by their centres, sized by how many bullets there are: a
// field of small ones makes the cells about a unit wide, and a larger bullet whose centre lies
// cells away from a target must still meet it when its shape reaches it, and only then.
TEST_F(BulletPathTest, ABulletMeetsATargetItReachesFromAnotherCell) {
    struct Case {
        const char* name;
        bool box;
        Vec2 at;
        Vec2 size;  // circles: (radius, _)
        float degrees;
        bool touches;
    };
    const Case cases[] = {
        {"circle reaching in", false, {1.65f, 0}, {1.5f, 0}, 0, true},
        {"circle short of it", false, {1.8f, 0}, {1.5f, 0}, 0, false},
        {"long box reaching in", true, {1.9f, 0}, {3.6f, 0.2f}, 0, true},
        {"long box turned to reach in", true, {0, -1.9f}, {3.6f, 0.2f}, 90, true},
        {"long box turned away", true, {1.9f, 0}, {3.6f, 0.2f}, 90, false},
        {"long box from a corner", true, {1.35f, 1.35f}, {3.6f, 0.2f}, 45, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.LoadScene("Test");
        journal.Take();
        world().SetBulletLayer(kMoverLayer, true);
        world().SetLayerCollision(kMoverLayer, kMoverLayer, false);
        for (int i = -10; i <= 10; ++i)
            for (int j = -10; j <= 10; ++j) {
                if (std::abs(i) < 2 && std::abs(j) < 2) continue;
                Entity& dust = Make("dust", {0.5f * static_cast<float>(i), 0.5f * static_cast<float>(j)}, kMoverLayer);
                dust.Add<CircleCollider2D>().radius = 0.01f;
            }
        Target("T", {0, 0}, 0.2f);
        if (c.box)
            BoxMover(Path::BulletLayer, "p", c.at, c.size, c.degrees);
        else
            Mover(Path::BulletLayer, "p", c.at, c.size.x);
        Step();
        if (c.touches)
            EXPECT_THAT(journal.Take(), UnorderedElementsAre("T begin p", "p begin T"));
        else
            EXPECT_THAT(journal.Take(), IsEmpty());
    }
}

TEST_F(BulletPathTest, ChangingPathKeepsTheContactsThatStillTouch) {
    Entity& a = Mover(Path::Box2D, "A", {0, 0});
    Target("B", {0.5f, 0});
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("A begin B", "B begin A"));
    a.Get<Collider>()->bullet = true;
    Step();
    EXPECT_TRUE(a.Get<Collider>()->inBulletPath());
    world().SetBulletLayer(kTargetLayer, true);  // now both are bullets: their contact ends
    Step();
    world().SetBulletLayer(kTargetLayer, false);
    a.Get<Collider>()->bullet = false;
    Step();
    EXPECT_FALSE(a.Get<Collider>()->inBulletPath());
    EXPECT_THAT(journal.Take(), ElementsAre("A stay B", "B stay A", "A end B", "B end A", "A begin B", "B begin A"));
}

// A crowded, moving scene: 40 ordinary colliders (one of them a large area), 400 movers of
// mixed shapes and sizes, some switched off and on again on the way. Built once with the movers
// on Box2D (their layer not meeting itself) and once as bullets: the journals must be equal.
class CrowdTest : public PhysicsFixture {
protected:
    std::vector<std::string> Run(bool bullets) {
        engine.LoadScene("Test");  // a fresh world, so that registration order repeats
        journal.Take();            // the ends of the scene that was unloaded
        world().SetLayerCollision(kMoverLayer, kMoverLayer, false);
        if (bullets) world().SetBulletLayer(kMoverLayer, true);
        std::mt19937 rng(1234);
        auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
        std::vector<Entity*> targets, movers;
        for (int i = 0; i < 40; ++i) {
            Entity& t = Make("t" + std::to_string(i), {uni(-12, 12), uni(-8, 8)}, kTargetLayer);
            t.Add<TriggerLog>(&journal);
            t.localRotation = uni(0, 360);
            if (i == 0) {
                t.Add<BoxCollider2D>().size = {30, 6};
            } else if (i % 3 == 0) {
                t.Add<BoxCollider2D>().size = {uni(0.3f, 2.5f), uni(0.3f, 2.5f)};
            } else {
                auto& c = t.Add<CircleCollider2D>();
                c.radius = uni(0.2f, 1.2f);
                c.offset = {uni(-0.5f, 0.5f), 0};
            }
            if (i % 4 == 1) t.Add<Rigidbody2D>().velocity = {uni(-2, 2), uni(-2, 2)};
            targets.push_back(&t);
        }
        for (int i = 0; i < 400; ++i) {
            Entity& m = Make("m" + std::to_string(i), {uni(-14, 14), uni(-9, 9)}, kMoverLayer);
            m.Add<TriggerLog>(&journal);
            m.localRotation = uni(0, 360);
            if (i % 10 == 0)
                m.Add<BoxCollider2D>().size = {uni(0.05f, 3), uni(0.05f, 0.4f)};
            else
                m.Add<CircleCollider2D>().radius = uni(0.02f, 0.3f);
            m.Add<Rigidbody2D>().velocity = {uni(-6, 6), uni(-6, 6)};
            movers.push_back(&m);
        }
        std::vector<std::string> all;
        for (int step = 0; step < 60; ++step) {
            if (step % 10 == 5)
                for (int k = 0; k < 40; ++k) {
                    Entity& m = *movers[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, 399)(rng))];
                    m.SetActive(!m.activeSelf());
                }
            targets[2]->localPosition.x += 0.3f;  // moved by its transform
            Step();
            all.push_back("-- step " + std::to_string(step));
            for (std::string& line : journal.Take()) all.push_back(std::move(line));
        }
        return all;
    }
};

TEST_F(CrowdTest, TheBulletPathFindsWhatBox2DFinds) {
    const std::vector<std::string> box2d = Run(false);
    const std::vector<std::string> bullets = Run(true);
    EXPECT_GT(box2d.size(), 60u + 2000u) << "the scene should be busy";
    EXPECT_EQ(box2d, bullets);
}

}  // namespace
}  // namespace physics_test
