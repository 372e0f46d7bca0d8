/*
 * Leaves the choice of active defenders to the helper the guns also use.
 */
#include "player/DefendersController.hpp"

#include "player/UpgradeSlots.hpp"

void DefendersController::OnFirstFrame() { ActivateByUpgradeLevel(*this, Upgrade::Type::Defenders, defenders, "defender"); }
