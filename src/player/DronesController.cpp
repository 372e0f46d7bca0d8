/*
 * Leaves the choice of active drones to the shared ActivateByUpgradeLevel.
 */
#include "player/DronesController.hpp"

#include "player/UpgradeSlots.hpp"

void DronesController::OnFirstFrame() { ActivateByUpgradeLevel(*this, Upgrade::Type::Drones, drones, "drone"); }
