#pragma once
// The hangar home's status: the mission the next launch flies ("Mission 3") and that mission's
// best score ("Best score 12400"), each in its text widget; written on activation and after
// every GUIEvents.ForceUpdateUI. The coin balance beside them is a UICoins.
#include "platform/scene/Component.hpp"

namespace host {
class Text;
}

class HomeStatus : public host::Component {
public:
    // Set in the scene; they live as long as this component.
    host::Text* missionText = nullptr;
    host::Text* bestScoreText = nullptr;

    void OnActivate() override;
    void OnDeactivate() override;
    void Fill();
};
