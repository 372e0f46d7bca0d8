/*
 * Passes the gun list and the MainGun type to the shared ActivateByUpgradeLevel.
 */
#include "player/BlastersController.hpp"

#include "player/UpgradeSlots.hpp"

void BlastersController::OnFirstFrame() { ActivateByUpgradeLevel(*this, Upgrade::Type::MainGun, blasters, "blaster"); }
