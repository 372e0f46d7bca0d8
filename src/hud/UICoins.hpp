#pragma once
// The coin balance in the text widget of its own entity, as a plain decimal number: written on
// activation and on every GUIEvents.UpdateCoins.
#include "platform/scene/Component.hpp"

class UICoins : public host::Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void UpdateCoins();
};
