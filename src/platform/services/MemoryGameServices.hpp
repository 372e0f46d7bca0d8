#pragma once
// Game services that only remember: every progress report is recorded in order for tests and
// headless runs to read. Sign-in succeeds (or fails, when so configured) at once; reports
// succeed whether or not the user is signed in.
#include "platform/services/GameServices.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace host {

class MemoryGameServices final : public GameServices {
public:
    struct Report {
        std::string id;
        double progress = 0;
        bool signedIn = false;  ///< whether the user was signed in when it was made
    };

    explicit MemoryGameServices(std::string userName = "Player", bool signInSucceeds = true);

    void Authenticate(std::function<void(bool)> done) override;
    bool IsAuthenticated() const override { return authenticated_; }
    std::string UserName() const override { return authenticated_ ? userName_ : std::string(); }
    void ReportProgress(std::string_view achievementId, double progress, std::function<void(bool)> done) override;
    /// True once a report of progress 100 or more was made for it.
    bool IsUnlocked(std::string_view achievementId) const override;

    /// Every report so far, oldest first.
    const std::vector<Report>& Reports() const { return reports_; }
    /// How many reports were made for `achievementId`.
    int CountOf(std::string_view achievementId) const;
    void ClearReports() { reports_.clear(); }
    /// How later sign-ins end.
    void SetSignInSucceeds(bool succeeds) { signInSucceeds_ = succeeds; }

private:
    std::string userName_;
    bool signInSucceeds_;
    bool authenticated_ = false;
    std::vector<Report> reports_;
};

}  // namespace host
