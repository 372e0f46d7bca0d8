// The level's backdrop as the scene data builds it.
#include "constants/Layers.hpp"
#include "content/Backgrounds.hpp"
#include "core/EventManager.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/VisualRandom.hpp"
#include "platform/scene/Scene.hpp"
#include "support/EngineFixture.hpp"
#include "presentation/PerlinShake.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using host::Entity;

namespace {

class BackdropsTest : public testing_support::EngineFixture {
protected:
    BackdropsTest() {
        engine.Provide<host::VisualRandom>(&random);
        engine.Provide<host::Random>(&gameplay);
        RegisterBackgrounds(engine);
        engine.RegisterScene("Level", [](host::Scene& scene) {
            Entity& rig = scene.CreateEntity("Camera Rig");
            rig.localPosition = {0, 0, -10};
            Entity& camera = scene.CreateEntity("Main Camera", &rig);
            camera.tag = "MainCamera";
            camera.Add<host::Camera>().orthographicSize = 5;
            camera.Add<PerlinShake>();
            BuildBackdrops(scene);
        });
    }
    /// Whether one scheme is shown and each of its three layers covers the widest view with
    /// tiles edge to edge, holding at most the view's two or three, one ahead, and (at 2 units
    /// per second) one that left the view within the last 10 s.
    testing::AssertionResult StripIsSound() {
        constexpr float halfWidth = 5.0f * 21 / 9;
        int schemes = 0;
        std::map<std::string, std::vector<float>> lefts;  // by layer sprite
        for (Entity* backdrop : scene().FindRoot("Backgrounds")->children()) {
            if (!backdrop->activeSelf()) continue;
            ++schemes;
            for (Entity* tile : backdrop->children())
                if (!tile->destroyed())
                    lefts[std::string(tile->Get<host::SpriteRenderer>()->sprite())].push_back(tile->position().x - 10);
        }
        if (schemes != 1) return testing::AssertionFailure() << schemes << " schemes shown";
        if (lefts.size() != 3) return testing::AssertionFailure() << lefts.size() << " layers";
        for (auto& [sprite, xs] : lefts) {
            std::sort(xs.begin(), xs.end());
            if (xs.size() > 5) return testing::AssertionFailure() << sprite << ": " << xs.size() << " tiles";
            if (xs.front() > -halfWidth || xs.back() + 20 < halfWidth)
                return testing::AssertionFailure() << sprite << ": the view is not covered";
            for (std::size_t i = 1; i < xs.size(); ++i)
                if (std::abs(xs[i] - xs[i - 1] - 20) > 1e-2f)
                    return testing::AssertionFailure() << sprite << ": tiles " << xs[i] - xs[i - 1] << " apart";
        }
        return testing::AssertionSuccess();
    }
    host::VisualRandom random{11};
    host::Random gameplay{5};
};

TEST_F(BackdropsTest, OneSchemeScrollsInThreeLayersThatAlwaysCoverTheWidestView) {
    engine.LoadScene("Level");
    for (int second = 3; second <= 93; second += 3) {
        RunFor(3);
        EXPECT_TRUE(StripIsSound()) << "after " << second << " s";
    }
}

// Kills shake the camera many times a minute. The strip must neither grow nor lose a tile that
// is still in view: a long run of frequent shakes keeps every layer at the same few tiles.
TEST_F(BackdropsTest, FrequentCameraShakesChangeNothingTheStripSpawnsOrRemoves) {
    engine.LoadScene("Level");
    for (int second = 1; second <= 600; ++second) {
        for (int i = 0; i < 4; ++i) {
            engine.Service<EventManager>().BeginCameraShake(gameplay.Range(0.2f, 0.6f));
            RunFor(0.25);
        }
        ASSERT_TRUE(StripIsSound()) << "after " << second << " s";
    }
}

TEST_F(BackdropsTest, TheViewTriggerRidesOnTheCameraRigAndMeetsOnlyTheTiles) {
    engine.LoadScene("Level");
    Entity* camera = scene().FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Get<host::BoxCollider2D>(), nullptr);  // the camera shakes: not on it
    Entity* rig = camera->parent();
    const auto* box = rig->Get<host::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->size.x, 10.0f * 21 / 9);
    EXPECT_GE(box->size.y, 10.0f);
    const auto& physics = *scene().FindSystem<host::PhysicsWorld>();
    EXPECT_TRUE(physics.LayersCollide(k::Layers::BACKGROUND, rig->layer));
    for (int layer : {k::Layers::DEFAULT, k::Layers::PLAYER, k::Layers::ENEMY, k::Layers::AMMO, k::Layers::OBSTACLES,
                      k::Layers::TRANSPARENT_FX, k::Layers::POOLED_OBJECTS, k::Layers::BACKGROUND}) {
        EXPECT_FALSE(physics.LayersCollide(k::Layers::BACKGROUND, layer)) << layer;
        if (layer != k::Layers::BACKGROUND) { EXPECT_FALSE(physics.LayersCollide(rig->layer, layer)) << layer; }
    }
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
