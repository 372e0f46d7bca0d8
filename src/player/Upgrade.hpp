#pragma once
// One ship upgrade's record in the preferences store, under the upgrade's name, as the text
// "<currentLevel><maxLevel><startingCost><upgradeCostMultiplier>" (a fresh Armor is <3><10><50><5>).
// Short-lived: each reader makes one, loads it, uses it and drops it.
//
// A stored text that is not in that form is reported with its key and text, kept under a backup
// key ("Armor.damaged", then "Armor.damaged.2" ...), and removed, so the record counts as missing
// and the seed applies again.
#include <array>
#include <optional>
#include <string>
#include <string_view>

class Upgrade {
public:
    enum class Type : int { Armor = 0, MainGun = 1, Defenders = 2, Drones = 3 };
    /// The upgrade's name and preference key.
    static std::string_view NameOf(Type type);

    explicit Upgrade(std::string upgradeName) : name(std::move(upgradeName)) {}
    explicit Upgrade(Type type) : name(NameOf(type)) {}

    std::string name;
    int currentLevel = 0;
    int maxLevel = 0;
    int startingCost = 0;
    int upgradeCostMultiplier = 0;

    int CurrentUpgradeLevel() const { return currentLevel; }
    /// The price of the next level, in coins.
    int UpgradePrice() const { return startingCost * upgradeCostMultiplier * (currentLevel + 1); }

    /// Loads the stored record; false (fields unchanged) when there is none or it was damaged.
    bool InitializeUsingPrefsData();
    /// Value number `index` (0 to 3) of the stored record.
    int LoadValue(int index) const { return GetValueFromPrefs(index); }
    int GetValueFromPrefs(int index) const;
    /// Position of occurrence number `elementNumber` (from 0) of element's first character in
    /// `data`; -1 when there are fewer.
    static int Pos(std::string_view element, int elementNumber, std::string_view data);
    /// Writes the record from the arguments, then loads it back.
    void NewData(int currentLevel, int maxLevel, int startingCost, int upgradeCostMultiplier);
    /// Writes the record from the fields (and logs it).
    void UpdateData();
    /// Enough stored coins for the next level, and not at the top level yet.
    bool CanUpgrade() const;
    /// Spends the price and adds a level; the caller writes the record with UpdateData.
    void BuyUpgradeLevel();

    /// The four values of a record text, or nothing when it is not in the bracket form.
    static std::optional<std::array<int, 4>> Parse(std::string_view record);
    static std::string Format(int currentLevel, int maxLevel, int startingCost, int upgradeCostMultiplier);

private:
    /// The stored text when it is well formed; a damaged one is set aside first.
    std::optional<std::string> ReadRecord() const;
};
