/*
 * Loads, checks, repairs and sells ship upgrades held as bracketed text in the preferences store.
 * Both ways of loading go through ReadRecord, which yields either text that Parse accepts and
 * RangeProblem passes, or a seed written in its place, so its callers parse without checking
 * again. A purchase works on the fields in memory: load the record, ask CanUpgrade, call
 * BuyUpgradeLevel, then UpdateData to write the record and flush the store.
 */
#include "core/Upgrade.hpp"

#include "core/PrefsManager.hpp"
#include "core/Saturating.hpp"
#include "platform/log/Log.hpp"
#include "platform/prefs/DamagedPrefs.hpp"
#include "platform/prefs/PrefsStore.hpp"

#include <charconv>

std::string_view Upgrade::NameOf(Type type) {
    switch (type) {
    case Type::Armor: return "Armor";
    case Type::MainGun: return "MainGun";
    case Type::Defenders: return "Defenders";
    case Type::Drones: return "Drones";
    }
    return "";
}

namespace {

std::optional<Upgrade::Type> TypeNamed(std::string_view name) {
    for (Upgrade::Type type : Upgrade::kTypes)
        if (Upgrade::NameOf(type) == name) return type;
    return std::nullopt;
}

}  // namespace

// ReadRecord returns a seed without checking it, so each row must itself satisfy RangeProblem, or
// the next read would set it aside again.
Upgrade::Record Upgrade::SeedOf(Type type) {
    // Armor: L hit points; MainGun: L guns; Defenders and Drones: L escorts.
    switch (type) {
    case Type::Armor: return {3, 10, 50, 5};
    case Type::MainGun: return {1, 5, 150, 3};
    case Type::Defenders: return {0, 4, 250, 3};
    case Type::Drones: return {0, 5, 500, 2};
    }
    return {};
}

int Upgrade::LowestLevel(Type type) { return type == Type::Armor ? 1 : 0; }

// The price grows by startingCost x upgradeCostMultiplier with each level: a seed Armor at level 3
// costs 50 x 5 x 4 = 1000, and at level 4 it costs 1250.
int Upgrade::UpgradePrice() const {
    return Saturating::Multiply(Saturating::Multiply(startingCost, upgradeCostMultiplier),
                                Saturating::Add(currentLevel, 1));
}

std::optional<std::string> Upgrade::RangeProblem(std::string_view upgradeName, const std::array<int, 4>& values) {
    const std::optional<Type> type = TypeNamed(upgradeName);
    const int lowest = type ? LowestLevel(*type) : 0;
    const auto [current, max, cost, multiplier] = values;
    // The top level is checked first because the level's own test relies on it. An Armor record of
    // 0, 10, 50, 5 passes here and fails the next test, since its lowest level is 1.
    if (max < lowest || max > kTopLevel)
        return "has a top level of " + std::to_string(max) + " (" + std::to_string(lowest) + " to " +
               std::to_string(kTopLevel) + " expected)";
    if (current < lowest || current > max)
        return "has level " + std::to_string(current) + " (" + std::to_string(lowest) + " to its top level " +
               std::to_string(max) + " expected)";
    if (cost < 0 || multiplier < 0) return "has a negative cost";
    return std::nullopt;
}

int Upgrade::Pos(std::string_view element, int elementNumber, std::string_view data) {
    if (element.empty()) return -1;
    int seen = 0;
    // The count goes up on a match alone, as && skips seen++ otherwise. In "<3><10><50><5>", "<"
    // number 1 is at position 3 and ">" number 1 at position 6.
    for (std::size_t i = 0; i < data.size(); ++i)
        if (data[i] == element[0] && seen++ == elementNumber) return static_cast<int>(i);
    return -1;
}

