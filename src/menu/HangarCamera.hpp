#pragma once
// The menu camera's glide between the hangar's sections. On EventManager's camera focus it stops
// its moves in progress and starts Move and Zoom towards the request, each closing 3 x dt of the
// remaining way per frame, so only the latest request steers the camera. On the launch it stops
// them too: the hangar's launch then moves the camera. Sits on the main camera's entity. Move
// ends on arrival (squared distance below 1e-10), Zoom on the exact size or once a step no longer
// changes it.
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"

class HangarCamera : public host::Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    /// Handler of EventManager.OnCameraFocus (world units; the orthographic size to reach).
    void CameraFocus(host::Vec3 targetPosition, float targetCameraSize);
    /// Handler of MenuEvents' launch.
    void LaunchShip();

    host::Routine Move(host::Vec3 targetPosition);
    host::Routine Zoom(float targetCameraSize);
};
