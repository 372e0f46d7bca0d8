/*
 * Each refresh and each purchase builds a new Upgrade from the stored record, so the panel keeps
 * no copy that could go stale. UpgradeSelectedType() does not redraw the panel itself: it raises
 * the interface events, and ForceUpdate(), subscribed while the panel is active, does the drawing.
 */
#include "menu/UpgradeWindow.hpp"

#include "core/GUIEvents.hpp"
#include "core/PrefsManager.hpp"
#include "localisation/Localisation.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

#include <string>

void UpgradeWindow::OnFirstFrame() {
    if (upgradeButton) upgradeButton->onClick.AddListener([this] { UpgradeSelectedType(); });
}

void UpgradeWindow::OnActivate() {
    Service<GUIEvents>().UpdateUIEvent.Subscribe<&UpgradeWindow::ForceUpdate>(this);
    // An inactive panel hears no events, so it catches up here with what changed meanwhile.
    ForceUpdate();
}

void UpgradeWindow::OnDeactivate() { Service<GUIEvents>().UpdateUIEvent.Unsubscribe<&UpgradeWindow::ForceUpdate>(this); }

void UpgradeWindow::ForceUpdate() {
    Upgrade upgrade(Service<PrefsManager>(), upgradeType);
    upgrade.InitializeUsingPrefsData();
    ShowUpgradeInfo(upgrade);
}

void UpgradeWindow::ShowUpgradeInfo(const Upgrade& upgrade) {
    const int level = upgrade.currentLevel, top = upgrade.maxLevel;
    if (level > top) return;
    const std::string prefix = Localisation::GetString("Level") + ":";
    if (level < top) {
        if (upgradeLevelText) upgradeLevelText->text = prefix + std::to_string(level);
        if (upgradePriceText) upgradePriceText->text = std::to_string(upgrade.UpgradePrice());
        if (upgradeButton) upgradeButton->interactable = upgrade.CanUpgrade();
        if (host::Entity* icon = upgradePriceIcon.Get()) icon->SetActive(true);
        if (host::Entity* effect = upgradeEffect.Get()) effect->SetActive(true);
    } else {
        if (upgradeLevelText) upgradeLevelText->text = prefix + Localisation::GetString("MAX");
        if (upgradePriceText) upgradePriceText->text.clear();
        if (upgradeButton) upgradeButton->interactable = false;
        if (host::Entity* icon = upgradePriceIcon.Get()) icon->SetActive(false);
        if (host::Entity* effect = upgradeEffect.Get()) effect->SetActive(false);
    }
}

void UpgradeWindow::UpgradeSelectedType() {
    Upgrade upgrade(Service<PrefsManager>(), upgradeType);
    upgrade.InitializeUsingPrefsData();
    if (!upgrade.CanUpgrade()) return;
    upgrade.BuyUpgradeLevel();
    // Must come before the events, because the panels answer them by reading the stored record
    // again.
    upgrade.UpdateData();
    Service<GUIEvents>().UpdateCoins();
    Service<GUIEvents>().ForceUpdateUI();
    if (purchaseSound) purchaseSound->Play();
    if (flash) {
        // Left running, the older fade would write the same alpha and hide the picture before the
        // newer one is done.
        if (flashing_) StopRoutine(flashing_);
        flashing_ = StartRoutine(Flash());
    }
}

host::Routine UpgradeWindow::Flash() {
    host::Entity& e = flash->entity();
    e.SetActive(true);
    // The alpha falls in a straight line: with the default values, 0.2 s in, it is 0.8 * (1 - 0.5)
    // = 0.4.
    for (float t = 0; t < flashTime; t += clock().deltaTime) {
        flash->color.a = flashAlpha * (1 - t / flashTime);
        co_await host::NextFrame{};
    }
    e.SetActive(false);
}
