#pragma once
// One ship upgrade's record in the preferences store, under the upgrade's name, as the text
// "<currentLevel><maxLevel><startingCost><upgradeCostMultiplier>" (a fresh Armor is <3><10><50><5>).
// Short-lived: each reader makes one, loads it, uses it and drops it.
//
// A stored record that the game could not have written is reported with its key and value, kept
// under a backup key with its type and value ("Armor.damaged", then "Armor.damaged.2" ...,
// host::DamagedPrefs), and the upgrade's seed record takes its place. That is a value that is not
// a text, a text not in the bracket form, or numbers out of range: a level below LowestLevel (the
// ship needs hit points) or above the top level, a top level above kTopLevel, a
// negative cost or multiplier.
#include <array>
#include <optional>
#include <string>
#include <string_view>

class PrefsManager;

class Upgrade {
public:
    enum class Type : int { Armor = 0, MainGun = 1, Defenders = 2, Drones = 3 };
    /// Every type, in enumeration order.
    static constexpr std::array<Type, 4> kTypes = {Type::Armor, Type::MainGun, Type::Defenders, Type::Drones};
    /// The upgrade's name and preference key.
    static std::string_view NameOf(Type type);

    /// The four numbers of a record, in its order.
    struct Record {
        int currentLevel = 0, maxLevel = 0, startingCost = 0, upgradeCostMultiplier = 0;
    };
    /// The record a fresh profile starts with.
    static Record SeedOf(Type type);
    /// The lowest level a record may hold: 1 for Armor (the ship's hit points), else 0.
    static int LowestLevel(Type type);
    /// The highest top level a record may hold.
    static constexpr int kTopLevel = 1000;

    /// An upgrade of the engine's profile (engine.Service<PrefsManager>()).
    Upgrade(PrefsManager& profile, std::string upgradeName) : name(std::move(upgradeName)), profile_(&profile) {}
    Upgrade(PrefsManager& profile, Type type) : name(NameOf(type)), profile_(&profile) {}

    std::string name;
    int currentLevel = 0;
    int maxLevel = 0;
    int startingCost = 0;
    int upgradeCostMultiplier = 0;

    int CurrentUpgradeLevel() const { return currentLevel; }
    /// The price of the next level, in coins (2147483647 when the product is larger).
    int UpgradePrice() const;

    /// Loads the stored record; false (fields unchanged) when there is none. A damaged record is
    /// set aside and the seed loaded in its place (false, as when missing, for an upgrade whose
    /// name is not one of the four types).
    bool InitializeUsingPrefsData();
    /// Value number `index` (0 to 3) of the stored record.
    int LoadValue(int index) const { return GetValueFromPrefs(index); }
    int GetValueFromPrefs(int index) const;
    /// Position of occurrence number `elementNumber` (from 0) of element's first character in
    /// `data`; -1 when there are fewer.
    static int Pos(std::string_view element, int elementNumber, std::string_view data);
    /// Writes the record from the arguments, then loads it back.
    void NewData(int currentLevel, int maxLevel, int startingCost, int upgradeCostMultiplier);
    /// Writes the record from the fields (and logs it), and saves the store at once.
    void UpdateData();
    /// Enough stored coins for the next level, and not at the top level yet.
    bool CanUpgrade() const;
    /// Spends the price and adds a level; the caller writes the record with UpdateData.
    void BuyUpgradeLevel();

    /// The four values of a record text, or nothing when it is not in the bracket form.
    static std::optional<std::array<int, 4>> Parse(std::string_view record);
    /// What is out of range in the record of the upgrade named `upgradeName`; nothing when it is
    /// in range.
    static std::optional<std::string> RangeProblem(std::string_view upgradeName, const std::array<int, 4>& values);
    static std::string Format(int currentLevel, int maxLevel, int startingCost, int upgradeCostMultiplier);

private:
    /// The stored text when it is well formed and in range; a damaged one is set aside first and
    /// replaced by the seed.
    std::optional<std::string> ReadRecord() const;

    PrefsManager* profile_;
};
