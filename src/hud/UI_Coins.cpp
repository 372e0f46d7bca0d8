/*
 * Reads the balance afresh from PrefsManager on each update, so the handler needs no amount, and
 * activation picks up changes made while it was unsubscribed.
 */
#include "hud/UI_Coins.hpp"

#include "core/GUIEvents.hpp"
#include "core/PrefsManager.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Text.hpp"

#include <string>

void UI_Coins::OnActivate() {
    GUIEvents::UpdateCoinsEvent.Subscribe<&UI_Coins::UpdateCoins>(this);
    UpdateCoins();
}

void UI_Coins::OnDeactivate() { GUIEvents::UpdateCoinsEvent.Unsubscribe<&UI_Coins::UpdateCoins>(this); }

void UI_Coins::UpdateCoins() {
    if (auto* text = entity().Get<host::Text>()) text->text = std::to_string(PrefsManager::Coins());
}
