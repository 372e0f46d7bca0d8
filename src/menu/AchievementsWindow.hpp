#pragma once
// The achievements window's rows: for each of the sixteen achievements its state, written on
// activation: "Unlocked" when the game services hold it, else the progress towards it where the
// profile counts one ("412 / 1000" enemies destroyed, "7 / 10" hundredths of difficulty), else
// "Locked". An unlocked row's plate and state are drawn in gold, a locked one's dimmed.
#include "platform/scene/Component.hpp"
#include "services/Achievements.hpp"

#include <array>
#include <string>

namespace host {
class Image;
class Text;
}  // namespace host

class PrefsManager;

class AchievementsWindow : public host::Component {
public:
    struct Row {
        host::Image* plate = nullptr;
        host::Text* state = nullptr;
    };
    /// One row per achievement, in enumeration order; set in the scene.
    std::array<Row, Achievements::COUNT> rows{};

    void OnActivate() override;
    void Fill();

    /// What a row says of `a` now (in the player's language).
    static std::string State(PrefsManager& profile, const Achievements& achievements, Achievement a);
};
