#include "presentation/BackgroundControl.hpp"

#include "constants/Tags.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clock.hpp"

#include <cmath>

namespace {
// The view trigger: the collider of the main camera, or of the rig the camera rides on.
bool IsMainCamera(const host::Collider& c) {
    const host::Entity& e = c.entity();
    if (e.tag == k::Tags::MAIN_CAMERA) return true;
    for (const host::Entity* child : e.children())
        if (child->tag == k::Tags::MAIN_CAMERA) return true;
    return false;
}

// Tiles move on a grid of 1/4096 world unit. Sums of grid values near the view are exact
// floats, so neighbours stay exactly one tile width apart however long they scroll, and land on
// the same screen pixel edge; separate float sums drift apart by fractions of a pixel and open
// a seam. A step differs from camera_SPD's by at most 1/8192 unit.
float OnGrid(float x) {
    constexpr float kGrid = 4096;
    return std::round(x * kGrid) / kGrid;
}

}  // namespace

void BackgroundControl::OnPhysicsStep() {
    host::Entity& tile = entity();
    host::Vec3 at = tile.position();
    at.x = OnGrid(at.x) + OnGrid(camera_SPD * clock().deltaTime);
    tile.SetPosition(at);
}

void BackgroundControl::OnTriggerBegin(host::Collider& other) {
    if (spawnNew && IsMainCamera(other)) SpawnNext();
}

void BackgroundControl::OnTriggerEnd(host::Collider& other) {
    if (IsMainCamera(other)) StartRoutine(DestroyLater());
}

host::Routine BackgroundControl::DestroyLater() {
    co_await host::WaitForSeconds{kLingerSeconds};
    scene().Destroy(entity());
}

void BackgroundControl::SpawnNext() {
    host::Entity& tile = entity();
    const host::Collider* collider = tile.Get<host::Collider>();
    if (!collider || tile.templateName().empty()) {
        if (!warned_)
            host::Log::Warning("background tile \"" + tile.name + "\" has " +
                               (collider ? "no template to copy" : "no collider") + "; it spawns no next tile");
        warned_ = true;
        return;
    }
    const float right = collider->Bounds().max.x;
    const host::Vec3 at = tile.position();
    host::Entity* next = scene().Instantiate(tile.templateName(), {2 * right - at.x, at.y, at.z}, tile.rotation(), tile.parent());
    if (!next) return;  // the scene reported the missing template
    next->name = tile.name;
    next->localScale = tile.localScale;
    if (auto* control = next->Get<BackgroundControl>()) {
        control->camera_SPD = camera_SPD;
        control->spawnNew = spawnNew;
    }
}
