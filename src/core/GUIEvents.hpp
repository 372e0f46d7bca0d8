#pragma once
// Refresh requests for menu readouts, raised after an upgrade purchase.
#include "core/Event.hpp"

class GUIEvents {
public:
    GUIEvents() = delete;

    /// The coin balance changed.
    using UpdateCoinsDelegate = void();
    /// Upgrade data changed.
    using UpdateUI = void();

    static EventOf<UpdateCoinsDelegate> UpdateCoinsEvent;
    static EventOf<UpdateUI> UpdateUIEvent;

    static void UpdateCoins();
    static void ForceUpdateUI();
};
