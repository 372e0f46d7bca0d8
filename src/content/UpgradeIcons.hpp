#pragma once
// The upgrades' icons (sprites under assets/sprites): the shop's cards show them large, the
// score tables' hangar column small over each level.
#include "core/Upgrade.hpp"

namespace content {

constexpr const char* UpgradeIcon(Upgrade::Type type) {
    switch (type) {
    case Upgrade::Type::Armor: return "ui_upgrade_armor";
    case Upgrade::Type::MainGun: return "ui_upgrade_main_gun";
    case Upgrade::Type::Defenders: return "ui_upgrade_defenders";
    case Upgrade::Type::Drones: return "ui_upgrade_drones";
    }
    return "";
}

}  // namespace content
