// Shows that a warmed-up frame of the render world and the draw pass allocates nothing, with the
// counting allocator of the test support.
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/RenderFixture.hpp"

#include "support/CountingAllocator.hpp"
#include <gtest/gtest.h>

#include <string>


namespace {

using host::Entity;

// Overrides the visibility callbacks, so that calling them is part of the measured frames.
struct Counter : host::Component {
    int shown = 0;
    void OnBecameVisible() override { ++shown; }
    void OnBecameInvisible() override { --shown; }
};

class DrawPassAllocationTest : public testing_support::RenderFixture {};

TEST_F(DrawPassAllocationTest, AWarmedUpFrameAllocatesNothing) {
    // Recorded draw calls would take memory in the backend and be counted against the frame; the
    // draw count read at the end works without them.
    backend.recording = false;
    MainCamera();
    std::vector<Entity*> ships;
    for (int i = 0; i < 300; ++i) {
        Entity& e = scene().CreateEntity("ship");
        // Thirty columns from x = -15 to 14 and ten rows from y = -5 to 4.
        e.localPosition = {static_cast<float>(i % 30) - 15, static_cast<float>(i / 30) - 5, 0};
        auto& s = e.Add<host::SpriteRenderer>();
        // Mixed sprites, layers and orders keep neighbouring ships from sharing a sort key, so the
        // draw pass has real sorting to do.
        s.SetSprite(i % 2 ? "enemy_fighter" : "enemy_bullet_orb");
        s.SetSortingLayer(i % 3 ? "SHIPS" : "AMMO");
        s.sortingOrder = i % 7;
        e.Add<Counter>();
        ships.push_back(&e);
    }
    Entity& exhaust = scene().CreateEntity("exhaust");
    auto& ps = exhaust.Add<host::ParticleSystem>();
    // At 200 a second and 0.2 to 0.4 seconds of life, about 60 particles are alive once the system
    // has settled.
    ps.rateOverTime = 200;
    ps.startLifetime = {0.2f, 0.4f};
    ps.simulationSpace = host::ParticleSystem::SimulationSpace::World;
    Entity& shot = scene().CreateEntity("shot");
    shot.Add<host::TrailRenderer>().time = 0.3f;
    Entity& title = scene().CreateEntity("title");
    // A per-frame copy of this text would need the heap and show in the count; a short text would
    // hide it.
    title.Add<host::TextMesh>().text = "A title longer than the short-string buffer";

    Entity& canvas = scene().CreateEntity("Canvas");
    canvas.Add<host::Canvas>();
    Entity& button = scene().CreateEntity("button", &canvas);
    button.Add<host::RectTransform>();
    button.Add<host::Image>().SetSprite("ui_button");
    button.Add<host::Button>();
    Entity& label = scene().CreateEntity("label", &button);
    label.Add<host::Text>().text = "Another text longer than the short-string buffer";

    auto& world = scene().System<host::RenderWorld>();
    // Everything moves back and forth across the view's edge, so visibility changes every frame.
    auto frame = [&](int i) {
        // Even frames move every second ship 40 units left and odd frames bring it back, so
        // positions do not drift.
        const float shift = (i % 2) ? 40.0f : -40.0f;
        for (std::size_t k = 0; k < ships.size(); k += 2) ships[k]->localPosition.x += shift;
        shot.localPosition.x = static_cast<float>(i % 20) * 0.3f;
        exhaust.localPosition.y = static_cast<float>(i % 5);
        // The two steps are called directly, so the time step is set by hand.
        engine.clock().deltaTime = 1.0f / 60.0f;
        world.LateFrame();
        draw.Draw(&scene());
    };
    // These 120 frames cover two seconds, well past the longest particle life and the trail's 0.3
    // seconds, so buffers can reach their full size before counting starts.
    for (int i = 0; i < 120; ++i) frame(i);
    const std::size_t before = testing_support::AllocationCount();
    for (int i = 120; i < 240; ++i) frame(i);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    // Guards against a count of zero that came from frames with nothing to draw or simulate.
    EXPECT_GT(backend.drawCount(), 150u);
    EXPECT_GT(ps.particleCount(), 0);
}

}  // namespace
