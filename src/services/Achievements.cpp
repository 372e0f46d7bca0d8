/*
 * Names achievements, reports them to the bound game services and keeps a first-in, first-out
 * queue of fresh unlocks. The enumeration value is the index into both the name table and the
 * identifiers, so all three must keep the same order. Report fills the queue, TakeUnshown empties
 * it from the front, and a list can be copied out and put back whole.
 */
#include "services/Achievements.hpp"

#include "platform/log/Log.hpp"
#include "platform/services/GameServices.hpp"

namespace {

// Entries follow the enumeration, because Name indexes by value and FromName casts the index back.
// ACH_MARDUK_DEFEATED, for example, is value 15 and stands last.
constexpr std::array<std::string_view, Achievements::COUNT> kNames = {
    "ACH_KILLS_1000",       "ACH_KILLS_5000",      "ACH_KILLS_10000",      "ACH_KILLS_25000",
    "ACH_KILLS_100000",     "ACH_SPINNER_DEFEATED", "ACH_SKULL_DEFEATED",   "ACH_SHAMASH_DEFEATED",
    "ACH_GATE_DEFEATED",    "ACH_DIFFICULTY_10",   "ACH_DIFFICULTY_25",    "ACH_DIFFICULTY_50",
    "ACH_DIFFICULTY_100",   "ACH_BULLET_HELL",     "ACH_LEVEL_SURVIVED",   "ACH_MARDUK_DEFEATED",
};

}  // namespace

// Until configured, an achievement's identifier is its name.
Achievements::Achievements() {
    for (int i = 0; i < COUNT; ++i) ids_[static_cast<std::size_t>(i)] = std::string(kNames[static_cast<std::size_t>(i)]);
}

std::string_view Achievements::Name(Achievement a) { return kNames[static_cast<std::size_t>(a)]; }

bool Achievements::FromName(std::string_view name, Achievement& out) {
    for (int i = 0; i < COUNT; ++i)
        if (kNames[static_cast<std::size_t>(i)] == name) {
            out = static_cast<Achievement>(i);
            return true;
        }
    // The caller's `out` is left untouched when nothing matches.
    return false;
}

void Achievements::Bind(host::GameServices* services) {
    services_ = services;
    unshown_.clear();  // news of other services is not this player's
}
host::GameServices* Achievements::Services() const { return services_; }

void Achievements::SetIdentifiers(const std::array<std::string, COUNT>& ids) { ids_ = ids; }

const std::string& Achievements::Identifier(Achievement a) const { return ids_[static_cast<std::size_t>(a)]; }

void Achievements::Report(Achievement a) {
    host::GameServices* services = services_;
    if (!services) {
        host::Log::Warning("no game services: achievement " + std::string(Name(a)) + " not reported");
        return;
    }
    // Read before the report, since afterwards an old unlock and a new one look the same.
    const bool before = services->IsUnlocked(Identifier(a));
    services->ReportProgress(Identifier(a), 100.0, [](bool) {});
    // The state is read straight after the call, so only an unlock that the services already show
    // at this point is queued.
    if (before || !services->IsUnlocked(Identifier(a))) return;
    unshown_.push_back(a);
}

bool Achievements::IsUnlocked(Achievement a) const {
    host::GameServices* services = services_;
    return services && services->IsUnlocked(Identifier(a));
}

std::vector<Achievement> Achievements::UnshownList() const { return {unshown_.begin(), unshown_.end()}; }

void Achievements::RestoreUnshown(const std::vector<Achievement>& list) { unshown_.assign(list.begin(), list.end()); }

bool Achievements::TakeUnshown(Achievement& out) {
    if (unshown_.empty()) return false;
    out = unshown_.front();
    unshown_.pop_front();
    return true;
}

void Achievements::ClearUnshown() { unshown_.clear(); }
