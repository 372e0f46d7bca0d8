/*
 * Answers sign-in at once from a configured flag and appends each progress report to one in-memory
 * list, which the unlock and count queries scan afresh on every call.
 */
#include "platform/services/MemoryGameServices.hpp"

#include <algorithm>
#include <utility>

namespace host {

MemoryGameServices::MemoryGameServices(std::string userName, bool signInSucceeds)
    : userName_(std::move(userName)), signInSucceeds_(signInSucceeds) {}

void MemoryGameServices::Authenticate(std::function<void(bool)> done) {
    // Sticky: after one success, a later failing sign-in passes false to `done` yet leaves the
    // user signed in.
    authenticated_ = authenticated_ || signInSucceeds_;
    if (done) done(signInSucceeds_);
}

void MemoryGameServices::ReportProgress(std::string_view achievementId, double progress, std::function<void(bool)> done) {
    reports_.push_back(Report{std::string(achievementId), progress, authenticated_});
    if (done) done(true);
}

bool MemoryGameServices::IsUnlocked(std::string_view achievementId) const {
    // Nothing but the list holds unlocks, so ClearReports also locks every achievement again.
    return std::any_of(reports_.begin(), reports_.end(),
                       [&](const Report& r) { return r.id == achievementId && r.progress >= 100.0; });
}

int MemoryGameServices::CountOf(std::string_view achievementId) const {
    return static_cast<int>(std::count_if(reports_.begin(), reports_.end(),
                                          [&](const Report& r) { return r.id == achievementId; }));
}

}  // namespace host
