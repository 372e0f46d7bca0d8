// The level's backdrop as the scene data builds it.
#include "constants/Layers.hpp"
#include "content/Backgrounds.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/VisualRandom.hpp"
#include "platform/scene/Scene.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using host::Entity;

namespace {

class BackdropsTest : public testing_support::EngineFixture {
protected:
    BackdropsTest() {
        engine.Provide<host::VisualRandom>(&random);
        RegisterBackgrounds(engine);
        engine.RegisterScene("Level", [](host::Scene& scene) {
            Entity& camera = scene.CreateEntity("Main Camera");
            camera.tag = "MainCamera";
            camera.localPosition = {0, 0, -10};
            camera.Add<host::Camera>();
            BuildBackdrops(scene);
        });
    }
    host::VisualRandom random{11};
};

TEST_F(BackdropsTest, OneSchemeScrollsInThreeLayersThatAlwaysCoverTheWidestView) {
    engine.LoadScene("Level");
    const float halfWidth = 5.0f * 21 / 9;
    for (int second = 0; second <= 90; second += 3) {
        RunFor(3);
        SCOPED_TRACE(testing::Message() << "after " << second + 3 << " s");
        int schemes = 0;
        for (Entity* backdrop : scene().FindRoot("Backgrounds")->children()) {
            if (!backdrop->activeSelf()) continue;
            ++schemes;
            // Each layer's tiles, by sprite, must cover [-halfWidth, halfWidth] without a gap.
            std::map<std::string, std::vector<float>> lefts;
            for (Entity* tile : backdrop->children()) {
                if (tile->destroyed()) continue;
                lefts[std::string(tile->Get<host::SpriteRenderer>()->sprite())].push_back(tile->position().x - 10);
            }
            ASSERT_EQ(lefts.size(), 3u);
            for (auto& [sprite, xs] : lefts) {
                std::sort(xs.begin(), xs.end());
                EXPECT_LE(xs.front(), -halfWidth) << sprite;
                EXPECT_GE(xs.back() + 20, halfWidth) << sprite;
                for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 20, 1e-2f) << sprite;
                // The view's two or three, one ahead, and at 2 units per second one that left
                // the view within the last 10 s.
                EXPECT_LE(xs.size(), 5u) << sprite;
            }
        }
        EXPECT_EQ(schemes, 1);
    }
}

TEST_F(BackdropsTest, TheCamerasColliderMeetsOnlyTheBackgroundLayer) {
    engine.LoadScene("Level");
    Entity* camera = scene().FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    const auto* box = camera->Get<host::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->size.x, 10.0f * 21 / 9);
    EXPECT_GE(box->size.y, 10.0f);
    EXPECT_EQ(camera->layer, k::Layers::BACKGROUND);
    const auto& physics = *scene().FindSystem<host::PhysicsWorld>();
    for (int layer : {k::Layers::DEFAULT, k::Layers::PLAYER, k::Layers::ENEMY, k::Layers::AMMO, k::Layers::OBSTACLES,
                      k::Layers::TRANSPARENT_FX, k::Layers::POOLED_OBJECTS})
        EXPECT_FALSE(physics.LayersCollide(k::Layers::BACKGROUND, layer)) << layer;
    EXPECT_TRUE(physics.LayersCollide(k::Layers::BACKGROUND, k::Layers::BACKGROUND));
}

TEST_F(BackdropsTest, WithoutAMainCameraTheBackdropIsBuiltAndTheMissingCameraReported) {
    testing_support::LogCapture log;
    engine.RegisterScene("No camera", [](host::Scene& scene) { BuildBackdrops(scene); });
    engine.LoadScene("No camera");
    RunFor(1);
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"no main camera"}), 1);
    EXPECT_NE(scene().FindRoot("Backgrounds"), nullptr);
}

}  // namespace
