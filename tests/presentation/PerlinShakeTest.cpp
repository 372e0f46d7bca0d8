// The camera shake: drawing offsets that fade over the second half with a kick up in the first
// step, added to the camera's place for the picture only and back at zero exactly; restarts,
// pauses, the scale.
#include "support/CombatFixture.hpp"

#include "combat/Health.hpp"
#include "core/EventManager.hpp"
#include "presentation/PerlinShake.hpp"
#include "platform/render/Camera.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace {

using host::Vec3;

class PerlinShakeTest : public testing_support::CombatFixture {
protected:
    void SetUp() override {
        view = &MainCamera();
        camera = &view->entity();
        camera->localPosition = rest;
        shake = &camera->Add<PerlinShake>();
        Frames(1);
    }

    /// The noise offset of a shake whose noise starts at `start`, `elapsed` seconds into `duration`.
    Vec3 Expected(float start, float elapsed, float duration) const {
        const float p = elapsed / duration;
        const float fade = 1 - std::clamp(2 * p - 1, 0.0f, 1.0f);
        const double x = start + p * shake->speed;
        return {static_cast<float>((2 * PerlinShake::Noise(x, 0, 0) - 1) * fade * shake->magnitude),
                static_cast<float>((2 * PerlinShake::Noise(0, x, 0) - 1) * fade * shake->magnitude), 0};
    }
    /// The noise start the next shake draws from the fixture's generator.
    float NextStart() const {
        host::Random copy = random;
        return copy.Range(-1000.0f, 1000.0f);
    }
    /// The drawing offsets over a shake of `duration`, a step each.
    std::vector<Vec3> Offsets(float duration) {
        std::vector<Vec3> seen;
        engine.Service<EventManager>().BeginCameraShake(duration);
        for (float t = 0; t < duration; t += kFrame) {
            seen.push_back(view->drawOffset);
            Frames(1);
        }
        return seen;
    }

    const Vec3 rest{0, 0, -10};
    host::Camera* view = nullptr;
    host::Entity* camera = nullptr;
    PerlinShake* shake = nullptr;
};

class ShakeDurations : public PerlinShakeTest, public testing::WithParamInterface<float> {};

TEST_P(ShakeDurations, FullStrengthForHalfTheTimeThenFadingBackToRest) {
    const float duration = GetParam();
    const float start = NextStart();
    engine.Service<EventManager>().BeginCameraShake(duration);
    // The first step runs inside the request, with the frame time of the frame it is in; it
    // carries the kick up as well.
    float elapsed = kFrame;
    bool sawFullStrength = false;
    bool first = true;
    while (elapsed < duration) {
        const Vec3 offset = view->drawOffset;
        const Vec3 noise = Expected(start, elapsed, duration);
        EXPECT_NEAR(offset.x, noise.x, 1e-6f) << "at " << elapsed << " s";
        if (first) {
            EXPECT_GE(offset.y - noise.y, 0.05f - 1e-6f);
            EXPECT_LE(offset.y - noise.y, 0.1f + 1e-6f);
        } else {
            EXPECT_NEAR(offset.y, noise.y, 1e-6f) << "at " << elapsed << " s";
            EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.y)), shake->magnitude);
        }
        EXPECT_EQ(offset.z, 0);
        if (elapsed <= duration / 2 && std::abs(offset.x) > 0) sawFullStrength = true;
        Frames(1);
        elapsed += kFrame;
        first = false;
    }
    EXPECT_EQ(view->drawOffset, Vec3{});  // exactly, once the shake has run out
    EXPECT_EQ(camera->localPosition, rest);  // the game's view never moved
    EXPECT_EQ(sawFullStrength, duration > 2 * kFrame);
    EXPECT_EQ(shake->duration, duration);
}

INSTANTIATE_TEST_SUITE_P(Seconds, ShakeDurations, testing::Values(0.5f, 0.3f, 0.0f));

TEST_F(PerlinShakeTest, RequestsDuringShakesRestartThemAndTheCameraComesBackToItsPlace) {
    // Kills come faster than shakes end: each request restarts the shake, and the camera still
    // comes back to where it is placed, not where a shake left it.
    for (int i = 0; i < 12; ++i) {
        engine.Service<EventManager>().BeginCameraShake(0.5f);
        RunFor(0.1);
        ASSERT_NE(view->drawOffset, Vec3{});
        EXPECT_EQ(camera->localPosition, rest);
    }
    engine.Service<EventManager>().BeginCameraShake(0.3f);
    RunFor(0.3 - 2 * kFrame);
    EXPECT_NE(view->drawOffset, Vec3{});  // still shaking: the new duration counts from now
    RunFor(2 * kFrame);
    EXPECT_EQ(view->drawOffset, Vec3{});
}

