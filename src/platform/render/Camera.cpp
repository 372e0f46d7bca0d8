/*
 * Registers the camera with its scene's RenderWorld while active, and builds a new CameraView from
 * the entity and the screen on every request, so a view kept by a caller does not follow later
 * moves.
 */
#include "platform/render/Camera.hpp"

#include "platform/render/RenderWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

namespace host {

void Camera::OnActivate() { scene().System<RenderWorld>().Add(*this); }

void Camera::OnDeactivate() {
    if (RenderWorld* world = scene().FindSystem<RenderWorld>()) world->Remove(*this);
}

ScreenSize Camera::screenSize() const { return RenderBackend::ScreenSizeOf(engine()); }

CameraView Camera::View() const {
    return CameraView(entity().position(), entity().rotation(), orthographicSize, screenSize());
}

CameraView Camera::DrawnView() const {
    return CameraView(entity().position() + drawOffset, entity().rotation(), orthographicSize, screenSize());
}

Camera* Camera::Main(const Scene& scene) {
    const RenderWorld* world = scene.FindSystem<RenderWorld>();
    // Null also when the scene has no RenderWorld, so callers must check.
    return world ? world->MainCamera() : nullptr;
}

}  // namespace host
