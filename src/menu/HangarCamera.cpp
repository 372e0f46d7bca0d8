/*
 * Glides the menu camera towards the latest focus request. Each request replaces the running
 * routines with a new Move and Zoom, which run side by side and end independently; the launch
 * stops them and starts nothing in their place.
 */
#include "menu/HangarCamera.hpp"

#include "core/EventManager.hpp"
#include "core/MenuEvents.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"

void HangarCamera::OnActivate() {
    Service<EventManager>().OnCameraFocus.Subscribe<&HangarCamera::CameraFocus>(this);
    Service<MenuEvents>().LaunchShipEvent.Subscribe<&HangarCamera::LaunchShip>(this);
}

void HangarCamera::OnDeactivate() {
    Service<EventManager>().OnCameraFocus.Unsubscribe<&HangarCamera::CameraFocus>(this);
    Service<MenuEvents>().LaunchShipEvent.Unsubscribe<&HangarCamera::LaunchShip>(this);
}

void HangarCamera::CameraFocus(host::Vec3 targetPosition, float targetCameraSize) {
    // Without this, an older Move would keep pulling towards its own target and the camera would
    // be torn between the two.
    StopAllRoutines();
    StartRoutine(Move(targetPosition));
    StartRoutine(Zoom(targetCameraSize));
}

void HangarCamera::LaunchShip() { StopAllRoutines(); }

host::Routine HangarCamera::Move(host::Vec3 targetPosition) {
    host::Entity& e = entity();
    while (!host::Arrived(e.position(), targetPosition)) {
        e.SetPosition(host::EaseTowards(e.position(), targetPosition, 3 * clock().deltaTime));
        co_await host::NextFrame{};
    }
}

host::Routine HangarCamera::Zoom(float targetCameraSize) {
    auto* camera = entity().Get<host::Camera>();
    if (!camera) co_return;
    // A frame with no elapsed time also leaves the size unchanged, so only a step that stalls with
    // dt above 0 ends the zoom.
    while (camera->orthographicSize != targetCameraSize) {
        const float size = host::Lerp(camera->orthographicSize, targetCameraSize, 3 * clock().deltaTime);
        // Float steps can stall a hair short of the target; a zoom that no longer moves is done.
        if (size == camera->orthographicSize && clock().deltaTime > 0) break;
        camera->orthographicSize = size;
        co_await host::NextFrame{};
    }
}