TEST_F(PerlinShakeTest, TheShakeAddsToTheDrawnViewOnlyWhereverTheCameraIsPlaced) {
    const Vec3 place{2.5f, -1.25f, -10};
    camera->localPosition = place;
    engine.Service<EventManager>().BeginCameraShake(0.5f);
    RunFor(0.1);
    const Vec3 given = view->drawOffset;
    ASSERT_NE(given, Vec3{});
    EXPECT_EQ(view->View().position(), place);  // what the game sees: visibility, touch
    EXPECT_NEAR(view->DrawnView().position().x, place.x + given.x, 1e-6f);
    EXPECT_NEAR(view->DrawnView().position().y, place.y + given.y, 1e-6f);
    camera->localPosition += Vec3{1, 0, 0};  // something else moves the camera mid-shake
    RunFor(0.5);
    EXPECT_EQ(camera->localPosition, (place + Vec3{1, 0, 0}));
    EXPECT_EQ(view->DrawnView().position(), view->View().position());
}

TEST_F(PerlinShakeTest, ReducedMotionHalvesOrStopsTheShakeAndLeavesTheGameAsItIs) {
    const host::Random seed = random;
    const std::vector<Vec3> full = Offsets(0.4f);
    for (int reduce : {1, 2}) {
        SCOPED_TRACE(reduce);
        prefs.SetInt("ReduceMotion", reduce);
        const float scale = PerlinShake::ScaleFor(reduce);
        random = seed;
        const std::vector<Vec3> scaled = Offsets(0.4f);
        ASSERT_EQ(scaled.size(), full.size());
        for (std::size_t i = 0; i < full.size(); ++i) {
            EXPECT_NEAR(scaled[i].x, full[i].x * scale, 1e-6f) << i;
            EXPECT_NEAR(scaled[i].y, full[i].y * scale, 1e-6f) << i;
        }
        // The shake draws from the game's generator alike at every strength.
        host::Random afterOne = seed;
        afterOne.Range(-1000.0f, 1000.0f);
        afterOne.Range(5.0f, 10.0f);
        EXPECT_EQ(random.Range(0, 1000000), afterOne.Range(0, 1000000));
    }
    EXPECT_EQ(PerlinShake::ScaleFor(1), 0.5f);
    EXPECT_EQ(PerlinShake::ScaleFor(2), 0.0f);
}

TEST_F(PerlinShakeTest, WithNoShakeChosenTheCameraStaysStillUnderAKill) {
    for (int reduce : {0, 2}) {
        SCOPED_TRACE(reduce);
        prefs.SetInt("ReduceMotion", reduce);
        host::Entity& enemy = scene().CreateEntity("Enemy");
        enemy.tag = "Enemy";
        enemy.Add<Health>().health = 1;
        Frames(1);
        enemy.Get<Health>()->TakeDamage(5);  // the kill asks for its shake
        bool moved = false;
        for (int i = 0; i < 30; ++i) {
            moved |= view->drawOffset != Vec3{} || camera->localPosition != rest;
            Frames(1);
        }
        EXPECT_EQ(moved, reduce == 0);
    }
}

TEST_F(PerlinShakeTest, APausedGameHoldsTheShake) {
    engine.Service<EventManager>().BeginCameraShake(0.5f);
    RunFor(0.1);
    const Vec3 held = view->drawOffset;
    engine.clock().timeScale = 0;
    Frames(30);
    EXPECT_EQ(view->drawOffset, held);
    engine.clock().timeScale = 1;
    RunFor(0.45);
    EXPECT_EQ(view->drawOffset, Vec3{});
}

TEST_F(PerlinShakeTest, DeactivatedMidShakeItGivesTheCameraBack) {
    engine.Service<EventManager>().BeginCameraShake(0.5f);
    RunFor(0.1);
    ASSERT_NE(view->drawOffset, Vec3{});
    camera->SetActive(false);
    EXPECT_EQ(view->drawOffset, Vec3{});
}

TEST_F(PerlinShakeTest, TheTestSwitchPlaysOneShakeOfTheSetDuration) {
    shake->duration = 0.2f;
    shake->test = true;
    Frames(1);
    EXPECT_FALSE(shake->test);
    EXPECT_NE(view->drawOffset, Vec3{});
    RunFor(0.2);
    EXPECT_EQ(view->drawOffset, Vec3{});
}

}  // namespace
