/*
 * Shows each on-screen damage event as a number over the place it happened. SpawnDamagePopUp
 * converts the world position with WorldToGuiPoint, copies the template under this entity, then
 * sets the copy's place and text and keeps no hold on it.
 */
#include "menu/PopUpsControl.hpp"

#include "core/EventManager.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <cstdio>

void PopUpsControl::OnActivate() {
    Service<EventManager>().OnDamageAppliedOnScreenEvent.Subscribe<&PopUpsControl::SpawnDamagePopUp>(this);
}

void PopUpsControl::OnDeactivate() {
    Service<EventManager>().OnDamageAppliedOnScreenEvent.Unsubscribe<&PopUpsControl::SpawnDamagePopUp>(this);
}

void PopUpsControl::OnFirstFrame() { rectTransform = entity().Get<host::RectTransform>(); }

host::Vec3 PopUpsControl::WorldToGuiPoint(host::Vec3 position) {
    const host::Camera* camera = host::Camera::Main(scene());
    // Without a main camera the middle of the view is used, which maps to (0, 0).
    const host::Vec3 v = camera ? camera->WorldToViewportPoint(position) : host::Vec3{0.5f, 0.5f, 0};
    // Looked up here as well, because a damage event can arrive before the first frame.
    if (!rectTransform) rectTransform = entity().Get<host::RectTransform>();
    const host::Vec2 size = rectTransform ? rectTransform->size() : host::Vec2{};
    // Moves the origin from the corner to the centre: on a layer 800 wide, v.x 0.75 gives 600 -
    // 400 = 200.
    return {v.x * size.x - 0.5f * size.x, v.y * size.y - 0.5f * size.y, 0};
}

void PopUpsControl::SpawnDamagePopUp(float argDmg, host::Vec3 rekt) {
    const host::Vec3 p = WorldToGuiPoint(rekt);
    host::Entity* popUp = scene().Instantiate(_popUp_Damage, {}, entity().localRotation, &entity());
    if (!popUp) return;
    if (auto* rect = popUp->Get<host::RectTransform>()) {
        // Centre anchors match the origin WorldToGuiPoint measures from; others would shift the
        // number.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition(p.xy());
    }
    if (auto* text = popUp->GetInChildren<host::Text>()) {
        char number[32];
        // Six significant digits at most: 1234567 shows as "-1.23457e+06".
        std::snprintf(number, sizeof number, "%g", static_cast<double>(argDmg));
        text->text = std::string("-") + number;
    }
}
