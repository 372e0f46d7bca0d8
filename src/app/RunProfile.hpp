#pragma once
// Puts a profile at a point of the balance grid before play: the stored difficulty the run
// starts from (`--difficulty`), and a hangar tier (`--tier`). Tier T stands for T levels bought
// on each of the four upgrades beyond the level a fresh profile starts with, each capped at its
// top level (Armor 3 + T hit points, MainGun 1 + T guns, T defenders, T drones); a record that
// is already higher stays as it is. Writes through the bound profile, which keeps the values
// as a player's own: a won level raises the difficulty from there. A hangar (`--hangar`) names
// the levels bought on each upgrade instead, for a player whose coins went to some upgrades only.
#include <array>
#include <optional>

class PrefsManager;

class RunProfile {
public:
    RunProfile() = delete;

    /// The highest tier that changes anything: every upgrade at its top level.
    static int TopTier();
    /// Levels bought beyond a fresh hangar on Armor, MainGun, Defenders and Drones, in that order.
    using Hangar = std::array<int, 4>;

    /// Stores `difficulty` (when given) and raises the upgrades to `tier` and to `hangar` (when
    /// given).
    static void Apply(PrefsManager& profile, std::optional<float> difficulty, std::optional<int> tier, std::optional<Hangar> hangar = {});
    /// Raises each upgrade record to the level tier `tier` stands for (seeding missing records).
    static void RaiseUpgrades(PrefsManager& profile, int tier);
    /// Raises each upgrade record by its own count of levels bought, capped at its top.
    static void RaiseUpgrades(PrefsManager& profile, const Hangar& bought);
};
