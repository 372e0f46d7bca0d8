#include "player/FirstStart.hpp"

namespace {

struct Seed {
    Upgrade::Type type;
    int currentLevel, maxLevel, startingCost, costMultiplier;
};

// Armor: L hit points; MainGun: L guns; Defenders and Drones: L escorts.
constexpr Seed kSeeds[] = {
    {Upgrade::Type::Armor, 3, 10, 50, 5},
    {Upgrade::Type::MainGun, 1, 5, 150, 3},
    {Upgrade::Type::Defenders, 0, 4, 250, 3},
    {Upgrade::Type::Drones, 0, 5, 500, 2},
};

}  // namespace

void FirstStart::OnFirstFrame() {
    for (const Seed& s : kSeeds) {
        Upgrade upgrade(s.type);
        if (!upgrade.InitializeUsingPrefsData())
            upgrade.NewData(s.currentLevel, s.maxLevel, s.startingCost, s.costMultiplier);
    }
}

void FirstStart::NewUpgrade(Upgrade& upgrade, int startLevel, int maxLevel, int startingCost, int costMultiplier) {
    upgrade.NewData(startLevel, maxLevel, startingCost, costMultiplier);
}
