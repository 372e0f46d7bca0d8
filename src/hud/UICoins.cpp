/*
 * Reads the balance afresh from the profile at each update, so a change missed while inactive is
 * made good on the next activation.
 */
#include "hud/UICoins.hpp"

#include "core/GUIEvents.hpp"
#include "core/PrefsManager.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Text.hpp"

#include <string>

void UICoins::OnActivate() {
    Service<GUIEvents>().UpdateCoinsEvent.Subscribe<&UICoins::UpdateCoins>(this);
    UpdateCoins();
}

void UICoins::OnDeactivate() { Service<GUIEvents>().UpdateCoinsEvent.Unsubscribe<&UICoins::UpdateCoins>(this); }

void UICoins::UpdateCoins() {
    if (auto* text = entity().Get<host::Text>()) text->text = std::to_string(Service<PrefsManager>().Coins());
}
