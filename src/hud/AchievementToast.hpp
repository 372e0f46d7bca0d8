#pragma once
// Tells the player of each achievement unlocked for the first time ("Achievement unlocked: Gate
// defeated"): takes the unlocks not yet shown (Achievements::TakeUnshown) one at a time, while its
// toast is free, so an unlock the level had no time to show is shown in the menu.
#include "platform/scene/Component.hpp"

class Toast;

class AchievementToast : public host::Component {
public:
    /// Where the news shows; set in the scene.
    Toast* toast = nullptr;

    void OnFrame() override;
};
