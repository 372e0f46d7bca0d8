/*
 * Converts an upgrade between its four fields and its bracketed text in the preferences store.
 * Both loading paths go through ReadRecord, which hands on only text that Parse accepts, so the
 * code after it takes the values without checking again. A bought level stays in the object until
 * UpdateData writes it, while the coins are set through PrefsManager at once.
 */
#include "player/Upgrade.hpp"

#include "core/PrefsManager.hpp"
#include "platform/log/Log.hpp"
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

int Upgrade::Pos(std::string_view element, int elementNumber, std::string_view data) {
    if (element.empty()) return -1;
    int seen = 0;
    // The counter advances only on a match: for '<' number 1 in "<3><10>", index 0 is passed over
    // and 3 is returned.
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
        // Rejects values too large for an int as well as trailing characters, as in "<3x>".
        if (ec != std::errc() || ptr != last) return std::nullopt;
        at = close + 1;
    }
    // Anything after the fourth group also makes the record damaged.
    if (at != record.size()) return std::nullopt;
    return values;
}

std::string Upgrade::Format(int current, int max, int cost, int multiplier) {
    return "<" + std::to_string(current) + "><" + std::to_string(max) + "><" + std::to_string(cost) + "><" +
           std::to_string(multiplier) + ">";
}

std::optional<std::string> Upgrade::ReadRecord() const {
    host::PrefsStore* store = PrefsManager::Store();
    if (!store || !store->HasKey(name)) return std::nullopt;
    std::string text = store->GetString(name);
    if (Parse(text)) return text;
    std::string backup = name + ".damaged";
    // Looks for a free key so that earlier backups are not overwritten.
    for (int n = 2; store->HasKey(backup); ++n) backup = name + ".damaged." + std::to_string(n);
    host::Log::Warning("upgrade record \"" + name + "\" is damaged (\"" + text + "\"); kept as \"" + backup +
                       "\", the record starts anew");
    // The backup is written before the original key is deleted, so the text is under at least one
    // key throughout.
    store->SetString(backup, text);
    store->DeleteKey(name);
    return std::nullopt;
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
    // The read comes before the index check, so even a call with a bad index can set a damaged
    // record aside.
    std::optional<std::string> text = ReadRecord();
    if (!text || index < 0 || index > 3) return 0;
    // Both brackets exist because the text was parsed. In "<3><10><50><5>", index 1 gives
    // positions 3 and 6, with "10" between them.
    const int a = Pos("<", index, *text);
    const int b = Pos(">", index, *text);
    int value = 0;
    std::from_chars(text->data() + a + 1, text->data() + b, value);
    return value;
}

void Upgrade::NewData(int current, int max, int cost, int multiplier) {
    // The fields are filled by the reload, not from the arguments, so without a store they keep
    // their old values.
    if (host::PrefsStore* store = PrefsManager::Store()) store->SetString(name, Format(current, max, cost, multiplier));
    InitializeUsingPrefsData();
}

void Upgrade::UpdateData() {
    const std::string text = Format(currentLevel, maxLevel, startingCost, upgradeCostMultiplier);
    if (host::PrefsStore* store = PrefsManager::Store()) store->SetString(name, text);
    host::Log::Info(name + " " + text);
}

bool Upgrade::CanUpgrade() const { return PrefsManager::Coins() >= UpgradePrice() && currentLevel < maxLevel; }

void Upgrade::BuyUpgradeLevel() {
    // The price depends on the current level, so it is paid before the level rises: with cost 50
    // and multiplier 5, level 3 pays 1000, not 1250.
    PrefsManager::SetCoins(PrefsManager::Coins() - UpgradePrice());
    ++currentLevel;
}
