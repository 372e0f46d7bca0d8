/*
 * Turns two plain calls into raises of the matching menu refresh events.
 */
#include "core/GUIEvents.hpp"

void GUIEvents::UpdateCoins() { UpdateCoinsEvent.Raise(); }
void GUIEvents::ForceUpdateUI() { UpdateUIEvent.Raise(); }
