/*
 * Checks how an orthographic camera converts between viewport, screen and world space, and which
 * camera is found as the main one. Viewport coordinates run from 0 to 1 across the view, screen
 * coordinates are those times the screen size in pixels, and z carries the distance in front of
 * the camera. The view reaches orthographicSize above and below the camera, and that times the
 * aspect ratio to either side.
 */
#include "platform/render/Camera.hpp"
#include "platform/render/RenderWorld.hpp"
#include "support/RenderFixture.hpp"

#include <gtest/gtest.h>

using host::Camera;
using host::Vec3;

namespace {

// `what` names the failing case, because the reported line lies in this helper and not in the
// caller.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class CameraTest : public testing_support::RenderFixture {};

struct Screen {
    int width, height;
};

TEST_F(CameraTest, ViewportCornersAndCentreMapToTheViewAtEveryAspectRatio) {
    // A camera at (3, -2, -10) with size 5 sees y in [-7, 3] and x over 5 * aspect either side.
    for (Screen s : {Screen{1024, 768}, Screen{1280, 720}, Screen{2520, 1080}}) {
        backend.SetScreenSize({s.width, s.height});
        Camera& cam = MainCamera({3, -2, -10}, 5);
        // At 1280x720 this is 5 * 16 / 9, about 8.89 units; at 1024x768 it is about 6.67.
        const float halfW = 5.0f * static_cast<float>(s.width) / static_cast<float>(s.height);
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        EXPECT_NEAR(cam.aspect(), static_cast<float>(s.width) / static_cast<float>(s.height), 1e-5f);

        struct Case {
            Vec3 viewport;
            Vec3 world;
            const char* name;
        };
        // Points outside the view are not clamped: viewport x 1.1 is 0.6 of the width from the
        // centre, which is 1.2 half-widths.
        const Case cases[] = {
            {{0, 0, 0}, {3 - halfW, -7, -10}, "bottom-left"},
            {{1, 0, 0}, {3 + halfW, -7, -10}, "bottom-right"},
            {{0, 1, 0}, {3 - halfW, 3, -10}, "top-left"},
            {{1, 1, 10}, {3 + halfW, 3, 0}, "top-right at depth 10"},
            {{0.5f, 0.5f, 0}, {3, -2, -10}, "centre"},
            {{1.1f, 0.5f, 0}, {3 + 1.2f * halfW, -2, -10}, "beyond the right edge"},
        };
        for (const Case& c : cases) {
            ExpectNear(cam.ViewportToWorldPoint(c.viewport), c.world, c.name);
            ExpectNear(cam.WorldToViewportPoint(c.world), c.viewport, c.name);
            const Vec3 screen{c.viewport.x * static_cast<float>(s.width), c.viewport.y * static_cast<float>(s.height),
                              c.viewport.z};
            ExpectNear(cam.WorldToScreenPoint(c.world), screen, c.name);
            ExpectNear(cam.ScreenToWorldPoint(screen), c.world, c.name);
        }
        // The next pass sets up its own main camera, so this one has to go first; `cam` must not
        // be used after this.
        scene().Destroy(cam.entity());
        Frames(1);
    }
}

TEST_F(CameraTest, DepthMovesOnlyZAndSizeChangesTheViewAtOnce) {
    Camera& cam = MainCamera({0, 0, -100}, 5);
    const Vec3 near = cam.ViewportToWorldPoint({0.8f, 0.2f, 0});
    const Vec3 far = cam.ViewportToWorldPoint({0.8f, 0.2f, 10});
    EXPECT_FLOAT_EQ(near.x, far.x);
    EXPECT_FLOAT_EQ(near.y, far.y);
    EXPECT_FLOAT_EQ(near.z, -100);
    EXPECT_FLOAT_EQ(far.z, -90);
    // No frame runs before the next conversion, so the camera has to read its size and position at
    // the time of the call.
    cam.orthographicSize = 2.6f;
    EXPECT_NEAR(cam.ViewportToWorldPoint({0.5f, 1, 0}).y, 2.6f, 1e-5f);
    cam.entity().localPosition = {38, 0, -100};
    EXPECT_NEAR(cam.WorldToViewportPoint({38, 0, 0}).x, 0.5f, 1e-5f);
}

TEST_F(CameraTest, ATurnedCameraTurnsItsViewAndConvertsBothWays) {
    Camera& cam = MainCamera({1, 1, -10}, 5);
    // The offset to the right edge, (8.89, 0), turns into (0, 8.89), which puts that point at y =
    // 9.89.
    cam.entity().localRotation = 90;
    // The view's right edge now lies above the camera.
    ExpectNear(cam.ViewportToWorldPoint({1, 0.5f, 0}), {1, 1 + 5 * 16.0f / 9.0f, -10}, "right edge");
    const Vec3 world{-2.5f, 4, 3};
    ExpectNear(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(world)), world, "round trip");
}

TEST_F(CameraTest, TheMainCameraIsTheActiveOneTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(scene()), nullptr);
    host::Entity& other = scene().CreateEntity("Other");
    other.Add<Camera>();
    EXPECT_EQ(Camera::Main(scene()), nullptr);  // not tagged

    Camera& main = MainCamera();
    EXPECT_EQ(Camera::Main(scene()), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene()), nullptr);
    main.SetEnabled(true);
    main.entity().SetActive(false);
    EXPECT_EQ(Camera::Main(scene()), nullptr);
    // The first main camera still has its tag but its entity is inactive, so the search must pass
    // over it.
    other.tag = "MainCamera";
    EXPECT_EQ(Camera::Main(scene()), other.Get<Camera>());
}

TEST_F(CameraTest, AZeroSizedScreenOrCameraStillGivesFiniteConversions) {
    // The aspect ratio would be 0 / 0 and the view has no extent, so plain divisions would give
    // NaN or infinity. Only finite results are required, not particular values.
    backend.SetScreenSize({0, 0});
    Camera& cam = MainCamera({0, 0, -10}, 0);
    const Vec3 v = cam.WorldToViewportPoint({1, 1, 0});
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    const Vec3 w = cam.ScreenToWorldPoint({10, 10, 0});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
}

}  // namespace