std::optional<std::array<int, 4>> Upgrade::Parse(std::string_view record) {
    std::array<int, 4> values{};
    std::size_t at = 0;
    for (int& v : values) {
        if (at >= record.size() || record[at] != '<') return std::nullopt;
        const std::size_t close = record.find('>', at + 1);
        if (close == std::string_view::npos || close == at + 1) return std::nullopt;
        const char* first = record.data() + at + 1;
        const char* last = record.data() + close;
        auto [ptr, ec] = std::from_chars(first, last, v);
        // from_chars takes a minus sign, so negative numbers get through to RangeProblem. Overflow
        // sets ec, and a stray character, as in <3x>, leaves ptr short of last.
        if (ec != std::errc() || ptr != last) return std::nullopt;
        at = close + 1;
    }
    if (at != record.size()) return std::nullopt;
    return values;
}

std::string Upgrade::Format(int current, int max, int cost, int multiplier) {
    return "<" + std::to_string(current) + "><" + std::to_string(max) + "><" + std::to_string(cost) + "><" +
           std::to_string(multiplier) + ">";
}

std::optional<std::string> Upgrade::ReadRecord() const {
    host::PrefsStore* store = profile_->Store();
    if (!store || !store->HasKey(name)) return std::nullopt;
    std::optional<std::string> problem;
    std::string text;
    if (store->KindOf(name) != host::PrefsKind::String) {
        problem = "is not a text";
    } else {
        text = store->GetString(name);
        if (auto values = Parse(text)) problem = RangeProblem(name, *values);
        else problem = "is damaged: not of the form <level><top level><cost><multiplier>";
    }
    if (!problem) return text;
    const std::optional<Type> type = TypeNamed(name);
    std::string seed;
    if (type) {
        const Record r = SeedOf(*type);
        seed = Format(r.currentLevel, r.maxLevel, r.startingCost, r.upgradeCostMultiplier);
    }
    // The damaged value must be set aside before SetString writes the seed over the same key.
    host::DamagedPrefs::SetAside(*store, name, "upgrade record", *problem,
                                 type ? "the seed " + seed + " is used" : "the record starts anew");
    if (!type) return std::nullopt;
    store->SetString(name, seed);
    return seed;
}

bool Upgrade::InitializeUsingPrefsData() {
    std::optional<std::string> text = ReadRecord();
    if (!text) return false;
    auto values = *Parse(*text);
    currentLevel = values[0];
    maxLevel = values[1];
    startingCost = values[2];
    upgradeCostMultiplier = values[3];
    return true;
}

int Upgrade::GetValueFromPrefs(int index) const {
    std::optional<std::string> text = ReadRecord();
    if (!text || index < 0 || index > 3) return 0;
    const int a = Pos("<", index, *text);
    const int b = Pos(">", index, *text);
    int value = 0;
    std::from_chars(text->data() + a + 1, text->data() + b, value);
    return value;
}

void Upgrade::NewData(int current, int max, int cost, int multiplier) {
    if (host::PrefsStore* store = profile_->Store()) store->SetString(name, Format(current, max, cost, multiplier));
    // Reading back puts the numbers through the range check, so for the four types out-of-range
    // arguments end as the seed in both store and fields. Without a store the fields stay as they
    // were.
    InitializeUsingPrefsData();
}

void Upgrade::UpdateData() {
    const std::string text = Format(currentLevel, maxLevel, startingCost, upgradeCostMultiplier);
    // A purchase is saved at once (the coins spent with it too): a crash must never lose it.
    if (host::PrefsStore* store = profile_->Store()) {
        store->SetString(name, text);
        store->Flush();
    }
    host::Log::Info(name + " " + text);
}

// Before a record is loaded the answer is false, since level 0 is not below top level 0.
bool Upgrade::CanUpgrade() const { return profile_->Coins() >= UpgradePrice() && currentLevel < maxLevel; }

void Upgrade::BuyUpgradeLevel() {
    // The price must be taken before the level rises, since it depends on currentLevel. Neither
    // the coins nor the top level is checked here, so CanUpgrade must have been true.
    profile_->SetCoins(Saturating::Subtract(profile_->Coins(), UpgradePrice()));
    currentLevel = Saturating::Add(currentLevel, 1);
}
