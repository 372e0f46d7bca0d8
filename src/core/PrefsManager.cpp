/*
 * Reads and writes the player's profile in the bound preferences store, which is null until Bind.
 * Reads go through GetIntWithDefault, Option or Difficulty, which share one course: look up the
 * value's kind, set aside what cannot be used, store the default if the key is then missing, and
 * read the key back. Int writes mostly go through SetInt, which warns when there is no store.
 * Setters of chosen settings then call SaveNow, while kills, scores, coins and hints only change
 * the store. Some setters also raise an event or report an achievement, and their order relative
 * to the write matters to listeners.
 */
#include "core/PrefsManager.hpp"

#include "core/EventManager.hpp"
#include "core/ProfileOptions.hpp"
#include "core/Saturating.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/prefs/DamagedPrefs.hpp"
#include "platform/prefs/PrefsStore.hpp"
#include "services/Achievements.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A stored value the game could not have written (another type, or out of its range) is set
// aside and replaced by the default.
void Replace(host::PrefsStore& s, const char* key, std::string_view problem, const std::string& def) {
    // The default appears here only as text for the warning; the caller stores it afterwards.
    host::DamagedPrefs::SetAside(s, key, "profile value", problem, "the default " + def + " is used");
}

}  // namespace

PrefsManager::PrefsManager(host::Engine& engine)
    : events_(engine.Service<EventManager>()), achievements_(engine.Service<Achievements>()) {}

// For writes only. Getters test store_ themselves and answer their default silently, so reading
// without a store does not fill the log.
host::PrefsStore* PrefsManager::StoreOrWarn(const char* key) const {
    if (!store_) host::Log::Warning(std::string("no preferences store: \"") + key + "\" not kept");
    return store_;
}

int PrefsManager::GetIntWithDefault(const char* key, int def) {
    host::PrefsStore* s = store_;
    if (!s) return def;
    const host::PrefsKind kind = s->KindOf(key);
    if (kind != host::PrefsKind::Missing && kind != host::PrefsKind::Int) Replace(*s, key, "is not an int", std::to_string(def));
    // Asked after Replace, so a value just set aside and a key that never existed receive the
    // default in the same way.
    if (!s->HasKey(key)) s->SetInt(key, def);
    return s->GetInt(key, def);
}

void PrefsManager::SetInt(const char* key, int value) {
    if (host::PrefsStore* s = StoreOrWarn(key)) s->SetInt(key, value);
}

// Keeps a plain pointer and takes no ownership: the store must outlive its use here, or be unbound
// with a null pointer.
void PrefsManager::Bind(host::PrefsStore* store) { store_ = store; }
host::PrefsStore* PrefsManager::Store() { return store_; }

// A setting the player chose must survive a crash: it is saved at once, not with the next
// coalesced save of play.
void PrefsManager::SaveNow() {
    // Without a store this does nothing and gives no warning; the setters have already warned by
    // the time they call it.
    if (host::PrefsStore* s = store_) s->Flush();
}

int PrefsManager::Option(const ProfileOption& option) {
    host::PrefsStore* s = store_;
    if (!s) return option.defaultValue;
    // Some settings are read every tick (the text size): a stored value of the setting, the
    // usual case, is answered in two lookups and without making the key a string.
    const host::PrefsKind kind = s->KindOf(option.key);
    // A value of the right type can still fail Holds. A stored GameSpeed of 70 lies within 60 to
    // 100, but (70 - 60) % 20 is 10, so it falls through to the repair below and the option reads
    // as 100.
    if (kind == host::PrefsKind::Int)
        if (const int value = s->GetInt(option.key, option.defaultValue); option.Holds(value)) return value;
    // Replace needs a terminated string, which a string_view does not promise.
    const std::string key(option.key);
    if (kind != host::PrefsKind::Missing && kind != host::PrefsKind::Int)
        Replace(*s, key.c_str(), "is not an int", std::to_string(option.defaultValue));
    else if (kind == host::PrefsKind::Int)
        Replace(*s, key.c_str(), "is no value of this setting", std::to_string(option.defaultValue));
    if (!s->HasKey(key)) s->SetInt(key, option.defaultValue);
    return s->GetInt(key, option.defaultValue);
}

