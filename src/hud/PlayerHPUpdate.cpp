#include "hud/PlayerHPUpdate.hpp"

#include "core/EventManager.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>
#include <cmath>

void PlayerHPUpdate::OnActivate() {
    Service<EventManager>().OnPlayerHealthChangeEvent.Subscribe<&PlayerHPUpdate::UpdateHealth>(this);
}

void PlayerHPUpdate::OnDeactivate() {
    Service<EventManager>().OnPlayerHealthChangeEvent.Unsubscribe<&PlayerHPUpdate::UpdateHealth>(this);
}

void PlayerHPUpdate::UpdateHealth(float arg) {
    // A first event of 0 builds nothing: the next one builds the row from its value.
    if (currentHealth_ == 0) currentHealth_ = arg;
    // Whole points left; a bar of hundreds of icons would only say the ship is far from harm.
    constexpr float kMostIcons = 100;
    Show(std::isfinite(arg) ? static_cast<int>(std::clamp(std::trunc(arg), 0.0f, kMostIcons)) : 0);
}

void PlayerHPUpdate::Show(int icons) {
    while (static_cast<int>(lifeNodes_.size()) > icons) {
        if (host::Entity* icon = lifeNodes_.back().Get()) scene().Destroy(*icon);
        lifeNodes_.pop_back();
    }
    while (static_cast<int>(lifeNodes_.size()) < icons) {
        host::Entity* icon = scene().Instantiate(UI_Life, {}, 0, &entity());
        if (!icon) return;  // no such template (logged)
        icon->localScale = {1, 1, 1};
        icon->localPosition = {iconSpacing * static_cast<float>(lifeNodes_.size()), 0, 0};
        lifeNodes_.push_back(icon->ref());
    }
}
