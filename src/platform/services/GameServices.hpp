#pragma once
// The game-services interface: local-user sign-in, the user's name, achievement progress.
// Completion callbacks run before the call returns (the local back ends answer at once).
#include <functional>
#include <string>
#include <string_view>

namespace host {

class GameServices {
public:
    virtual ~GameServices() = default;

    /// Signs the local user in; `done(success)` reports the outcome.
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// The signed-in user's name; empty before sign-in.
    virtual std::string UserName() const = 0;
    /// Reports progress (0 to 100; 100 unlocks) for an achievement identifier.
    virtual void ReportProgress(std::string_view achievementId, double progress,
                                std::function<void(bool)> done) = 0;
    /// Whether the achievement is unlocked (progress 100 reported for it, now or before).
    virtual bool IsUnlocked(std::string_view achievementId) const = 0;
};

}  // namespace host
