// Drawing between ticks: what moves is drawn the display's share of the way from its place at
// the tick before to its place now (children with their parents, a moving camera too), the
// game's positions are left exactly as they were, and what came in during the last tick is
// drawn where it is.
#include "platform/engine/TickLoop.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TickInterpolation.hpp"
#include "support/RenderFixture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::NullRenderBackend;

/// Moves its entity by `velocity` world units a second of game time.
struct Drift : host::Component {
    host::Vec3 velocity;
    void OnFrame() override { entity().localPosition = entity().localPosition + velocity * clock().deltaTime; }
};

class TickInterpolationTest : public testing_support::RenderFixture {
protected:
    TickInterpolationTest() {
        engine.RemoveSystem(&draw);  // drawn once a frame, between ticks, instead of every tick
        engine.AddSystem(&between);
        camera = &MainCamera();
    }

    host::Entity& Sprite(const std::string& name, host::Vec3 at, host::Entity* parent = nullptr) {
        host::Entity& e = scene().CreateEntity(name, parent);
        e.localPosition = at;
        e.Add<host::SpriteRenderer>().SetSprite(name);
        return e;
    }
    /// Where the sprite was last drawn, in world units.
    host::Vec2 DrawnAt(const std::string& name) const {
        for (const auto& c : backend.calls())
            if (c.kind == NullRenderBackend::Kind::Sprite && c.sprite.name() == name)
                return camera->ScreenToWorldPoint({c.center.x, c.center.y, 0}).xy();
        ADD_FAILURE() << name << " was not drawn";
        return {};
    }

    host::TickInterpolation between{draw};
    host::TickLoop loop{engine};
    host::Camera* camera = nullptr;
};

TEST_F(TickInterpolationTest, A240HzDisplayDrawsMotionBetweenTicksAndLeavesTheGameAsItWas) {
    host::Entity& ship = Sprite("ship", {-3, 0, 0});
    ship.Add<Drift>().velocity = {6, 0, 0};  // 0.1 a tick
    Sprite("gun", {1, 0, 0}, &ship);         // rides along
    host::Entity& formation = scene().CreateEntity("formation");
    formation.Add<Drift>().velocity = {0, -3, 0};
    Sprite("fighter", {0, 2, 0}, &formation);
    loop.Advance(host::TickLoop::kTick);

    for (int frame = 0; frame < 12; ++frame) {
        const host::Vec3 shipBefore = ship.localPosition, formationBefore = formation.localPosition;
        const int ticks = loop.Advance(1.0 / 240);
        if (ticks > 0) continue;  // the position of the tick before is not kept here
        const float alpha = loop.alpha();
        between.Draw(engine, alpha);
        // Drawn a share alpha of the last tick's step on from where the tick before left it.
        const host::Vec3 shipThen = ship.localPosition - host::Vec3{0.1f, 0, 0};
        EXPECT_NEAR(DrawnAt("ship").x, shipThen.x + 0.1f * alpha, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(DrawnAt("gun").x, shipThen.x + 1 + 0.1f * alpha, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(DrawnAt("fighter").y, formation.localPosition.y + 0.05f * (1 - alpha) + 2, 1e-3f)
            << "a child of a parent that draws nothing follows the parent's drawn place";
        EXPECT_EQ(ship.localPosition, shipBefore) << "drawing moved the game's ship";
        EXPECT_EQ(formation.localPosition, formationBefore);
        EXPECT_EQ(ship.children().front()->localPosition, (host::Vec3{1, 0, 0}));
    }
}

/// Hands its copy out again far away on one tick, as a pool does: off, moved, on.
struct Reissue : host::Component {
    host::Entity* copy = nullptr;
    std::int64_t onTick = 0;
    void OnFrame() override {
        if (clock().frameCount != onTick) return;
        copy->SetActive(false);
        copy->localPosition = {4, 1, 0};
        copy->SetActive(true);
    }
};

TEST_F(TickInterpolationTest, ACopyHandedOutAgainInTheLastTickIsDrawnWhereItIsNotStreakedFromItsLastLife) {
    host::Entity& bullet = Sprite("bullet", {-4, 0, 0});
    Sprite("other", {0, 0, 0});
    auto& pool = scene().CreateEntity("pool").Add<Reissue>();
    pool.copy = &bullet;
    loop.Advance(host::TickLoop::kTick);
    pool.onTick = engine.clock().frameCount + 1;
    loop.Advance(host::TickLoop::kTick * 1.5);
    ASSERT_EQ(engine.clock().frameCount, pool.onTick);
    between.Draw(engine, loop.alpha());
    EXPECT_NEAR(DrawnAt("bullet").x, 4, 1e-4f);
    EXPECT_NEAR(DrawnAt("bullet").y, 1, 1e-4f);
}

TEST_F(TickInterpolationTest, AMovingCameraIsDrawnBetweenTicksToo) {
    Sprite("rock", {0, 0, 0});
    camera->entity().Add<Drift>().velocity = {6, 0, 0};
    loop.Advance(host::TickLoop::kTick);
    loop.Advance(host::TickLoop::kTick * 1.5);
    const float alpha = loop.alpha();
    ASSERT_NEAR(alpha, 0.5f, 1e-3f);
    const host::Vec3 cameraNow = camera->entity().localPosition;
    between.Draw(engine, alpha);
    // The rock stands still; the camera drawn half a step (0.05) short of where it is now.
    const auto& c = backend.calls().front();
    const host::Vec2 screenCentre{640, 360};
    const float pixelsPerUnit = 720.0f / (2 * camera->orthographicSize);
    EXPECT_NEAR(c.center.x, screenCentre.x - (cameraNow.x - 0.05f) * pixelsPerUnit, 0.05f);
    EXPECT_EQ(camera->entity().localPosition, cameraNow);
}

}  // namespace
