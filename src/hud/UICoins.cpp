#include "hud/UICoins.hpp"

#include "core/GUIEvents.hpp"
#include "core/PrefsManager.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Text.hpp"

#include <string>

void UICoins::OnActivate() {
    GUIEvents::UpdateCoinsEvent.Subscribe<&UICoins::UpdateCoins>(this);
    UpdateCoins();
}

void UICoins::OnDeactivate() { GUIEvents::UpdateCoinsEvent.Unsubscribe<&UICoins::UpdateCoins>(this); }

void UICoins::UpdateCoins() {
    if (auto* text = entity().Get<host::Text>()) text->text = std::to_string(PrefsManager::Coins());
}
