/*
 * Turns a stored upgrade level into the on or off state of a list of entities.
 */
#include "player/UpgradeSlots.hpp"

#include "core/PrefsManager.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Entity.hpp"

#include <string>

void ActivateByUpgradeLevel(const host::Component& owner, Upgrade::Type type, const std::vector<host::Entity*>& entries,
                            std::string_view what) {
    Upgrade upgrade(owner.Service<PrefsManager>(), type);
    upgrade.InitializeUsingPrefsData();
    if (upgrade.currentLevel == 0 || upgrade.maxLevel < 1) return;
    for (int k = 0; k < upgrade.maxLevel; ++k) {
        // The loop runs to the top level, not the list's size, so entries before a gap are already
        // set when it stops.
        if (k >= static_cast<int>(entries.size()) || !entries[static_cast<std::size_t>(k)]) {
            host::Log::Warning(owner.entity().name + ": no " + std::string(what) + " " + std::to_string(k) + " for " +
                               upgrade.name + " of " + std::to_string(upgrade.maxLevel) + " levels");
            return;
        }
        // Level 3 of 10 switches entries 0 to 2 on and 3 to 9 off.
        entries[static_cast<std::size_t>(k)]->SetActive(k < upgrade.currentLevel);
    }
}
