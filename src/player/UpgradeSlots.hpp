#pragma once
// Entities that come into use one per upgrade level (the ship's guns, defenders, drones).
#include "core/Upgrade.hpp"

#include <string_view>
#include <vector>

namespace host {
class Component;
class Entity;
}  // namespace host

/// Loads the upgrade of `type`; with a level above 0 and a top level of at least 1, entry k up
/// to the top level is switched on when k < level and off otherwise. Level 0 leaves the entries
/// as they are. A missing entry is reported (naming `owner` and `what`) and ends the walk.
void ActivateByUpgradeLevel(const host::Component& owner, Upgrade::Type type, const std::vector<host::Entity*>& entries,
                            std::string_view what);
