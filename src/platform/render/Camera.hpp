#pragma once
// An orthographic camera looking along +z from its entity's position, turned with the
// entity's rotation. `orthographicSize` is half the view height in world units; the view's
// width follows the screen's aspect ratio (screen size from the render back end).
//
// Conversions: screen pixels ((0, 0) bottom-left), viewport coordinates ((0, 0) bottom-left,
// (1, 1) top-right) and world units. A viewport or screen point's z is a depth: the world point
// lies that far in front of the camera (world z = camera z + depth); x and y do not depend on
// it. World-to-viewport and world-to-screen return the depth in z.
//
// The main camera is the first active camera on an entity tagged "MainCamera".
#include "platform/math/Vec.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/Color.hpp"
#include "platform/scene/Component.hpp"

#include <string_view>

namespace host {

class Scene;

class Camera : public Component {
public:
    /// Half the view height in world units.
    float orthographicSize = 5;
    /// The colour the screen is cleared to when this camera draws the world.
    Color backgroundColor = Color::Black();

    void OnActivate() override;
    void OnDeactivate() override;

    /// World units added to the camera's position for drawing only (a camera shake): the
    /// visibility of renderers and the conversions between screen and world leave it out, so
    /// what the game does never depends on it.
    Vec3 drawOffset;

    /// The view as it is now (position, rotation, size, screen).
    CameraView View() const;
    /// The view the world is drawn with: View() moved by drawOffset.
    CameraView DrawnView() const;
    ScreenSize screenSize() const;
    /// Width over height of the screen.
    float aspect() const { return View().aspect(); }

    Vec3 ViewportToWorldPoint(Vec3 viewport) const { return View().ViewportToWorldPoint(viewport); }
    Vec3 WorldToViewportPoint(Vec3 world) const { return View().WorldToViewportPoint(world); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return View().ScreenToWorldPoint(screen); }
    Vec3 WorldToScreenPoint(Vec3 world) const { return View().WorldToScreenPoint(world); }
    Vec3 ScreenToViewportPoint(Vec3 screen) const { return View().ScreenToViewportPoint(screen); }
    Vec3 ViewportToScreenPoint(Vec3 viewport) const { return View().ViewportToScreenPoint(viewport); }

    /// The tag of the main camera's entity (the game's k::Tags::MAIN_CAMERA is the same).
    static constexpr std::string_view kMainCameraTag = "MainCamera";
    /// The scene's main camera, or null when no active camera is tagged kMainCameraTag.
    static Camera* Main(const Scene& scene);
};

}  // namespace host
