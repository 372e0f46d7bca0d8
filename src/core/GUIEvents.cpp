/*
 * Defines two refresh signals without arguments and the functions that raise them synchronously.
 */
#include "core/GUIEvents.hpp"

constinit EventOf<GUIEvents::UpdateCoinsDelegate> GUIEvents::UpdateCoinsEvent;
constinit EventOf<GUIEvents::UpdateUI> GUIEvents::UpdateUIEvent;

void GUIEvents::UpdateCoins() { UpdateCoinsEvent.Raise(); }
void GUIEvents::ForceUpdateUI() { UpdateUIEvent.Raise(); }
