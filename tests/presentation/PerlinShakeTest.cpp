// The camera shake: noise offsets that fade over the second half, the rest position, restarts,
// pauses, and the upward nudge of CameraControl.
#include "support/CombatFixture.hpp"

#include "core/EventManager.hpp"
#include "presentation/CameraControl.hpp"
#include "presentation/PerlinShake.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using host::Vec3;

class PerlinShakeTest : public testing_support::CombatFixture {
protected:
    void SetUp() override {
        camera = &MainCamera().entity();
        camera->localPosition = rest;
        shake = &camera->Add<PerlinShake>();
        Frames(1);
    }

    /// The offset of a shake whose noise starts at `start`, `elapsed` seconds into `duration`.
    Vec3 Expected(float start, float elapsed, float duration) const {
        const float p = elapsed / duration;
        const float fade = 1 - std::clamp(2 * p - 1, 0.0f, 1.0f);
        const double x = start + p * shake->speed;
        return {static_cast<float>((2 * PerlinShake::Noise(x, 0, 0) - 1) * fade * shake->magnitude),
                static_cast<float>((2 * PerlinShake::Noise(0, x, 0) - 1) * fade * shake->magnitude), rest.z};
    }
    /// The noise start the next shake draws from the fixture's generator.
    float NextStart() const {
        host::Random copy = random;
        return copy.Range(-1000.0f, 1000.0f);
    }

    const Vec3 rest{0, 0, -10};
    host::Entity* camera = nullptr;
    PerlinShake* shake = nullptr;
};

class ShakeDurations : public PerlinShakeTest, public testing::WithParamInterface<float> {};

TEST_P(ShakeDurations, FullStrengthForHalfTheTimeThenFadingBackToRest) {
    const float duration = GetParam();
    const float start = NextStart();
    EventManager::BeginCameraShake(duration);
    // The first step runs inside the request, with the frame time of the frame it is in.
    float elapsed = kFrame;
    int frames = 0;
    bool sawFullStrength = false;
    while (elapsed < duration) {
        const Vec3 offset = camera->localPosition;
        EXPECT_NEAR(offset.x, Expected(start, elapsed, duration).x, 1e-6f) << "at " << elapsed << " s";
        EXPECT_NEAR(offset.y, Expected(start, elapsed, duration).y, 1e-6f) << "at " << elapsed << " s";
        EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.y)), shake->magnitude);
        if (elapsed <= duration / 2 && std::abs(offset.x) > 0) sawFullStrength = true;
        Frames(1);
        elapsed += kFrame;
        ++frames;
    }
    EXPECT_EQ(camera->localPosition, rest);  // exactly, once the shake has run out
    EXPECT_EQ(sawFullStrength, duration > 2 * kFrame);
    EXPECT_EQ(shake->duration, duration);
}

INSTANTIATE_TEST_SUITE_P(Seconds, ShakeDurations, testing::Values(0.5f, 0.3f, 0.0f));

TEST_F(PerlinShakeTest, ARequestDuringAShakeRestartsItFromWhereTheCameraIs) {
    EventManager::BeginCameraShake(0.5f);
    RunFor(0.1);
    const Vec3 there = camera->localPosition;
    ASSERT_NE(there, rest);
    EventManager::BeginCameraShake(0.3f);
    RunFor(0.3 - 2 * kFrame);
    EXPECT_NE(camera->localPosition, there);  // still shaking: the new duration counts from now
    RunFor(2 * kFrame);
    EXPECT_EQ(camera->localPosition, there);
    RunFor(0.5);
    EXPECT_EQ(camera->localPosition, there);
}

TEST_F(PerlinShakeTest, APausedGameHoldsTheShake) {
    EventManager::BeginCameraShake(0.5f);
    RunFor(0.1);
    const Vec3 held = camera->localPosition;
    engine.clock().timeScale = 0;
    Frames(30);
    EXPECT_EQ(camera->localPosition, held);
    engine.clock().timeScale = 1;
    RunFor(0.45);
    EXPECT_EQ(camera->localPosition, rest);
}

TEST_F(PerlinShakeTest, TheTestSwitchPlaysOneShakeOfTheSetDuration) {
    shake->duration = 0.2f;
    shake->test = true;
    Frames(1);
    EXPECT_FALSE(shake->test);
    EXPECT_NE(camera->localPosition, rest);
    RunFor(0.2);
    EXPECT_EQ(camera->localPosition, rest);
}

TEST_F(PerlinShakeTest, CameraControlNudgesItsEntityUp) {
    host::Entity& rig = scene().CreateEntity("Rig");
    rig.localPosition = {2, 3, 4};
    rig.Add<CameraControl>();
    Frames(1);
    for (int i = 0; i < 20; ++i) {
        const Vec3 before = rig.localPosition;
        EventManager::BeginCameraShake(0.3f);
        EXPECT_EQ(rig.localPosition.x, before.x);
        EXPECT_EQ(rig.localPosition.z, before.z);
        EXPECT_GE(rig.localPosition.y - before.y, 0.05f - 1e-6f);
        EXPECT_LE(rig.localPosition.y - before.y, 0.1f + 1e-6f);
    }
}

TEST_F(PerlinShakeTest, ANudgedMainCameraStillReturnsToItsRest) {
    // The level scene's camera: the shake listens before the nudge, so every shake starts from
    // the camera's rest and the nudge is overwritten by the shake's next frame.
    camera->Add<CameraControl>();
    for (int i = 0; i < 5; ++i) {
        EventManager::BeginCameraShake(0.3f);
        RunFor(0.35);
        EXPECT_EQ(camera->localPosition, rest);
    }
}

}  // namespace