void PrefsManager::SetOption(const ProfileOption& option, int value) {
    const std::string key(option.key);
    // Checked before writing, so a bad value leaves the earlier setting in place and causes no
    // save.
    if (!option.Holds(value)) {
        host::Log::Warning("\"" + key + "\" " + std::to_string(value) + " not stored: no value of this setting");
        return;
    }
    SetInt(key.c_str(), value);
    SaveNow();
}

float PrefsManager::Difficulty() {
    constexpr float kDefault = 0.01f;
    host::PrefsStore* s = store_;
    if (!s) return kDefault;
    const host::PrefsKind kind = s->KindOf("Difficulty");
    if (kind != host::PrefsKind::Missing && kind != host::PrefsKind::Float) {
        Replace(*s, "Difficulty", "is not a float", "0.01");
    } else if (kind == host::PrefsKind::Float) {
        // The setter stores at most 1; below, the lowest value that every use of the difficulty
        // (wave counts, hit points, mission numbers) can still turn into an int.
        const float stored = s->GetFloat("Difficulty", kDefault);
        // The finite test comes first because NaN compares false with both bounds and would pass
        // the range check.
        if (!std::isfinite(stored)) Replace(*s, "Difficulty", "is not a finite number", "0.01");
        else if (stored > 1.0f || stored < kLowestDifficulty) Replace(*s, "Difficulty", "is out of range", "0.01");
    }
    if (!s->HasKey("Difficulty")) s->SetFloat("Difficulty", kDefault);
    return s->GetFloat("Difficulty", kDefault);
}

void PrefsManager::SetDifficulty(float value) {
    // NaN needs its own test, since it is not below any bound. Negative infinity is refused by the
    // lower bound, while positive infinity passes and is stored as 1 by the min below.
    if (std::isnan(value) || value < kLowestDifficulty) {
        host::Log::Warning("difficulty " + std::to_string(value) + " not stored: not a number in range");
        return;
    }
    if (host::PrefsStore* s = StoreOrWarn("Difficulty")) s->SetFloat("Difficulty", std::min(value, 1.0f));
    SaveNow();
}

int PrefsManager::Kills() {
    int kills = GetIntWithDefault("Kills", 0);
    // The repair is written back, so the next read finds 0 in the store.
    if (kills < 0) {
        SetInt("Kills", 0);
        kills = 0;
    }
    return kills;
}

void PrefsManager::SetKills(int value) {
    // Matches exact counts only: going from 999 to 1001 in one call reports nothing. The report
    // comes before the write and happens even when no store is bound.
    switch (value) {
    case 1000: achievements_.Report(Achievement::ACH_KILLS_1000); break;
    case 5000: achievements_.Report(Achievement::ACH_KILLS_5000); break;
    case 10000: achievements_.Report(Achievement::ACH_KILLS_10000); break;
    case 25000: achievements_.Report(Achievement::ACH_KILLS_25000); break;
    case 100000: achievements_.Report(Achievement::ACH_KILLS_100000); break;
    default: break;
    }
    SetInt("Kills", value);
}

namespace {
std::string BestScoreKey(int mission, int speedPercent) {
    std::string key = "BestScore." + std::to_string(mission);
    // Full speed keeps the plain key. Mission 3 gives "BestScore.3" at 100 and
    // "BestScore.3.Speed80" at 80, so slowed runs never replace a full-speed best.
    if (speedPercent != 100) key += ".Speed" + std::to_string(speedPercent);
    return key;
}
}  // namespace

int PrefsManager::BestScore(int mission, int speedPercent) {
    const std::string key = BestScoreKey(mission, speedPercent);
    const int best = GetIntWithDefault(key.c_str(), 0);
    if (best >= 0) return best;
    SetInt(key.c_str(), 0);
    return 0;
}

