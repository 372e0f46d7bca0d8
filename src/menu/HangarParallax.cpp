/*
 * Eases each listed layer towards a tilt offset that grows with its place in the list.
 */
#include "menu/HangarParallax.hpp"

#include "core/PrefsManager.hpp"
#include "core/ProfileOptions.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"

void HangarParallax::OnFrame() {
    const host::Input* input = engine().Find<host::Input>();
    const bool still = Service<PrefsManager>().Option(options::kReduceMotion) != 0;
    const float a = input && !still ? input->accelerationX() : 0;
    for (std::size_t i = 0; i < hangarPlanes.size(); ++i) {
        host::Entity* plane = hangarPlanes[i].Get();
        if (!plane) continue;
        // At a tilt of 0.5 the first layer aims at x 4.5 and the third at 13.5; y always aims at
        // 0.
        newPos = {a * 9 * static_cast<float>(i + 1), 0};
        const host::Vec2 at = host::Lerp(plane->localPosition.xy(), newPos, clock().deltaTime);
        plane->localPosition = {at.x, at.y, plane->localPosition.z};
    }
}
