#pragma once
// One upgrade's panel in the hangar's shop: its level, the price of the next level and a buy
// button. It reads the stored record anew on every refresh: on activation and on every
// GUIEvents.ForceUpdateUI (raised after any purchase), so every active panel follows the coins.
// A purchase spends the coins, writes the record, then raises UpdateCoins and ForceUpdateUI; it
// plays the purchase sound and flashes the card.
#include "core/Upgrade.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"
#include "platform/time/Routine.hpp"

namespace host {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace host

class UpgradeWindow : public host::Component {
public:
    Upgrade::Type upgradeType = Upgrade::Type::Armor;
    // Set in the scene; they live as long as this component.
    host::Text* upgradeLevelText = nullptr;
    host::Text* upgradePriceText = nullptr;
    host::Button* upgradeButton = nullptr;
    /// Optional: what stands beside the price (a coin icon), shown exactly when a price is.
    host::EntityRef upgradePriceIcon;
    /// Optional: what a level gives ("+1 hit point"), shown below the top level only.
    host::EntityRef upgradeEffect;
    /// Optional: played on a purchase.
    host::AudioSource* purchaseSound = nullptr;
    /// Optional: a picture over the card, inactive; a purchase shows it at `flashAlpha` and
    /// fades it out over `flashTime` seconds.
    host::Image* flash = nullptr;
    float flashAlpha = 0.8f;
    float flashTime = 0.4f;

    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// Loads this panel's record and shows it.
    void ForceUpdate();
    /// Below the top level: "Level:" L, the price, the button interactable when the coins
    /// suffice. At the top level: "Level:MAX", no price, the button off. Above it (a record
    /// changed from outside): nothing changes.
    void ShowUpgradeInfo(const Upgrade& upgrade);
    /// Buys the next level when the stored coins suffice; otherwise nothing happens.
    void UpgradeSelectedType();

private:
    host::Routine Flash();

    host::RoutineHandle flashing_;  // a new purchase restarts the flash
};
