#include "player/BlastersController.hpp"

#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "player/Upgrade.hpp"

void BlastersController::OnFirstFrame() {
    Upgrade mainGun(Upgrade::Type::MainGun);
    mainGun.InitializeUsingPrefsData();
    if (mainGun.currentLevel == 0 || mainGun.maxLevel < 1) return;
    for (int k = 0; k < mainGun.maxLevel; ++k) {
        if (k >= static_cast<int>(blasters.size()) || !blasters[k]) {
            host::Log::Warning("BlastersController on \"" + entity().name + "\": no blaster " + std::to_string(k) +
                               " for a main gun of " + std::to_string(mainGun.maxLevel) + " levels");
            return;
        }
        blasters[k]->SetActive(k < mainGun.currentLevel);
    }
}
