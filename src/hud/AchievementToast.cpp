/*
 * Checks that the toast is free before taking an unlock, since one taken while the toast was busy
 * would go unshown.
 */
#include "hud/AchievementToast.hpp"

#include "hud/Toast.hpp"
#include "localisation/Localisation.hpp"
#include "services/Achievements.hpp"

#include <string>

void AchievementToast::OnFrame() {
    if (!toast || toast->Busy()) return;
    Achievement unlocked{};
    if (!Service<Achievements>().TakeUnshown(unlocked)) return;
    toast->Show(Localisation::GetString("AchievementUnlocked") + ": " +
                Localisation::GetString(std::string(Achievements::Name(unlocked))));
}
