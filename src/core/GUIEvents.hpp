#pragma once
// Refresh requests for menu readouts, raised after an upgrade purchase.
#include "core/Event.hpp"

class GUIEvents {
public:
    /// The coin balance changed.
    using UpdateCoinsDelegate = void();
    /// Upgrade data changed.
    using UpdateUI = void();

    EventOf<UpdateCoinsDelegate> UpdateCoinsEvent;
    EventOf<UpdateUI> UpdateUIEvent;

    void UpdateCoins();
    void ForceUpdateUI();
};
