#pragma once
// Writes the profile to disk at once, for the menu's changes that the profile's own setters do
// not save at once (settings and purchases save themselves): the coin stepper and the progress
// reset, so that neither is lost to a crash or a kill. A failed save is logged by the store, and
// the changes stay pending for the next save.
#include "core/PrefsManager.hpp"
#include "platform/prefs/PrefsStore.hpp"

inline void SaveProfileNow() {
    if (host::PrefsStore* store = PrefsManager::Store()) store->Flush();
}
