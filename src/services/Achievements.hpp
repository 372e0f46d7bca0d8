#pragma once
// The game's achievements and how one is reported: progress 100 for the achievement's identifier
// through the game-services interface, with a completion callback that does nothing, every time
// its condition holds. The identifier strings are configuration (set by the scene data).
//
// One per engine like the profile (engine.Service<Achievements>()): the application binds the
// game-services back end at start-up.
//
// A report that unlocks an achievement for the first time (the services did not hold it as
// unlocked) joins the queue of unlocks not yet shown to the player; a toast takes them from the
// queue, so one that the level had no time to show is shown in the menu.
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class GameServices;
}

enum class Achievement : int {
    ACH_KILLS_1000,
    ACH_KILLS_5000,
    ACH_KILLS_10000,
    ACH_KILLS_25000,
    ACH_KILLS_100000,
    ACH_SPINNER_DEFEATED,
    ACH_SKULL_DEFEATED,
    ACH_SHAMASH_DEFEATED,
    ACH_GATE_DEFEATED,
    ACH_DIFFICULTY_10,
    ACH_DIFFICULTY_25,
    ACH_DIFFICULTY_50,
    ACH_DIFFICULTY_100,
    ACH_BULLET_HELL,
    ACH_LEVEL_SURVIVED,
    // Added after the first fifteen, so that their numbers stay as they were.
    ACH_MARDUK_DEFEATED,
};

class Achievements {
public:
    Achievements();
    static constexpr int COUNT = 16;

    /// The system's name of an achievement, as in "ACH_KILLS_1000".
    static std::string_view Name(Achievement a);
    /// The achievement with that system name; false when there is none.
    static bool FromName(std::string_view name, Achievement& out);

    /// The game-services back end reports go to (null: reports are dropped with a log line).
    /// Binding forgets the unlocks not yet shown: they were another binding's.
    void Bind(host::GameServices* services);
    host::GameServices* Services() const;
    /// The game-services identifier of each achievement, in enumeration order.
    void SetIdentifiers(const std::array<std::string, COUNT>& ids);
    const std::string& Identifier(Achievement a) const;

    /// Reports progress 100 for the achievement; the outcome is ignored.
    void Report(Achievement a);
    /// Whether the bound services hold the achievement as unlocked (false with none bound).
    bool IsUnlocked(Achievement a) const;

    /// The first unlock not yet shown, taken off the queue; false when none waits.
    bool TakeUnshown(Achievement& out);
    /// Forgets the unlocks not yet shown (a test's clean start).
    void ClearUnshown();
    /// The unlocks not yet shown, oldest first, and putting such a list back in place of the
    /// queue: a replay starts with the toasts its run started with.
    std::vector<Achievement> UnshownList() const;
    void RestoreUnshown(const std::vector<Achievement>& list);

private:
    host::GameServices* services_ = nullptr;
    std::array<std::string, COUNT> ids_;
    std::deque<Achievement> unshown_;
};
