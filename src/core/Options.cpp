/*
 * Keeps the options as rows of a constant table and reads and writes their values through the
 * store bound to PrefsManager. Get is the one path for reading: the typed getters, Next and
 * CurrentLabel go through it, so they see only a listed value or the row's default. Set checks
 * against the same choices before it stores and saves. Nothing is cached here, so each read goes
 * back to the store.
 */
#include "core/Options.hpp"

#include "core/PrefsManager.hpp"
#include "platform/log/Log.hpp"
#include "platform/prefs/DamagedPrefs.hpp"
#include "platform/prefs/PrefsStore.hpp"

#include <algorithm>
#include <string>

namespace {

using Choice = Options::Choice;
using Option = Options::Option;

// The stored numbers match the enumerators of Options::HurtBox, and likewise for the bullet,
// finger-lead and text-size lists, because the getters cast them straight to those types.
constexpr Choice kHurtBox[] = {{0, "HurtBox_Always"}, {1, "HurtBox_NearBullets"}, {2, "HurtBox_Never"}};
constexpr Choice kBullets[] = {{0, "Bullets_Standard"}, {1, "Bullets_HighContrast"}, {2, "Bullets_ColourVision"}};
constexpr Choice kGameSpeed[] = {{100, "Percent_100"}, {80, "Percent_80"}, {60, "Percent_60"}};
constexpr Choice kFingerLead[] = {{0, "Off"}, {1, "FingerLead_Small"}, {2, "FingerLead_Large"}};
constexpr Choice kSensitivity[] = {
    {50, "Percent_50"}, {75, "Percent_75"}, {100, "Percent_100"}, {150, "Percent_150"}, {200, "Percent_200"}};
constexpr Choice kTextSize[] = {{0, "TextSize_Normal"}, {1, "TextSize_Large"}};

// Listed in Option's order, so RowOf indexes it.
constexpr Options::Row kRows[] = {
    {Option::HurtBox, "HurtBox", "HurtBox", kHurtBox, 0},
    {Option::Bullets, "BulletStyle", "BulletStyle", kBullets, 0},
    {Option::GameSpeed, "GameSpeed", "GameSpeed", kGameSpeed, 100},
    {Option::FingerLead, "FingerLead", "FingerLead", kFingerLead, 1},
    {Option::Sensitivity, "Sensitivity", "Sensitivity", kSensitivity, 100},
    {Option::TextSize, "TextSize", "TextSize", kTextSize, 0},
};

bool Offers(const Options::Row& row, int value) {
    return std::any_of(row.choices.begin(), row.choices.end(), [value](const Choice& c) { return c.stored == value; });
}

}  // namespace

std::span<const Options::Row> Options::Rows() { return kRows; }

// There is no range check: the enumerator is the index, so a new option needs its row at the same
// position as in the enum.
const Options::Row& Options::RowOf(Option option) { return kRows[static_cast<int>(option)]; }

const Options::Row* Options::Find(std::string_view key) {
    for (const Row& row : kRows)
        if (row.key == key) return &row;
    return nullptr;
}

int Options::Get(Option option) {
    const Row& row = RowOf(option);
    host::PrefsStore* s = PrefsManager::Store();
    if (!s) return row.fallback;
    const std::string key(row.key);
    const host::PrefsKind kind = s->KindOf(key);
    // A missing key is the normal state of an untouched option, so it gets the default without a
    // warning.
    if (kind == host::PrefsKind::Missing) return row.fallback;
    // Set aside, the value warns once: the next read finds the key missing.
    const std::string fallback = "the default " + std::to_string(row.fallback) + " is used";
    if (kind != host::PrefsKind::Int) {
        host::DamagedPrefs::SetAside(*s, key, "option", "is not an int", fallback);
        return row.fallback;
    }
    const int stored = s->GetInt(key, row.fallback);
    // An int can still be unlisted: a game speed of 70 passes the kind check but is set aside
    // here, and 100 is returned.
    if (!Offers(row, stored)) {
        host::DamagedPrefs::SetAside(*s, key, "option", "is not one of its values", fallback);
        return row.fallback;
    }
    return stored;
}

void Options::Set(Option option, int value) {
    const Row& row = RowOf(option);
    // Refused before the store is touched, so the earlier value stays in force.
    if (!Offers(row, value)) {
        host::Log::Warning("option \"" + std::string(row.key) + "\": " + std::to_string(value) + " is not one of its values, not stored");
        return;
    }
    host::PrefsStore* s = PrefsManager::Store();
    if (!s) {
        host::Log::Warning("no preferences store: \"" + std::string(row.key) + "\" not kept");
        return;
    }
    s->SetInt(std::string(row.key), value);
    PrefsManager::SaveNow();
}

int Options::Next(Option option) {
    const Row& row = RowOf(option);
    const int now = Get(option);
    const auto at = std::find_if(row.choices.begin(), row.choices.end(), [now](const Choice& c) { return c.stored == now; });
    // Wraps at the end: game speed goes 100, 80, 60, then 100 again. The test for a value not
    // found must come first, because at + 1 is not valid on the end iterator.
    const auto next = at == row.choices.end() || at + 1 == row.choices.end() ? row.choices.begin() : at + 1;
    return next->stored;
}

std::string_view Options::LabelOf(Option option, int value) {
    const Row& row = RowOf(option);
    for (const Choice& c : row.choices)
        if (c.stored == value) return c.label;
    return row.choices.front().label;
}

std::string_view Options::CurrentLabel(Option option) { return LabelOf(option, Get(option)); }

Options::HurtBox Options::HurtBoxDisplay() { return static_cast<HurtBox>(Get(Option::HurtBox)); }

Options::BulletStyle Options::Bullets() { return static_cast<BulletStyle>(Get(Option::Bullets)); }

std::string_view Options::BulletArtSuffix() {
    switch (Bullets()) {
    case BulletStyle::Standard: return "";
    case BulletStyle::HighContrast: return "_contrast";
    case BulletStyle::ColourVision: return "_colourvision";
    }
    // Reached only if the style matches no case, which Get's checks rule out while the list and
    // the enum agree.
    return "";
}

int Options::GameSpeedPercent() { return Get(Option::GameSpeed); }

float Options::FingerLeadUnits() {
    switch (static_cast<FingerLead>(Get(Option::FingerLead))) {
    case FingerLead::Off: return 0;
    case FingerLead::Small: return 1;
    case FingerLead::Large: return 1.75f;
    }
    // The same lead as Small, the option's default.
    return 1;
}

int Options::SensitivityPercent() { return Get(Option::Sensitivity); }

float Options::TextScale() { return static_cast<TextSize>(Get(Option::TextSize)) == TextSize::Large ? kLargeText : 1.0f; }