// Stores whatever it is given, even a lower score; comparing with BestScore is up to the caller.
void PrefsManager::SetBestScore(int mission, int value, int speedPercent) {
    SetInt(BestScoreKey(mission, speedPercent).c_str(), value);
}

int PrefsManager::Coins() {
    host::PrefsStore* s = store_;
    if (s && !s->HasKey("TotalCoins")) s->SetInt("TotalCoins", 0);
    return GetIntWithDefault("Coins", 0);
}

void PrefsManager::SetCoins(int value) {
    // Read before anything is written, which also repairs or creates "TotalCoins" so that the sum
    // below starts from an int.
    const int total = TotalCoins();
    host::PrefsStore* s = StoreOrWarn("Coins");
    if (!s) return;
    const int previous = s->HasKey("Coins") ? s->GetInt("Coins", 0) : 0;
    // The total counts the coins earned: a rise of the balance adds to it, spending leaves it.
    if (value > previous) s->SetInt("TotalCoins", Saturating::Clamp(std::int64_t{total} + value - previous));
    s->SetInt("Coins", value);
}

int PrefsManager::TotalCoins() { return GetIntWithDefault("TotalCoins", 0); }
void PrefsManager::SetTotalCoins(int value) { SetInt("TotalCoins", value); }

// Any stored int but 0 reads as true, unlike the switches read through Option, which accept only 0
// and 1.
bool PrefsManager::ControlsSelected() { return GetIntWithDefault("ControlsSelected", 0) != 0; }
void PrefsManager::SetControlsSelected(bool value) {
    SetInt("ControlsSelected", value ? 1 : 0);
    SaveNow();
}

ControlType PrefsManager::Control() { return static_cast<ControlType>(Option(options::kControls)); }

void PrefsManager::SetControl(ControlType value) {
    // Listeners see the new type while the store still holds the old one.
    events_.ChangeControls(value);
    // The key is spelled out here and must stay equal to options::kControls.key, which Control
    // reads. The same holds for the vibration, music and sound effects setters.
    SetInt("ControlType", static_cast<int>(value));
    SaveNow();
}

bool PrefsManager::Vibration() { return Option(options::kVibration) != 0; }
void PrefsManager::SetVibration(bool value) {
    SetInt("Vibration", value ? 1 : 0);
    SaveNow();
}

bool PrefsManager::OST() { return Option(options::kMusic) != 0; }
void PrefsManager::SetOST(bool value) {
    SetInt("OST", value ? 1 : 0);
    SaveNow();
    // Raised after the write, so a listener that calls OST already gets the new value; SetControl
    // works the other way round.
    events_.ChangeOST(value);
}

bool PrefsManager::SFX() { return Option(options::kSoundEffects) != 0; }
void PrefsManager::SetSFX(bool value) {
    SetInt("SFX", value ? 1 : 0);
    SaveNow();
    events_.ChangeSFX(value);
}

std::string_view PrefsManager::HintName(Hint hint) {
    switch (hint) {
    case Hint::Drag: return "Drag";
    case Hint::Dodge: return "Dodge";
    case Hint::Coins: return "Coins";
    }
    // Reached only by a number cast to Hint that matches no enumerator.
    return "Unknown";
}

namespace {
// The names from HintName are part of the stored keys: changing one would make existing profiles
// show that hint again.
std::string HintKey(PrefsManager::Hint hint) { return "Hint." + std::string(PrefsManager::HintName(hint)); }
}  // namespace

bool PrefsManager::HintShown(Hint hint) { return GetIntWithDefault(HintKey(hint).c_str(), 0) != 0; }
// Not flushed here; the mark reaches the disk with the next save.
void PrefsManager::SetHintShown(Hint hint) { SetInt(HintKey(hint).c_str(), 1); }

bool PrefsManager::FirstMinutePlayed() { return GetIntWithDefault("FirstMinutePlayed", 0) != 0; }
void PrefsManager::SetFirstMinutePlayed() { SetInt("FirstMinutePlayed", 1); }
