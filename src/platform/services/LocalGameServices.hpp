#pragma once
// Game services of this machine alone: sign-in is the operating system's user, every report is
// written to the log, and the first unlock (progress 100 or more) of each achievement is kept
// with its time in the file "achievements" in the data folder, beside the preferences.
//
// The file is a RecordFile of kind "starwake-achievements", one record per unlock in unlock
// order:  u <achievement id> <UTC time, ISO-8601 "2024-05-01T12:34:56Z">. It is saved with
// AtomicFile at each new unlock. A damaged or unreadable file is reported with its path and the
// byte where reading failed, kept aside under a new name, and the back end starts with no
// unlocks; a failed save is logged and retried at the next unlock and on destruction.
// Main thread only.
#include "platform/prefs/AtomicFile.hpp"
#include "platform/prefs/FileSystem.hpp"
#include "platform/prefs/PosixFileSystem.hpp"
#include "platform/prefs/RecordFile.hpp"
#include "platform/services/GameServices.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class LocalGameServices final : public GameServices {
public:
    static constexpr std::string_view kFileName = "achievements";
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    struct Unlock {
        std::string id;
        std::string time;  ///< UTC, ISO-8601, whole seconds: "2024-05-01T12:34:56Z"
    };

    /// Loads the unlocks kept in `folder`. `userName`, when not empty, replaces the operating
    /// system's user name at sign-in. `files` must outlive this object; `clock` (system time when
    /// empty) stamps the unlocks.
    explicit LocalGameServices(const std::filesystem::path& folder, std::string userName = {},
                               FileSystem& files = PosixFileSystem::Instance(), Clock clock = {});
    ~LocalGameServices() override;
    LocalGameServices(const LocalGameServices&) = delete;
    LocalGameServices& operator=(const LocalGameServices&) = delete;

    /// Succeeds with the user name; fails (with a warning) when no name can be found.
    void Authenticate(std::function<void(bool)> done) override;
    bool IsAuthenticated() const override { return authenticated_; }
    std::string UserName() const override { return authenticated_ ? userName_ : std::string(); }
    /// Logs the report; a first unlock is kept and saved. `done(false)` only when saving failed.
    void ReportProgress(std::string_view achievementId, double progress, std::function<void(bool)> done) override;
    bool IsUnlocked(std::string_view achievementId) const override;

    /// The unlocked achievements, first unlocked first.
    const std::vector<Unlock>& Unlocked() const { return unlocked_; }
    const std::filesystem::path& Path() const { return file_.Path(); }

    /// The file's bytes for `unlocked`.
    static std::string Encode(const std::vector<Unlock>& unlocked);
    /// Reads a whole file into `unlocked`, or says where it is wrong (then `unlocked` is unusable).
    static std::optional<RecordFile::Error> Decode(std::string_view bytes, std::vector<Unlock>& unlocked);

    /// The name of the user running the game (account database, then $USER); empty if none.
    static std::string OperatingSystemUserName();
    /// `time` as UTC ISO-8601 in whole seconds.
    static std::string FormatTime(std::chrono::system_clock::time_point time);

private:
    void Load();
    void SetAsideDamaged(const std::string& problem);
    bool Save();

    AtomicFile file_;
    std::string userNameOverride_;
    Clock clock_;
    std::string userName_;
    bool authenticated_ = false;
    std::vector<Unlock> unlocked_;
    bool dirty_ = false;
    bool damagedInPlace_ = false;  // a damaged file that could not be renamed aside yet
};

}  // namespace host
