#pragma once
// The first minute's hints, each shown once on a profile and never again (PrefsManager::Hint,
// stored as soon as shown; "Reset progress" deletes them with the rest):
//   Hint_Drag   "Drag to fly — your guns fire on their own"  when `waves` first comes;
//   Hint_Dodge  "Dodge the red"                               when the first enemy bullet flies;
//   Hint_Coins  "Coins buy upgrades in the hangar"            at the first coin picked up, or at
//                                                             the finish when none was.
// Each goes to the level's toast in the player's language; "Dodge the red" goes first, cutting
// short (and then repeating) whatever the toast showed.
#include "core/GameTypes.hpp"
#include "core/PrefsManager.hpp"
#include "platform/scene/Component.hpp"

#include <cstdint>
#include <string>

class Toast;

class FirstMinuteHints : public host::Component {
public:
    /// Where the hints show; set in the scene.
    Toast* toast = nullptr;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;
    /// Watches for the first enemy bullet.
    void OnFrame() override;

    void CheckForLevelState(LevelStates state);
    void CoinPickedUp(int value);
    void LevelFinished(bool won);

    /// The string-table key of a hint: "Hint_Drag" ...
    static std::string Key(PrefsManager::Hint hint);

private:
    /// Shows the hint unless the profile has seen it, and remembers it as seen.
    void Offer(PrefsManager::Hint hint);

    bool inPlay_ = false;  // `waves` or `boss`: enemy bullets may fly
    std::uint64_t firedBefore_ = 0;  // the pattern engine's bullets fired before the level
};
